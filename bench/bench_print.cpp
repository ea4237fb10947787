// Printing a full lesson screen (40 columns x 14 rows) through isPrint, with
// the lesson window loaded offscreen.
#include <benchmark/benchmark.h>

#include <string>

#include "output/engine_state.h"
#include "output/textgrid.h"
#include "runner/frm_pr.h"

namespace {

// The window stays loaded for the other benchmarks of the run.
void LoadLessonWindow() {
    if (run::LoadedLessonWindow() != nullptr) return;
    out::SetStartupValues();
    run::LessonWindow().Load();
}

void BM_PrintFullScreen(benchmark::State& state) {
    LoadLessonWindow();
    const std::string line = "The sum of the angles of a triangle: 180";  // 40 columns
    for (auto _ : state) {
        Locate(2, 1);
        for (int row = 0; row < 14; ++row) isPrint(line);
    }
    state.SetItemsProcessed(state.iterations() * 14 * 40);
}
BENCHMARK(BM_PrintFullScreen)->Unit(benchmark::kMillisecond);

}  // namespace
