/*
 * Builds the lesson window and its controls in code. Clicks, menu choices and the Escape key
 * become shared flags (gContinue, gRestartLesson, gReturnToMenu, gScreen, gSection, gAnswer,
 * gOptionChoice, the navigation requests), and a waiting lesson is woken through WakeWaits. Most
 * handlers ignore input while InputBusy reports a delay or an animation. Leaving a running test
 * first goes through ConfirmEndingTests. gInstance holds the single window: LessonWindow builds it
 * again after an unload, and LoadedLessonWindow returns null until it is loaded.
 */
#include "runner/frm_pr.h"

#include <memory>
#include <string>

#include "catalogue/catalogue.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "output/utilities.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/focus.h"
#include "platform/process.h"
#include "platform/units.h"
#include "records/record_keeping.h"
#include "resources/lesson_window_pictures.h"
#include "runner/frm_rules_and_hints.h"
#include "runner/menu_host.h"
#include "runner/runner_state.h"
#include "runner/seeds.h"

namespace {

const plat::FontSpec kLabelFont{"MS Sans Serif", 9.75, true};
const plat::FontSpec kArial12Bold{"Arial", 12, true};
constexpr plat::Color kLightYellow = 0xC0FFFF;
constexpr plat::Color kSectionBarColor = 0xEBD6D1;

// Each picture made here starts hidden, and the lesson or the engine shows it later.
plat::PictureBox* NewPicture(QWidget* parent, const std::string& name, plat::Color back,
                             plat::Color fore) {
    auto* p = new plat::PictureBox(parent, name);
    p->SetBackColor(back);
    p->C().SetForeColor(fore);
    plat::SetVisible(p, false);
    return p;
}

plat::Label* NewHiddenLabel(QWidget* parent, const std::string& name, const std::string& caption) {
    auto* l = new plat::Label(parent, name);
    l->SetCaption(caption);
    plat::SetVisible(l, false);
    return l;
}

std::string Indexed(const char* name, int i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}

// A handler changed a flag: let a waiting lesson look at it.
void Changed() {
    plat::WakeWaits();
}

// The navigation buttons: picture face (none for index 3) and place, twips.
struct NavButton {
    int left, top, width, height;
    int face;  // res::NavFace, or -1 for the captioned button
};
// Indexes match cmdNavigate_Click: 0 previous screen, 1 next screen, 2 continue, 3 return to menu,
// 4 first screen, and 5..10 the end and begin requests for examples and explanations.
constexpr NavButton kNavButtons[11] = {
    {3715, 9120, 1425, 600, int(res::NavFace::PreviousScreen)},
    {7895, 9120, 1425, 600, int(res::NavFace::NextScreen)},
    {6480, 9120, 1425, 600, int(res::NavFace::Continue)},
    {11690, 8920, 1465, 860, -1},
    {1625, 9120, 1425, 600, int(res::NavFace::FirstScreen)},
    {7895, 9120, 1425, 600, int(res::NavFace::EndExample)},
    {7895, 9120, 1425, 600, int(res::NavFace::EndExplanation)},
    {7895, 9120, 1425, 600, int(res::NavFace::EndExplanation)},
    {3715, 9120, 1425, 600, int(res::NavFace::BeginExample)},
    {3715, 9120, 1425, 600, int(res::NavFace::BeginExplanation)},
    {3715, 9120, 1425, 600, int(res::NavFace::BeginExplanation)},
};

// Set by SetProgramFolderForLauncher. When it is empty, SeriesLauncherPath searches from the
// program folder instead.
std::string gLauncherFolder;

}  // namespace

frmPR::frmPR() : plat::Form("frmPR") {
    SetKeyPreview(true);
    SetControlBox(false);
    SetCaption(plat::kAppTitle);
    createMenus();  // the content area lies below the menu bar

    // The window's background picture, under every control.
    auto* background = new plat::PictureBox(Content(), "picBackground");
    background->SetAutoSize(true);
    background->SetPicture(res::MakeLessonBackground());
    background->MovePixels(0, 0);

    pnlLesson = new plat::PictureBox(Content(), "pnlLesson");
    pnlLesson->SetBorder(false);
    pnlLesson->SetBackColor(plat::kBlue);
    pnlLesson->C().SetForeColor(plat::kWhite);
    pnlLesson->onClick = [this] { pnlLesson_Click(); };

    createLabelsAndBoxes();
    createSectionBar();
    createOverlays();
    createDormantControls();
    createNavigation();

    // Activation marks the window ready through gLessonWindowReady, sets the answer prompt's text,
    // and wakes any lesson waiting on either.
    onActivate = [this] {
        gLessonWindowReady = 1;
        lblSelect->SetCaption("\r\nClick\r\nthe box\r\ncontaining\r\nthe best\r\nanswer");
        Changed();
    };
    onKeyPress = [this](int& ascii) { Form_KeyPress(ascii); };
    // After a box over the lesson, Enter and Space go on to CONTINUE.
    plat::SetFocusAfterBox(this, [this]() -> QWidget* {
        return plat::IsVisible(cmdNavigate[2]) ? cmdNavigate[2] : nullptr;
    });
}

