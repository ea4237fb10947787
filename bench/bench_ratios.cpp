// Four costs, each against its reference measured in turns in the same run,
// so that the machine's load falls on both alike (the counter "ratio" is the
// figure to watch):
// - a full lesson screen (40 x 14) through isPrint against the panel's canvas
//   drawing the same 14 lines of text (goal <= 1.3);
// - a screen of the same size with special characters against the plain
//   screen, both through isPrint (goal <= 2);
// - an animation at each speed, "Turbo" first, against the sum of the
//   delays it requested (goal: within 3 %);
// - the program's whole process from start to the main menu, with a roster
//   and on the first start in an empty folder, against a bare window of the
//   menu's size started the same way (goal <= 1.25). Beside it, the same
//   windows drawn by plain Qt: "standin_ratio" is what Qt alone needs over
//   the bare window, "over_standin" what the program adds to that. Their
//   peak memory, as each finished process accounts it, is set beside each
//   other the same way: "peak_over_standin" (goal <= 1.2).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "output/delay_anim.h"
#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "records/layouts.h"
#include "runner/frm_pr.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void LoadLessonWindow() {
    if (run::LoadedLessonWindow() != nullptr) return;
    out::SetStartupValues();
    run::LessonWindow().Load();
}

constexpr int kRows = 14;
const std::string kPlainLine = "The sum of the angles of a triangle: 180";  // 40 columns

// Triangle, congruent, angle, degree, parallel, perpendicular, pi,
// infinity, arrows, alpha, beta, approximately, bars: 40 columns each.
std::vector<std::string> SpecialLines() {
    std::vector<std::string> lines = {
        "\x7F"
        "ABC \xA8 \x7F"
        "DEF, so m\xD9"
        "A = m\xD9"
        "D = 35\xD8",
        "AB \xA9 CD and \xA3 \xAA \xA4; C = 2\xF9r \xE2 12.6 cm",
        "\xE6 + \xE7 = 90\xD8, x \x87 \xDA, y \x88 -\xDA; \x83"
        "5 \x84"
        "7",
        "\x81 = 30\xD8: sin \x81 = \x8D 0.5 \xF8 1 \xBF 0 \x85 16 \xFD\xFF",
    };
    for (std::string& line : lines) line.resize(40, ' ');
    return lines;
}

double PrintScreen(const std::vector<std::string>& lines) {
    const auto t0 = Clock::now();
    Locate(2, 1);
    for (int row = 0; row < kRows; ++row) isPrint(lines[size_t(row) % lines.size()]);
    return Since(t0);
}

void BM_PrintScreenOverCanvasText(benchmark::State& state) {
    LoadLessonWindow();
    plat::Canvas& c = out::LessonPanel().C();
    const std::vector<std::string> plain{kPlainLine};
    double printed = 0, canvas = 0;
    for (auto _ : state) {
        printed += PrintScreen(plain);
        const auto t0 = Clock::now();
        for (int row = 0; row < kRows; ++row)
            c.TextOut(gLeftMargin, gTopMargin + row * 25, kPlainLine);
        canvas += Since(t0);
    }
    state.counters["print_ms"] = printed * 1000 / double(state.iterations());
    state.counters["canvas_ms"] = canvas * 1000 / double(state.iterations());
    state.counters["ratio"] = printed / canvas;
}
BENCHMARK(BM_PrintScreenOverCanvasText)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SpecialScreenOverPlainScreen(benchmark::State& state) {
    LoadLessonWindow();
    BuildSpecialCharList();
    const std::vector<std::string> special = SpecialLines(), plain{kPlainLine};
    double specialSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        specialSeconds += PrintScreen(special);
        plainSeconds += PrintScreen(plain);
    }
    state.counters["special_ms"] = specialSeconds * 1000 / double(state.iterations());
    state.counters["plain_ms"] = plainSeconds * 1000 / double(state.iterations());
    state.counters["ratio"] = specialSeconds / plainSeconds;
}
BENCHMARK(BM_SpecialScreenOverPlainScreen)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A row moved down two rows and back (100 steps) at "Turbo", "Faster" and
// "Slower" (the speed's delay unit in milliseconds), against the delays it
// asked for.
void BM_AnimationOverRequestedDelays(benchmark::State& state) {
    LoadLessonWindow();
    run::LessonWindow().Show();
    double requested = 0, taken = 0;
    out::SetDelayObserver([&requested](double seconds) { requested += seconds; });
    gAnimDelayUnit = double(state.range(0)) / 1000.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Anim(5, 1, 40, 1, 2, 2, 50, 1);
        Anim(7, 1, 40, 1, 1, 2, 50, 1);
        taken += Since(t0);
    }
    gAnimDelayUnit = 0.005;
    out::SetDelayObserver({});
    state.counters["requested_ms"] = requested * 1000 / double(state.iterations());
    state.counters["ratio"] = taken / requested;
}
BENCHMARK(BM_AnimationOverRequestedDelays)
    ->ArgName("unit_ms")
    ->Arg(0)
    ->Arg(2)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// --- start-up as a whole process

