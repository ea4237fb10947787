/*
 * Wraps text in a proportional font on the lesson panel, measuring every piece in pixels against
 * gNonSableLeftX and gNonSableRightX and moving its own cursor gNonSableX, gNonSableY.
 * NonSableWordWrapSetup must run first, because it fixes the font, the limits, the line height and
 * the three font sizes. NonSableWordWrap splits the text into colour pieces, InnerPass splits each
 * piece at line breaks and "^" groups, and PrintPlain prints the result one fitted line at a time
 * with SplitLine. While the pieces print, gStayOnLine is 1, so they follow each other on one line
 * and only wraps and breaks move the cursor down.
 */
#include "output/nonsable_wrap.h"

#include <vector>

#include "output/lesson_surfaces.h"
#include "output/markup.h"
#include "output/scoped_value.h"
#include "output/textgrid.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

int gNonSableLeftX = 0;
int gNonSableRightX = 0;
int gNonSableLineHeight = 0;
std::array<int, 4> gNonSableFontSizes{};
// NonSableWordWrap only tests this for 0, so any non-zero value lets printing go ahead.
int gNonSableSetupDone = 0;

namespace {

plat::Canvas& Panel() {
    return out::LessonPanel().C();
}

// Starts the next line: x goes back to the left limit and y moves down by one line height.
void LineFeed() {
    gNonSableX = gNonSableLeftX;
    gNonSableY = gNonSableY + gNonSableLineHeight;
}

// Compared as floats with <=, so a text ending exactly on the right limit still fits.
bool FitsFrom(int x, const std::string& text) {
    return float(x) + float(Panel().TextWidth(text)) <= float(gNonSableRightX);
}

// Returns the text from the first non-blank at or after from; a tail of blanks only gives an empty
// string.
std::string WithoutLeadingBlanks(const std::string& t, size_t from) {
    const size_t first = t.find_first_not_of(' ', from);
    return first == std::string::npos ? std::string() : t.substr(first);
}

// One fitted line, what is left after it, and whether the break fell on a blank (a staying cursor
// then also advances past that blank).
struct Split {
    std::string line;
    std::string rest;
    bool atBlank = false;
};

// Tries the whole text first, then each blank from the end backwards, taking the longest prefix
// before a blank that fits from the current x. If none fits away from the line start, the loop
// feeds a line and tries again at the left limit.
Split SplitLine(const std::string& t) {
    for (;;) {
        if (FitsFrom(gNonSableX, t)) return {t, "", false};
        for (size_t p = t.size(); p >= 1; --p) {
            if (t[p - 1] == ' ' && FitsFrom(gNonSableX, t.substr(0, p - 1))) {
                return {t.substr(0, p - 1), WithoutLeadingBlanks(t, p), true};
            }
        }
        // A word wider than the whole line would be moved down for ever: at
        // the line start, print as many of its characters as fit (at least one).
        if (gNonSableX <= gNonSableLeftX) {
            // The first character is taken even if it alone is wider than the line; n grows only
            // while the next longer prefix still fits.
            size_t n = 1;
            while (n < t.size() && FitsFrom(gNonSableX, t.substr(0, n + 1))) ++n;
            return {t.substr(0, n), WithoutLeadingBlanks(t, n), false};
        }
        LineFeed();
    }
}

void InnerPass(std::string t);

void InnerPassStaying(const std::string& t) {
    out::ScopedValue<int> stay(gStayOnLine, 1);
    InnerPass(t);
}

// Called only with text free of line breaks and carets; each pass of the loop prints one split
// line and continues with its rest.
void PrintPlain(std::string t) {
    plat::Canvas& panel = Panel();
    while (!t.empty()) {
        Split split = SplitLine(t);
        panel.SetCurrentX(gNonSableX);
        panel.SetCurrentY(gNonSableY);
        // In an exponent segment a lone "." takes size index 3 and any other character index 2.
        // Otherwise the base size is used.
        int size = gNonSableFontSizes[1];
        if (gWordWrapSegmentIsExponent == 1) {
            size = split.line == "." ? gNonSableFontSizes[3] : gNonSableFontSizes[2];
        }
        panel.SetFontSize(size);
        panel.Print(split.line);
        if (gStayOnLine == 0) {
            LineFeed();
        } else {
            // Staying on the line, x advances by the printed width, plus one blank when the split
            // dropped one. If the rest does not fit at the new x, the next SplitLine feeds a line.
            const std::string advanced = split.atBlank ? split.line + " " : split.line;
            gNonSableX += int(plat::RoundHalfEven(panel.TextWidth(advanced)));
        }
        // Put back so that later measuring, such as the next FitsFrom, uses the base size.
        panel.SetFontSize(gNonSableFontSizes[1]);
        t = std::move(split.rest);
    }
}

void InnerPass(std::string t) {
    // Each piece before a break prints on the current line, then one line feed follows. Text
    // ending in a break returns at once, so "ab" with a break after it gives a single feed.
    for (size_t cr; (cr = t.find(out::kLineBreak)) != std::string::npos;) {
        if (cr > 0) InnerPassStaying(t.substr(0, cr));
        LineFeed();
        t.erase(0, cr + 1);
        if (t.empty()) return;
    }
    if (t.find('^') == std::string::npos) {
        PrintPlain(std::move(t));
        return;
    }
    // Each exponent character is a segment of its own, so that it prints at
    // its own size; the text between groups is one plain segment.
    std::vector<std::pair<std::string, int>> segments;
    bool exponent = false;
    bool plainOpen = false;
    // A caret only toggles the mode and is never printed; an unclosed group runs to the end. For
    // example, "x^2^+1" gives "x" (plain), "2" (exponent) and "+1" (plain).
    for (char ch : t) {
        if (ch == '^') {
            exponent = !exponent;
            plainOpen = false;
        } else if (exponent) {
            segments.push_back({std::string(1, ch), 1});
        } else {
            if (!plainOpen) segments.push_back({"", 0});
            segments.back().first += ch;
            plainOpen = true;
        }
    }
    for (const auto& [text, isExponent] : segments) {
        gWordWrapSegment = text;
        gWordWrapSegmentIsExponent = isExponent;
        InnerPassStaying(text);
    }
    // Cleared so later plain text prints at the base size.
    gWordWrapSegmentIsExponent = 0;
}

}  // namespace

