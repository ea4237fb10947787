#pragma once
// The boxed word wrap: marked-up text printed at a box's cursor colour piece
// by colour piece and line break by line break, exponent groups raised,
// broken at blanks so that no line passes the box's last column. One
// algorithm serves the wiper box (through its own cursor and state) and every
// target of the comment-box family (through its row of
// gpicCommentBoxPrintInfo). A glue flag tells whether a piece or segment runs
// on without a blank into the next one.
#include <string>

#include "output/word_wrap.h"  // the shared word-wrap state
#include "platform/color.h"

namespace plat {
class Canvas;
}

// -1 while the text being wrapped runs on, without a blank, into the next
// piece or segment; gWordWrapPieceGlued is that flag for the whole piece.
extern int gWordWrapGlued;
extern int gWordWrapPieceGlued;

// Prints s in the wiper box at its cursor; ends with a line feed unless
// gStayOnLine is 1.
void wbWordWrap(const std::string& s);
// The cursor stays after the text.
void wbWordWraps(const std::string& s);

// Prints s into target indx (-1..5) at the cursor of its print-state row; ends
// with a line feed unless gStayOnLine is 1.
void picCommentBoxWordWrap(int indx, const std::string& s);
void picCommentBoxWordWraps(int indx, const std::string& s);
// Continuation lines start at character column indentCol; gIndentOn is 0
// afterwards and gIndentCol keeps indentCol.
void picCommentBoxWordWrapIndent(int indx, const std::string& s, float indentCol);
// Comment box indx (1..5) sized to what was printed: MaxX + 9 by MaxY + 11
// pixels; it does not move.
void picCommentBoxWordWrap0(int indx, const std::string& s);

namespace out {

// What a target of the boxed word wrap supplies: its mark-up, columns,
// colours, cursor and output. A target outside the engine (the explanation
// window of the completed proofs) implements it to share the algorithm.
class BoxedWrapTarget {
  public:
    virtual ~BoxedWrapTarget() = default;
    // Mark-up expanded before anything else, at every call.
    virtual std::string Prestep(const std::string& s) const = 0;
    virtual double LastColumn() const = 0;
    // The comment boxes keep every line of glued text one column short.
    virtual bool ShortensGluedLines() const = 0;
    virtual plat::Color DefaultColor() const = 0;
    virtual plat::Canvas& Target() const = 0;
    // Whether Target may be addressed when a pass ends.
    virtual bool TargetLoaded() const;
    virtual double CursorColumn() const = 0;
    // The column a line feed puts the cursor at.
    virtual double LineStartColumn() const = 0;
    virtual void LineFeed() const = 0;
    virtual void PrintRun(const std::string& part) const = 0;
    virtual void PrintExponent(const std::string& part) const = 0;
    // The cursor moves right by n character cells.
    virtual void Advance(int n) const = 0;
    // The target's "s" routine, through which every nested pass runs.
    virtual void WrapStaying(const std::string& s) const = 0;
    // Checks made before an outer pass.
    virtual void CheckReady() const {}
};

// Prints s into the target: an outer pass when no word wrap runs, else the
// inner pass of one piece or segment.
void BoxedWordWrap(const BoxedWrapTarget& target, const std::string& s);

// Tests: the glue flags back to 0.
void ResetBoxedWordWrap();
}  // namespace out
