// A helper process of the records reliability tests: another copy of the
// program, or the same one under another account. It appends, erases, holds
// a lock, runs the login or is killed at a chosen step, in a data folder it
// is given.
//
//   record_worker append FOLDER WORKER COUNT
//   record_worker erase-loop FOLDER STOPFILE
//   record_worker hold-lock FOLDER
//   record_worker crash-append FOLDER STEP
//   record_worker crash-rewrite FOLDER STEP INDEX
//   record_worker status-load FOLDER
//   record_worker paused-append FOLDER FILE RECORD
//   record_worker erase FOLDER STUDENT
//   record_worker hold-read FOLDER FILE
//   record_worker hold-write FOLDER FILE
//   record_worker login FOLDER
//   record_worker save FOLDER NAME NUMBER [paused|checking]
//   record_worker as UID MODE FOLDER ...   (any of the above, as that user)
#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/record_file.h"
#include "records/layouts.h"
#include "records/lesson_status.h"
#include "records/listing.h"
#include "records/login.h"
#include "records/record_keeping.h"
#include "records/roster_lines.h"
#include "records/saving.h"
#include "records/shared_files.h"

namespace {

// The record of a worker's n-th append: the worker in the class and student
// fields, the sequence number in the unit and lesson fields.
std::string WorkerRecord(int worker, int seq) {
    return "Q5" + rec::ZeroPadded(worker, 2) + rec::ZeroPadded(worker, 2) + "010526" +
           rec::ZeroPadded(seq, 4) + "000000001";
}

int Append(int worker, int count) {
    double longest = 0;
    for (int seq = 1; seq <= count; ++seq) {
        auto start = std::chrono::steady_clock::now();
        AppendRecord(WorkerRecord(worker, seq));
        double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (took > longest) longest = took;
    }
    std::printf("longest %.6f\n", longest);
    return 0;
}

int EraseLoop(const std::string& stopFile) {
    gRecordKeepingEnabled = 0;  // no status to rebuild
    int erases = 0;
    struct stat st;
    while (stat(stopFile.c_str(), &st) != 0) {
        AppendRecord(WorkerRecord(77, 1));
        EraseStudentRecords(77, 1);
        ++erases;
    }
    std::printf("erases %d\n", erases);
    return 0;
}

int HoldLock() {
    plat::RecordFile f(rec::kActivityLength);
    if (f.Open(rec::DataFile("RECORDS.DAT"), plat::Access::ReadWrite, plat::Lock::Write)) return 2;
    std::printf("locked\n");
    std::fflush(stdout);
    pause();  // until killed
    return 0;
}

void KillAt(const std::string& step, long long index) {
    plat::SetCrashPointHook([step, index](const char* at, long long i) {
        if (step == at && (index == 0 || index == i)) {
            std::fflush(stdout);
            raise(SIGKILL);
        }
    });
}

int StatusLoad() {
    // Runs as an ordinary user, for whom a file of mode 000 is unreadable.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    plat::SetEndThrows(true);
    try {
        LoadLessonStatus(99, 7);
        std::printf("loaded\n");
    } catch (const plat::ProgramEnded& e) {
        std::printf("ended: %s\n", e.message.c_str());
    }
    return 0;
}

// `word` on the output, then on once a line comes on the input.
void SayAndWait(const char* word) {
    std::printf("%s\n", word);
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) {
        // The test went away: the work goes on all the same.
    }
}

// At the append's step `step`: `word` on the output, then on once a line
// comes on the input.
void PauseAppendAt(const char* step, const char* word) {
    plat::SetCrashPointHook([step, word](const char* at, long long) {
        if (std::strcmp(at, step) == 0) SayAndWait(word);
    });
}

// Appends RECORD to FILE as another copy of the program does, under the
// write lock, but stops with part of it written: "half" on the output, then
// the rest once a line comes on the input.
int PausedAppend(const std::string& file, const std::string& record) {
    PauseAppendAt("append.half", "half");
    plat::RecordFile f(int(record.size()));
    if (f.Open(rec::DataFile(file), plat::Access::ReadWrite, plat::Lock::Write)) return 2;
    return f.Append(record) ? 2 : 0;
}

int Erase(int student) {
    gRecordKeepingEnabled = 0;  // no status to rebuild
    EraseStudentRecords(student, 1);
    std::printf("erased\n");
    return 0;
}

// Holds FILE until a line comes on the input: under the read lock, as
// another copy of the program listing it does, or the write lock, as one
// changing it does.
int Hold(const std::string& file, plat::Lock lock) {
    plat::RecordFile f(rec::kRosterLength);
    const plat::Access access =
        lock == plat::Lock::Write ? plat::Access::ReadWrite : plat::Access::Read;
    if (f.Open(rec::DataFile(file), access, lock)) return 2;
    SayAndWait("locked");
    return 0;
}

