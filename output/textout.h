#pragma once
// Text-run output: one piece of text drawn cell by cell at a cursor, the
// drawn special characters by their recipes and the rest in the font.
#include <string>
#include <string_view>
#include <vector>

namespace out {

// A stretch of the text drawn in one go: ordinary characters (code 0), or a
// single drawn special character (its code). start is 0-based.
struct TextRun {
    int start = 0;
    int length = 0;
    int code = 0;

    bool operator==(const TextRun&) const = default;
};

// Splits a text into runs: every drawn code (as isDrawn says) a run of its
// own, every stretch of other characters one run. A text without drawn codes
// is one run, also when it is empty. Any number of runs.
std::vector<TextRun> SplitTextRuns(std::string_view s, bool (*isDrawn)(int code));

}  // namespace out

// Draws s on the lesson panel from the cursor (gPrintX, gPrintY), one cell per
// character, after filling the cells' band (y + 4 .. y + 28) with blue unless
// gDontEraseBackground is 1; draws nothing under gSuppressOutput. The cursor
// does not move. The panel is refreshed after every run.
void isTextOut(const std::string& s);
