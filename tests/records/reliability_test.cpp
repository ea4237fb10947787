// The records under concurrency and crashes, with real processes: the
// helper record_worker appends, erases, holds locks and is killed at each
// step of an append or a rewrite. Every test prints its figures.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <set>

#include "platform/events.h"
#include "platform/fatal.h"
#include "records_fixture.h"
#include "worker_process.h"

namespace {

using rectest::Activity;
using rectest::Child;
using rectest::RecordsTest;
using rectest::TempFolder;
using rectest::WorkerPath;

// Counts from one pass over a file. `torn` is 1 when the length is not a multiple of 25.
// `strangers` are records no worker wrote, and `erasable` are records carrying 77 in the worker
// field.
struct Tally {
    long long records = 0, torn = 0, duplicates = 0, outOfOrder = 0, missing = 0, strangers = 0,
              erasable = 0;
};

// Every record of the file: whole, and each worker's in order 1, 2, 3...
Tally Check(const std::string& bytes, int workers, int perWorker, bool complete) {
    // A worker's record carries its number, 1..workers, in both bytes 2-3 and 4-5, and its
    // sequence number in bytes 12-15.
    Tally t;
    t.records = (long long)(bytes.size() / 25);
    t.torn = bytes.size() % 25 ? 1 : 0;
    std::map<int, int> last;
    std::map<int, std::set<int>> seen;
    for (long long i = 0; i < t.records; ++i) {
        std::string r = bytes.substr(size_t(i) * 25, 25);
        int worker = int(rec::LeadingNumber(r.substr(2, 2)));
        // A record failing either test is not a worker's. Those with 77 are counted apart, and
        // everything else is a stranger.
        if (worker < 1 || worker > workers || r.substr(4, 2) != r.substr(2, 2)) {
            if (worker == 77)
                ++t.erasable;
            else
                ++t.strangers;
            continue;
        }
        int seq = int(rec::LeadingNumber(r.substr(12, 4)));
        // `last` starts at 0, so each worker's first sequence number must be 1. For example, the
        // sequence 1, 2, 4, 4 counts one duplicate and two breaks in order.
        if (!seen[worker].insert(seq).second) ++t.duplicates;
        if (seq != last[worker] + 1) ++t.outOfOrder;
        last[worker] = seq;
    }
    // Missing records are counted only for a finished file: a worker's expected count minus the
    // distinct numbers seen.
    if (complete)
        for (int w = 1; w <= workers; ++w) t.missing += perWorker - long(seen[w].size());
    return t;
}

class Reliability : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // The tests start the helper process, so a missing binary fails at once with its path.
        ASSERT_TRUE(std::filesystem::exists(WorkerPath())) << WorkerPath();
    }

    // A snapshot under a read lock, as another workstation's reader sees it.
    static std::string Snapshot(const TempFolder& dir) {
        plat::RecordFile f(25);
        // Waits for a read lock like any reader. A failed open gives an empty snapshot, which
        // Check treats as zero records.
        if (f.Open(dir / "RECORDS.DAT", plat::Access::Read, plat::Lock::Read, true)) return {};
        std::vector<std::string> all;
        f.ReadAll(all);
        std::string bytes = rectest::Join(all);
        // A tail beyond the whole records would show in the length.
        bytes.resize(size_t(f.Bytes()), '#');
        return bytes;
    }

    // In memory where the system has a memory file system: thousands of
    // flushes to a disk would take minutes and prove nothing a kill can show.
    static std::string FastBase() {
        // Uses /dev/shm only when it is a writable folder, and otherwise the default temporary
        // folder.
        std::error_code ec;
        return std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
                   ? "/dev/shm"
                   : "";
    }

    void ConcurrentAppends(bool withEraser) {
        // Uses the real clock, since the workers are separate processes running in real time.
        plat::UseVirtualClock(false);
        const TempFolder dir(FastBase());
        gDataPath = dir.Path() + "/";
        // Eight workers of 1000 appends each, so the finished file must be 8 * 1000 * 25 = 200000
        // bytes.
        constexpr int kWorkers = 8, kEach = 1000;
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::unique_ptr<Child>> workers;
        for (int w = 1; w <= kWorkers; ++w)
            workers.push_back(std::make_unique<Child>(
                Child::Start({"append", dir.Path(), std::to_string(w), std::to_string(kEach)})));
        const std::string stop = dir / "stop";
        std::unique_ptr<Child> eraser;
        // The eraser loops until the stop file appears, which is written once every appender has
        // exited.
        if (withEraser)
            eraser = std::make_unique<Child>(Child::Start({"erase-loop", dir.Path(), stop}));

        // Watch the file while they work: whole records, each worker in order.
        int snapshots = 0;
        Tally during;
        // Polls every 0.02 s while any worker runs. Each snapshot is checked for torn, duplicate
        // or out-of-order records; missing records are not counted mid-run.
        for (;;) {
            bool running = false;
            for (auto& c : workers)
                if (!c->Exited()) running = true;
            if (!running) break;
            plat::WaitSeconds(0.02);
            Tally t = Check(Snapshot(dir), kWorkers, kEach, false);
            ++snapshots;
            during.torn += t.torn;
            during.duplicates += t.duplicates;
            during.outOfOrder += t.outOfOrder;
        }
        std::string erases = "-";
        if (eraser) {
            rectest::WriteBytes(stop, "");
            EXPECT_TRUE(WIFEXITED(eraser->Wait()));
            // Only the first line of the eraser's output goes into the printed figures.
            erases = eraser->ReadRest();
        }
        double longest = 0;
        for (auto& c : workers) {
            EXPECT_TRUE(WIFEXITED(c->exitStatus) && WEXITSTATUS(c->exitStatus) == 0);
            std::string out = c->ReadRest();
            // Each worker may print "longest <seconds>". The largest value over all workers is
            // kept.
            if (out.rfind("longest ", 0) == 0)
                longest = std::max(longest, std::stod(out.substr(8)));
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        const std::string bytes = rectest::ReadBytes(dir / "RECORDS.DAT");
        Tally t = Check(bytes, kWorkers, kEach, true);
        std::printf(
            "[ figures  ] %d processes x %d appends%s in %s: %.2f s; records written %d, found "
            "%lld, "
            "duplicates %lld, missing %lld, out of order %lld, torn %lld, other records %lld; "
            "%d snapshots under a read lock: torn %lld, duplicates %lld, out of order %lld; "
            "longest append %.3f s; eraser: %s\n",
            kWorkers, kEach, withEraser ? " with an eraser" : "", dir.Path().c_str(), seconds,
            kWorkers * kEach, t.records, t.duplicates, t.missing, t.outOfOrder, t.torn, t.strangers,
            snapshots, during.torn, during.duplicates, during.outOfOrder, longest,
            eraser ? erases.substr(0, erases.find('\n')).c_str() : "none");
        EXPECT_EQ(bytes.size(), size_t(kWorkers * kEach * 25));
        EXPECT_EQ(t.duplicates, 0);
        EXPECT_EQ(t.missing, 0);
        EXPECT_EQ(t.outOfOrder, 0);
        EXPECT_EQ(t.torn, 0);
        EXPECT_EQ(t.strangers, 0);
        // Records the eraser wrote must all be gone by the end.
        EXPECT_EQ(t.erasable, 0);  // the eraser's last record went with its last erase
        EXPECT_EQ(during.torn + during.duplicates + during.outOfOrder, 0);
        EXPECT_LT(longest, 10.0);
        EXPECT_FALSE(std::filesystem::exists(dir / "RECORDS.TMP"));
    }
};