void frmPR::createMenus() {
    QMenu* file = AddMenu("mnuFile", "&File");
    plat::AddMenuItem(file, "mnuFileRestart", "&Restart Lesson",
                      [this] { mnuFileRestart_Click(); });
    plat::AddMenuItem(file, "mnuFileReturn", "Return to &Menu", [this] { mnuFileReturn_Click(); });
    plat::AddMenuItem(file, "mnuFileSep", "-");
    plat::AddMenuItem(file, "mnuFileExit", "E&xit", [this] { mnuFileExit_Click(); });

    QMenu* help = AddMenu("mnuHelp", "&Help");
    plat::AddMenuItem(help, "mnuHelpProgramOverview", "&Program Overview",
                      [this] { mnuHelpProgramOverview_Click(); });
    plat::AddMenuItem(help, "mnuHelpSep1", "-");
    plat::AddMenuItem(help, "mnuHelpTechSupport", "&Technical Support",
                      [this] { mnuHelpTechSupport_Click(); });
    plat::AddMenuItem(help, "mnuHelpSep2", "-");
    plat::AddMenuItem(help, "mnuHelpAbout", "&About Quillix " + gCourseTitle,
                      [this] { mnuHelpAbout_Click(); });
}

void frmPR::createNavigation() {
    QWidget* content = Content();
    for (int i = 0; i <= 10; ++i) {
        const NavButton& b = kNavButtons[i];
        plat::Button* button;
        // Only entry 3 has no face, so it becomes the captioned Return to Menu button.
        if (b.face < 0) {
            button = new plat::Button(content, Indexed("cmdNavigate", i));
            button->SetCaption("Return to Menu");
        } else {
            auto* pictured = new plat::PictureButton(content, Indexed("cmdNavigate", i));
            pictured->SetPicture(res::MakeNavFace(res::NavFace(b.face)));
            button = pictured;
        }
        plat::MoveTwips(button, b.left, b.top, b.width, b.height);
        button->onClick = [this, i] { cmdNavigate_Click(i); };
        cmdNavigate[size_t(i)] = button;
    }

    picScreenBox = NewPicture(content, "picScreenBox", plat::kGrey, plat::kBlack);
    picScreenBox->SetAutoSize(true);
    picScreenBox->SetPicture(res::MakeScreenBox());
    plat::MoveTwips(picScreenBox, 1650, 9000);
    for (int i = 1; i <= 9; ++i) {
        auto* square =
            NewPicture(picScreenBox, Indexed("picScreenNum", i), plat::kWhite, plat::kRed);
        square->C().SetFont(plat::FontSpec{"Arial", 15.75, true});
        // Squares are 26 pixels wide on a 30-pixel pitch, so square 3 starts at x = 73.
        square->MovePixels(13 + 30 * (i - 1), 18, 26, 26);
        square->onClick = [this, i] { picScreenNum_Click(i); };
        picScreenNum[size_t(i)] = square;
    }
}

