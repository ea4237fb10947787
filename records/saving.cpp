#include "records/saving.h"

#include <algorithm>
#include <cerrno>

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "records/layouts.h"
#include "records/lesson_status.h"
#include "records/record_keeping.h"

std::vector<std::string> gSessionRecords;
std::array<std::array<std::string, 5>, 31> gDiagTestItems;

namespace rec {
namespace {

std::function<void(double)> gRetryHook;

constexpr const char* kSaveFailed =
    "We have tried to save your data, \r\nbut after 45 seconds it is still not possible.";

// Counts wider than their three characters are held at 999, so that a
// record always has its length.
int Count3(int n) {
    return std::clamp(n, 0, 999);
}

std::string BuildActivityRecord(int unitField, int lessonField) {
    int attempted = Count3(gProbsAttempted);
    int correct = std::min(Count3(gProbsCorrect), attempted);
    return std::string(kProductCode) + ZeroPadded(gClassNum, 2) + ZeroPadded(gStudentNum, 2) +
           TodayMmddyy() + ZeroPadded(unitField, 2) + ZeroPadded(lessonField, 2) +
           ZeroPadded(attempted, 3) + ZeroPadded(correct, 3) + ZeroPadded(ActivityMinutes(), 3);
}

bool RecordsAreWritten() {
    if (gRecordKeepingEnabled != 1) return false;
    if (gversion == kNetwork) return !gClassName.empty() && !gStudentName.empty();
    return !gStudentName.empty();
}

void CheckLength(const std::string& record, size_t length) {
    if (record.size() != length) plat::EndProgram("Incorrect Record Length.");
}

// Both savers after the record is built.
void SaveActivity(const std::string& record, bool test) {
    CheckLength(record, kActivityLength);
    gSessionRecords.push_back(record);
    if (RecordsAreWritten()) AppendRecord(record);
    MarkLessonStatus(gUnitNum, gLessonNum, test, Count3(gProbsAttempted),
                     std::min(Count3(gProbsCorrect), Count3(gProbsAttempted)));
    SummarizeUnitStatus();
    gProbsAttempted = 0;
    gProbsCorrect = 0;
}

}  // namespace

int ActivityMinutes() {
    double elapsed = LessonTimerSeconds();
    if (elapsed < 0) {
        // No timer for this lesson: the clock, with a run across midnight.
        double clock = plat::SecondsSinceMidnight();
        elapsed =
            clock >= gLessonStartTime ? clock - gLessonStartTime : clock + 86400 - gLessonStartTime;
    }
    long long minutes = plat::RoundHalfEven(elapsed) / 60 + 1;
    return minutes < 0 || minutes > 999 ? 999 : int(minutes);
}

plat::FileError RetryFor45Seconds(const std::function<plat::FileError()>& attempt,
                                  bool onlyWhileLocked) {
    // The busy pointer tells the user that the program is waiting for the
    // file, not stuck.
    struct BusyWhileRetrying {
        bool shown = false, was = false;
        void Show() {
            if (!shown) was = plat::SetBusyPointer(true);
            shown = true;
        }
        ~BusyWhileRetrying() {
            if (shown) plat::SetBusyPointer(was);
        }
    } busy;
    const double start = plat::Counter();
    for (;;) {
        plat::FileError e = attempt();
        if (!e || (onlyWhileLocked && e.code != EAGAIN)) return e;
        busy.Show();
        if (gRetryHook) gRetryHook(plat::Counter() - start);
        {
            // The lesson window ignores clicks while a delay runs.
            plat::DelayingScope delaying;
            plat::WaitSeconds(kSaveRetryStep);
        }
        if (plat::Counter() - start >= kSaveRetrySeconds) return e;
    }
}

void ClearSessionRecords() {
    gSessionRecords.clear();
}

void SetSaveRetryHook(std::function<void(double)> hook) {
    gRetryHook = std::move(hook);
}

void ResetSaving() {
    gSessionRecords.clear();
    for (auto& item : gDiagTestItems) item = {};
    gRetryHook = nullptr;
}

}  // namespace rec

void SavePracticeRecord() {
    if (gProbsAttempted <= 0) return;
    rec::SaveActivity(rec::BuildActivityRecord(gUnitNum, gLessonNum), false);
}

void SaveTestRecord() {
    int unitField = gUnitNum, lessonField = gLessonNum;
    const bool unitTest = gChapterTestActive == 1, lessonTest = gLessonTestActive == 1;
    if (unitTest == lessonTest) plat::EndProgram("Not clear if you are doing a test or not");
    if (unitTest)
        unitField += 50;
    else
        lessonField += 50;
    if (gProbsAttempted <= 0) return;
    rec::SaveActivity(rec::BuildActivityRecord(unitField, lessonField), true);
}

void AppendRecord(const std::string& record) {
    plat::FileError e = rec::RetryFor45Seconds([&] {
        plat::RecordFile f(rec::kActivityLength);
        plat::FileError err =
            f.Open(rec::DataFile("records.dat"), plat::Access::ReadWrite, plat::Lock::Write);
        if (!err) err = f.Append(record);
        return err;
    });
    if (e) plat::EndProgram(rec::kSaveFailed);
}

void SaveDiagnosticRecord(int recordNum) {
    std::string record = std::string(rec::kProductCode) + rec::ZeroPadded(gClassNum, 2) +
                         rec::ZeroPadded(gStudentNum, 2) + rec::TodayMmddyy();
    // One character per item, a blank for an item left unanswered, so that
    // the record always has its length.
    for (int column : {3, 4})
        for (int i = 1; i <= 30; ++i) record += PadRight(gDiagTestItems[i][column], 1);
    rec::CheckLength(record, rec::kDiagnosticLength);
    if (rec::RecordsAreWritten()) WriteDiagnosticRecord(record, recordNum);
    gProbsAttempted = 0;
    gProbsCorrect = 0;
}

void WriteDiagnosticRecord(const std::string& record, int recordNum) {
    plat::FileError e = rec::RetryFor45Seconds([&] {
        plat::RecordFile f(rec::kDiagnosticLength);
        plat::FileError err =
            f.Open(rec::DataFile("Diag.dat"), plat::Access::ReadWrite, plat::Lock::Write);
        if (!err) err = recordNum == -1 ? f.Append(record) : f.Write(recordNum, record);
        return err;
    });
    if (e)
        plat::EndProgram(std::string(rec::kSaveFailed) + "\r\n\r\nError message: " +
                         std::to_string(e.code) + " - " + e.description);
}
