// What Is a Proof?: the prover and the provee, proofs that must convince
// and be unemotional, the three parts of a mathematical theorem and how the
// statements of a proof are justified. Concept screens only.
#include "lessons/common/prelude.h"

namespace les::what_is_a_proof {
namespace {

class WhatIsAProof : public Lesson<WhatIsAProof> {
  public:
    static Declaration Declare() {
        // The six screens run in the order listed. conceptOnly marks the lesson as having no
        // problems.
        return {
            .title = "What Is a Proof?",
            .conceptOnly = true,
            .screens = {&WhatIsAProof::Screen1, &WhatIsAProof::Screen2, &WhatIsAProof::Screen3,
                        &WhatIsAProof::Screen4, &WhatIsAProof::Screen5, &WhatIsAProof::Screen6}};
    }

  private:
    void Screen1() {
        // The first paragraph is placed at row 3. Each later one flows below it after a blank
        // line, with a pause between paragraphs.
        Locate(3, 1);
        WordWrap38(
            "What is a \\c~proof~\\z?  Every proof involves two parties:  the ~prover~ - the "
            "party doing the proving - and the ~provee~ - the party who is to be convinced.");
        Pause();
        SkipAndWrap(
            "The proof is a way of convincing yourself and the provee that something is true.");
        Pause();
        SkipAndWrap(
            "Suppose you want to be on the basketball team.  You (the prover) need to convince "
            "the coach (the provee) that you are good enough to be on the team.");
        Pause();
        SkipAndWrap(
            "Keep in mind that you need to convince only your coach.  You may not be able to "
            "convince someone else.  All that matters in your proof is that your coach is "
            "convinced.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "The prover and provee do not have to be two different parties.  For example, let's "
            "say that you wanted to prove to yourself that you understand plane geometry.");
        Pause();
        SkipAndWrap(
            "In this case, the prover and the provee are the same party:  you.  If you can "
            "convince yourself that you know plane geometry then your proof is valid.");
        Pause();
        SkipAndWrap(
            "In another example, suppose John Jones wants to be the next president of the "
            "United States.  Jones (the prover) must convince voters (the provees) that he is "
            "the best candidate for president.");
        Pause();
    }

    void Screen3() {
        Locate(3, 1);
        WordWrap38(
            "You are in desperate need for the family car, but you feel that you cannot "
            "logically convince your parents.  You may then resort to yelling and screaming.  "
            "But a \\cmathematical proof\\z must be unemotional.");
        Pause();
        SkipAndWrap(
            "This is not always possible.  You may witness a student shouting triumphantly "
            "after completing a proof in geometry.");
        Pause();
    }

    void Screen4() {
        // This screen starts at row 2.5 and places its blocks at fixed rows (6, 8.5, 12) because
        // it holds more text than the others.
        Locate(2.5, 1);
        WordWrap38(
            "Before we start discussing mathematical proofs, let's talk about mathematical "
            "theorems.");
        Pause();
        Locate(6, 1);
        WordWrap38("A \\cmathematical theorem\\z consists of three parts:");
        Locate(8.5, 1);
        // The three parts appear together, before the single pause that follows.
        isPrint("  1) The hypotheses.");
        isPrint("  2) The conclusion or conclusions.");
        isPrint("  3) The proof.");
        Pause();
        Locate(12, 1);
        WordWrap38(
            "The proof consists of a set of statements (put together by the prover for the "
            "provee):");
        // "The proof." stays lit while the screen explains it.
        isDrawBoxInverse(10.5, 3, 10.5, 15);
        Pause();
        isSkipLines();
        // Each lettered point has a blank line before it, an indent of 5 and its own pause.
        WordWrapIndentNarrow(
            " A) The statements are intended to lead logically from the hypotheses to the "
            "conclusions.",
            5, 38);
        Pause();
        isSkipLines();
        WordWrapIndentNarrow(
            " B) Each of these statements is justified (the provee is told why the prover "
            "thinks the statement is correct).",
            5, 38);
        Pause();
    }

    void Screen5() {
        Locate(3, 1);
        WordWrap38(
            "How does the prover know that the justification is valid or will be accepted by "
            "the provee?");
        Pause();
        SkipAndWrap(
            "The best justification that you can use in a proof is a theorem or result that "
            "both parties (the prover and provee) have agreed to accept.  Most often, we will "
            "use a previously proven theorem.");
        Pause();
        SkipAndWrap(
            "But, how do we prove the theorems we will use to justify our steps?  That will be "
            "covered in an upcoming lesson.");
        Pause();
    }

    void Screen6() {
        Locate(3, 1);
        WordWrap38(
            "The next lesson will discuss proofs in everyday situations.  Following that we "
            "will focus on the use of proofs in geometry.");
        Pause();
        // The closing box goes 1.5 rows below the first whole row after the last paragraph.
        ShowClosingBox(NextWholeRow() + 1.5);
        Pause();
    }
};

// Registration runs when this constant is initialized; the value itself is never read.
const bool registered = RegisterLesson<WhatIsAProof>();

}  // namespace
}  // namespace les::what_is_a_proof
