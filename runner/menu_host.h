#pragma once
// What the lesson runner needs of the main menu and the Help windows, which
// live above it: the shell fills these in, tests use fakes.
#include <functional>
#include <string>

namespace run {

class MenuHost {
  public:
    virtual ~MenuHost() = default;
    // The unit list's and the lesson list's selected index (from 0; -1 none).
    virtual int SelectedUnitIndex() const = 0;
    virtual int SelectedLessonIndex() const = 0;
    // The text of the selected lesson line: the lesson's menu title.
    virtual std::string SelectedLessonTitle() const = 0;
    virtual void HideMenu() = 0;
    virtual void ShowMenu() = 0;
    // Redraws the progress marks of that unit's lessons and of all units.
    virtual void DrawProgressMarks(int unit) = 0;
};

// The menu in use (null: none, as before the shell starts).
void SetMenuHost(MenuHost* host);
MenuHost* GetMenuHost();

// The Help windows, each shown modally by its opener.
struct HelpOpeners {
    std::function<void()> programOverview;
    std::function<void()> techSupport;
    std::function<void()> about;
};
void SetHelpOpeners(HelpOpeners openers);
const HelpOpeners& GetHelpOpeners();

}  // namespace run
