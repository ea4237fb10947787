// The time base and the rectangle animation on the lesson panel, with the
// lesson window shown offscreen:
// - one pixel step per block size, the wait stubbed (virtual clock): the
//   drawing must be a small fraction of the shortest wait, 2 ms;
// - a whole "Turbo" animation with the real wait against a bare
//   QEventLoop + QTimer wait of the same lengths (ratio <= 1.1);
// - CPU time during a 0.5 s Delay (a few milliseconds, not 0.5 s);
// - how far Delay overshoots 0.002, 0.010 and 0.035 s.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <ctime>

#include "output/delay_anim.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "platform/clock.h"
#include "runner/frm_pr.h"

namespace {

void ShowLessonWindow() {
    if (run::LoadedLessonWindow() == nullptr) {
        out::SetStartupValues();
        run::LessonWindow().Load();
    }
    run::LessonWindow().Show();
}

double CpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// One step down and one back up per pass, so the block stays where it is.
void BM_AnimStep(benchmark::State& state) {
    ShowLessonWindow();
    plat::UseVirtualClock(true);
    const int w = int(state.range(0)) * gColWidth, h = int(state.range(1)) * gRowHeight;
    int y = 84, x = 16;
    for (auto _ : state) {
        AnimStep(1, y, x, w, h, 2, 1, 0);
        AnimStep(1, y, x, w, h, 1, 1, 0);
    }
    plat::UseVirtualClock(false);
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_AnimStep)
    ->ArgNames({"cols", "rows"})
    ->Args({1, 1})
    ->Args({40, 1})
    ->Args({40, 7})
    ->Unit(benchmark::kMicrosecond);

// The same number of waits as the animation below, each in a fresh loop.
void BareWaits(int n, int ms) {
    for (int i = 0; i < n; ++i) {
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// A row moved down two rows at "Turbo": 50 steps of 0.002 s.
constexpr int kTurboSteps = 50;
void TurboAnimation() {
    gAnimDelayUnit = 0;
    Anim(5, 1, 40, 1, 2, 2, 50, 1);
    Anim(7, 1, 40, 1, 1, 2, 50, 1);  // and back
}

void BM_TurboAnimation(benchmark::State& state) {
    ShowLessonWindow();
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double c0 = CpuSeconds(), t0 = plat::Counter();
        TurboAnimation();
        cpu += CpuSeconds() - c0;
        wall += plat::Counter() - t0;
    }
    gAnimDelayUnit = 0.005;
    state.counters["cpu_per_wall"] = cpu / wall;
}
BENCHMARK(BM_TurboAnimation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_BareQtWait(benchmark::State& state) {
    for (auto _ : state) BareWaits(2 * kTurboSteps, 2);
}
BENCHMARK(BM_BareQtWait)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Both in turns, so that the machine's load falls on both alike.
void BM_TurboAnimationOverBareWait(benchmark::State& state) {
    ShowLessonWindow();
    double anim = 0, bare = 0;
    for (auto _ : state) {
        double t0 = plat::Counter();
        TurboAnimation();
        anim += plat::Counter() - t0;
        t0 = plat::Counter();
        BareWaits(2 * kTurboSteps, 2);
        bare += plat::Counter() - t0;
    }
    gAnimDelayUnit = 0.005;
    state.counters["ratio"] = anim / bare;
}
BENCHMARK(BM_TurboAnimationOverBareWait)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void BM_DelayCpu(benchmark::State& state) {
    ShowLessonWindow();
    double cpu = 0;
    for (auto _ : state) {
        const double c0 = CpuSeconds();
        Delay(0.5);
        cpu += CpuSeconds() - c0;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DelayCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

void BM_DelayOvershoot(benchmark::State& state) {
    ShowLessonWindow();
    const double seconds = double(state.range(0)) / 1000.0;
    double total = 0, worst = 0;
    for (auto _ : state) {
        double wait = seconds;
        const double t0 = plat::Counter();
        Delay(wait);
        const double over = plat::Counter() - t0 - seconds;
        total += over;
        worst = std::max(worst, over);
    }
    state.counters["over_us_mean"] =
        benchmark::Counter(total * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["over_us_max"] = worst * 1e6;
}
BENCHMARK(BM_DelayOvershoot)
    ->ArgName("ms")
    ->Arg(2)
    ->Arg(10)
    ->Arg(35)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(100);

}  // namespace