void frmPR::createSectionBar() {
    QWidget* content = Content();
    for (int i = 1; i <= 12; ++i) {
        auto* hold = NewPicture(content, Indexed("picHoldImage", i), plat::kGrey, plat::kBlack);
        hold->SetAutoSize(true);
        // Images 1..4 are bright, 5..8 pale and 9..12 grey, and each set covers sections 1..4.
        // Example: i = 6 is section 2, pale.
        const auto shade = i <= 4   ? res::SectionShade::Bright
                           : i <= 8 ? res::SectionShade::Pale
                                    : res::SectionShade::Grey;
        hold->SetPicture(res::MakeSectionPicture((i - 1) % 4 + 1, shade));
        picHoldImage[size_t(i)] = hold;
    }

    fraNav = new plat::PictureBox(content, "fraNav");
    fraNav->SetBackColor(kSectionBarColor);
    plat::MoveTwips(fraNav, 11635, 1620, 1700, 6650);
    // Index 0 is unused. The values are the tab tops in twips inside fraNav.
    const int tops[] = {0, 285, 1890, 3495, 5100};
    for (int i = 1; i <= 4; ++i) {
        auto* nav = new plat::PictureBox(fraNav, Indexed("picNav", i));
        nav->SetAutoSize(true);
        // Each section tab starts with the pale image of its section (hold image i + 4). The hold
        // images themselves are created hidden.
        nav->SetPicture(picHoldImage[size_t(i + 4)]->C().Image());
        plat::MoveTwips(nav, 45, tops[i]);
        nav->onClick = [this, i] { picNav_Click(i); };
        picNav[size_t(i)] = nav;
    }
}

void frmPR::createLabelsAndBoxes() {
    QWidget* content = Content();

    lblScreenNumber = new plat::Label(content, "lblScreenNumber");
    lblScreenNumber->SetBackColor(plat::kRed);
    lblScreenNumber->SetForeColor(plat::kWhite);
    plat::SetControlFont(lblScreenNumber, kArial12Bold);
    lblScreenNumber->SetAlignment(2);
    plat::MoveTwips(lblScreenNumber, 11760, 100, 1335, 1240);
    plat::SetVisible(lblScreenNumber, false);

    lblPracticeResults = new plat::Label(content, "lblPracticeResults");
    lblPracticeResults->SetBackColor(plat::kWhite);
    lblPracticeResults->SetForeColor(plat::kRed);
    plat::SetControlFont(lblPracticeResults, kArial12Bold);
    plat::MoveTwips(lblPracticeResults, 3990, 9175, 4000, 650);
    lblPracticeResults->SetAutoSize(true);
    plat::SetVisible(lblPracticeResults, false);

    lblSelect = new plat::Label(content, "lblSelect");
    lblSelect->SetBackColor(kLightYellow);
    lblSelect->SetForeColor(plat::kBlue);
    plat::SetControlFont(lblSelect, kArial12Bold);
    lblSelect->SetAlignment(2);
    lblSelect->SetWordWrap(true);
    plat::MoveTwips(lblSelect, 65, 3500, 1300, 2000);
    plat::SetVisible(lblSelect, false);

    for (int i = 0; i <= 4; ++i) {
        auto* b = new plat::Button(content, Indexed("cmdAnswer", i));
        b->SetCaption(std::string(1, char('A' + i)));
        // Buttons A..E stack 400 twips apart. cmdAnswer_Click adds 1, so A gives answer 1, the
        // same as picAnswer(1).
        plat::MoveTwips(b, 65, 5600 + 400 * i, 400, 360);
        b->onClick = [this, i] { cmdAnswer_Click(i); };
        plat::SetVisible(b, false);
        cmdAnswer[size_t(i)] = b;
    }

    for (int i = 1; i <= 8; ++i) {
        auto* box = NewPicture(content, Indexed("picTrigFunctions", i), plat::kWhite, plat::kBlack);
        box->C().SetFont(plat::FontSpec{"Tahoma", 15, true});
        plat::MoveTwips(box, 1500, 60, 1500, 600);
        box->onClick = [this, i] { picTrigFunctions_Click(i); };
        picTrigFunctions[size_t(i)] = box;
    }

    picGeoProof1 = NewPicture(content, "picGeoProof1", 0xE0E0E0, plat::kBlack);
    plat::MoveTwips(picGeoProof1, 1500, 60, 360, 375);
    picGeoProof1->SetPicture(res::MakeReasonSymbol());
    picGeoProof1->onClick = [this] { picGeoProof1_Click(); };

    cmdShowRulesandReminders = new plat::Button(content, "cmdShowRulesandReminders");
    cmdShowRulesandReminders->SetCaption("Show Rules and Reminders");
    plat::MoveTwips(cmdShowRulesandReminders, 80, 7270, 1300, 1575);
    cmdShowRulesandReminders->onClick = [this] { cmdShowRulesandReminders_Click(); };
    plat::SetVisible(cmdShowRulesandReminders, false);

    cmdShowRulesAndHints = new plat::Button(content, "cmdShowRulesAndHints");
    cmdShowRulesAndHints->SetCaption("    Show         Hints");
    plat::MoveTwips(cmdShowRulesAndHints, 80, 7270, 1300, 900);
    cmdShowRulesAndHints->onClick = [this] { cmdShowRulesAndHints_Click(); };
    plat::SetVisible(cmdShowRulesAndHints, false);

    picRules1 = NewPicture(content, "picRules1", plat::kWhite, plat::kBlack);
    plat::MoveTwips(picRules1, 1500, 60, 4500, 4000);
    lblRules1 = new plat::Label(picRules1, "lblRules1");
    lblRules1->SetCaption("RULES AND REMINDERS (Scroll to see full list)");
    plat::MoveTwips(lblRules1, 60, 60, 4380, 300);
    lstRules1 = new plat::ListBox(picRules1, "lstRules1");
    plat::MoveTwips(lstRules1, 60, 420, 4380, 3500);
    lstRules1->onClick = [this] { lstRules1_Click(); };
    lstRules1->onDblClick = [this] { lstRules1_Click(); };

    cmdHidden = new plat::Button(content, "cmdHidden");
    cmdHidden->SetCaption("Command1");
    // lstRules1_Click moves the focus here after clearing the list's selection.
    plat::MoveTwips(cmdHidden, 15000, 60, 1200, 400);  // outside the visible area

    lblStudent = new plat::Label(content, "lblStudent");
    plat::MoveTwips(lblStudent, 100, 60, 1300, 600);

    picTextWidth = NewPicture(content, "picTextWidth", plat::kWhite, plat::kBlack);
    picTextWidth->C().SetFont(plat::FontSpec{"Times New Roman", 18, true});
    plat::MoveTwips(picTextWidth, 100, 60, 600, 300);
}

