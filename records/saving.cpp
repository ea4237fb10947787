#include "records/saving.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "records/layouts.h"
#include "records/lesson_status.h"
#include "records/record_keeping.h"
#include "records/roster_lines.h"
#include "records/shared_files.h"
#include "records/student_changes.h"

std::vector<std::string> gSessionRecords;

namespace rec {
namespace {

constexpr const char* kSaveFailed =
    "We have tried to save your data, \r\nbut after 45 seconds it is still not possible.";
constexpr int kDiagnosticItems = 30;

// Counts wider than their three characters are held at 999, so that a
// record always has its length.
int Count3(int n) {
    return std::clamp(n, 0, 999);
}

std::string RecordHead() {
    return std::string(kProductCode) + ZeroPadded(gClassNum, 2) + ZeroPadded(gStudentNum, 2) +
           TodayMmddyy();
}

// The unit and lesson fields carry the test markers.
std::string BuildActivityRecord(const Activity& a, int attempted, int correct) {
    const int unitField = a.unit + (a.kind == ActivityKind::UnitTest ? 50 : 0);
    const int lessonField = a.lesson + (a.kind == ActivityKind::LessonTest ? 50 : 0);
    return RecordHead() + ZeroPadded(unitField, 2) + ZeroPadded(lessonField, 2) +
           ZeroPadded(attempted, 3) + ZeroPadded(correct, 3) + ZeroPadded(Count3(a.minutes), 3);
}

// One character per item, a blank for an item left unanswered, so that the
// record always has its length.
std::string BuildDiagnosticRecord(const Activity& a) {
    return RecordHead() + PadRight(a.chosenLetters, kDiagnosticItems) +
           PadRight(a.correctLetters, kDiagnosticItems);
}

bool RecordsAreWritten() {
    if (gRecordKeepingEnabled != 1) return false;
    if (gversion == kNetwork) return !gClassName.empty() && !gStudentName.empty();
    return !gStudentName.empty();
}

void CheckLength(const std::string& record, size_t length) {
    if (record.size() != length) plat::EndProgram("Incorrect Record Length.");
}

// The logged-in student left the roster while working: told once, after
// every file is let go, and then nobody is logged in.
void RefuseSave() {
    const std::string name = Trim(gStudentName);
    plat::MsgBox(NotSavedText(name), plat::kOkOnly | plat::kExclamation);
    LogOutStudent();
}

// Asked while the file the save writes to is held, so that the student cannot
// be deleted between the check and the write. The network roster is made
// outside the program, so only the single-user roster is asked; with nobody
// logged in there is nobody to ask about.
plat::FileError CheckSavedStudent(bool& listed) {
    listed = true;
    if (gversion != kSingleUser || gStudentName.empty()) return {};
    plat::FileError e;
    listed = CheckStudentListed(gStudentNum, gStudentName, e) == RosterCheck::Listed;
    return e;
}

}  // namespace

std::string NotSavedText(std::string_view studentName) {
    return std::string(studentName) +
           " is no longer on the class roster, so this result is not saved.\r\n\r\n"
           "Records are not kept for the rest of this session.";
}

void SaveActivity(const Activity& a) {
    if (a.kind == ActivityKind::Diagnostic) {
        const std::string record = BuildDiagnosticRecord(a);
        CheckLength(record, kDiagnosticLength);
        if (RecordsAreWritten() && !WriteDiagnosticRecord(record, a.diagnosticRecord)) RefuseSave();
        return;
    }
    if (a.attempted <= 0) return;
    const int attempted = Count3(a.attempted);
    const int correct = std::min(Count3(a.correct), attempted);
    const std::string record = BuildActivityRecord(a, attempted, correct);
    CheckLength(record, kActivityLength);
    gSessionRecords.push_back(record);
    if (RecordsAreWritten() && !AppendRecord(record)) RefuseSave();
    MarkLessonStatus(a.unit, a.lesson, a.kind != ActivityKind::Practice, attempted, correct);
    SummarizeUnitStatus();
}

int ActivityMinutes(double elapsedSeconds) {
    const long long minutes = plat::RoundHalfEven(elapsedSeconds) / 60 + 1;
    return minutes < 0 || minutes > 999 ? 999 : int(minutes);
}

void ClearSessionRecords() {
    gSessionRecords.clear();
}

void ResetSaving() {
    gSessionRecords.clear();
    SetSaveRetryHook(nullptr);
}

}  // namespace rec

bool AppendRecord(const std::string& record) {
    bool listed = true;
    plat::FileError e = rec::RetryFor45Seconds([&] {
        plat::RecordFile f(rec::kActivityLength);
        plat::FileError err =
            f.Open(rec::DataFile("records.dat"), plat::Access::ReadWrite, plat::Lock::Write);
        if (!err) err = rec::CheckSavedStudent(listed);
        if (!err && listed) err = f.Append(record);
        return err;
    });
    if (e) plat::EndProgram(rec::kSaveFailed);
    return listed;
}

bool WriteDiagnosticRecord(const std::string& record, int recordNum) {
    bool listed = true;
    plat::FileError e = rec::RetryFor45Seconds([&] {
        plat::RecordFile f(rec::kDiagnosticLength);
        plat::FileError err =
            f.Open(rec::DataFile("Diag.dat"), plat::Access::ReadWrite, plat::Lock::Write);
        if (!err) err = rec::CheckSavedStudent(listed);
        if (!err && listed) err = recordNum == -1 ? f.Append(record) : f.Write(recordNum, record);
        return err;
    });
    if (e)
        plat::EndProgram(std::string(rec::kSaveFailed) + "\r\n\r\nError message: " +
                         std::to_string(e.code) + " - " + e.description);
    return listed;
}
