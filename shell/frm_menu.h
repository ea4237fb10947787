#pragma once
// The main menu, the program's start-up window: its load step is the
// start-up (defaults, data folder, login, catalogue, lesson status), then it
// lists the units and the lessons of the chosen unit with the student's
// progress marks and starts the chosen lesson through the lesson runner.
#include <array>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "runner/menu_host.h"

class frmTour;

// True (-1) while the progress codes are shown on the menu.
extern int gShowProgressCodes;

class frmMenu : public plat::Form, public run::MenuHost {
    Q_OBJECT
  public:
    // programFolder: where the program lies; the data folder is it, or its
    // parent in network record keeping.
    explicit frmMenu(std::string programFolder);
    ~frmMenu() override;

    std::array<plat::Label*, 4> Label1{};  // 1 course title, 2 product line, 3 "Units"
    plat::Label* lblProgramMenu = nullptr;
    plat::Label* lblStudent = nullptr;
    plat::PictureBox* picBackingLeft = nullptr;
    plat::PictureBox* picUnits = nullptr;
    plat::ListBox* lstChapter = nullptr;
    plat::PictureBox* picBackingRight = nullptr;
    plat::PictureBox* picLessons1 = nullptr;
    plat::PictureBox* picLessons12 = nullptr;
    std::array<plat::Label*, 6> lblLessons{};  // 1..5
    plat::Label* linLessons1 = nullptr;
    plat::Label* linLessons2 = nullptr;
    plat::PictureBox* picProgress2 = nullptr;
    plat::PictureBox* picLessons11 = nullptr;
    plat::ListBox* lstLesson = nullptr;
    plat::PictureBox* picProgress1 = nullptr;
    plat::PictureBox* picLegend = nullptr;
    plat::PictureBox* picInstructions = nullptr;
    plat::Label* lblInstructions = nullptr;
    plat::Button* cmdStart = nullptr;
    plat::Label* lblTestPassPercent = nullptr;

    // Shows the unit selected in lstChapter in the lesson panel; also after
    // records were erased, to redraw the marks.
    void DisplayLessonData();
    // Applies the visibility rule of the progress controls.
    void ShowProgressControls();
    // The logged-in student's name line, or none when nobody is logged in
    // any more (the student was taken off the roster while working).
    void ShowLoggedInStudent();

    // Handlers, public so that tests and the window's wiring call the same code.
    void Form_Activate();
    void Form_KeyPress(int& keyAscii);
    void lstChapter_Click();
    void cmdStart_Click();
    void lstLesson_DblClick();
    void mnuFileExit_Click();
    void mnuRecordsManageNames_Click();
    void mnuRecordsManageRecords_Click();
    void mnuRecordsSeeSession_Click();
    void mnuRecordsClearSession_Click();
    void mnuRecordsProgressCodes_Click();
    void mnuHelpOverview_Click();
    void mnuHelpTour_Click();
    void mnuHelpTechSupport_Click();
    void mnuHelpAbout_Click();

    // The first activation's screen checks have run.
    bool ScreenChecksDone() const { return screenChecksDone_; }
    // The open (or last) tour window, or null.
    frmTour* Tour() const { return tour_.get(); }

    // run::MenuHost
    int SelectedUnitIndex() const override;
    int SelectedLessonIndex() const override;
    std::string SelectedLessonTitle() const override;
    void HideMenu() override;
    void ShowMenu() override;
    void DrawProgressMarks(int unit) override;

  protected:
    void Form_Load() override;
    void Form_Unload() override;

  private:
    std::string programFolder_;
    bool screenChecksDone_ = false;
    std::unique_ptr<frmTour> tour_;

    void FillUnitList();
    void createTitles();
    void createUnitList();
    void createLessonPanel();
    void createBottomControls();
    void createMenus();
    void ShowPassPercent();
};

namespace shell {

// The program's menu window while it exists (null before and after).
frmMenu* MainMenu();

// Gives the window its progress codes' setting back as at start (tests).
void ResetMenuState();

}  // namespace shell
