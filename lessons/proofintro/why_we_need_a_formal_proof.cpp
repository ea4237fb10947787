// Why We Need a Formal Proof: what proofs are for, the triangle whose three
// perpendicular bisectors meet in one point, and the angle sum of a
// triangle as a theorem to be proved for all triangles. Concept screens
// only: the last one closes the lesson and returns to the menu.
#include "lessons/common/prelude.h"

namespace les::why_we_need_a_formal_proof {
namespace {

// The note that the unit's lessons have no problems, shown first.
constexpr int kUnitNotePicture = 26;

// The triangle of screen 2: apex and the two base corners, in cells.
struct Cell {
    double row, col;
};
constexpr Cell kApex{12, 20}, kBaseLeft{21, 14}, kBaseRight{21, 26};

void DrawSide(Cell a, Cell b) {
    isDrawDiagonalLineWithColor(a.row, a.col, b.row, b.col, 2, kWhite);
}

// The perpendicular bisector of side a-b as the screen shows it (cells are
// wider in rows than in columns), drawn between two columns.
void DrawBisector(Cell a, Cell b, double fromCol, double toCol) {
    const double w = gColWidth, h = gRowHeight;
    const double rowsPerCol = -(b.col - a.col) * w * w / ((b.row - a.row) * h * h);
    const Cell mid{(a.row + b.row) / 2, (a.col + b.col) / 2};
    auto rowAt = [&](double col) { return mid.row + rowsPerCol * (col - mid.col); };
    isDrawDiagonalLineWithColor(rowAt(fromCol), fromCol, rowAt(toCol), toCol, 2, kWhite);
}

class WhyWeNeedAFormalProof : public Lesson<WhyWeNeedAFormalProof> {
  public:
    static Declaration Declare() {
        return {.title = "Why We Need a Formal Proof",
                .conceptOnly = true,
                .screens = {&WhyWeNeedAFormalProof::Screen1, &WhyWeNeedAFormalProof::Screen2,
                            &WhyWeNeedAFormalProof::Screen3}};
    }

  private:
    void Screen1() {
        picGalleryImagePrepare(1, kUnitNotePicture, 5, 6, 1);
        picGalleryImageShow(1);
        Pause();
        picGalleryImageHide(1);
        Locate(3, 1);
        WordWrap38("\\cProofs\\z are an important part of the subject of geometry.");
        Pause();
        isSkipLines();
        WordWrap38("We need proofs for two reasons:");
        Pause();
        isSkipLines();
        WordWrapIndentNarrow(
            "1) To clarify the exact conditions for which a conclusion is true, and", 4, 38);
        isSkipLines();
        WordWrapIndentNarrow("2) To explain to a reader WHY a certain conclusion is true.", 4, 38);
        Pause();
        isSkipLines();
        WordWrap38(
            "So if you do not understand a proof of a theorem, we cannot say that the theorem "
            "is really proved.");
        Pause();
        isSkipLines();
        WordWrap38(
            "We can illustrate the questions a proof seeks to answer by looking at several "
            "geometric theorems.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38("For this first example, draw a triangle and three perpendicular bisectors.");
        Pause();
        DrawSide(kApex, kBaseLeft);
        DrawSide(kBaseLeft, kBaseRight);
        DrawSide(kBaseRight, kApex);
        // The base's bisector runs down from the apex; the other two cross
        // it where all three meet.
        isDrawDiagonalLineWithColor(kApex.row, kApex.col, kBaseLeft.row, kApex.col, 2, kWhite);
        DrawBisector(kApex, kBaseLeft, 13, 22);
        DrawBisector(kApex, kBaseRight, 27, 18);
        Pause();
        Locate(7, 1);
        WordWrap38(
            "A theorem states that the three perpendicular bisectors intersect in one point.");
        Pause();
        WipeAndEraseWithLine("U", 22, 12, 75);
        Locate(11, 1);
        WordWrap38("A proof of this theorem will answer these questions:");
        Pause();
        isSkipLines();
        WordWrapIndentNarrow(
            "1) Is this always true or does it depend on how the triangle is drawn?", 4, 38);
        Pause();
        isSkipLines();
        WordWrapIndentNarrow(
            "2) ~Why is it true?~  That is, if someone thinks the theorem is true, why do they "
            "think it?",
            4, 38);
        Pause();
    }

    void Screen3() {
        Locate(3, 1);
        WordWrap38("Another example is the theorem that the angles of a triangle add to 180" +
                   kDegree + ".");
        Pause();
        isSkipLines();
        WordWrap38(
            "This theorem was introduced in a previous lesson, but it was not proved in a "
            "formal way.");
        Pause();
        isSkipLines();
        WordWrap38(
            "Is this theorem true for all triangles?  Or does it depend on how the triangle is "
            "drawn?");
        Pause();
        isSkipLines();
        WordWrap38(
            "Using a formal proof, we will be able to show that this theorem is true for ALL "
            "triangles.");
        Pause();
        isSkipLines();
        WordWrap38(
            "In the lessons to follow we will learn exactly what makes a proof, and will see "
            "many examples of proofs.");
        Pause();
        ShowClosingBox(NextWholeRow() + 1.5);
        Pause();
    }
};

const bool registered = RegisterLesson<WhyWeNeedAFormalProof>();

}  // namespace
}  // namespace les::why_we_need_a_formal_proof
