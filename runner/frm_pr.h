#pragma once
// The lesson window: the blue drawing panel of the output engine, the
// navigation buttons, the section bar, the screen squares, the answer and
// choice boxes, the speed options and the File and Help menus. Its handlers
// only set the shared flags; the lesson reads them at its next wait.
#include <array>

#include "output/lesson_surfaces.h"
#include "platform/controls.h"
#include "platform/picture_button.h"

// The overlay controls of the output engine are members by inheritance.
class frmPR : public plat::Form, public out::LessonOverlays {
    Q_OBJECT
  public:
    frmPR();

    plat::PictureBox* pnlLesson = nullptr;
    std::array<plat::Button*, 11> cmdNavigate{};  // 0..10; 3 is "Return to Menu"
    plat::PictureBox* fraNav = nullptr;           // the section bar
    std::array<plat::PictureBox*, 5> picNav{};    // 1..4
    plat::PictureBox* picScreenBox = nullptr;
    std::array<plat::PictureBox*, 10> picScreenNum{};  // 1..9
    plat::Label* lblScreenNumber = nullptr;
    plat::Label* lblPracticeResults = nullptr;
    plat::Label* lblSelect = nullptr;
    std::array<plat::Button*, 5> cmdAnswer{};             // 0..4, never shown
    std::array<plat::PictureBox*, 9> picTrigFunctions{};  // 1..8
    plat::PictureBox* picGeoProof1 = nullptr;
    plat::Button* cmdShowRulesandReminders = nullptr;
    plat::PictureBox* picRules1 = nullptr;
    plat::ListBox* lstRules1 = nullptr;
    plat::Label* lblRules1 = nullptr;
    plat::Button* cmdHidden = nullptr;
    plat::Button* cmdShowRulesAndHints = nullptr;
    plat::Label* lblStudent = nullptr;
    plat::PictureBox* picTextWidth = nullptr;
    std::array<plat::PictureBox*, 13> picHoldImage{};  // 1..12
    std::array<plat::Label*, 7> lblProblemOptions{};   // 0..6, never shown
    plat::PictureBox* picGeoProofOptions = nullptr;
    std::array<plat::Label*, 3> lblGeoProofChoices{};  // 1..2, never shown
    plat::Label* lblTestProbNo1 = nullptr;
    plat::Label* lblTestProbNo2 = nullptr;

    // Press navigation button `index` (0..10); lessons call it with 3.
    void cmdNavigate_Click(int index);
    // Choose section `index` (1 concept screens, 2 examples, 3 practice,
    // 4 lesson test); lessons call it with 2 and 3.
    void picNav_Click(int index);

    // The handlers of the window's controls, public so that tests and the
    // window's own wiring call the same code.
    void picScreenNum_Click(int index);
    void pnlLesson_Click();
    void picAnswer_Click(int index);
    void cmdAnswer_Click(int index);
    void picTrigFunctions_Click(int index);
    void lblProblemOptions_Click(int index);
    void lblGeoProofChoices_Click(int index);
    void picGeoProof1_Click();
    void optAnimSpeed_Click(int index);
    void cmdShowRulesandReminders_Click();
    void cmdShowRulesAndHints_Click();
    void mnuFileRestart_Click();
    void mnuFileReturn_Click();
    void mnuFileExit_Click();
    void mnuHelpProgramOverview_Click();
    void mnuHelpTechSupport_Click();
    void mnuHelpAbout_Click();
    // The key preview: Esc (27) leaves for the menu.
    void Form_KeyPress(int& keyAscii);

    // True once the window has been unloaded: it is never loaded again.
    bool Unloaded() const { return unloaded_; }

  protected:
    void Form_Load() override;
    void Form_Unload() override;

  private:
    bool unloaded_ = false;
    void createOverlays();
    void createNavigation();
    void createSectionBar();
    void createLabelsAndBoxes();
    void createDormantControls();
    void createMenus();
    void lstRules1_Click();
    // picNav_Click: false when nothing was chosen (busy, or No to a test's
    // question), so that the screen buttons then change nothing either.
    bool chooseSection(int index);
};

namespace run {

// The one lesson window: the loaded instance, or a new one (not yet loaded)
// when there is none. A window that was unloaded is replaced by a new one,
// so each load builds its controls afresh.
frmPR& LessonWindow();
// The loaded lesson window, or null.
frmPR* LoadedLessonWindow();
// Unloads the lesson window (when loaded) and destroys it.
void UnloadLessonWindow();

// The handlers' guards: the busy guard (a Delay or an animation runs), and
// the wait guard (a pause began less than 0.1 s ago, across midnight too).
bool InputBusy();
bool WithinWaitGuard();

// Asks about the running tests before a handler ends them: the unit test,
// the lesson test and (withDiagnostic) the diagnostic test. False when the
// student answers No to one of them.
bool ConfirmEndingTests(bool withDiagnostic);

// The folder in which File > Exit looks for the series launcher's parent
// (the program's folder unless a test sets another; "" restores it).
void SetProgramFolderForLauncher(const std::string& folder);
// The launcher's path, "" when there is none.
std::string SeriesLauncherPath();

}  // namespace run