void frmPR::createDormantControls() {
    QWidget* content = Content();
    for (int i = 0; i <= 6; ++i) {
        auto* l = NewHiddenLabel(content, Indexed("lblProblemOptions", i), "");
        plat::MoveTwips(l, 1500, 60 + 400 * i, 3000, 360);
        // lblProblemOptions_Click adds 1, so label 0 sets gOptionChoice to 1.
        l->onClick = [this, i] { lblProblemOptions_Click(i); };
        lblProblemOptions[size_t(i)] = l;
    }
    picGeoProofOptions = NewPicture(content, "picGeoProofOptions", plat::kWhite, plat::kBlack);
    plat::MoveTwips(picGeoProofOptions, 1500, 60, 3000, 1000);
    for (int i = 1; i <= 2; ++i) {
        auto* l = new plat::Label(picGeoProofOptions, Indexed("lblGeoProofChoices", i));
        plat::MoveTwips(l, 60, 60 + 450 * (i - 1), 2800, 400);
        l->onClick = [this, i] { lblGeoProofChoices_Click(i); };
        lblGeoProofChoices[size_t(i)] = l;
    }
    lblTestProbNo1 = NewHiddenLabel(content, "lblTestProbNo1", "   Test    Problem #");
    plat::MoveTwips(lblTestProbNo1, 11760, 100, 1335, 600);
    lblTestProbNo2 = NewHiddenLabel(content, "lblTestProbNo2", "");
    plat::MoveTwips(lblTestProbNo2, 11760, 700, 1335, 600);
}

