// The records file under its lock, and large listings:
// - AppendRecord (open, write lock, the logged-in student looked up in a
//   roster of 30, append at the record boundary, flush to disk, close) against a bare locked write
//   of 25 bytes with fsync (the least any safe append does): ratio <= 2;
// - listing and sorting 100 000 records (read, check, names from the roster,
//   work lines, sort keys, sort by name) against a single-threaded
//   `LC_ALL=C sort --parallel=1` of the same records, one a line, in the same
//   run: ratio <= 2;
// - the record list window with 400 000 records, from the click to its first
//   paint, against the same single-threaded sort of those records: ratio < 2.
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
#include "platform/events.h"
#include "records/frm_display.h"
#include "records/layouts.h"
#include "records/listing.h"
#include "records/record_keeping.h"
#include "records/saving.h"

namespace {

// A data folder in the system's temporary folder, on its disk, with a class
// of 30 on the roster and student 7 logged in, as a save finds them.
struct DataFolder {
    std::string path;
    DataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "geo-bench-records-XXXXXX").string();
        path = mkdtemp(pattern.data());
        gDataPath = path + "/";
        std::ofstream roster(path + "/STUDENTS.DAT", std::ios::binary);
        for (int n = 1; n <= 30; ++n)
            roster << MakeStudentRecord("Student " + std::to_string(n), n);
        gStudentNum = 7;
        gStudentName = PadRight("Student 7", 21);
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        gDataPath.clear();
        gStudentNum = 0;
        gStudentName.clear();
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

// `records` records of 30 students on a roster, and the same records one a
// line in records.txt for `sort`.
void MakeLargeFile(const std::string& folder, int records) {
    std::string roster;
    for (int s = 1; s <= 30; ++s)
        roster += MakeStudentRecord("Student " + std::to_string(31 - s), s);
    std::ofstream(folder + "/STUDENTS.DAT", std::ios::binary) << roster;
    std::string bytes, lines;
    bytes.reserve(size_t(records) * 25);
    lines.reserve(size_t(records) * 26);
    for (int i = 0; i < records; ++i) {
        int student = 1 + (i * 7) % 30, unit = 1 + i % 10, lesson = 1 + i % 3;
        const std::string record = "Q599" + rec::ZeroPadded(student, 2) +
                                   rec::ZeroPadded(1 + i % 12, 2) + rec::ZeroPadded(1 + i % 28, 2) +
                                   rec::ZeroPadded(i % 20, 2) + rec::ZeroPadded(unit, 2) +
                                   rec::ZeroPadded(i % 4 ? lesson : lesson + 50, 2) + "010" +
                                   rec::ZeroPadded(i % 11, 3) + "012";
        bytes += record;
        lines += record + '\n';
    }
    std::ofstream(folder + "/RECORDS.DAT", std::ios::binary) << bytes;
    std::ofstream(folder + "/records.txt", std::ios::binary) << lines;
}

double ListAndSort() {
    auto t0 = std::chrono::steady_clock::now();
    rec::RecordListing listing = rec::ListRecords(-1, 1, 1);
    if (listing.error || listing.found.damaged) std::abort();
    benchmark::DoNotOptimize(listing.lines.data());
    return Seconds(t0);
}

// A single-threaded `sort` of the records, one a line, from a file to a file.
double SingleThreadedSort(const std::string& folder) {
    const std::string cmd =
        "LC_ALL=C sort --parallel=1 '" + folder + "/records.txt' > '" + folder + "/sorted.txt'";
    auto t0 = std::chrono::steady_clock::now();
    if (std::system(cmd.c_str()) != 0) std::abort();
    return Seconds(t0);
}

void BM_ListAndSort100k(benchmark::State& state) {
    DataFolder dir;
    InitPackageData();
    MakeLargeFile(dir.path, 100000);
    for (auto _ : state) benchmark::DoNotOptimize(ListAndSort());
}
BENCHMARK(BM_ListAndSort100k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Ours and the single-threaded sort of the same records in turn, so that the
// machine's load falls on both alike; the ratio is the goal's figure.
void PairedWithSort(benchmark::State& state, int records, double (*ours)(), const char* oursName) {
    DataFolder dir;
    InitPackageData();
    MakeLargeFile(dir.path, records);
    double ourSeconds = 0, sortSeconds = 0;
    for (auto _ : state) {
        ourSeconds += ours();
        sortSeconds += SingleThreadedSort(dir.path);
    }
    state.counters[oursName] = ourSeconds * 1000 / double(state.iterations());
    state.counters["sort_ms"] = sortSeconds * 1000 / double(state.iterations());
    state.counters["ratio"] = ourSeconds / sortSeconds;
}

void BM_ListAndSortOverSingleThreadedSort(benchmark::State& state) {
    PairedWithSort(state, 100000, ListAndSort, "list_ms");
}
BENCHMARK(BM_ListAndSortOverSingleThreadedSort)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// Display for all students: the listing, the window loaded, shown and
// painted once.
double RecordsWindowAppears() {
    auto t0 = std::chrono::steady_clock::now();
    FillRecordList(-1);
    frmDisplay* window = rec::LoadedDisplayWindow();
    if (!window || gRecordLineCount == 0) std::abort();
    window->Show();
    window->repaint();
    plat::DoEvents();
    const double seconds = Seconds(t0);
    rec::UnloadDisplayWindow();
    return seconds;
}

void BM_RecordsWindow400kOverSingleThreadedSort(benchmark::State& state) {
    PairedWithSort(state, 400000, RecordsWindowAppears, "window_ms");
}
BENCHMARK(BM_RecordsWindow400kOverSingleThreadedSort)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
