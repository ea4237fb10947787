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
#include "output/figures.h"
#include "output/legacy_plot.h"
#include "output/special_chars.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "runner/figure_boxes.h"

namespace les::examples_of_completed_proofs {
namespace {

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
    ShowProofMenu();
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

// Drawn into the hidden box and shown complete.
void DrawFigure(const ProofFigure& figure) {
    picGraph2DPrepare(1, 3, 28, 10, 5);
    plat::PictureBox& box = GraphBox(1);
    plat::Canvas& c = box.C();
    c.SetScale(-10, 10, 10, -10);
    c.SetFillStyle(plat::FillStyle::Transparent);
    c.SetDrawWidth(figure.drawWidth);
    c.SetFontSize(8);
    c.SetFontName("MS Sans Serif");
    c.SetForeColor(plat::kBlack);
    for (const std::vector<FigurePoint>& stroke : figure.strokes) {
        plat::Check(stroke.size() >= 2);
        c.Line(stroke[0].x, stroke[0].y, stroke[1].x, stroke[1].y);
        for (size_t i = 2; i < stroke.size(); ++i) c.LineTo(stroke[i].x, stroke[i].y);
    }
    for (const auto& [label, at] : figure.labels)
        ctrlPrint(box, label, at.x, at.y, plat::kBlack, 10);
    plat::SetVisible(&box, true);
}

void ExamplesOfCompletedProofs::ShowProof(int p) {
    const CompletedProof& proof = CompletedProofTable(p);
    PlaceCursor(3, 1);
    ShowViewingInstructions();
    Pause();
    ShowReasonSymbol(9.4, 14.3, 0, 0, false);
    WipeToRow(3);

    for (const PlacedText& t : proof.givenAndProve) PrintAt(t.row, t.col, t.text);
    if (proof.figure) DrawFigure(*proof.figure);
    Pause();

    PrintAt(10, 1, "PLAN");
    isDrawBoxInverse(10, 1, 10, 4);
    for (size_t i = 0; i < proof.plan.size(); ++i) {
        if (i > 0) isSkipLines();
        if (proof.narrowPlan)
            WordWrapNarrow(proof.plan[i], 37);
        else
            WordWrap38(proof.plan[i]);
    }
    Pause();
    // The highlight of PLAN goes with the wipe.
    WipeToRow(10);

    ProofColumnHeading(kCompletedProofColumns, proof.ruleEndRow);
    RunProofSteps(proof.steps, kCompletedProofColumns, proof.ruleEndRow, ReasonWithSymbol(p));
    ProofComplete();
}

const bool registered = RegisterLesson<ExamplesOfCompletedProofs>();

}  // namespace
}  // namespace les::examples_of_completed_proofs
