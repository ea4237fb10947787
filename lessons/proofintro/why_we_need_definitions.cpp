// Why We Need Definitions: agreed, unambiguous definitions, the terms a
// theorem rests on, four sample definitions judged in the wiper box, the
// five requirements of a good definition, and "collinear" checked against
// them. Concept screens only.
#include "lessons/common/prelude.h"

namespace les::why_we_need_definitions {
namespace {

// Cells lit by inverting them; inverting them again puts them back.
struct Cells {
    // Opposite corners of a block of text cells, as row and column, in the form isDrawBoxInverse
    // takes them.
    double row1, col1, row2, col2;
};
// Inverting the same cells a second time undoes the first, so every highlight lit with this must
// be inverted once more before its text is left for good.
void Invert(const Cells& c) {
    isDrawBoxInverse(c.row1, c.col1, c.row2, c.col2);
}
// The highlight moves from one place to the next.
void MoveHighlight(const Cells& from, const Cells& to) {
    // The old cells are put back before the new ones light up; if from and to are the same cells,
    // the two inversions cancel and nothing changes.
    Invert(from);
    Invert(to);
}

// An empty line, then a paragraph whose lines start at indentCol and wrap at column 38, as the
// numbered items of these screens need.
void SkipAndIndent(const char* s, float indentCol) {
    isSkipLines();
    WordWrapIndentNarrow(s, indentCol, 38);
}

// A judgement in the wiper box, replacing the one before it.
void Judge(const char* s) {
    // The wipe comes first so that each verdict replaces the last one in the box instead of being
    // added below it.
    wbWipe();
    wbWordWrap(s);
}

class WhyWeNeedDefinitions : public Lesson<WhyWeNeedDefinitions> {
  public:
    static Declaration Declare() {
        return {.title = "Why We Need Definitions",
                .conceptOnly = true,
                .screens = {&WhyWeNeedDefinitions::Screen1, &WhyWeNeedDefinitions::Screen2,
                            &WhyWeNeedDefinitions::Screen3, &WhyWeNeedDefinitions::Screen4,
                            &WhyWeNeedDefinitions::Screen5}};
    }

  private:
    void Screen1() {
        Locate(3, 1);
        WordWrap38(
            "A frequent difficulty in conversation is that the people involved do not agree on "
            "any common ground.");
        Pause();
        SkipAndWrap(
            "Another difficulty is that many words can be used in different ways.  A good "
            "example is the word ~love~, which can refer to many different things.  These "
            "differences may lead to confusion in thought and conversation.");
        Pause();
        SkipAndWrap(
            "If we are to avoid such difficulties in doing mathematics, we must all agree on "
            "definitions, and the definitions must be unambiguous--they must have only one "
            "possible meaning.");
        // Lit after the paragraph is wrapped, because the cells are only right once the text sits
        // on row 16.
        Invert({16, 10, 16, 20});  // the first "definitions"
        Pause();
    }

    void Screen2() {
        // The words of the theorem as the wrap lays it out on rows 5 and 6.
        constexpr Cells kInteriorAngles{5, 9, 5, 23}, kTriangle{5, 30, 5, 37}, kSum{6, 4, 6, 6},
            kDegrees{6, 15, 6, 21};
        Locate(3, 1);
        WordWrap38("For example, consider the theorem:");
        isSkipLines();
        WordWrapIndentNarrow("   ~The interior angles of a triangle sum to 180 degrees.~", 4, 38);
        Pause();
        SkipAndWrap(
            "To prove the theorem, you must first understand it.  To understand it, you must "
            "know the definition of the following terms:");
        Pause();
        isSkipLines();
        // Each term is printed first, then its word in the theorem is lit, so the list and the
        // highlight advance together on every Pause.
        isPrint("interior angles,");
        Invert(kInteriorAngles);
        Pause();
        isPrint("triangle,");
        MoveHighlight(kInteriorAngles, kTriangle);
        Pause();
        isPrint("sum of angles,");
        MoveHighlight(kTriangle, kSum);
        Pause();
        isPrint("degree.");
        MoveHighlight(kSum, kDegrees);
        Pause();
        // The last highlight is switched off here; without this, "degrees" would stay inverted
        // under the closing paragraph.
        Invert(kDegrees);
        SkipAndWrap(
            "If you look through a geometry book (simply by using the glossary), you should find "
            "that these terms were defined before the theorem was proved.");
        Pause();
    }

