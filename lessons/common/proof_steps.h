#pragma once
// What the two proof lessons share: their menu of seven proofs, and
// two-column proofs shown one statement and one reason at a time (the heading
// of the two columns, the runner of a proof's step table and the closing
// message; the frame's WipeToRow clears a finished phase). Each lesson uses
// them with its own columns and its own wait while a reason is highlighted
// (with the reason symbol, or a plain pause).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace les {

// Where a lesson puts the two columns (text-grid columns). Step numbers
// stand left of the highlights, so the highlights start after them.
struct ProofColumns {
    double reasonsHeading = 0;                     // "REASONS" on row 10
    double rule = 0;                               // the white rule between the columns
    double reason = 0;                             // where reason lines are printed
    double statementFirst = 0, statementLast = 0;  // the statement highlight
    double reasonFirst = 0, reasonLast = 0;        // the reason highlight
};

// One printed line of a statement or a reason.
struct ProofLine {
    double row = 0;
    std::string text;
};

// Earlier steps moved up to make room, over the whole width: rows `row` to
// row + height - 1, `dist` rows up, the rows left erased. Only the mover
// for fractional rows takes fractions; the other one insists on whole ones.
struct ProofScroll {
    double row = 0, height = 0, dist = 0;
    bool fractional = false;
};

struct ProofStep {
    std::vector<ProofLine> statement;  // from column 1, the first with its number
    std::vector<ProofLine> reason;     // at the reason column
    // Made before the statement is printed; height 0 is none. The column
    // rule is drawn again afterwards.
    ProofScroll scrollBefore{};
    // For the reason symbol: its row (0 is a quarter row below the reason's
    // first row) and the extra line spacing of its explanation.
    double symbolRow = 0;
    int explanationSpacing = 0;
};

// A line of the given or prove block, each at its own place.
struct ProofText {
    double row = 0, col = 0;
    std::string text;
};

// A figure beside the given block in figure box 1 (10 columns by 5 rows at
// row 3, column 28), x and y from -10 to 10, y upwards; black on white.
struct FigurePoint {
    double x = 0, y = 0;
};
struct FigureLabel {
    std::string text;
    double x = 0, y = 0;  // the label's top-left corner
};
struct ProofFigure {
    int drawWidth = 1;
    // Each path one line through its points, every part from where the
    // one before ended.
    std::vector<std::vector<FigurePoint>> paths;
    std::vector<FigureLabel> labels;
};

// The plan under the inverted "PLAN": paragraphs with an empty row between
// them, wrapped at column 38, or narrower when `rightCol` says so.
struct ProofPlan {
    std::vector<std::string> paragraphs;
    int rightCol = 0;  // 0: the usual 38 columns
};

// What a proof shows before its columns.
struct ProofOpening {
    std::vector<ProofText> givenAndProve{};
    std::optional<ProofFigure> figure{};  // none for some proofs
    ProofPlan plan{};
};

// The wait while the reason of step n (from 1) is highlighted.
using ReasonWait = std::function<void(int n, const ProofStep& step)>;

// The eight choice boxes of the menu, shown: the seven proofs (box 3 the
// statement of proof 3 as a picture) and Leave Lesson (box 8); the screen
// squares without CONTINUE, as only a box or the navigation answers it.
void ShowProofMenu();

// The given and prove blocks and the figure, a pause; the plan, a pause;
// then the plan is wiped away up to row 10, leaving the rest.
void ShowGivenProveAndPlan(const ProofOpening& opening);

// "STATEMENTS" and "REASONS" on row 10, the rule under them, the column rule
// down to `ruleEndRow`; then a pause.
void ProofColumnHeading(const ProofColumns& columns, double ruleEndRow);
// Every step: statement printed and highlighted, reason printed, a pause;
// the highlight moves to the reason and `reasonWait` runs; the reason's
// highlight goes, except after the last step.
void RunProofSteps(const std::vector<ProofStep>& steps, const ProofColumns& columns,
                   double ruleEndRow, const ReasonWait& reasonWait);
// The wait while a reason is highlighted, when it has no symbol beside it.
void PlainReasonPause(int n, const ProofStep& step);
// "The proof is now complete." in a message box.
void ProofComplete();

}  // namespace les