// Stops before the first open of the roster, "locked" on the output, until
// a line comes on the input.
void PauseBeforeRosterRead() {
    plat::SetFileFaultHook(
        [paused = false](const char* operation, const std::string& path) mutable {
            const std::string name = path.substr(path.find_last_of('/') + 1);
            if (paused || std::strcmp(operation, "open") != 0 ||
                rec::UpperCp1252(name) != "STUDENTS.DAT")
                return 0;
            paused = true;
            SayAndWait("locked");
            return 0;
        });
}

// Saves a practice for NAME, NUMBER as the logged-in student of another
// copy: "waiting" on the output while a file it needs is held elsewhere,
// then "saved" or "refused". Paused, it stops holding the records file after
// the roster said yes ("locked" on the output) until a line comes on the
// input; checking, it stops so before it reads the roster.
enum class SavePause { None, AfterCheck, BeforeCheck };
int Save(const std::string& name, int number, SavePause pause) {
    gClassNum = 99;
    gStudentNum = number;
    gClassName = "Non-Network";
    gStudentName = PadRight(name, 21);
    rec::SetSaveRetryHook([told = false](double) mutable {
        if (told) return;
        told = true;
        std::printf("waiting\n");
        std::fflush(stdout);
    });
    if (pause == SavePause::AfterCheck) PauseAppendAt("append.locked", "locked");
    if (pause == SavePause::BeforeCheck) PauseBeforeRosterRead();
    const bool saved = AppendRecord(WorkerRecord(number, 1).replace(2, 2, "99"));
    std::printf(saved ? "saved\n" : "refused\n");
    return 0;
}

// Becomes another account of the computer, with the usual umask.
bool BecomeUser(const char* uid) {
    const auto id = static_cast<uid_t>(std::atol(uid));
    if (setgroups(0, nullptr) != 0 || setgid(gid_t(id)) != 0 || setuid(id) != 0) return false;
    umask(022);
    // Changing user makes the process undumpable, which the leak checker of
    // a sanitizer build needs it not to be.
    prctl(PR_SET_DUMPABLE, 1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "as") == 0) {
        if (!BecomeUser(argv[2])) return 3;
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc < 3) return 64;
    const std::string mode = argv[1];
    // The login's windows need the widgets; the other modes no screen.
    std::unique_ptr<QCoreApplication> app;
    if (mode == "login")
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    plat::SetDialogResponder([mode](const plat::DialogShown& shown, std::string&) {
        std::printf("message: %s\n", shown.prompt.c_str());
        if (mode == "login") {
            // The box stands until the test has done what it does meanwhile.
            std::fflush(stdout);
            char line[16];
            if (!std::fgets(line, sizeof line, stdin)) {
                // The test went away: OK all the same.
            }
        }
        return int(plat::kOk);
    });
    gDataPath = std::string(argv[2]) + "/";
    if (mode == "append" && argc == 5) return Append(std::atoi(argv[3]), std::atoi(argv[4]));
    if (mode == "erase-loop" && argc == 4) return EraseLoop(argv[3]);
    if (mode == "hold-lock") return HoldLock();
    if (mode == "crash-append" && argc == 4) {
        KillAt(argv[3], 0);
        AppendRecord(WorkerRecord(9, 1));
        return 0;
    }
    if (mode == "crash-rewrite" && argc == 5) {
        gRecordKeepingEnabled = 0;
        KillAt(argv[3], std::atoll(argv[4]));
        EraseStudentRecords(7, 1);
        return 0;
    }
    if (mode == "status-load") return StatusLoad();
    if (mode == "paused-append" && argc == 5) return PausedAppend(argv[3], argv[4]);
    if (mode == "erase" && argc == 4) return Erase(std::atoi(argv[3]));
    if (mode == "hold-read" && argc == 4) return Hold(argv[3], plat::Lock::Read);
    if (mode == "hold-write" && argc == 4) return Hold(argv[3], plat::Lock::Write);
    if (mode == "login") {
        rec::RunLogin();
        return 0;
    }
    if (mode == "save" && (argc == 5 || argc == 6)) {
        const std::string how = argc == 6 ? argv[5] : "";
        return Save(argv[3], std::atoi(argv[4]),
                    how == "paused"     ? SavePause::AfterCheck
                    : how == "checking" ? SavePause::BeforeCheck
                                        : SavePause::None);
    }
    return 64;
}
