/*
 * Turns a piece of text into runs and draws it one grid cell per character. SplitTextRuns groups
 * ordinary characters and isolates each drawn special code. DrawTextRuns prints the groups in the
 * font and hands the others to a callback. isTextOut joins this to the lesson panel's cursor,
 * erasing band and isDrawSpecialChar, while PrintByCharacters wraps text for any target given as a
 * CharWrapTarget.
 */
#include "output/textout.h"

#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

namespace out {

// For a text of a, a drawn code and bc, the runs are {0,1,0}, {1,1,code} and {2,2,0}; two drawn
// codes in a row give two runs. An empty text gives one empty ordinary run, so the box is still
// refreshed once.
std::vector<TextRun> SplitTextRuns(std::string_view s, bool (*isDrawn)(int code)) {
    std::vector<TextRun> runs;
    bool afterDrawn = true;  // so that the first ordinary character opens a run
    for (size_t i = 0; i < s.size(); ++i) {
        // The unsigned char cast keeps codes 128 to 255 positive where char is signed.
        const int code = static_cast<unsigned char>(s[i]);
        if (isDrawn(code)) {
            runs.push_back({int(i), 1, code});
            afterDrawn = true;
        } else if (afterDrawn) {
            runs.push_back({int(i), 1, 0});
            afterDrawn = false;
        } else {
            ++runs.back().length;
        }
    }
    if (runs.empty()) runs.push_back({0, 0, 0});
    return runs;
}

void DrawTextRuns(plat::PictureBox& box, const std::string& s, int x, const int y,
                  bool (*isDrawn)(int code),
                  const std::function<void(int code, int x)>& drawSpecial) {
    plat::Canvas& c = box.C();
    for (const TextRun& run : SplitTextRuns(s, isDrawn)) {
        if (run.code == 0) {
            // One character per cell: every character takes exactly one
            // column, whatever advance the font would give it.
            out::TextOutFontCells(c, x, y,
                                  std::string_view(s).substr(size_t(run.start), size_t(run.length)),
                                  gColWidth);
            x += run.length * gColWidth;
        } else {
            drawSpecial(run.code, x);
            x += gColWidth;
        }
        box.Refresh();
    }
}

void PrintByCharacters(const CharWrapTarget& t, std::string s) {
    double room = t.columns - t.cursorColumn() + 1;
    while (!s.empty() && double(s.size()) > room) {
        // A target without columns would never take a character.
        plat::Check(t.columns >= 1);
        // With the cursor past the last column there is no room on its line.
        const long long k = plat::RoundHalfEven(room);
        if (k > 0) {
            t.textOut(s.substr(0, size_t(k)));
            s.erase(0, size_t(k));
        }
        t.lineFeed();
        room = t.columns;
    }
    t.textOut(s);
    // Only exactly 1 keeps the cursor on the line; any other value feeds a line.
    if (gStayOnLine == 1) {
        t.advance(int(s.size()));
    } else {
        t.lineFeed();
    }
}

}  // namespace out

void isTextOut(const std::string& s) {
    if (gSuppressOutput == 1) return;
    plat::PictureBox& panel = out::LessonPanel();
    plat::Canvas& c = panel.C();
    const int len = int(s.size());

    if (gDontEraseBackground != 1) {
        gBrush = plat::Brush{false, plat::kBlue};
        c.FillRect(gPrintX, gPrintY + 4, gPrintX + len * gColWidth, gPrintY + 4 + gRowHeight,
                   gBrush);
        gBrush = plat::Brush{};
    }

    // The lambda captures the cursor row, and DrawTextRuns supplies each special character's own
    // cell x.
    const int y = gPrintY;
    out::DrawTextRuns(panel, s, gPrintX, y, IsDrawnSpecialCode,
                      [y](int code, int x) { isDrawSpecialChar(code, x, y); });
}
