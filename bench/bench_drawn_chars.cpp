// A full lesson screen of text with mixed special characters (strokes,
// "Symbol" characters and glyph images) printed through isPrint.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/textgrid.h"
#include "runner/frm_pr.h"

namespace {

// Padded to 40 columns: triangle, congruent, angle, degree, parallel,
// perpendicular, pi, infinity, arrows, alpha, beta, approximately.
const std::vector<std::string> kLines = {
    "\x7F"
    "ABC \xA8 \x7F"
    "DEF, so m\xD9"
    "A = m\xD9"
    "D = 35\xD8  ",
    "AB \xA9 CD and \xA3 \xAA \xA4; C = 2\xF9r \xE2 12.6 cm ",
    "\xE6 + \xE7 = 90\xD8, x \x87 \xDA, y \x88 -\xDA; \x83"
    "5 \x84"
    "7  ",
    "\x81 = 30\xD8: sin \x81 = \x8D 0.5 \xF8 1 \xBF 0 \x85 16 \xFD\xFF ",
};

void BM_PrintScreenWithSpecialChars(benchmark::State& state) {
    // The window stays loaded for the other benchmarks of the run.
    if (run::LoadedLessonWindow() == nullptr) {
        out::SetStartupValues();
        run::LessonWindow().Load();
    }
    BuildSpecialCharList();
    std::vector<std::string> lines = kLines;
    for (std::string& line : lines) line.resize(40, ' ');
    for (auto _ : state) {
        Locate(2, 1);
        for (int row = 0; row < 23; ++row) isPrint(lines[size_t(row) % lines.size()]);
    }
    state.SetItemsProcessed(state.iterations() * 23 * 40);
}
BENCHMARK(BM_PrintScreenWithSpecialChars)->Unit(benchmark::kMillisecond);

}  // namespace