void frmPR::createOverlays() {
    QWidget* content = Content();

    // Design sizes of the controls that the engine places itself later.
    picWiperBox = NewPicture(content, "picWiperBox", plat::kWhite, plat::kBlack);
    picWiperBox2 = NewPicture(content, "picWiperBox2", plat::kWhite, plat::kBlack);
    for (plat::PictureBox* wb : {picWiperBox, picWiperBox2}) {
        wb->SetBorder(false);
        plat::MoveTwips(wb, 1500, 60, 3000, 1500);
    }

    for (int i = 1; i <= 5; ++i) {
        auto* box = NewPicture(content, Indexed("picCommentBox", i), plat::kWhite, plat::kBlack);
        box->SetBorder(true);
        plat::MoveTwips(box, 1500, 60, 3000, 1500);
        picCommentBox[i] = box;
    }

    for (int i = 1; i <= 5; ++i) {
        // The answer boxes start in Courier New bold 20.25. picAnswerRestoreFont in the
        // answer-text code later sets 20.
        auto* box = NewPicture(content, Indexed("picAnswer", i), 0xFFFF80, plat::kBlack);
        box->SetBorder(true);
        box->C().SetFont(plat::FontSpec{"Courier New", 20.25, true});
        plat::MoveTwips(box, 1500, 60, 3000, 600);
        box->onClick = [this, i] { picAnswer_Click(i); };
        picAnswer[i] = box;
    }

    for (int i = 1; i <= 5; ++i) {
        auto* notes = NewPicture(content, Indexed("picNotes", i), plat::kBlue, plat::kWhite);
        notes->SetBorder(false);
        plat::MoveTwips(notes, 1500, 60, 3000, 600);
        auto* label = new plat::Label(notes, Indexed("lblNotes", i));
        label->SetBorder(true);
        label->SetBackColor(plat::kWhite);
        label->SetForeColor(plat::kBlack);
        plat::SetControlFont(label, kLabelFont);
        label->SetAutoSize(true);
        plat::MoveTwips(label, 0, 0);
        picNotes[i] = notes;
        lblNotes[i] = label;
    }

    for (int i = 0; i <= 5; ++i) {
        auto* g = NewPicture(content, Indexed("picGalleryImage", i), plat::kBlue, plat::kWhite);
        g->SetBorder(i != 0);  // element 0 is the staging box of the transparent images
        g->SetAutoSize(true);
        plat::MoveTwips(g, 1500, 60, 1500, 1500);
        picGalleryImage[i] = g;
    }

    lstDrawingSubs = new plat::ListBox(content, "lstDrawingSubs");
    plat::SetControlFont(lstDrawingSubs, plat::FontSpec{"MS Sans Serif", 9.75});
    plat::MoveTwips(lstDrawingSubs, 1500, 60, 3000, 3000);
    plat::SetVisible(lstDrawingSubs, false);
    // One click stores the chosen row and releases the waiting lesson.
    lstDrawingSubs->onClick = [this] {
        gDrawingSubChoice = lstDrawingSubs->ListIndex();
        gContinue = 1;
        Changed();
    };

    picPrintCellBox = NewPicture(content, "picPrintCellBox", 0xE0E0E0, plat::kRed);
    plat::MoveTwips(picPrintCellBox, 1500, 60, 9000, 3000);
    for (int i = 1; i <= 12; ++i) {
        auto* cell =
            NewPicture(picPrintCellBox, Indexed("picPrintCell", i), 0xFFFFC0, plat::kBlack);
        cell->C().SetFont(plat::FontSpec{"Arial", 14.25, true});
        plat::MoveTwips(cell, 0, 0, 600, 600);
        picPrintCell[i] = cell;
    }
    for (int i = 1; i <= 6; ++i) {
        auto* label = new plat::Label(picPrintCellBox, Indexed("lblPrintCell", i));
        label->SetTransparent(true);
        label->SetAlignment(2);
        label->SetWordWrap(true);
        plat::SetControlFont(label, plat::FontSpec{"MS Sans Serif", i == 1 ? 13.5 : 9.75, true});
        plat::MoveTwips(label, 0, 0, 1200, 600);
        lblPrintCell[i] = label;
    }

    for (int i = 1; i <= 5; ++i) {
        auto* g = NewPicture(content, Indexed("picGraph2D", i), plat::kWhite, plat::kBlack);
        g->C().SetFillStyle(plat::FillStyle::Solid);
        g->C().SetFont(plat::FontSpec{"MS Sans Serif", 8.25, true});
        plat::MoveTwips(g, 1500, 60, 3000, 3000);
        picGraph2D[i] = g;
    }

    fraAnimSpeed = new plat::Frame(content, "fraAnimSpeed");
    fraAnimSpeed->SetCaption("Animation");
    plat::MoveTwips(fraAnimSpeed, 100, 7000, 1200, 1500);
    const char* captions[] = {"", "Slower", "Faster", "Turbo"};
    for (int i = 1; i <= 3; ++i) {
        auto* opt = new plat::OptionButton(fraAnimSpeed, Indexed("optAnimSpeed", i));
        opt->SetCaption(captions[i]);
        plat::MoveTwips(opt, 120, 300 + 360 * (i - 1), 1000, 300);
        optAnimSpeed[i] = opt;
    }
    optAnimSpeed[1]->SetValue(true);  // the design-time choice, before any handler
    for (int i = 1; i <= 3; ++i) optAnimSpeed[i]->onClick = [this, i] { optAnimSpeed_Click(i); };
}

