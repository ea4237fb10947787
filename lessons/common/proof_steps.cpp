/*
 * Draws the two proof lessons' shared menu in the window's eight picture boxes and runs a
 * two-column proof on the text grid. A proof goes through ShowGivenProveAndPlan,
 * ProofColumnHeading, then RunProofSteps with the lesson's own ReasonWait, and ends with
 * ProofComplete. The plan is wiped up to row 10, the same row the column headings then use.
 * Highlights are inversions, so calling Highlight twice on the same lines puts them back as they
 * were.
 */
#include "lessons/common/proof_steps.h"

#include "lessons/common/lesson_colors.h"
#include "lessons/common/lesson_figures.h"
#include "lessons/common/lesson_frame.h"
#include "output/ctrl_print.h"
#include "output/delay_anim.h"
#include "output/figures.h"
#include "output/movers.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "resources/picture_holders.h"
#include "runner/figure_boxes.h"
#include "runner/frm_pr.h"
#include "runner/header.h"

namespace les {
namespace {

// The menu's boxes: 19 columns by 3.5 rows, four in each column. Box 3
// shows its proof's statement as a picture.
struct MenuBox {
    // Text-grid row and column of the box's top-left corner; a null caption marks the box drawn
    // from a stored picture.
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
// Also the number of boxes: every loop below runs from 1 to 8 and indexes picTrigFunctions from 1.
constexpr int kLeaveBox = 8;
constexpr int kStatementPicture = 23;
constexpr int kStatementPictureWidth = 286;
constexpr int kStatementPictureHeight = 114;

constexpr double kHeadingRow = 10;
constexpr double kScrollSpeed = 75;

// Redrawn after every scroll, because moving the rows up carries the rule with them and leaves the
// cleared rows without it.
void ColumnRule(const ProofColumns& columns, double ruleEndRow) {
    isDrawDiagonalLineWithColor(9.7, columns.rule, ruleEndRow, columns.rule, 2, plat::kWhite);
}

void Scroll(const ProofScroll& s) {
    // Anim2 moves all 40 columns and takes fractional rows; MoveRowsUp only takes whole ones.
    if (s.fractional)
        Anim2(s.row, 1, 40, s.height, kUp, s.dist, kScrollSpeed, 1);
    else
        MoveRowsUp(s.row, s.height, s.dist, kScrollSpeed);
}

void PrintLines(const std::vector<ProofLine>& lines, double col) {
    for (const ProofLine& line : lines) {
        Locate(line.row, col);
        isPrint(line.text);
    }
}

// Inverts the rows of `lines` between two columns; a second call restores
// them.
void Highlight(const std::vector<ProofLine>& lines, double first, double last) {
    // Uses the rows of the first and last line only, so `lines` must not be empty; RunProofSteps
    // checks this before each call.
    isDrawBoxInverse(lines.front().row, first, lines.back().row, last);
}

}  // namespace

void ShowProofMenu() {
    // All eight boxes are laid out first, then styled, then filled.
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
    // Stops before the Leave box, which is printed below in Times New Roman instead of wrapped;
    // box 3 is skipped because its caption is null.
    for (int k = 1; k < kLeaveBox; ++k) {
        if (!kMenuBoxes[k - 1].caption) continue;
        ctrlWordWrap(*Window().picTrigFunctions[size_t(k)], std::string(kMenuBoxes[k - 1].caption),
                     15, 0, 15, 15, 20, -1, 0);
    }
    ctrlPrint(*Window().picTrigFunctions[kLeaveBox], kMenuBoxes[kLeaveBox - 1].caption, 80, 30,
              plat::kBlack, 16);

    // Cut at the box's lower edge, which takes only the picture's empty
    // lower part.
    RequireStoredPicture(kStatementPicture, kStatementPictureWidth, kStatementPictureHeight);
    const plat::Canvas& statement = res::picGallery(kStatementPicture).image;
    plat::PictureBox& box3 = *Window().picTrigFunctions[3];
    // The picture is copied 3 pixels in from the box's top-left corner.
    plat::Canvas::BitBlt(box3.C(), 3, 3, kStatementPictureWidth, kStatementPictureHeight, statement,
                         0, 0, plat::Rop::SrcCopy);
    box3.Refresh();

    for (int k = 1; k <= kLeaveBox; ++k)
        plat::SetVisible(Window().picTrigFunctions[size_t(k)], true);
    ShowNavigationButtons();
    plat::SetVisible(Window().cmdNavigate[2], false);
}

void ShowGivenProveAndPlan(const ProofOpening& opening) {
    for (const ProofText& line : opening.givenAndProve) PrintAt(line.row, line.col, line.text);
    if (opening.figure) {
        const ProofFigure& f = *opening.figure;
        picGraph2DPrepare(1, 3, 28, 10, 5);
        plat::PictureBox& box = GraphBox(1);
        plat::Canvas& c = box.C();
        // Top 10 and bottom -10, so y grows upwards as the figure tables expect.
        c.SetScale(-10, 10, 10, -10);
        c.SetFillStyle(plat::FillStyle::Transparent);
        c.SetDrawWidth(f.drawWidth);
        c.SetFontSize(8);
        c.SetFontName("MS Sans Serif");
        c.SetForeColor(plat::kBlack);
        for (const std::vector<FigurePoint>& path : f.paths) {
            // A path of fewer than two points is a fault of its table.
            plat::Check(path.size() >= 2);
            // The first segment joins points 0 and 1; each LineTo then goes on from where the
            // previous segment ended.
            c.Line(path[0].x, path[0].y, path[1].x, path[1].y);
            for (size_t i = 2; i < path.size(); ++i) c.LineTo(path[i].x, path[i].y);
        }
        for (const FigureLabel& l : f.labels) ctrlPrint(box, l.text, l.x, l.y, plat::kBlack, 10);
        plat::SetVisible(&box, true);
    }
    Pause();

    Locate(kHeadingRow, 1);
    isPrint("PLAN");
    // Inverts only the four columns of "PLAN".
    isDrawBoxInverse(kHeadingRow, 1, kHeadingRow, 4);
    for (size_t i = 0; i < opening.plan.paragraphs.size(); ++i) {
        // Puts an empty row between paragraphs, but none before the first.
        if (i > 0) isSkipLines();
        const std::string& text = opening.plan.paragraphs[i];
        if (opening.plan.rightCol == 0)
            WordWrap38(text);
        else
            WordWrapNarrow(text, opening.plan.rightCol);
    }
    Pause();
    // Clears the plan and everything below row 10, keeping the given and prove blocks and the
    // figure above it.
    WipeToRow(kHeadingRow);
}

void ProofColumnHeading(const ProofColumns& columns, double ruleEndRow) {
    Locate(kHeadingRow, 4);
    isPrint("STATEMENTS");
    Locate(kHeadingRow, columns.reasonsHeading);
    isPrint("REASONS");
    // Draws the full-width rule just under the row-10 headings.
    isDrawDiagonalLineWithColor(10.6, 0.5, 10.6, 40, 2, plat::kWhite);
    ColumnRule(columns, ruleEndRow);
    Pause();
}

void RunProofSteps(const std::vector<ProofStep>& steps, const ProofColumns& columns,
                   double ruleEndRow, const ReasonWait& reasonWait) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const ProofStep& step = steps[i];
        // A step without a statement or a reason is a fault of its table.
        plat::Check(!step.statement.empty() && !step.reason.empty());
        // The scroll runs before the statement is printed, so the new lines land in the rows it
        // freed.
        if (step.scrollBefore.height > 0) {
            Scroll(step.scrollBefore);
            ColumnRule(columns, ruleEndRow);
        }
        PrintLines(step.statement, 1);
        Highlight(step.statement, columns.statementFirst, columns.statementLast);
        PrintLines(step.reason, columns.reason);
        Pause();
        // This second call restores the statement, so the highlight moves over to the reason.
        Highlight(step.statement, columns.statementFirst, columns.statementLast);
        Highlight(step.reason, columns.reasonFirst, columns.reasonLast);
        // Step numbers passed to the wait count from 1.
        reasonWait(int(i) + 1, step);
        // The last reason stays inverted; each earlier one is restored before the next step is
        // printed.
        if (i + 1 < steps.size()) Highlight(step.reason, columns.reasonFirst, columns.reasonLast);
    }
}

// Matches the ReasonWait signature and ignores both the step number and the step.
void PlainReasonPause(int, const ProofStep&) {
    Pause();
}

void ProofComplete() {
    plat::MsgBox("The proof is now complete.", plat::kOkOnly, "Examples of Completed Proofs");
}

}  // namespace les
