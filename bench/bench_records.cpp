// The records file under its lock, and a large listing:
// - AppendRecord (open, write lock, append at the record boundary, flush to
//   disk, close) against a bare locked write of 25 bytes with fsync (the
//   least any safe append does): ratio <= 2;
// - listing 100 000 records (read, names from the roster, work lines, sort
//   keys, sort by name, display lines) against `sort` of the same lines
//   (ratio <= 3).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "records/layouts.h"
#include "records/listing.h"
#include "records/record_keeping.h"
#include "records/saving.h"

namespace {

// A data folder in the system's temporary folder, on its disk.
struct DataFolder {
    std::string path;
    DataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "geo-bench-records-XXXXXX").string();
        path = mkdtemp(pattern.data());
        gDataPath = path + "/";
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        gDataPath.clear();
    }
};

const std::string kRecord = "Q599070105260302006004002";

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// What any append that survives a crash must do at the least.
void BareLockedWrite(const std::string& path) {
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fcntl(fd, F_OFD_SETLKW, &fl);
    off_t end = lseek(fd, 0, SEEK_END);
    if (pwrite(fd, kRecord.data(), kRecord.size(), end) != ssize_t(kRecord.size())) std::abort();
    fsync(fd);
    close(fd);
}

void BM_AppendRecord(benchmark::State& state) {
    DataFolder dir;
    for (auto _ : state) AppendRecord(kRecord);
}
BENCHMARK(BM_AppendRecord)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

void BM_BareLockedWrite(benchmark::State& state) {
    DataFolder dir;
    const std::string path = dir.path + "/BARE.DAT";
    for (auto _ : state) BareLockedWrite(path);
}
BENCHMARK(BM_BareLockedWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

// Both in turn, so that the disk's moods fall on both alike.
void BM_AppendOverBareWrite(benchmark::State& state) {
    DataFolder dir;
    const std::string bare = dir.path + "/BARE.DAT";
    double append = 0, plain = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            AppendRecord(kRecord);
            append += Seconds(t0);
            t0 = std::chrono::steady_clock::now();
            BareLockedWrite(bare);
            plain += Seconds(t0);
        }
    }
    state.counters["append_ms"] = append * 1000 / (20.0 * double(state.iterations()));
    state.counters["bare_ms"] = plain * 1000 / (20.0 * double(state.iterations()));
    state.counters["ratio"] = append / plain;
}
BENCHMARK(BM_AppendOverBareWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// 100 000 records of 30 students on a roster.
void MakeLargeFile(const std::string& folder) {
    std::string roster;
    for (int s = 1; s <= 30; ++s)
        roster += MakeStudentRecord("Student " + std::to_string(31 - s), s);
    std::ofstream(folder + "/STUDENTS.DAT", std::ios::binary) << roster;
    std::string bytes;
    bytes.reserve(100000 * 25);
    for (int i = 0; i < 100000; ++i) {
        int student = 1 + (i * 7) % 30, unit = 1 + i % 10, lesson = 1 + i % 3;
        bytes += "Q599" + rec::ZeroPadded(student, 2) + rec::ZeroPadded(1 + i % 12, 2) +
                 rec::ZeroPadded(1 + i % 28, 2) + rec::ZeroPadded(i % 20, 2) +
                 rec::ZeroPadded(unit, 2) + rec::ZeroPadded(i % 4 ? lesson : lesson + 50, 2) +
                 "010" + rec::ZeroPadded(i % 11, 3) + "012";
    }
    std::ofstream(folder + "/RECORDS.DAT", std::ios::binary) << bytes;
}

double ListAndSort() {
    auto t0 = std::chrono::steady_clock::now();
    std::vector<std::string> lines;
    if (rec::CollectWorkLines(-1, lines)) std::abort();
    std::vector<std::string> keys = rec::MakeSortKeys(lines, 1);
    SortRecordLines(keys, lines, 1, int(lines.size()));
    std::vector<std::string> shown;
    shown.reserve(lines.size());
    for (const std::string& l : lines) shown.push_back(FormatRecordLine(l));
    benchmark::DoNotOptimize(shown.data());
    return Seconds(t0);
}

// `sort` of the same work lines, one a text line, from a file to a file.
double ShellSort(const std::string& folder) {
    std::vector<std::string> lines;
    if (rec::CollectWorkLines(-1, lines)) std::abort();
    {
        std::ofstream out(folder + "/lines.txt", std::ios::binary);
        for (const std::string& l : lines) out << l << '\n';
    }
    const std::string cmd =
        "LC_ALL=C sort '" + folder + "/lines.txt' > '" + folder + "/sorted.txt'";
    auto t0 = std::chrono::steady_clock::now();
    if (std::system(cmd.c_str()) != 0) std::abort();
    return Seconds(t0);
}

void BM_ListAndSort100k(benchmark::State& state) {
    DataFolder dir;
    InitPackageData();
    MakeLargeFile(dir.path);
    for (auto _ : state) benchmark::DoNotOptimize(ListAndSort());
}
BENCHMARK(BM_ListAndSort100k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ListAndSortOverShellSort(benchmark::State& state) {
    DataFolder dir;
    InitPackageData();
    MakeLargeFile(dir.path);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += ListAndSort();
        theirs += ShellSort(dir.path);
    }
    state.counters["list_ms"] = ours * 1000 / double(state.iterations());
    state.counters["sort_ms"] = theirs * 1000 / double(state.iterations());
    state.counters["ratio"] = ours / theirs;
}
BENCHMARK(BM_ListAndSortOverShellSort)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
