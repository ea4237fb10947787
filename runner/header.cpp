/*
 * Prepares the lesson window for each new screen and shows the buttons of a pause. Header resets
 * every output target and engine switch, hides the overlays and all navigation buttons but one,
 * clears and repaints the lesson panel, then shows the screen counter, the speed options and the
 * rules button as gLessonMode allows. ShowNavigationButtons places CONTINUE and, depending on
 * gLessonMode, either the numbered screen squares of concept mode 9 or the END and BEGIN pair of
 * modes 3, 4, 8 and 12. Both read gLessonMode, so SetupLessonMode has to have set it first.
 */
#include "runner/header.h"

#include "output/comment_boxes.h"
#include "output/engine_state.h"
#include "output/figures.h"
#include "output/nonsable_wrap.h"
#include "output/overlays.h"
#include "output/print_cells.h"
#include "output/textgrid.h"
#include "output/utility_resets.h"
#include "output/wiper_box.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/focus.h"
#include "runner/answer_text.h"
#include "runner/frm_pr.h"
#include "runner/frm_rules_and_hints.h"
#include "runner/runner_state.h"

namespace run {

// The order is the engine's.
void ResetOutputTargets() {
    RestoreEraseBackground();
    wbRestoreEraseBackground();
    wb2RestoreEraseBackground();
    picUtilityRestoreEraseBackground();
    RestoreSableFont();
    wbRestoreSableFont();
    wb2RestoreSableFont();
    picUtilityRestoreSableFont();
    RestoreEraseColor();

    gDrawTarget = 0;
    gAnswerParamsSet = 0;
    gChoiceEFontSize = 0;
    gSuppressOutput = 0;
    gExtraLineSpacing = 0;
    gwbExtraLineSpacing = 0;
    gpicUtilityExtraLineSpacing = 0;
    gChoiceEText.clear();

    wbHide();
    wb2Hide();
    frmPR& frm = LessonWindow();
    // Each overlay has slots 1 to 5, and every slot is hidden or reset.
    for (int i = 1; i <= 5; ++i) {
        plat::SetVisible(frm.picGraph2D[size_t(i)], false);
        picCommentBoxHide(i);
        lblNotesHide(i);
        picGalleryImageHide(i);
        picAnswerRestoreFont(i);
    }
    picPrintCellBoxHide();
    lstDrawingSubsHide();
}

int ScreenSquareLeft(int i, int n) {
    // The squares move closer together as their number grows. With 7 squares, square 7 sits at 27
    // + 35 × 6 = 237, and from 9 squares upward, square 9 sits at 13 + 30 × 8 = 253.
    if (n <= 6) return 27 + 40 * (i - 1);
    if (n == 7) return 27 + 35 * (i - 1);
    if (n == 8) return 20 + 32 * (i - 1);
    return 13 + 30 * (i - 1);
}

}  // namespace run

