#include "runner/run_lesson.h"

#include "output/engine_state.h"
#include "output/nonsable_wrap.h"
#include "output/notation.h"
#include "platform/fatal.h"
#include "records/record_keeping.h"
#include "runner/activity.h"
#include "runner/dispatch.h"
#include "runner/frm_pr.h"
#include "runner/menu_host.h"
#include "runner/runner_state.h"
#include "runner/unit_test.h"

namespace run {
namespace {

std::string FirstKey() {
    if (gRunDocs == -1) return "OurDocumentation";
    if (gDiagTestActive == 1) return "DIAGNOSTIC TEST";
    plat::Check(gRunDocs == 0);
    const MenuHost* menu = GetMenuHost();
    return menu ? menu->SelectedLessonTitle() : std::string();
}

void ResetRunState() {
    const MenuHost* menu = GetMenuHost();
    gSection = 0;
    gSmallArrowHeads = 0;
    run::StartLessonTimer();
    gPreviousSection.clear();
    gProbsAttempted = 0;
    gProbsCorrect = 0;
    gPracticeNoCount = 0;
    gUnitNum = (menu ? menu->SelectedUnitIndex() : -1) + 1;
    gLessonNum = (menu ? menu->SelectedLessonIndex() : -1) + 1;
    gScreen = 0;
    gNonSableSetupDone = 0;
    gRulesAvailable = 0;
    gShowRules = 0;
    // A section bar left hidden by an earlier run (a File-menu exit from a
    // unit test) would leave the student no way to change section.
    gHideNav = 0;
}

// Step 1 of every pass: a clean panel, no answer controls, no restart.
void StartPass(frmPR& frm) {
    frm.pnlLesson->C().Cls();
    frm.pnlLesson->Refresh();
    for (int i = 0; i <= 4; ++i) plat::SetVisible(frm.cmdAnswer[size_t(i)], false);
    for (int i = 1; i <= 5; ++i) plat::SetVisible(frm.picAnswer[size_t(i)], false);
    plat::SetVisible(frm.lblSelect, false);
    gChoiceCount = 0;
    gRestartLesson = 0;
    gDelaying = 0;
}

}  // namespace

}  // namespace run

void RunLesson() {
    gLessonKey = run::FirstKey();
    frmPR& frm = run::LessonWindow();
    frm.Show();
    run::MenuHost* menu = run::GetMenuHost();
    if (menu) menu->HideMenu();

    // Whatever ends the run early (the program's end under tests) leaves no
    // window behind; the lesson is off the stack by then.
    struct UnloadOnThrow {
        bool armed = true;
        ~UnloadOnThrow() {
            if (armed) run::UnloadLessonWindow();
        }
    } unloadOnThrow;

    run::ResetRunState();
    if (run::UpperKey(gLessonKey) == "UNIT TEST") {
        gChapterTestActive = 1;
        gChapterTestStatus = 0;
        if (gUnitNum == 10) gChapterTestType = 2;
    }
    if (run::UpperKey(gLessonKey) == "DIAGNOSTIC TEST") gDiagTestStatus = 0;

    do {
        run::StartPass(frm);
        // A running unit test or diagnostic test chooses the pass's key.
        if (!run::ChooseTestPassKey()) break;
        run::Dispatch(gLessonKey);
    } while (gRestartLesson == 1);
    // A test that the run could not finish (an item whose lesson is not
    // there) ends with the run; the next run must not take up its items.
    run::ClearTestState();

    SavePracticeRecord();
    if (menu) {
        menu->DrawProgressMarks(gUnitNum);
        menu->ShowMenu();
    }
    unloadOnThrow.armed = false;
    run::UnloadLessonWindow();
}