    void Screen3() {
        // The samples as the wrap lays them out: A row 7, B row 9, C rows 11
        // to 13, D rows 15 to 18.
        constexpr Cells kA{7, 4, 7, 40}, kB{9, 4, 9, 40}, kC{11, 4, 13, 40}, kD{15, 4, 18, 40};
        // The four samples below must wrap to the rows named in kA to kD, or the highlights will
        // fall on the wrong lines.
        Locate(3, 1);
        WordWrap38(
            "It is sometimes difficult to formulate good definitions.  Let's decide if any of "
            "the following are good definitions.");
        Pause();
        SkipAndIndent("A) A horse is a four-legged animal.", 4);
        SkipAndIndent("B) A triangle is a polygon.", 4);
        SkipAndIndent("C) A circle is the locus of points at a given distance from a given point.",
                      4);
        SkipAndIndent(
            "D) A circle is a closed curve all of whose points are equidistant from a point "
            "within the curve called the center.",
            4);
        Pause();
        // Sample A is lit before the wiper box appears, so the first verdict is already tied to
        // its sample.
        Invert(kA);
        // The wiper box is prepared and shown only once; each later Judge just wipes and rewrites
        // the same box.
        wbPrepare(20, 38, 5, kWhite, kBlack);
        wbShow();
        Judge(
            "This is not a good definition since it does not distinguish horses from other four "
            "legged animals such as dogs.");
        Pause();
        // The highlight moves A, B, C, D in the same order as the verdicts, one verdict per Pause.
        MoveHighlight(kA, kB);
        Judge(
            "This is not a good definition since it does not distinguish three-sided figures "
            "from other figures.");
        Pause();
        MoveHighlight(kB, kC);
        Judge(
            "This is an accurate definition but has the problem that the term ~locus~ is usually "
            "not defined until long after you have started studying circles.");
        Pause();
        MoveHighlight(kC, kD);  // D stays lit until the screen ends
        Judge(
            "This is the standard definition.  It also assumes that you know what is meant by "
            "~closed curve~ and ~equidistant~.");
        Pause();
    }

    void Screen4() {
        Locate(2.5, 1);
        WordWrap38("Here are the requirements for a good definition:");
        Pause();
        // One requirement is shown per Pause, each as an indented paragraph after an empty line.
        for (const char* requirement :
             {"1) It must use only undefined terms or previously defined terms.",
              "2) It must identify the set to which the term belongs.",
              "3) It must state the properties that distinguish the term from others in the "
              "set.",
              "4) It must be reversible.", "5) It must be concise."}) {
            SkipAndIndent(requirement, 4);
            Pause();
        }
        SkipAndWrap(
            "The undefined terms that we can use in definitions are \\cpoint\\z, \\cline\\z, "
            "and \\cplane\\z.  They are the building blocks in the construction of all the "
            "definitions in geometry.");
        Pause();
    }

    void Screen5() {
        Locate(2.5, 1);
        WordWrap38(
            "Does the following definition of ~collinear~ meet the requirements stated on the "
            "previous screen?");
        // The definition is indented to column 3, one less than the requirement lists use.
        SkipAndIndent(
            "  \\yPoints are\\z \\ycollinear\\z \\yif and only if they lie on the same line.\\z",
            3);
        Pause();
        // The five answers follow the five requirements of Screen4 in the same order, one per
        // Pause.
        for (const char* answer :
             {"It uses only undefined terms: ~point~ and ~line~.",
              "It identifies the set the term belongs to: The set of points.",
              "It distinguishes the term from others in the set: Some sets of points \\cdo "
              "not\\z lie on the same line.",
              "It is reversible: If points lie on the same line, then they are collinear.",
              "It is concise: It uses as few words as possible."}) {
            SkipAndWrap(answer);
            Pause();
        }
        // The five answers move up over the question; a rule sets them apart
        // from the verdict.
        Anim2(9.5, 1, 40, 15, 1, 7, 50, 1);
        // The rule at row 18 sits just above the verdict written from row 19.
        isDrawHorizLine(18, 1, 40, 2);
        Locate(19, 1);
        WordWrap38(
            "The definition of ~collinear~ meets all the requirements, so it is a \\cgood "
            "definition\\z.");
        Pause();
        isSkipLines();
        // The closing box is placed at the next whole row after the skipped line, with no extra
        // offset.
        ShowClosingBox(NextWholeRow());
        Pause();
    }
};

// The call runs while this file's globals are initialised, before main; the bool itself is never
// read.
const bool registered = RegisterLesson<WhyWeNeedDefinitions>();

}  // namespace
}  // namespace les::why_we_need_definitions