// --- handlers ---------------------------------------------------------------

void frmPR::cmdNavigate_Click(int index) {
    // Both guards drop the click: one during a delay or animation, the other in the first tenth of
    // a second after a pause begins.
    if (run::InputBusy() || run::WithinWaitGuard()) return;
    switch (index) {
        case 0: {
            // The target is worked out before chooseSection, because chooseSection resets gScreen
            // to 1. Example: gScreen 5 with gPreviousGoesBack 1 lands on 4; otherwise it stays on
            // 5.
            const int target = gPreviousGoesBack == 1 ? gScreen - 1 : gScreen;
            if (chooseSection(1)) gScreen = target;
            break;
        }
        case 1: {
            // Next screen works the same way: from 5, the lesson restarts at 6 if chooseSection
            // succeeds.
            const int target = gScreen + 1;
            if (chooseSection(1)) gScreen = target;
            break;
        }
        case 2:
            gContinue = 1;
            break;
        case 3:
            // Return to Menu also asks about a diagnostic test. Declining leaves every flag
            // unchanged and wakes nothing.
            if (!run::ConfirmEndingTests(true)) return;
            gContinue = 1;
            gReturnToMenu = 1;
            run::ClearTestState();
            gHideNav = 0;
            break;
        // First screen relies on chooseSection's own reset to screen 1.
        case 4:
            chooseSection(1);
            break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10: {
            int* const requests[] = {&gNavEndExample,         &gNavEndExplanation,
                                     &gNavEndTestExplanation, &gNavBeginExample,
                                     &gNavBeginExplanation,   &gNavBeginTestExplanation};
            // Index 5 maps to gNavEndExample, up to index 10 for gNavBeginTestExplanation. The
            // chosen request is set to -1.
            gContinue = 1;
            *requests[index - 5] = -1;
            break;
        }
        default:
            return;
    }
    Changed();
}

void frmPR::picNav_Click(int index) {
    chooseSection(index);
}

// Returns false and changes nothing when input is busy or the student keeps a running test.
// Callers then leave gScreen as it is.
bool frmPR::chooseSection(int index) {
    if (run::InputBusy()) return false;
    plat::Check(index >= 1 && index <= 4);
    // Only section 1 keeps the screen-number strip. Any other section hides it before the
    // question.
    if (index != 1) plat::SetVisible(picScreenBox, false);
    // No diagnostic question is asked here, so changing section leaves a diagnostic test running.
    if (!run::ConfirmEndingTests(false)) return false;
    run::ClearTestState();
    gContinue = 1;
    gRestartLesson = 1;
    gScreen = 1;
    gSection = index;
    // Section 4 is the lesson test, which starts at problem 1 with new seeds from
    // MakeLessonTestSeeds.
    if (index == 4) {
        gLessonTestActive = 1;
        gLessonTestProbNum = 1;
        MakeLessonTestSeeds();
    }
    gHideNav = 0;
    Changed();
    return true;
}

void frmPR::picScreenNum_Click(int index) {
    if (run::InputBusy() || run::WithinWaitGuard()) return;
    // A test the student chose to go on with keeps its screen too.
    if (chooseSection(1)) gScreen = index;
}

void frmPR::pnlLesson_Click() {
    // A click on the lesson panel counts as Continue.
    if (run::InputBusy()) return;
    gContinue = 1;
    Changed();
}

void frmPR::picAnswer_Click(int index) {
    if (run::InputBusy()) return;
    gAnswer = index;
    Changed();
}

void frmPR::cmdAnswer_Click(int index) {
    if (run::InputBusy()) return;
    gAnswer = index + 1;
    Changed();
}

void frmPR::picTrigFunctions_Click(int index) {
    if (run::InputBusy()) return;
    gOptionChoice = index;
    Changed();
}

void frmPR::lblProblemOptions_Click(int index) {
    if (run::InputBusy()) return;
    gOptionChoice = index + 1;
    Changed();
}

void frmPR::lblGeoProofChoices_Click(int) {
    if (run::InputBusy()) return;
    gContinue = 1;
    Changed();
}

// Asks the waiting lesson for an explanation and lets it go on.
void frmPR::picGeoProof1_Click() {
    gExplainRequested = 1;
    gContinue = 1;
    Changed();
}

