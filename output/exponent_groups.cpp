/*
 * Prints exponent and subscript groups of lesson text by placing each character at a fractional
 * row and column offset on the text grid. isPrintExponentExpression splits a string at ^ and the
 * subscript marker and passes plain runs to isPrints and raised or lowered runs to PrintGroup.
 * PrintGroup sets the group's font size and offsets each character from its cell, then puts the
 * cursor back on the starting row one column further on.
 */
#include "output/exponent_groups.h"

#include <vector>

#include "output/engine_state.h"
#include "output/markup.h"
#include "output/textgrid.h"
#include "platform/fatal.h"

namespace {

struct Shift {
    double row = 0;
    double col = 0;
};

// Where a group character sits in its cell, by font size; rows grow downwards.
struct SizePlacement {
    int size;
    Shift exponent, exponentP, exponentDot;
    Shift subscript, subscriptDot;
};

// Size 11 and size 13 have no row here. Size 14 moves a raised 'p' 0 rows down and 0.2 columns
// right, and size 10 moves a subscript '.' 0.6 rows down and 0.05 columns right.
constexpr SizePlacement kPlacements[] = {
    {10, {0.05, 0.05}, {0.05, 0.25}, {-0.1, 0.05}, {0.75, 0.05}, {0.6, 0.05}},
    {12, {-0.3, 0}, {-0.3, 0.2}, {-0.3, 0}, {0.4, 0}, {0.4, 0}},
    {14, {0, 0}, {0, 0.2}, {-0.1, 0.05}, {0.7, 0.1}, {0.6, 0.05}},
    {15, {-0.1, 0}, {-0.1, 0.2}, {-0.1, 0}, {0.6, 0}, {0.6, 0}},
};

const SizePlacement* PlacementFor(int size) {
    for (const SizePlacement& p : kPlacements) {
        if (p.size == size) return &p;
    }
    return nullptr;  // 11 and 13: printed in place at the current font
}

Shift ShiftOf(const SizePlacement& p, char ch, bool raised) {
    if (raised) {
        if (ch == 'p') return p.exponentP;
        if (ch == '.') return p.exponentDot;
        return p.exponent;
    }
    return ch == '.' ? p.subscriptDot : p.subscript;
}

// The start row and column are kept, so each character returns to the starting row at startCol + i
// + 1, however far its shifted print moved the cursor. From column 3, "12" prints at columns 3 and
// 4 and leaves the cursor at column 5. A size from 10 to 15 is required, and an empty string
// returns before the cursor is read.
void PrintGroup(const std::string& s, int size, double rowOffset, bool raised) {
    plat::Check(size >= 10 && size <= 15);
    if (s.empty()) return;
    UpdateTextPos();
    const double startRow = gCurRow;
    const double startCol = gCurCol;
    const SizePlacement* placement = PlacementFor(size);
    for (size_t i = 0; i < s.size(); ++i) {
        UpdateTextPos();
        if (placement != nullptr) {
            const Shift shift = ShiftOf(*placement, s[i], raised);
            SetFontSize(size);
            // rowOffset is added on top of the size's shift for every character of the group.
            Locate(double(gCurRow) + shift.row + rowOffset, double(gCurCol) + shift.col);
        }
        isPrints(std::string(1, s[i]));
        RestoreFontSize();
        Locate(startRow, startCol + double(i + 1));
    }
}

enum class SegmentKind { Plain, Exponent, Subscript };

struct Segment {
    std::string text;
    SegmentKind kind = SegmentKind::Plain;
};

// Each marker flips its flag and opens a new segment, and each later character sets the segment's
// kind, with exponent taking precedence over subscript. "x^2^y" gives "x" plain, "2" exponent and
// "y" plain, while "a^^b" leaves an empty segment between the markers.
std::vector<Segment> SplitSegments(const std::string& s) {
    std::vector<Segment> segments;
    bool exponent = false, subscript = false;
    for (char ch : s) {
        if (ch == '^') {
            exponent = !exponent;
            segments.emplace_back();
        } else if (ch == out::kSubscriptMarker) {
            segments.emplace_back();
            subscript = !subscript;
        } else {
            if (segments.empty()) segments.emplace_back();
            segments.back().text += ch;
            segments.back().kind = exponent    ? SegmentKind::Exponent
                                   : subscript ? SegmentKind::Subscript
                                               : SegmentKind::Plain;
        }
    }
    // A closing marker at the end leaves an empty segment behind it.
    if (segments.size() > 1 && segments.back().text.empty()) segments.pop_back();
    return segments;
}

}  // namespace

void isPrintExponent1(const std::string& s, int size, double rowOffset) {
    PrintGroup(s, size, rowOffset, true);
}

void isPrintSubscript1(const std::string& s, int size, double rowOffset) {
    PrintGroup(s, size, rowOffset, false);
}

void isPrintExponentExpression(const std::string& s, int size, double rowOffset) {
    // Unbalanced markers end the program with this message before any segment is split or printed.
    if (!ExponentMarkersBalanced(s)) {
        plat::EndProgram(
            "An incorrect number of ^ or Chr$(250) characters appears in the string \r\n"
            "supplied to SUB isPrintExponentExpression");
    }
    const std::vector<Segment> segments = SplitSegments(s);
    // An empty group, or a group opened right after another closed, is a
    // programming error of the lesson text: checked before anything prints.
    for (const Segment& segment : segments) plat::Check(!segment.text.empty());
    // Each segment starts where the one before left the cursor, so after a group, plain text goes
    // on along the starting row.
    for (const Segment& segment : segments) {
        switch (segment.kind) {
            case SegmentKind::Plain:
                isPrints(segment.text);
                break;
            case SegmentKind::Exponent:
                isPrintExponent1(segment.text, size, rowOffset);
                break;
            case SegmentKind::Subscript:
                isPrintSubscript1(segment.text, size, rowOffset);
                break;
        }
    }
}