void NonSableWordWrapSetup(const std::string& fontName, bool bold, int size, int leftX, int rightX,
                           int lineGap) {
    pnlLessonSetFont(fontName.empty() ? "Times New Roman" : fontName, bold, size);
    gNonSableLeftX = leftX;
    gNonSableRightX = rightX;
    // The line height adds the caller's gap to the rounded height of "A" in the new font.
    gNonSableLineHeight = lineGap + int(plat::RoundHalfEven(Panel().TextHeight("A")));
    gNonSableFontSizes[1] = size;
    // For size 12: 12 × 0.66 = 7.92 rounds to 8, and 12 × 0.8 = 9.6 rounds to 10.
    gNonSableFontSizes[2] = int(plat::RoundHalfEven(size * 0.66));
    gNonSableFontSizes[3] = int(plat::RoundHalfEven(size * 0.8));
    gNonSableSetupDone = -1;
}

void NonSableWordWrap(const std::string& s) {
    if (gNonSableSetupDone == 0) {
        plat::EndProgram(
            "You are calling NonSableWordWrap\r"
            "but haven't called NonSableWordWrapSetup");
    }
    // Level 1 means a wrap is already in progress: the text is passed on with no colour splitting
    // and no final line feed.
    if (gWordWrapLevel == 1) {
        InnerPass(s);
        return;
    }
    const std::vector<out::ColorPiece> pieces = out::SplitColorPieces(s, gForeColor);
    // Saved first because each InnerPassStaying forces gStayOnLine to 1; only this saved value
    // decides the final line feed.
    const int callerStayOnLine = gStayOnLine;
    {
        out::ScopedValue<int> level(gWordWrapLevel, 1, 0);
        for (const out::ColorPiece& piece : pieces) {
            Panel().SetForeColor(piece.color);
            InnerPassStaying(piece.text);
        }
        if (callerStayOnLine == 0) LineFeed();
    }
    // Each colour piece changed the panel's text colour, so the panel goes back to gForeColor when
    // the whole text is done.
    Panel().SetForeColor(gForeColor);
}

void NonSableWordWraps(const std::string& s) {
    out::ScopedValue<int> stay(gStayOnLine, 1);
    NonSableWordWrap(s);
}

namespace out {

// After this, NonSableWordWrap ends the program until NonSableWordWrapSetup runs again.
void ResetNonSableState() {
    gNonSableLeftX = 0;
    gNonSableRightX = 0;
    gNonSableLineHeight = 0;
    gNonSableFontSizes = {};
    gNonSableSetupDone = 0;
}

}  // namespace out
