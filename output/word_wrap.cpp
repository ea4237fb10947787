/*
 * Prints a paragraph on the lesson panel, breaking it at blanks. WordWrap expands trig macros and
 * chooses the last column. The outer pass then splits the text into colour pieces and prints each
 * one by an inner pass, with the later pieces' text in gWordWrapLookAhead. The inner pass handles
 * line breaks, asks WordWrapBreakPos where the rest breaks and prints through
 * isPrintExponentExpression at size 14. While gWordWrapLevel is 1, a nested WordWrap goes straight
 * to an inner pass.
 */
#include "output/word_wrap.h"

#include <vector>

#include "output/exponent_groups.h"
#include "output/lesson_surfaces.h"
#include "output/markup.h"
#include "output/scoped_value.h"
#include "output/textgrid.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

int gIndentOn = 0;
float gIndentCol = 0;
int gNarrow = 0;
float gNarrowRightColumn = 0;
int gWordWrapLevel = 0;
std::string gWordWrapLookAhead;
std::string gWordWrapSegment;
int gWordWrapSegmentIsExponent = 0;

namespace {

// Exponents of the lesson-window word wrap always print at this size.
constexpr int kExponentSize = 14;

int Round(double v) {
    return int(plat::RoundHalfEven(v));
}

// With gIndentOn 1 and gIndentCol 5, lines start four column widths right of gLeftMargin.
// gIndentOn 0 multiplies the indent away.
int LineStartX() {
    return Round(gLeftMargin + gIndentOn * (double(gIndentCol) - 1) * gColWidth);
}

void LineFeed() {
    gPrintX = LineStartX();
    gPrintY = gPrintY + gRowHeight + gExtraLineSpacing;
}

void DropLeadingBlanks(std::string& t) {
    const size_t first = t.find_first_not_of(' ');
    t.erase(0, first == std::string::npos ? t.size() : first);
}

void PrintRun(const std::string& t) {
    isPrintExponentExpression(t, kExponentSize);
}

// A word too long for any line would be moved to the next line for ever. Here
// the cursor is at the line start already: print as much as fits and go on
// with the rest on the next line. A group cut in two is closed at the cut and
// opened again on the next line. Returns true when nothing is left.
bool BreakByCharacters(std::string& t, int c, int w) {
    // For example, "ab^cd^ e" with room 3 stops after the c inside the open group. It prints
    // "ab^c^", and "^d^ e" is left for the next line.
    const int room = w - c + 1;
    // Only an indent column beyond the last column leaves no room at all.
    plat::Check(room >= 1);
    if (int(StripExponentMarkers(t).size()) <= room) {
        PrintRun(t);
        return true;
    }
    size_t k = 0;
    int seen = 0;
    bool exponent = false, subscript = false;
    auto takeMarker = [&](char ch) {
        if (ch == '^') exponent = !exponent;
        if (ch == out::kSubscriptMarker) subscript = !subscript;
    };
    while (k < t.size() && seen < room) {
        const char ch = t[k++];
        if (ch == '^' || ch == out::kSubscriptMarker) {
            takeMarker(ch);
        } else {
            ++seen;
        }
    }
    // A marker that closes the group right at the cut goes into the head, so the next line does
    // not start with an empty group.
    if (k < t.size() &&
        ((exponent && t[k] == '^') || (subscript && t[k] == out::kSubscriptMarker))) {
        takeMarker(t[k++]);
    }
    std::string head = t.substr(0, k);
    std::string rest = t.substr(k);
    if (exponent) {
        head += '^';
        rest.insert(0, 1, '^');
    }
    if (subscript) {
        head += out::kSubscriptMarker;
        rest.insert(0, 1, out::kSubscriptMarker);
    }
    PrintRun(head);
    LineFeed();
    DropLeadingBlanks(rest);
    t = std::move(rest);
    return t.empty();
}

void InnerPass(std::string t, double wid) {
    // Each line-break character ends a line: the text before it prints through a nested pass, and
    // a line feed follows. Two breaks in a row therefore leave an empty line.
    for (size_t cr; (cr = t.find(out::kLineBreak)) != std::string::npos;) {
        if (cr > 0) {
            out::ScopedValue<int> stay(gStayOnLine, 1);
            InnerPass(t.substr(0, cr), wid);
        }
        LineFeed();
        t.erase(0, cr + 1);
        if (t.empty()) return;
    }

    const int w = Round(wid);
    for (;;) {
        UpdateTextPos();
        const int c = Round(gCurCol);
        const int r = WordWrapBreakPos(c, w, t);
        // At the line start a line feed cannot give more room.
        const bool atLineStart = gPrintX <= LineStartX();
        if (r == -1) {
            PrintRun(t);
            return;
        }
        // The text fits except for its trailing blank, so it prints without the blank and with no
        // line feed.
        if (r == -3) {
            PrintRun(t.substr(0, t.size() - 1));
            return;
        }
        // When even the line start has no room, the word is cut by characters. Anywhere else, a
        // line feed gives it a fresh line, and one leading blank is dropped.
        if (r == -2) {
            if (atLineStart) {
                if (BreakByCharacters(t, c, w)) return;
                continue;
            }
            LineFeed();
            if (!t.empty() && t[0] == ' ') t.erase(0, 1);
        } else if (r == 0) {
            DropLeadingBlanks(t);
            if (!atLineStart) LineFeed();
        } else {
            // The r characters before the break blank print, and the blank and any blanks after it
            // are dropped.
            PrintRun(t.substr(0, size_t(r)));
            t.erase(0, size_t(r) + 1);
            DropLeadingBlanks(t);
            LineFeed();
            if (t.empty()) return;
        }
    }
}

void OuterPass(const std::string& s, double wid) {
    plat::Canvas& panel = out::LessonPanel().C();
    const std::vector<out::ColorPiece> pieces = out::SplitColorPieces(s, gForeColor);
    // The caller's gStayOnLine is read before each piece holds it at 1, so only the caller's value
    // decides the closing line feed.
    const int callerStayOnLine = gStayOnLine;
    {
        out::ScopedValue<int> level(gWordWrapLevel, 1, 0);
        for (size_t j = 0; j < pieces.size(); ++j) {
            panel.SetForeColor(pieces[j].color);
            std::string later;
            for (size_t k = j + 1; k < pieces.size(); ++k) later += pieces[k].text;
            // The later pieces join this piece on the line, so WordWrapBreakPos weighs their first
            // word when this piece ends without a blank.
            gWordWrapLookAhead = ProtectExponentSpaces(later);
            out::ScopedValue<int> stay(gStayOnLine, 1);
            InnerPass(pieces[j].text, wid);
        }
        gWordWrapLookAhead.clear();
        if (callerStayOnLine == 0) LineFeed();
    }
    panel.SetForeColor(gForeColor);
}

}  // namespace

