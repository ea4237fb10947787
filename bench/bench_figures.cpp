// Figures on the lesson panel: flood fills of the whole panel, of a
// one-pixel serpentine corridor and of a small triangle, and the inverted
// highlight over 40 x 7 cells, with the lesson window loaded offscreen.
#include <benchmark/benchmark.h>

#include "output/engine_state.h"
#include "output/figures.h"
#include "output/lesson_surfaces.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "runner/frm_pr.h"

namespace {

constexpr plat::Color kYellow = 0x00FFFF;

plat::Canvas& LoadedPanel() {
    static bool loaded = false;
    if (!loaded) {
        out::SetStartupValues();
        run::LessonWindow().Load();
        loaded = true;
    }
    return out::LessonPanel().C();
}

// Each pass paints the region in the other colour, so that no pass finds
// it already done and nothing needs resetting between passes.
plat::Color NextPaint(int& pass) {
    return ++pass % 2 ? plat::kRed : plat::kBlue;
}

void BM_FloodFill_WholePanel(benchmark::State& state) {
    plat::Canvas& c = LoadedPanel();
    c.Cls();
    int pass = 0;
    for (auto _ : state) Paint2(11, 12, NextPaint(pass), kYellow);
    state.SetItemsProcessed(state.iterations() * c.Width() * c.Height());
}
BENCHMARK(BM_FloodFill_WholePanel)->Unit(benchmark::kMicrosecond);

// A corridor one pixel wide that runs along every other pixel row and turns
// at alternate ends: the worst shape for a fill that recursed.
void BM_FloodFill_SerpentineCorridor(benchmark::State& state) {
    plat::Canvas& c = LoadedPanel();
    const int w = c.Width(), h = c.Height();
    c.FillRect(0, 0, w, h, plat::Brush{false, kYellow});
    long long area = 0;
    for (int y = 1; y < h - 1; y += 2) {
        c.FillRect(1, y, w - 1, y + 1, plat::Brush{false, plat::kBlue});
        area += w - 2;
        if (y + 2 < h - 1) {
            const int x = (y / 2) % 2 == 0 ? w - 2 : 1;
            c.SetPixel(x, y + 1, plat::kBlue);
            ++area;
        }
    }
    int pass = 0;
    for (auto _ : state) isPaint(1, 1, NextPaint(pass), kYellow);
    state.SetItemsProcessed(state.iterations() * area);
}
BENCHMARK(BM_FloodFill_SerpentineCorridor)->Unit(benchmark::kMicrosecond);

void BM_FloodFill_SmallTriangle(benchmark::State& state) {
    plat::Canvas& c = LoadedPanel();
    c.Cls();
    gPoly(1, 1) = 10, gPoly(1, 2) = 20;
    gPoly(2, 1) = 14, gPoly(2, 2) = 14;
    gPoly(3, 1) = 14, gPoly(3, 2) = 26;
    isDrawPoly(3, kYellow);
    int pass = 0;
    for (auto _ : state) Paint2(13, 20, NextPaint(pass), kYellow);
}
BENCHMARK(BM_FloodFill_SmallTriangle)->Unit(benchmark::kMicrosecond);

void BM_InverseBox_40x7Cells(benchmark::State& state) {
    LoadedPanel().Cls();
    for (auto _ : state) isDrawBoxInverse(2, 1, 8, 40);
    state.SetItemsProcessed(state.iterations() * 40 * 16 * 7 * 25);
}
BENCHMARK(BM_InverseBox_40x7Cells)->Unit(benchmark::kMicrosecond);

}  // namespace
