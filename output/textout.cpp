#include "output/textout.h"

#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "platform/controls.h"

namespace out {

std::vector<TextRun> SplitTextRuns(std::string_view s, bool (*isDrawn)(int code)) {
    std::vector<TextRun> runs;
    bool afterDrawn = true;  // so that the first ordinary character opens a run
    for (size_t i = 0; i < s.size(); ++i) {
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

    int x = gPrintX;
    const int y = gPrintY;
    for (const out::TextRun& run : out::SplitTextRuns(s, IsDrawnSpecialCode)) {
        if (run.code == 0) {
            // One character per cell: every character takes exactly one
            // column, whatever advance the font would give it.
            for (int i = 0; i < run.length; ++i) {
                c.TextOut(x, y, std::string_view(s).substr(size_t(run.start + i), 1));
                x += gColWidth;
            }
        } else {
            isDrawSpecialChar(run.code, x, y);
            x += gColWidth;
        }
        panel.Refresh();
    }
}