void Header(const std::string& title) {
    frmPR& frm = run::LessonWindow();
    run::ResetOutputTargets();

    for (int i = 1; i <= 8; ++i) plat::SetVisible(frm.picTrigFunctions[size_t(i)], false);
    // All eleven navigation buttons are hidden, and then only button 3 is shown again.
    for (int i = 0; i <= 10; ++i) plat::SetVisible(frm.cmdNavigate[size_t(i)], false);
    plat::SetVisible(frm.cmdNavigate[3], true);

    plat::SetVisible(frm.cmdShowRulesAndHints, false);
    run::UnloadHintsWindow();
    plat::SetVisible(frm.picRules1, false);
    // gHideNav == -1 hides the navigation frame, and any other value shows it.
    plat::SetVisible(frm.fraNav, gHideNav != -1);
    plat::SetVisible(frm.picGeoProof1, false);

    frm.pnlLesson->C().Cls();
    frm.SetCaption(title);
    Locate(2, 1);
    // The refresh and event pump paint the cleared panel and the new caption before the screen's
    // own drawing starts.
    frm.pnlLesson->Refresh();
    plat::DoEvents();

    const int mode = gLessonMode;
    // These are the modes that present a problem, and in them the animation speed choice is
    // hidden.
    const bool problemMode =
        mode == 1 || mode == 2 || mode == 6 || mode == 7 || mode == 10 || mode == 11 || mode == 13;
    plat::SetVisible(frm.fraAnimSpeed, !problemMode);

    if (mode == 9) {
        frm.lblScreenNumber->SetCaption("Lesson\rConcept\rScreen\r" + std::to_string(gScreen) +
                                        " of " + std::to_string(gScreenCount));
        plat::SetVisible(frm.lblScreenNumber, true);
    } else {
        plat::SetVisible(frm.lblScreenNumber, false);
    }

    // The rules button is offered only when gRulesAvailable is -1 and the mode is below 3; its
    // caption follows gShowRules.
    if (gRulesAvailable == -1 && mode < 3) {
        frm.cmdShowRulesandReminders->SetCaption(gShowRules == -1 ? "Hide Rules and Reminders"
                                                                  : "Show Rules and Reminders");
        plat::SetVisible(frm.cmdShowRulesandReminders, true);
    } else {
        plat::SetVisible(frm.cmdShowRulesandReminders, false);
    }

    // This is cleared on every header, so the next screen does its own setup again.
    gNonSableSetupDone = 0;
}

// CONTINUE takes the keyboard focus when no control the student sees has it,
// so that Enter and Space continue a pause.
void ShowNavigationButtons() {
    frmPR& frm = run::LessonWindow();
    plat::Button* cont = frm.cmdNavigate[2];
    plat::SetVisible(frm.picScreenBox, false);
    // This is CONTINUE's default place; mode 9 moves it further right to leave room for the
    // squares.
    plat::MoveTwips(cont, 5805, 9120);

    // For example, mode 3 shows END 6 and BEGIN 9, and modes 8 and 12 show buttons 7 and 10.
    int end = 0;  // the END button of the mode; its BEGIN button is end + 3
    switch (gLessonMode) {
        case 9: {
            plat::MoveTwips(cont, 6480, 9120);
            for (int i = 1; i <= 9; ++i) plat::SetVisible(frm.picScreenNum[size_t(i)], false);
            // At most nine squares are drawn, even when the lesson has more screens.
            for (int i = 1; i <= gScreenCount && i <= 9; ++i) {
                plat::PictureBox* square = frm.picScreenNum[size_t(i)];
                plat::Canvas& c = square->C();
                const bool current = i == gScreen;
                // The current screen's square is 26 pixels, filled red with white digits; the
                // others are 27 pixels, white with a red box drawn from 1 to 26.
                const int size = current ? 26 : 27;
                square->MovePixels(run::ScreenSquareLeft(i, gScreenCount), 18, size, size);
                square->SetBackColor(current ? plat::kRed : plat::kWhite);
                c.SetForeColor(current ? plat::kWhite : plat::kRed);
                if (!current) c.Box(1, 1, 26, 26, plat::kRed);
                c.SetCurrentX(7);
                c.SetCurrentY(2);
                c.Print(std::to_string(i));
                plat::SetVisible(square, true);
                square->Refresh();
            }
            plat::SetVisible(frm.picScreenBox, true);
            plat::SetVisible(cont, true);
            plat::SetEnabled(cont, true);
            plat::TakeUnheldFocus(cont);
            return;
        }
        case 3:
            end = 6;
            break;
        case 4:
            end = 5;
            break;
        case 8:
        case 12:
            end = 7;
            break;
        default:
            // Modes without pause buttons return before CONTINUE is shown, so it stays hidden as
            // Header left it.
            return;
    }
    plat::SetVisible(cont, true);
    plat::SetVisible(frm.cmdNavigate[size_t(end)], true);
    plat::SetVisible(frm.cmdNavigate[size_t(end + 3)], true);
    plat::TakeUnheldFocus(cont);
}

void ReleaseCtrl() {
    gCtrl = nullptr;
}