void WordWrap(const std::string& s) {
    const std::string text = ExpandTrigMacros(s);
    const double wid = gNarrow == 1 ? double(gNarrowRightColumn) : double(gRightColumn);
    if (wid < 10) plat::EndProgram("The value of wid is too small");
    if (gWordWrapLevel == 1) {
        InnerPass(text, wid);
        return;
    }
    OuterPass(text, wid);
}

void WordWraps(const std::string& s) {
    out::ScopedValue<int> stay(gStayOnLine, 1);
    WordWrap(s);
}

void WordWrapIndent(const std::string& s, float indentCol) {
    {
        out::ScopedValue<int> indent(gIndentOn, 1, 0);
        gIndentCol = indentCol;
        WordWrap(s);
    }
    gPrintX = gLeftMargin;
}

void WordWrapNarrow(const std::string& s, int rightCol) {
    out::ScopedValue<int> narrow(gNarrow, 1, 0);
    gNarrowRightColumn = float(rightCol);
    WordWrap(s);
}

void WordWrapNarrows(const std::string& s, int rightCol) {
    out::ScopedValue<int> narrow(gNarrow, 1, 0);
    gNarrowRightColumn = float(rightCol);
    WordWraps(s);
}

void WordWrapIndentNarrow(const std::string& s, float indentCol, int rightCol) {
    out::ScopedValue<int> narrow(gNarrow, 1, 0);
    gNarrowRightColumn = float(rightCol);
    WordWrapIndent(s, indentCol);
}

void WordWrap38(const std::string& s) {
    WordWrapNarrow(s, 38);
}

float WordWrap38RowsNeeded(const std::string& s) {
    UpdateTextPos();
    const double row = gCurRow;
    const double col = gCurCol;
    {
        // The row difference includes gExtraLineSpacing: with 20-pixel rows and 5 extra pixels,
        // each line feed counts 1.25 rows.
        out::ScopedValue<int> dryRun(gSuppressOutput, 1, 0);
        WordWrap38(s);
    }
    UpdateTextPos();
    const float rows = float(double(gCurRow) - row);
    Locate(row, col);
    return rows;
}

int WordWrapBreakPos(int col, int wid, const std::string& s) {
    if (col > wid) return -2;
    int d = 0;
    // d is the length of the lookahead's first word: up to its first blank, or the whole lookahead
    // when it has no blank.
    if (!gWordWrapLookAhead.empty()) {
        const size_t blank = gWordWrapLookAhead.find(' ');
        d = int(blank == std::string::npos ? gWordWrapLookAhead.size() : blank);
    }
    const int v = int(StripExponentMarkers(s).size());
    const int used = col - 1;
    // A piece ending without a blank must also fit the following word. For example, col 30, wid
    // 38, "abc" before "de f" gives 29 + 3 + 2 = 34 ≤ 38, so -1.
    if (s.empty() || s.back() != ' ') {
        if (used + v + d <= wid) return -1;
    } else {
        if (used + v <= wid) return -1;
        if (used + v == wid + 1) return -3;
    }
    int result = -2;
    int visible = 0;  // marker-free characters before the current one
    bool exponent = false, subscript = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch == '^') {
            exponent = !exponent;
        } else if (ch == out::kSubscriptMarker) {
            subscript = !subscript;
        } else {
            // Only blanks outside exponent and subscript groups can break, and the last one whose
            // preceding text still fits wins. Its index, markers included, is how many characters
            // of s go on this line.
            if (ch == ' ' && !exponent && !subscript) {
                if (used + visible > wid) break;
                result = int(i);  // the characters before this blank
            }
            ++visible;
        }
    }
    return result;
}

namespace out {

void ResetWordWrapState() {
    gIndentOn = 0;
    gIndentCol = 0;
    gNarrow = 0;
    gNarrowRightColumn = 0;
    gWordWrapLevel = 0;
    gWordWrapLookAhead.clear();
    gWordWrapSegment.clear();
    gWordWrapSegmentIsExponent = 0;
}

}  // namespace out
