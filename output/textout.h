#pragma once
// Text-run output: one piece of text drawn cell by cell at a cursor, the
// drawn special characters by their recipes and the rest in the font.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class PictureBox;
}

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

// Draws s into the box from (x, y), one cell of gColWidth per character,
// whatever advance the font would give: ordinary runs in the box's font,
// each drawn code (as isDrawn says) by drawSpecial(code, its cell's x). The
// box is refreshed after every run. Nothing is erased.
void DrawTextRuns(plat::PictureBox& box, const std::string& s, int x, int y,
                  bool (*isDrawn)(int code),
                  const std::function<void(int code, int x)>& drawSpecial);

// A text target that wraps by characters: its cursor's column, its last
// column, its text output (the cursor stays), its line feed and its cursor
// moving right by whole cells.
struct CharWrapTarget {
    double (*cursorColumn)();
    int columns;
    void (*textOut)(const std::string& s);
    void (*lineFeed)();
    void (*advance)(int cells);
};

// Prints one line without character 13 at the target's cursor, breaking it
// between any two characters after the last column; a cursor already past
// the last column starts a new line first. Then the cursor stays behind the
// text while gStayOnLine is 1, else a line feed.
void PrintByCharacters(const CharWrapTarget& target, std::string s);

}  // namespace out

// Draws s on the lesson panel from the cursor (gPrintX, gPrintY), one cell per
// character, after filling the cells' band (y + 4 .. y + 28) with blue unless
// gDontEraseBackground is 1; draws nothing under gSuppressOutput. The cursor
// does not move. The panel is refreshed after every run.
void isTextOut(const std::string& s);