TEST_F(Reliability, EightProcessesAppendingLoseNothing) {
    ConcurrentAppends(false);
}

TEST_F(Reliability, AppendsSurviveAnEraserRewritingTheFile) {
    ConcurrentAppends(true);
}

// Three of the six records belong to student 7, so erasing them keeps records 1, 3 and 5 of the
// original list.
TEST_F(Reliability, AKilledRewriteLeavesTheOldFileOrTheNew) {
    const std::vector<std::string> old = {
        Activity(99, 7, 1, 2, 1, 1), Activity(99, 17, 1, 2, 1, 1), Activity(99, 7, 1, 3, 1, 1),
        Activity(99, 3, 1, 2, 1, 1), Activity(99, 7, 1, 4, 1, 1),  Activity(99, 20, 1, 2, 1, 1)};
    const std::string oldBytes = rectest::Join(old);
    const std::string newBytes = rectest::Join({old[1], old[3], old[5]});
    struct Row {
        const char* step;
        int index;
        // A kill before the rename leaves the old bytes, and a kill from the rename on leaves the
        // new ones. `index` picks which record's write the kill follows.
        bool expectNew;
    } rows[] = {{"rewrite.tmp_opened", 0, false},  {"rewrite.tmp_record", 1, false},
                {"rewrite.tmp_record", 2, false},  {"rewrite.tmp_record", 3, false},
                {"rewrite.tmp_synced", 0, false},  {"rewrite.renamed", 0, true},
                {"rewrite.folder_synced", 0, true}};
    std::string figures;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.step << " " << r.index);
        rectest::WriteBytes(folder / "RECORDS.DAT", oldBytes);
        Child c = Child::Start({"crash-rewrite", folder.Path(), r.step, std::to_string(r.index)});
        const int status = c.Wait();
        // A SIGKILL exit shows the helper reached the named step and died there.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const std::string now = RecordsBytes();
        EXPECT_EQ(now, r.expectNew ? newBytes : oldBytes);
        const bool isNew = now == newBytes, isOld = now == oldBytes;
        // A kill before the rename leaves the scratch copy.
        const std::string scratch = folder / "RECORDS.TMP";
        const bool copyLeft = std::filesystem::exists(scratch);
        EXPECT_EQ(copyLeft, !r.expectNew);
        const std::string copy = rectest::ReadBytes(scratch);
        // The lock died with the process.
        plat::RecordFile f(25);
        // The dead process's write lock is gone, so this open succeeds without waiting.
        EXPECT_FALSE(f.Open(folder / "RECORDS.DAT", plat::Access::ReadWrite, plat::Lock::Write));
        f.Close();
        // The next erase finishes the job through a copy of its own: the one
        // the killed erase left is no file of this one's, and stays as it is.
        gRecordKeepingEnabled = 0;
        EraseStudentRecords(7, 1);
        EXPECT_EQ(RecordsBytes(), newBytes);
        std::vector<std::string> left = {"RECORDS.DAT"};
        if (copyLeft) left.push_back("RECORDS.TMP");
        EXPECT_EQ(rectest::Entries(folder.Path()), left);
        // The next erase leaves a copy from the killed process exactly as it found it. That copy
        // is removed before the next row.
        EXPECT_EQ(rectest::ReadBytes(scratch), copy);
        std::filesystem::remove(scratch);
        // Each row adds "step#index=new", "old" or "TORN" to the printed summary.
        figures += std::string(" ") + r.step + (r.index ? "#" + std::to_string(r.index) : "") +
                   "=" +
                   (isNew   ? "new"
                    : isOld ? "old"
                            : "TORN");
    }
    std::printf("[ figures  ] rewrite killed at each step:%s\n", figures.c_str());
}

