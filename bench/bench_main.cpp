// The one main of the benchmarks: an offscreen application, then every
// benchmark of this folder.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/application.h"
#include "runner/frm_pr.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = plat::StartApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Benchmarks keep the lesson window between runs; it must go before the
    // application does, as the program's own windows do.
    run::UnloadLessonWindow();
    return 0;
}
