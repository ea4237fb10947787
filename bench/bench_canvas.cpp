// The canvas operations a lesson screen repeats between waits: they must stay
// far below the animation step's delay.
#include <benchmark/benchmark.h>

#include "platform/canvas.h"

namespace {

using plat::Canvas;

// The lesson panel's size.
constexpr int kW = 672, kH = 589;

void BM_FloodFillWholePanel(benchmark::State& state) {
    Canvas c(kW, kH, plat::kBlue);
    plat::Color colours[2] = {plat::kRed, plat::kBlue};
    int i = 0;
    for (auto _ : state) {
        // The first pass paints red (i = 0), the next blue, and so on, so each pass recolours the
        // whole blue-or-red panel rather than finding it already done.
        c.SelectBrush(plat::Brush{false, colours[i++ & 1]});
        benchmark::DoNotOptimize(c.FloodFill(300, 300, plat::kWhite));
    }
    // One item per panel pixel: 672 × 589 = 395 808 a pass.
    state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(BM_FloodFillWholePanel)->Unit(benchmark::kMillisecond);

void BM_FloodFillComb(benchmark::State& state) {
    // One-pixel corridors: a serpentine the fill has to follow end to end.
    Canvas c(kW, kH, plat::kBlue);
    for (int x = 2; x < kW - 2; x += 2) {
        // x = 2 gives x / 2 = 1, a line from y = 2 down, open at the top; x = 4 runs from y = 0
        // and stops short of the bottom. The gaps alternate ends, so the white lines leave one
        // winding corridor.
        const bool fromTop = (x / 2) % 2 == 0;
        c.Line(x, fromTop ? 0 : 2, x, fromTop ? kH - 2 : kH, plat::kWhite);
    }
    int i = 0;
    for (auto _ : state) {
        c.SelectBrush(plat::Brush{false, i++ & 1 ? plat::kRed : plat::kBlue});
        benchmark::DoNotOptimize(c.FloodFill(0, 0, plat::kWhite));
    }
}
BENCHMARK(BM_FloodFillComb)->Unit(benchmark::kMillisecond);

void BM_InverseBoxFullWidthRows(benchmark::State& state) {
    Canvas c(kW, kH, plat::kBlue);
    c.SetDrawMode(plat::DrawMode::NotXorPen);
    // Under NotXorPen each pass inverts the 640 × 174 box, so passes alternate between two states
    // and need no reset.
    for (auto _ : state) c.BoxFill(16, 409, 656, 583, plat::kBlue);
}
BENCHMARK(BM_InverseBoxFullWidthRows)->Unit(benchmark::kMicrosecond);

void BM_AnimationStepBlockCopy(benchmark::State& state) {
    // One pixel step of a 40 x 4 row block: the copy and the vacated line.
    Canvas c(kW, kH, plat::kBlue);
    for (auto _ : state) {
        // Source rows 255–354 land on 254–353, moving the block up one pixel; row 354 is left
        // behind and repainted by the next line.
        Canvas::BitBlt(c, 16, 254, 640, 100, c, 16, 255, plat::Rop::SrcCopy);
        c.Line(16, 354, 656, 354, plat::kBlue);
    }
}
BENCHMARK(BM_AnimationStepBlockCopy)->Unit(benchmark::kMicrosecond);

void BM_WideLine(benchmark::State& state) {
    Canvas c(kW, kH, plat::kBlue);
    c.SetDrawWidth(3);
    for (auto _ : state) c.Line(20, 20, 600, 500, plat::kWhite);
}
BENCHMARK(BM_WideLine)->Unit(benchmark::kMicrosecond);

void BM_FilledCircle(benchmark::State& state) {
    Canvas c(kW, kH, plat::kWhite);
    c.SetFillStyle(plat::FillStyle::Solid);
    c.SetDrawWidth(2);
    for (auto _ : state) c.Circle(336, 294, 200, plat::kBlack);
}
BENCHMARK(BM_FilledCircle)->Unit(benchmark::kMicrosecond);

void BM_GridTextLine(benchmark::State& state) {
    Canvas c(kW, kH, plat::kBlue);
    c.SetFont({"Courier New", 20, true});
    c.SetForeColor(plat::kWhite);
    for (auto _ : state) c.TextOut(16, 30, "The sum of the angles of a triangle is");
}
BENCHMARK(BM_GridTextLine)->Unit(benchmark::kMicrosecond);

}  // namespace