TEST_F(Reliability, AKilledAppendLeavesATailThatReadersIgnoreAndTheNextAppendRepairs) {
    const std::string old =
        rectest::Join({Activity(99, 7, 1, 2, 1, 1), Activity(99, 7, 1, 3, 1, 1)});
    const std::string killed = "Q509090105260001000000001";  // the helper's record
    const std::string next = Activity(99, 7, 2, 1, 4, 4);
    struct Row {
        // After a kill at "append.half", the file ends with the first 12 bytes of the helper's
        // record. After "written" or "synced", it ends with the whole record.
        const char* step;
        std::string after;  // the file after the kill
    } rows[] = {{"append.locked", old},
                {"append.half", old + killed.substr(0, 12)},
                {"append.written", old + killed},
                {"append.synced", old + killed}};
    std::string figures;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        rectest::WriteBytes(folder / "RECORDS.DAT", old);
        Child c = Child::Start({"crash-append", folder.Path(), r.step});
        const int status = c.Wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(RecordsBytes(), r.after);
        // Readers see whole records only; the half record counts as damaged.
        LoadLessonStatus(99, 7);
        // The loaded status is expected to be the same in every row, whatever the kill left
        // behind.
        EXPECT_EQ(gLessonStatus[1][3], "W");
        std::vector<std::string> lines;
        rec::Collected found;
        // Set to -1 so the check proves CollectWorkLines wrote it. It must be 1 when a partial
        // tail exists and 0 otherwise.
        found.damaged = -1;
        EXPECT_FALSE(rec::CollectWorkLines(-1, lines, &found));
        EXPECT_EQ(lines.size(), r.after.size() / 25);
        EXPECT_EQ(found.damaged, r.after.size() % 25 ? 1 : 0);
        // The next append lands on the record boundary, lock free again.
        LogIn("Bob", 7);
        AppendRecord(next);
        // The next append drops the partial tail. For example, the 62 bytes left after
        // "append.half" are cut to 50, and the new record brings the file to 75.
        const std::string whole = r.after.substr(0, r.after.size() / 25 * 25) + next;
        EXPECT_EQ(RecordsBytes(), whole);
        figures += std::string(" ") + r.step + "=" + std::to_string(r.after.size()) + "B->" +
                   std::to_string(RecordsBytes().size()) + "B";
    }
    std::printf(
        "[ figures  ] append killed at each step (file bytes after the kill -> after the "
        "next append):%s\n",
        figures.c_str());
}

