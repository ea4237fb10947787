// Examples of Completed Proofs: what a two-column proof holds, a menu of
// seven proofs, and each proof stepped one statement and one reason at a
// time, with a symbol beside the highlighted reason that opens a longer
// explanation of it.
#include <string>

#include "lessons/common/lesson_figures.h"
#include "lessons/common/lesson_frame.h"
#include "lessons/common/proof_steps.h"
#include "lessons/completedproofs/completed_proofs.h"
#include "lessons/completedproofs/reason_explanations.h"
#include "lessons/completedproofs/reason_symbol.h"
#include "output/ctrl_print.h"
#include "output/engine_state.h"
#include "output/legacy_plot.h"
#include "output/special_chars.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "resources/picture_holders.h"
#include "runner/figure_boxes.h"
#include "runner/frm_pr.h"
#include "runner/header.h"

namespace les::examples_of_completed_proofs {
namespace {

constexpr plat::Color kLightYellow = 0xC0FFFF;

// The menu's boxes: 19 columns by 3.5 rows, four in each column. Box 3
// shows its proof's statement as a picture.
struct MenuBox {
    double row, col;
    const char* caption;
};
constexpr MenuBox kMenuBoxes[] = {
    {9, 0.5, "Congruent angles have congruent complements."},
    {13.05, 0.5, "Vertical angles are congruent."},
    {17.15, 0.5, nullptr},
    {21.25, 0.5, "If 2 angles are congruent and supplementary, they are both right angles."},
    {9, 20.7,
     "If the vertical angles made by 2 lines are supplementary the lines are perpendicular."},
    {13.05, 20.7, "In a triangle, angles opposite congruent sides are congruent."},
    {17.15, 20.7, "Opposite sides are congruent in a parallelogram."},
    {21.25, 20.7, "Leave Lesson"},
};
constexpr int kLeaveBox = 8;
constexpr int kStatementPicture = 23;
constexpr int kStatementPictureWidth = 286;
constexpr int kStatementPictureHeight = 114;

// The parts of a proof, each shown in cyan, then white.
struct Section {
    double row;
    const char* text;
};
constexpr Section kSections[] = {
    {10, "The given information"},
    {12, "The prove statement"},
    {14, "A diagram (if applicable)"},
    {16, "A proof with statements and reasons"},
};

class ExamplesOfCompletedProofs : public Lesson<ExamplesOfCompletedProofs> {
  public:
    using L = ExamplesOfCompletedProofs;
    static Declaration Declare() {
        // Each proof returns to the menu.
        return {.title = "Examples of Completed Proofs",
                .conceptOnly = true,
                .screens = {&L::Introduction,
                            &L::ProofMenu,
                            {&L::Proof<1>, 2},
                            {&L::Proof<2>, 2},
                            {&L::Proof<3>, 2},
                            {&L::Proof<4>, 2},
                            {&L::Proof<5>, 2},
                            {&L::Proof<6>, 2},
                            {&L::Proof<7>, 2}}};
    }

  protected:
    void EntryBeforeSeed() override {
        gPi = 3.141592653589793;  // full precision here; nothing is drawn with it
        FillReasonExplanations();
    }

