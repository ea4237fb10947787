// Examples of Completed Proofs: what a two-column proof holds, a menu of
// seven proofs, and each proof stepped one statement and one reason at a
// time, with a symbol beside the highlighted reason that opens a longer
// explanation of it.
#include "lessons/common/prelude.h"
#include "lessons/common/proof_steps.h"
#include "lessons/completedproofs/completed_proofs.h"
#include "lessons/completedproofs/reason_explanations.h"
#include "lessons/completedproofs/reason_symbol.h"

namespace les::examples_of_completed_proofs {
namespace {

// The parts of a proof, each shown in cyan, then white.
struct Section {
    // The rows step by two, 10 to 16, leaving a blank row between the sections.
    double row;
    const char* text;
};
// Introduction prints each section in cyan, pauses, then reprints it on the same row in white.
constexpr Section kSections[] = {
    {10, "The given information"},
    {12, "The prove statement"},
    {14, "A diagram (if applicable)"},
    {16, "A proof with statements and reasons"},
};

class ExamplesOfCompletedProofs : public Lesson<ExamplesOfCompletedProofs> {
  public:
    // Screens count from 1 in this list, Introduction first. ChooseScreen(3) through
    // ChooseScreen(9) in ProofMenu therefore reach Proof<1> through Proof<7>. The 2 paired with
    // each proof is the menu's screen, where the comment says each proof returns.
    static Declaration Declare() {
        // Each proof returns to the menu.
        return {.title = "Examples of Completed Proofs",
                .conceptOnly = true,
                .screens = {&ExamplesOfCompletedProofs::Introduction,
                            &ExamplesOfCompletedProofs::ProofMenu,
                            {&ExamplesOfCompletedProofs::Proof<1>, 2},
                            {&ExamplesOfCompletedProofs::Proof<2>, 2},
                            {&ExamplesOfCompletedProofs::Proof<3>, 2},
                            {&ExamplesOfCompletedProofs::Proof<4>, 2},
                            {&ExamplesOfCompletedProofs::Proof<5>, 2},
                            {&ExamplesOfCompletedProofs::Proof<6>, 2},
                            {&ExamplesOfCompletedProofs::Proof<7>, 2}}};
    }

  protected:
    // The explanation table is filled before any proof screen can open a reason.
    // FillReasonExplanations clears every entry first, so entering the lesson again refills it
    // rather than keeping old text.
    void EntryBeforeSeed() override {
        gPi = 3.141592653589793;  // full precision here; nothing is drawn with it
        FillReasonExplanations();
    }

  private:
    void Introduction() {
        PlaceCursor(3, 1);
        WordWrap38("In this lesson we can look at a number of different proof demonstrations.");
        Pause();
        isSkipLines();
        WordWrap38(
            "Proofs in geometry are presented in a two column format, and contain the following "
            "sections:");
        Pause();
        for (const Section& section : kSections) {
            const std::string line = kFilledBox + " " + section.text;
            PlaceCursor(section.row, 1);
            SetColor(kCyan);
            WordWrap38(line);
            Pause();
            // Reprinting the same line on the same row in white covers the cyan copy.
            PlaceCursor(section.row, 1);
            SetColor(kWhite);
            WordWrap38(line);
        }
        isSkipLines();
        WordWrap38("Now let's look at some examples of completed proofs.");
        Pause();
    }

    void ProofMenu() {
        PlaceCursor(3.5, 1);
        WordWrap38("Select the proof you would like to view by clicking one of the choices below.");
        ShowProofMenu();
        // The list follows Proof<1> to Proof<7> in screen order, with kChooseLeave as the final
        // choice.
        ChooseFromMenu({ChooseScreen(3), ChooseScreen(4), ChooseScreen(5), ChooseScreen(6),
                        ChooseScreen(7), ChooseScreen(8), ChooseScreen(9), kChooseLeave});
    }

    // Each instantiation gives Declare its own member function for one screen. All of them forward
    // to ShowProof.
    template <int p>
    void Proof() {
        ShowProof(p);
    }
    void ShowProof(int p) {
        const CompletedProof& proof = CompletedProofTable(p);
        PlaceCursor(3, 1);
        ShowViewingInstructions();
        Pause();
        // This is the same position as the symbol in ShowViewingInstructions, drawn here with
        // false, and it comes before the wipe from row 3.
        ShowReasonSymbol(9.4, 14.3, 0, 0, false);
        WipeToRow(3);

        ShowGivenProveAndPlan({.givenAndProve = proof.givenAndProve,
                               .figure = proof.figure,
                               .plan = {proof.plan, proof.narrowPlan ? 37 : 0}});

        ProofColumnHeading(kCompletedProofColumns, proof.ruleEndRow);
        // ReasonWithSymbol(p) ties the symbol beside each highlighted reason to proof p's
        // explanations.
        RunProofSteps(proof.steps, kCompletedProofColumns, proof.ruleEndRow, ReasonWithSymbol(p));
        ProofComplete();
    }

    void ShowViewingInstructions() {
        WordWrap38(
            "When viewing a proof, you can step through the statements and reasons, one at a time, "
            "by clicking the \\cContinue\\z button below.");
        Pause();
        isSkipLines();
        // The extra spacing holds only while this paragraph prints, and the reset to 0 afterward
        // restores normal spacing. The symbol at 9.4, 14.3 fills the gap left by the four blanks.
        gExtraLineSpacing = 4;
        // The four blanks of the second line leave room for the symbol.
        WordWrap38(
            "When a ~Reason~ is highlighted, "
            "you will notice a    symbol to the right of the reason.  "
            "Click the symbol to open a window that shows a longer statement of the reason.  "
            "Click ~Close~ to close the window.  Then click ~Continue~ to proceed.");
        ShowReasonSymbol(9.4, 14.3, 0, 0, true);
        gExtraLineSpacing = 0;
    }
};

// Registration runs during static initialization, before any lesson starts.
const bool registered = RegisterLesson<ExamplesOfCompletedProofs>();

}  // namespace
}  // namespace les::examples_of_completed_proofs
