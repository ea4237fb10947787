#include "records/lesson_status.h"

#include <vector>

#include "platform/fatal.h"
#include "platform/record_file.h"
#include "records/layouts.h"
#include "records/record_checks.h"
#include "records/record_keeping.h"
#include "records/shared_files.h"

cat::LessonTable<std::string> gLessonStatus;

namespace rec {
namespace {

constexpr const char* kReadFailed = "Failed in attempt to read file RECORDS.DAT";

bool InTable(int unit, int lesson) {
    return unit >= 1 && unit <= cat::kMaxUnits && lesson >= 0 && lesson <= cat::kMaxLessons;
}

// A record the marks can use: a whole record, a unit and lesson inside the
// table, a test with problems, no more correct than attempted. Anything else
// is skipped rather than ending every login of the student.
bool UsableForStatus(const ActivityFields& f, int unit, int lesson, bool test) {
    if (!InTable(unit, lesson)) return false;
    if (test && f.attempted <= 0) return false;
    return f.correct <= f.attempted;
}

void ApplyRecord(const std::string& record, int classNum, int studentNum) {
    if (!RecordIsWhole(Layout::Activity, record)) return;
    ActivityFields f = ParseActivity(record);
    bool keep = classNum == 99 ? f.studentNum == studentNum
                               : f.product == kProductCode && classNum < 99 &&
                                     f.classNum == classNum && f.studentNum == studentNum;
    if (!keep) return;
    int unit = f.unit, lesson = f.lesson;
    bool test = false;
    if (lesson >= 51) {
        test = true;
        lesson -= 50;
    }
    if (unit >= 51) {
        test = true;
        unit -= 50;
    }
    if (!UsableForStatus(f, unit, lesson, test)) return;
    MarkLessonStatus(unit, lesson, test, f.attempted, f.correct);
}

Mark MarkOf(const std::string& code) {
    if (code.empty()) return Mark::None;
    if (code == "W") return Mark::Worked;
    if (code == "T") return Mark::NotPassed;
    if (code == "C") return Mark::Passed;
    plat::EndProgram();
}

}  // namespace

bool TestPassed(int attempted, int correct) {
    if (attempted <= 0) return false;
    return double(correct) / double(attempted) >= gTestPassPercent / 100.0;
}

void MarkLessonStatus(int unit, int lesson, bool test, int attempted, int correct) {
    if (!InTable(unit, lesson)) return;
    std::string& entry = gLessonStatus[unit][lesson];
    if (test)
        entry = TestPassed(attempted, correct) ? "C" : "T";
    else if (entry.empty())
        entry = "W";
}

ProgressMarks ProgressOf(int unit) {
    ProgressMarks marks;
    if (unit >= 1 && unit <= cat::kMaxUnits)
        for (int l = 1; l <= cat::LessonCount(unit) && l <= cat::kMaxLessons; ++l)
            marks.lessons.push_back(MarkOf(gLessonStatus[unit][l]));
    for (int u = 1; u <= gUnitCount && u <= cat::kMaxUnits; ++u)
        marks.units.push_back(MarkOf(gLessonStatus[u][0]));
    return marks;
}

void ResetLessonStatus() {
    gLessonStatus = {};
}

}  // namespace rec

namespace rec {
namespace {

// The status of class and student from the records file; with a name, only
// while the roster holds the student (see LoadListedStudentStatus).
RosterCheck LoadStatus(int classNum, int studentNum, std::string_view studentName) {
    for (int u = 1; u <= cat::kMaxUnits; ++u)
        for (int l = 1; l <= cat::kMaxLessons; ++l) gLessonStatus[u][l].clear();

    std::vector<std::string> records;
    plat::RecordFile f(kActivityLength);
    plat::FileError e = OpenToRead(f, DataFile("RECORDS.DAT"));
    if (!e) e = f.ReadAll(records);
    RosterCheck check = RosterCheck::Listed;
    if (!e && !studentName.empty()) {
        // Asked while the records are held: a delete erases a student's
        // records and then takes them off the roster under the records
        // file's lock.
        RosterNames roster;
        roster.Load();
        check = roster.Check(studentNum, studentName);
    }
    f.Close();
    if (e) plat::EndProgram(kReadFailed);
    if (check != RosterCheck::Listed) return check;

    for (const std::string& r : records) ApplyRecord(r, classNum, studentNum);
    return check;
}

}  // namespace

RosterCheck LoadListedStudentStatus(int studentNum, std::string_view studentName) {
    const RosterCheck found = LoadStatus(99, studentNum, studentName);
    SummarizeUnitStatus();
    return found;
}

}  // namespace rec

void LoadLessonStatus(int classNum, int studentNum) {
    rec::LoadStatus(classNum, studentNum, {});
    SummarizeUnitStatus();
}

void SummarizeUnitStatus() {
    for (int u = 1; u <= gUnitCount && u <= cat::kMaxUnits; ++u) {
        const int rows = cat::LessonCount(u);
        std::string joined;
        for (int l = 1; l <= rows && l <= cat::kMaxLessons; ++l) joined += gLessonStatus[u][l];
        if (joined.empty())
            gLessonStatus[u][0] = "";
        else if (joined == std::string(size_t(rows), 'C'))
            gLessonStatus[u][0] = "C";
        else
            gLessonStatus[u][0] = "W";
    }
}