  private:
    void Introduction();
    void ProofMenu();
    template <int p>
    void Proof() {
        ShowProof(p);
    }
    void ShowProof(int p);
    void ShowViewingInstructions();
};

void ExamplesOfCompletedProofs::Introduction() {
    PlaceCursor(3, 1);
    WordWrap38("In this lesson we can look at a number of different proof demonstrations.");
    Pause();
    isSkipLines();
    WordWrap38(
        "Proofs in geometry are presented in a two column format, and contain the following "
        "sections:");
    Pause();
    for (const Section& section : kSections) {
        const std::string line = out::kFilledBox + " " + section.text;
        PlaceCursor(section.row, 1);
        SetColor(plat::kCyan);
        WordWrap38(line);
        Pause();
        PlaceCursor(section.row, 1);
        SetColor(plat::kWhite);
        WordWrap38(line);
    }
    isSkipLines();
    WordWrap38("Now let's look at some examples of completed proofs.");
    Pause();
}

void ExamplesOfCompletedProofs::ProofMenu() {
    PlaceCursor(3.5, 1);
    WordWrap38("Select the proof you would like to view by clicking one of the choices below.");
    for (int k = 1; k <= kLeaveBox; ++k) {
        const MenuBox& b = kMenuBoxes[k - 1];
        picTrigFunctionsPrepare(k, b.row, b.col, 19, 3.5);
    }
    for (int k = 1; k <= kLeaveBox; ++k) {
        plat::PictureBox& box = *Window().picTrigFunctions[size_t(k)];
        plat::Canvas& c = box.C();
        c.SetScalePixels();
        box.SetBackColor(k == kLeaveBox ? plat::kCyan : kLightYellow);
        c.SetFontSize(14);
        c.SetFontName(k == kLeaveBox ? "Times New Roman" : "Courier New");
    }
    for (int k = 1; k < kLeaveBox; ++k) {
        if (!kMenuBoxes[k - 1].caption) continue;
        ctrlWordWrap(*Window().picTrigFunctions[size_t(k)], std::string(kMenuBoxes[k - 1].caption),
                     15, 0, 15, 15, 20, -1, 0);
    }
    ctrlPrint(*Window().picTrigFunctions[kLeaveBox], kMenuBoxes[kLeaveBox - 1].caption, 80, 30,
              plat::kBlack, 16);

    // The statement of proof 3 as a picture, cut at the box's lower edge
    // (only its empty lower part).
    RequireStoredPicture(kStatementPicture, kStatementPictureWidth, kStatementPictureHeight);
    const plat::Canvas& statement = res::picGallery(kStatementPicture).image;
    plat::PictureBox& box3 = *Window().picTrigFunctions[3];
    plat::Canvas::BitBlt(box3.C(), 3, 3, kStatementPictureWidth, kStatementPictureHeight, statement,
                         0, 0, plat::Rop::SrcCopy);
    box3.Refresh();

    for (int k = 1; k <= kLeaveBox; ++k)
        plat::SetVisible(Window().picTrigFunctions[size_t(k)], true);
    // Only a box or the navigation answers the menu.
    ShowNavigationButtons();
    plat::SetVisible(Window().cmdNavigate[2], false);
    ChooseFromMenu({ChooseScreen(3), ChooseScreen(4), ChooseScreen(5), ChooseScreen(6),
                    ChooseScreen(7), ChooseScreen(8), ChooseScreen(9), kChooseLeave});
}

void ExamplesOfCompletedProofs::ShowViewingInstructions() {
    WordWrap38(
        "When viewing a proof, you can step through the statements and reasons, one at a time, by "
        "clicking the \\cContinue\\z button below.");
    Pause();
    isSkipLines();
    gExtraLineSpacing = 4;
    // The four blanks of the second line leave room for the symbol.
    WordWrap38(
        "When a ~Reason~ is highlighted, you will notice a    symbol to the right of the reason.  "
        "Click the symbol to open a window that shows a longer statement of the reason.  Click "
        "~Close~ to close the window.  Then click ~Continue~ to proceed.");
    ShowReasonSymbol(9.4, 14.3, 0, 0, true);
    gExtraLineSpacing = 0;
}

void ExamplesOfCompletedProofs::ShowProof(int p) {
    const CompletedProof& proof = CompletedProofTable(p);
    PlaceCursor(3, 1);
    ShowViewingInstructions();
    Pause();
    ShowReasonSymbol(9.4, 14.3, 0, 0, false);
    PhaseWipe(3);
    ProofColumnHeading(kCompletedProofColumns, proof.ruleEndRow);
    RunProofSteps(proof.steps, kCompletedProofColumns, proof.ruleEndRow, ReasonWithSymbol(p));
    ProofComplete();
}

const bool registered = RegisterLesson<ExamplesOfCompletedProofs>();

}  // namespace
}  // namespace les::examples_of_completed_proofs