TEST_F(Reliability, ALockHeldByAnotherProcessEndsWithIt) {
    rectest::WriteBytes(folder / "RECORDS.DAT", Activity(99, 3, 1, 1, 1, 1));
    Child holder = Child::Start({"hold-lock", folder.Path()});
    // Waits until the holder reports that it holds the lock before appending.
    ASSERT_EQ(holder.ReadLine(), "locked");
    LogIn("Bob", 7);
    double killedAt = -1;
    // The save's retry hook sees the elapsed wait. Once it passes 10 s, it kills the holder a
    // single time and reaps it.
    rec::SetSaveRetryHook([&](double elapsed) {
        if (elapsed >= 10 && killedAt < 0) {
            killedAt = elapsed;
            kill(holder.pid, SIGKILL);
            holder.Wait();
        }
    });
    const double before = plat::Counter();
    AppendRecord(Activity(99, 7, 1, 2, 3, 3));
    std::printf(
        "[ figures  ] lock held by a process killed after %.3f s: append landed after "
        "%.3f s (virtual clock)\n",
        killedAt, plat::Counter() - before);
    EXPECT_EQ(RecordsBytes(), Activity(99, 3, 1, 1, 1, 1) + Activity(99, 7, 1, 2, 3, 3));
    // The append must land within 10.1 virtual seconds, very soon after the lock holder died.
    EXPECT_LT(plat::Counter() - before, 10.1);
}

TEST_F(Reliability, AnUnreadableRecordsFileEndsTheLoadAndStaysAsItWas) {
    const std::string bytes = Activity(99, 7, 1, 2, 1, 1);
    rectest::WriteBytes(folder / "RECORDS.DAT", bytes);
    // The folder stays readable while the file gets mode 0, so only reading the file fails.
    // Running as root would bypass the mode.
    chmod(folder.Path().c_str(), 0755);
    chmod((folder / "RECORDS.DAT").c_str(), 0);
    Child c = Child::Start({"status-load", folder.Path()});
    const int status = c.Wait();
    const std::string out = c.ReadRest();
    // Restores the mode before the checks, so ReadBytes and the folder's removal can reach the
    // file.
    chmod((folder / "RECORDS.DAT").c_str(), 0644);
    std::printf("[ figures  ] unreadable RECORDS.DAT (mode 000, as an ordinary user): %s",
                out.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The helper exits normally with a single failure message, and the file's bytes are left
    // untouched.
    EXPECT_EQ(out, "ended: Failed in attempt to read file RECORDS.DAT\n");
    EXPECT_EQ(RecordsBytes(), bytes);
}

}  // namespace
