#pragma once
// The Program Overview window of the Help menus: four tabs on the course,
// the menu, a lesson and the student records.
#include <array>

#include "platform/controls.h"
#include "platform/tab_strip.h"

class frmHelp : public plat::Form {
    Q_OBJECT
  public:
    frmHelp();

    plat::TabStrip* sstabHelp = nullptr;
    std::array<plat::Label*, 3> lblOverview{};  // 0..2, on the first tab
    plat::Label* lblTip = nullptr;              // the tip box of the third tab
    plat::Button* cmdOK = nullptr;

    void cmdOK_Click();

  protected:
    void Form_Load() override;
};

namespace shell {

// How far below the screen's centre the window opens (twips).
constexpr int kHelpBelowCentre = 275;

// The first tab's paragraph, built from the course's identity.
std::string OverviewParagraph();

// Shows a new Program Overview window modally; it is gone once closed.
void ShowProgramOverview();

}  // namespace shell
