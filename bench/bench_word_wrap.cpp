// Word-wrapping a full lesson screen of marked-up text (colour escapes,
// exponents, subscripts, a macro) through WordWrap38, with the lesson window
// loaded offscreen; and the same screen measured by the dry run.
#include <benchmark/benchmark.h>

#include <string>

#include "output/engine_state.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "runner/frm_pr.h"

namespace {

void LoadLessonWindow() {
    static bool loaded = false;
    if (loaded) return;
    out::SetStartupValues();
    run::LessonWindow().Load();
    loaded = true;
}

// About 20 rows of 38 columns.
std::string ScreenText() {
    const std::string paragraph =
        "In a right triangle the square of the \\rhypotenuse\\z equals the sum of the "
        "squares of the legs: c^2^ = a^2^ + b^2^. For the \\yangle\\z \\129\\ we have "
        "\\TS2TPC2T\\ = 1, and the area of the triangle is ~ab/2~, where a`1` and b`1` "
        "are the \\glegs\\z. ";
    return paragraph + paragraph + paragraph + paragraph;
}

void BM_WordWrapFullScreen(benchmark::State& state) {
    LoadLessonWindow();
    const std::string text = ScreenText();
    for (auto _ : state) {
        Locate(2, 1);
        WordWrap38(text);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_WordWrapFullScreen)->Unit(benchmark::kMillisecond);

void BM_WordWrapRowsNeeded(benchmark::State& state) {
    LoadLessonWindow();
    const std::string text = ScreenText();
    Locate(2, 1);
    for (auto _ : state) benchmark::DoNotOptimize(WordWrap38RowsNeeded(text));
}
BENCHMARK(BM_WordWrapRowsNeeded)->Unit(benchmark::kMicrosecond);

}  // namespace
