// Proofs In Everyday Situations: a criminal trial as a proof. The defence
// and the prosecution argue from hypotheses to conclusions, four facts of
// the case come one by one, a note box comments on the defence's proof and
// the wiper box says why two facts are no good as arguments. Concept screens
// only.
#include "lessons/common/prelude.h"

namespace les::proofs_in_everyday_situations {
namespace {

// The facts of the case, 1 to 4 (entry 0 unused).
const std::array<std::string, 5> kCaseFacts = {
    "",
    "1) John Doe, the defendant, is very poor and has 12 kids to feed.  He has recently been "
    "laid off from work and has not been able to find another job.",
    "2) John was at a bar, the Sunset Grill, downtown near the time of the robbery.  The Sunset "
    "Grill is at least 10 minutes away from the bank.",
    "3) John's favorite hobby is watching old westerns while eating pizza and drinking cola.  "
    "He has no college education.",
    "4) The 2nd National Bank, the bank that was robbed, is also John's bank.  Police indicate "
    "that John's fingerprints were found on the revolving door.",
};

// y is a vertical position in the note box's scale (10 at the top, 0 at the bottom). Every line of
// a note shares the x of kNoteX.
struct NoteLine {
    double y;
    const char* text;
};
constexpr double kNoteX = 3.5;

// The white note box over the facts: graph box 1, in its own scale from
// (0, 10) at the top left to (20, 0) at the bottom right.
plat::PictureBox& NoteBox() {
    return GraphBox(1);
}

void PrepareNoteBox() {
    // Font, colour and scale are set here once. ShowNote relies on them and sets none of them
    // itself.
    picGraph2DPrepare(1, 9, 6, 28, 6.5);
    plat::Canvas& c = NoteBox().C();
    c.SetFontSize(12);
    c.SetFontName("MS Sans Serif");
    c.SetForeColor(kBlack);
    // Every NoteLine y must fall between 0 and 10 to be inside the box. Screen3 steps its lines by
    // 1.5 from 9 down to 4.5; Screen4 steps by 1.4 from 9 down to 3.4.
    c.SetScale(0, 10, 20, 0);
    // The box stays hidden after preparation until ShowNote makes it visible.
    plat::SetVisible(&NoteBox(), false);
}

// Lines are added to whatever the canvas already holds; nothing is cleared here. Screen4 calls Cls
// itself before showing its own note.
void ShowNote(std::initializer_list<NoteLine> lines) {
    plat::Canvas& c = NoteBox().C();
    for (const NoteLine& line : lines) LabelAt(c, line.text, kNoteX, line.y);
    NoteBox().Refresh();
    plat::SetVisible(&NoteBox(), true);
}

// The colour stays set after the call. That is why Screen3 and Screen5 call SetColor(kWhite) after
// ending on cyan.
void WrapIn(plat::Color colr, const std::string& s) {
    SetColor(colr);
    WordWrap38(s);
}

// The fact printed white again where it stood, then the next one in cyan
// after an empty row; gives the row where the next one starts.
double NextFact(double row, int fact) {
    // For example, NextFact(3, 1) reprints fact 1 in white at row 3 and skips a row. It records
    // the row where fact 2 begins, prints fact 2 in cyan and returns that row, so the next call
    // can whiten fact 2 in place. `fact` must be between 1 and 3, because fact + 1 indexes
    // kCaseFacts, whose last entry is 4.
    Locate(row, 1);
    WrapIn(kWhite, kCaseFacts[size_t(fact)]);
    isSkipLines();
    // gCurRow is read only after this update, so it gives the row after the blank one.
    UpdateTextPos();
    const double next = gCurRow;
    WrapIn(kCyan, kCaseFacts[size_t(fact + 1)]);
    return next;
}

class ProofsInEverydaySituations : public Lesson<ProofsInEverydaySituations> {
  public:
    static Declaration Declare() {
        return {.title = "Proofs In Everyday Situations",
                .conceptOnly = true,
                .screens = {
                    &ProofsInEverydaySituations::Screen1, &ProofsInEverydaySituations::Screen2,
                    &ProofsInEverydaySituations::Screen3, &ProofsInEverydaySituations::Screen4,
                    &ProofsInEverydaySituations::Screen5, &ProofsInEverydaySituations::Screen6}};
    }

  protected:
    // At every run, so that a restart at any screen finds the note box set.
    void EntryBeforeSeed() override { PrepareNoteBox(); }