std::string ProgramPath() {
    return GEO_PROGRAM_PATH;
}

struct ProcessCost {
    double seconds = 0;
    double peakMiB = 0;  // the most memory it held at once
};

// Runs a program to its end; its output is dropped.
ProcessCost RunProcess(const std::string& path, const std::vector<std::string>& env,
                       const std::string& arg = {}) {
    std::vector<std::string> envStrings = env;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string arg0 = path, arg1 = arg;
    char* argv[] = {arg0.data(), arg1.empty() ? nullptr : arg1.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto t0 = Clock::now();
    const int err = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) std::abort();
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds = Since(t0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    return {seconds, double(usage.ru_maxrss) / 1024};  // ru_maxrss is in KiB
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A folder holding a copy of the program (its folder is the data folder).
std::filesystem::path ProgramCopy(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(ProgramPath(), folder / "plane-geometry");
    return folder;
}

void StartToMenuOverBareWindow(benchmark::State& state, bool roster) {
    const std::vector<std::string> env{"GEO_BENCH_QUIT_AT_MENU=1", "QT_QPA_PLATFORM=offscreen"};
    const auto folder = ProgramCopy("geo-bench-start-" + std::to_string(getpid()));
    const std::string program = (folder / "plane-geometry").string();
    if (roster) {
        std::ofstream(folder / "STUDENTS.DAT", std::ios::binary) << MakeStudentRecord("Robin", 1);
        RunProcess(program, env);  // the first start's files are made once
    }
    double start = 0, bare = 0, standin = 0;
    std::vector<double> startPeak, standinPeak;
    for (auto _ : state) {
        if (!roster) {
            state.PauseTiming();
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path().filename() != "plane-geometry") std::filesystem::remove_all(entry);
            state.ResumeTiming();
        }
        const ProcessCost ours = RunProcess(program, env);
        bare += RunProcess(GEO_BARE_WINDOW_PATH, env).seconds;
        const ProcessCost plainQt = RunProcess(GEO_START_WINDOWS_PATH, env, roster ? "" : "first");
        start += ours.seconds;
        standin += plainQt.seconds;
        startPeak.push_back(ours.peakMiB);
        standinPeak.push_back(plainQt.peakMiB);
    }
    std::filesystem::remove_all(folder);
    state.counters["start_ms"] = start * 1000 / double(state.iterations());
    state.counters["bare_ms"] = bare * 1000 / double(state.iterations());
    state.counters["ratio"] = start / bare;
    state.counters["standin_ms"] = standin * 1000 / double(state.iterations());
    state.counters["standin_ratio"] = standin / bare;
    state.counters["over_standin"] = start / standin;
    // Medians: a peak is the same every run but for a rare outlier.
    state.counters["start_peak_mib"] = Median(startPeak);
    state.counters["standin_peak_mib"] = Median(standinPeak);
    state.counters["peak_over_standin"] = Median(startPeak) / Median(standinPeak);
}

void BM_StartToMenuWithRosterOverBareWindow(benchmark::State& state) {
    StartToMenuOverBareWindow(state, true);
}
BENCHMARK(BM_StartToMenuWithRosterOverBareWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

void BM_FirstStartToMenuOverBareWindow(benchmark::State& state) {
    StartToMenuOverBareWindow(state, false);
}
BENCHMARK(BM_FirstStartToMenuOverBareWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

}  // namespace