void frmPR::optAnimSpeed_Click(int index) {
    if (run::InputBusy()) return;
    // Index 0 is unused. Slower sets gAnimDelayUnit to 0.005, Faster to 0.002 and Turbo to 0.
    static constexpr double kDelayUnit[] = {0, 0.005, 0.002, 0};
    gAnimSpeed = index;
    gAnimDelayUnit = kDelayUnit[index];
}

void frmPR::cmdShowRulesandReminders_Click() {
    // gShowRules toggles between 0 and -1, and the caption names the next action.
    if (gShowRules == 0) {
        gShowRules = -1;
        cmdShowRulesandReminders->SetCaption("Hide Rules and Reminders");
    } else {
        gShowRules = 0;
        cmdShowRulesandReminders->SetCaption("Show Rules and Reminders");
    }
    // The change takes effect through a lesson restart, with gRepeatPractice also set.
    gContinue = 1;
    gRestartLesson = 1;
    gRepeatPractice = 1;
    Changed();
}

void frmPR::cmdShowRulesAndHints_Click() {
    frmRulesAndHints& hints = run::HintsWindow();
    // The hints window never outlives this window's load: Form_Unload unloads it.
    hints.onClose = [this] { plat::SetEnabled(cmdShowRulesAndHints, true); };
    hints.Load();
    // RulesAndHintsShowImage(1, 0) fills the picture: it comes with the
    // output engine's overlays and is called here once it exists.
    hints.FitToPicture();
    CenterForm(hints);
    hints.Show();
    // The button stays disabled while the hints window is open, and the window's onClose enables
    // it again.
    plat::SetEnabled(cmdShowRulesAndHints, false);
}

void frmPR::lstRules1_Click() {
    // A click or double click leaves nothing selected: the selection is cleared and the focus
    // moves to the hidden button.
    lstRules1->SetListIndex(-1);
    plat::SetFocus(cmdHidden);
}

void frmPR::mnuFileRestart_Click() {
    if (run::InputBusy()) return;
    // A unit-10 item has no concept screens to restart at: end the test and
    // the run as Return to Menu does.
    if (gChapterTestActive == 1 && gChapterTestType == 2) {
        mnuFileReturn_Click();
        return;
    }
    // Unlike chooseSection, restart asks nothing about tests and clears the test state directly.
    gContinue = 1;
    run::ClearTestState();
    gRestartLesson = 1;
    gSection = 1;
    Changed();
}

void frmPR::mnuFileReturn_Click() {
    if (run::InputBusy()) return;
    gContinue = 1;
    run::ClearTestState();
    gReturnToMenu = 1;
    Changed();
}

void frmPR::mnuFileExit_Click() {
    if (run::InputBusy()) return;
    const std::string launcher = run::SeriesLauncherPath();
    // The series launcher starts only when FindExecutable returned a path. The program ends either
    // way.
    if (!launcher.empty()) plat::StartDetached(launcher);
    plat::EndProgram();
}

void frmPR::mnuHelpProgramOverview_Click() {
    if (run::InputBusy()) return;
    // Each help item does nothing when its opener was never set.
    if (const auto& open = run::GetHelpOpeners().programOverview) open();
}

void frmPR::mnuHelpTechSupport_Click() {
    if (run::InputBusy()) return;
    if (const auto& open = run::GetHelpOpeners().techSupport) open();
}

void frmPR::mnuHelpAbout_Click() {
    if (run::InputBusy()) return;
    if (const auto& open = run::GetHelpOpeners().about) open();
}

void frmPR::Form_KeyPress(int& keyAscii) {
    // Only Escape (27) is handled, the same way as Return to Menu, including the diagnostic
    // question. Other keys are left unchanged.
    if (keyAscii != 27) return;
    if (!run::ConfirmEndingTests(true)) return;
    gContinue = 1;
    gReturnToMenu = 1;
    run::ClearTestState();
    gHideNav = 0;
    keyAscii = 0;
    Changed();
}

// --- load and unload --------------------------------------------------------