  private:
    void Screen1() {
        Locate(3, 1);
        WordWrap38(
            "Let's look at an example of using proofs in non-mathematical situations.  Remember "
            "that each theorem must have hypotheses, conclusions, and a proof.");
        Pause();
        SkipAndWrap(
            "Remember, the basic form of the proof is the same as for a mathematical proof.  "
            "The prover must still use persuasive arguments to convince the provee that the "
            "arguments logically lead from the hypotheses to the conclusion.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "Suppose the jury of a criminal trial is presented with the facts of the case.  How "
            "would you judge whether the facts were valid in supporting each lawyer's "
            "arguments?  Each lawyer would attempt to prove his conclusion.");
        Pause();
        isSkipLines();
        isColorPrint("DEFENSE lawyer:", kCyan);
        isPrint("  H:  (the facts of the case)");
        isPrint("  C:  My client is innocent.");
        isSkipLines();
        isColorPrint("PROSECUTING attorney:", kCyan);
        isPrint("  H:  (the police investigation)");
        isPrint("  C:  The defendant is guilty.");
        Pause();
        isSkipLines();
        SkipAndWrap(
            "Let's attempt to analyze some of the facts accumulated during the course of the "
            "investigation.");
        Pause();
    }

    void Screen3() {
        Locate(3, 1);
        // Fact 1 appears in cyan first. NextFact(3, 1) then turns it white at the same row 3.
        WrapIn(kCyan, kCaseFacts[1]);
        Pause();
        double row = NextFact(3, 1);
        Pause();
        row = NextFact(row, 2);
        Pause();
        NextFact(row, 3);  // fact 4 stays cyan
        // The last NextFact left the colour cyan, so it is reset before the note.
        SetColor(kWhite);
        Pause();
        ShowNote({{9, "Now let's analyze how the defense"},
                  {7.5, "lawyer could formulate a convincing"},
                  {6, "proof to lead the jury to the"},
                  {4.5, "conclusion that his client is innocent."},
                  {1.7, "         (Click Continue to proceed)"}});
        Pause();
        // The box is hidden, but its text stays on the canvas until Screen4 clears it.
        plat::SetVisible(&NoteBox(), false);
        Pause();
    }

    void Screen4() {
        Locate(3, 1);
        WordWrap38(
            "My client was at the bar near the time of the robbery and did not have the "
            "opportunity.  Also the fingerprints found at the bank were from the times John "
            "went to the bank.");
        SkipAndWrap(
            "My client is innocent because all the facts do not prove that he is guilty of the "
            "robbery and no other facts have surfaced.");
        Pause();
        // The box is cleared first because ShowNote only adds lines, and Screen3's note may still
        // be on the canvas.
        NoteBox().C().Cls();
        NoteBox().Refresh();
        ShowNote({{9, "The defense lawyer's arguments are"},
                  {7.6, "taken from the hypotheses.  Each point"},
                  {6.2, "has a justification which leads to the"},
                  {4.8, "conclusion. The success of his proof"},
                  {3.4, "depends on the verdict of the jury."},
                  {1.4, "         (Click Continue to proceed)"}});
        Pause();
        plat::SetVisible(&NoteBox(), false);
        SkipAndWrap(
            "The defense attorney went through his arguments with support from the facts of the "
            "case.  The jury decides on the validity of the lawyer's arguments ONLY from the "
            "justification provided.");
        Pause();
        SkipAndWrap(
            "Whether the arguments are right or wrong has no bearing if the jury accepts them as "
            "valid or not valid.");
        Pause();
    }

    void Screen5() {
        Locate(3, 1);
        WrapIn(kCyan, kCaseFacts[1]);
        // The wiper box is prepared, shown and wiped once, before its first text.
        wbPrepare(18.5, 38, 6.3, kLightCyan, kBlack);
        wbShow();
        wbWipe();
        wbWordWrap(
            "This fact should not be used as an argument supporting the prosecutor, since this "
            "is an emotional statement and does not lead to the conclusion.");
        Pause();
        // The cursor goes back to row 3 so fact 1 turns white in place. Fact 3 then follows it
        // after one blank row, so only the two facts the wiper box rejects appear on this screen.
        Locate(3, 1);
        WrapIn(kWhite, kCaseFacts[1]);
        isSkipLines();
        WrapIn(kCyan, kCaseFacts[3]);
        SetColor(kWhite);
        wbWipe();
        wbWordWrap(
            "This fact is completely unnecessary for either conclusion.  It does not add "
            "anything to the argument and you should stay away from unnecessary arguments when "
            "doing a proof.");
        Pause();
    }

    void Screen6() {
        Locate(3, 1);
        WordWrap38(
            "Now we have seen a non-mathematical proof.  Each time you try to convince someone "
            "(or even yourself) of something, you are actually creating a proof.");
        Pause();
        SkipAndWrap("Now it's time to study proofs in geometry.");
        Pause();
        // The closing box is placed 1.5 rows below the next whole row after the last text.
        ShowClosingBox(NextWholeRow() + 1.5);
        Pause();
    }
};

const bool registered = RegisterLesson<ProofsInEverydaySituations>();

}  // namespace
}  // namespace les::proofs_in_everyday_situations
