// Creating a Proof: a menu of seven proofs; each shows what is given, what
// is to be proved and the plan, then its statements and reasons one at a
// time, each highlighted in turn. Only its dispatch key reaches it.
#include "lessons/common/prelude.h"
#include "lessons/common/proof_steps.h"
#include "lessons/creatingproof/creating_proofs.h"

namespace les::creating_a_proof {
namespace {

class CreatingAProof : public Lesson<CreatingAProof> {
  public:
    static Declaration Declare() {
        // Each proof returns to the menu.
        return {.title = "Creating a Proof",
                .conceptOnly = true,
                .screens = {&CreatingAProof::ProofMenu,
                            {&CreatingAProof::Proof<1>, 1},
                            {&CreatingAProof::Proof<2>, 1},
                            {&CreatingAProof::Proof<3>, 1},
                            {&CreatingAProof::Proof<4>, 1},
                            {&CreatingAProof::Proof<5>, 1},
                            {&CreatingAProof::Proof<6>, 1},
                            {&CreatingAProof::Proof<7>, 1}}};
    }

  private:
    void ProofMenu() {
        PlaceCursor(2.8, 1);
        WordWrap38("In this lesson we can try a number of different proof problems.");
        PlaceCursor(5.4, 1);
        WordWrap("Select the proof you would like to try by clicking one of the choices below.");
        ShowProofMenu();
        ChooseFromMenu({ChooseScreen(2), ChooseScreen(3), ChooseScreen(4), ChooseScreen(5),
                        ChooseScreen(6), ChooseScreen(7), ChooseScreen(8), kChooseLeave});
    }

    template <int p>
    void Proof() {
        ShowProof(p);
    }
    void ShowProof(int p) {
        const CreatingProof& proof = CreatingProofTable(p);
        PlaceCursor(3, 1);
        WordWrap38(
            "When viewing a proof, you can step through the statements and reasons, one at a time, "
            "by clicking the \\cContinue\\z button below.");
        Pause();
        WipeToRow(3);
        ShowGivenProveAndPlan(proof.opening);
        ProofColumnHeading(kCreatingProofColumns, proof.ruleEndRow);
        RunProofSteps(proof.steps, kCreatingProofColumns, proof.ruleEndRow, PlainReasonPause);
        ProofComplete();
    }
};

const bool registered = RegisterLesson<CreatingAProof>();

}  // namespace
}  // namespace les::creating_a_proof