void frmPR::Form_Load() {
    const out::LessonOverlays& overlays = *this;
    // The engine receives the overlay controls, this window and the panel before the text grid is
    // set up.
    out::AttachLessonWindow({overlays, this, pnlLesson});

    InitTextGrid();
    plat::SetVisible(lblStudent, false);
    // 13380 x 10635 twips outside; the content below the title and menu bars
    // is 892 x 663 pixels, so every control placed in twips shows whole.
    SetClientSizeTwips(13380, 663 * plat::kTwipsPerPixel);
    CenterForm(*this);
    SetBackColor(plat::kGrey);
    pnlLesson->SetBackColor(plat::kBlue);
    plat::MoveTwips(pnlLesson, 1500, 60, 10080, 8835);
    for (int i = 0; i <= 10; ++i) {
        const NavButton& b = kNavButtons[i];
        plat::MoveTwips(cmdNavigate[size_t(i)], b.left, b.top, b.width, b.height);
    }
    plat::MoveTwips(lblScreenNumber, 11760, 100, 1335, 1240);
    plat::MoveTwips(lblPracticeResults, 3990, 9175, 4000, 650);
    pnlLesson->C().SetScalePixels();

    // The option shows the speed in force (chosen in an earlier lesson run).
    if (gAnimSpeed >= 1 && gAnimSpeed <= 3 && !optAnimSpeed[gAnimSpeed]->Value())
        optAnimSpeed[gAnimSpeed]->SetValue(true);

    // On every load the screen strip and its squares go back to their places, hidden until a
    // lesson shows them.
    plat::MoveTwips(picScreenBox, 1650, 9000);
    plat::SetVisible(picScreenBox, false);
    for (int i = 1; i <= 9; ++i) {
        picScreenNum[size_t(i)]->MovePixels(13 + 30 * (i - 1), 18, 26, 26);
        plat::SetVisible(picScreenNum[size_t(i)], false);
    }
}

void frmPR::Form_Unload() {
    // unloaded_ lets LessonWindow replace this instance on its next call. The hints window is
    // unloaded too, and the engine is detached.
    unloaded_ = true;
    gLessonWindowReady = 0;
    run::UnloadHintsWindow();
    out::DetachLessonWindow();
}

namespace run {

namespace {
std::unique_ptr<frmPR> gInstance;
}

// Builds the window on first use and again after an unload. Building it does not load it, so
// LoadedLessonWindow may still return null.
frmPR& LessonWindow() {
    if (gInstance && gInstance->Unloaded()) gInstance.reset();
    if (!gInstance) gInstance = std::make_unique<frmPR>();
    return *gInstance;
}

frmPR* LoadedLessonWindow() {
    return gInstance && gInstance->Loaded() ? gInstance.get() : nullptr;
}

// Unloads the window if it is loaded, then drops the instance, so the next LessonWindow builds a
// new one.
void UnloadLessonWindow() {
    if (!gInstance) return;
    if (gInstance->Loaded()) gInstance->Unload();
    gInstance.reset();
}

bool InputBusy() {
    return gDelaying == 1 || gAnimating == 1;
}

bool WithinWaitGuard() {
    // Example: a pause starting at 86399.95 s and a click at 0.02 s give -86399.93 + 86400 = 0.07,
    // which is still inside the guard.
    double elapsed = plat::SecondsSinceMidnight() - gWaitStartTime;
    if (elapsed < 0) elapsed += 86400;  // the pause began before midnight
    // A click 0.1 s after the pause counts, whatever the clock's last digit.
    return elapsed < 0.1 - 1e-6;
}

// Asks about each active test in turn: unit, then lesson, then diagnostic when withDiagnostic is
// set. The first No returns false. A Yes for the diagnostic test also sets gDiagTestAbandoned.
bool ConfirmEndingTests(bool withDiagnostic) {
    auto ask = [](const char* test) {
        const std::string prompt =
            std::string("You are doing a ") + test + " Test.\r\n\r\nDo you want to end the test?";
        return plat::MsgBox(prompt, plat::kYesNo | plat::kExclamation, "") == plat::kYes;
    };
    if (gChapterTestActive == 1 && !ask("Unit")) return false;
    if (gLessonTestActive == 1 && !ask("Lesson")) return false;
    if (withDiagnostic && gDiagTestActive == 1) {
        if (!ask("Diagnostic")) return false;
        gDiagTestAbandoned = 1;
    }
    return true;
}

void SetProgramFolderForLauncher(const std::string& folder) {
    gLauncherFolder = folder;
}

std::string SeriesLauncherPath() {
    const std::string folder = gLauncherFolder.empty() ? plat::ProgramFolder() : gLauncherFolder;
    // Searches the folder above the program folder, so the menu program is found when it sits in a
    // sibling folder.
    return plat::FindExecutable(folder + "/..", "QuillixMenu");
}

}  // namespace run
