#include "records/lesson_status.h"

#include <vector>

#include "platform/color.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/record_file.h"
#include "records/layouts.h"
#include "records/record_keeping.h"
#include "records/saving.h"

cat::LessonTable<std::string> gLessonStatus;

namespace rec {
namespace {

plat::PictureBox* gUnitBox = nullptr;
plat::PictureBox* gLessonBox = nullptr;

constexpr plat::Color kCheckColor = plat::Rgb(0, 0, 255);
constexpr plat::Color kLetterColor = plat::Rgb(255, 0, 0);
constexpr const char* kReadFailed = "Failed in attempt to read file RECORDS.DAT";

bool InTable(int unit, int lesson) {
    return unit >= 1 && unit <= cat::kMaxUnits && lesson >= 0 && lesson <= cat::kMaxLessons;
}

// A record the marks can use: whole number fields, a unit and lesson inside
// the table, a test with problems, no more correct than attempted. Anything
// else is skipped rather than ending every login of the student.
bool UsableForStatus(const ActivityFields& f, int unit, int lesson, bool test) {
    if (!f.digits || !InTable(unit, lesson)) return false;
    if (test && f.attempted <= 0) return false;
    return f.correct <= f.attempted;
}

void ApplyRecord(const std::string& record, int classNum, int studentNum) {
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

void DrawCheck(plat::Canvas& c, double x1, double y1, double x2, double y2, double x3, double y3) {
    c.Line(x1, y1, x2, y2, kCheckColor);
    c.Line(x2, y2, x3, y3, kCheckColor);
}

void DrawLetter(plat::Canvas& c, const char* letter, double x, double y) {
    plat::Color fore = c.ForeColor();
    c.SetForeColor(kLetterColor);
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print(letter);
    c.SetForeColor(fore);
}

}  // namespace

void SetProgressBoxes(plat::PictureBox* picProgress1, plat::PictureBox* picProgress2) {
    gUnitBox = picProgress1;
    gLessonBox = picProgress2;
}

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

void ResetLessonStatus() {
    gLessonStatus = {};
    gUnitBox = nullptr;
    gLessonBox = nullptr;
}

}  // namespace rec

void LoadLessonStatus(int classNum, int studentNum) {
    for (int u = 1; u <= cat::kMaxUnits; ++u)
        for (int l = 1; l <= cat::kMaxLessons; ++l) gLessonStatus[u][l].clear();

    std::vector<std::string> records;
    plat::RecordFile f(rec::kActivityLength);
    plat::FileError e;
    if (classNum == 99) {
        e = f.Open(rec::DataFile("RECORDS.DAT"), plat::Access::Read);
    } else {
        // Another workstation's append holds the file for a moment: retry
        // like the appends do.
        e = rec::RetryFor45Seconds(
            [&] {
                return f.Open(rec::DataFile("records.dat"), plat::Access::Read, plat::Lock::Read);
            },
            true);
    }
    if (!e) e = f.ReadAll(records);
    f.Close();
    if (e) plat::EndProgram(rec::kReadFailed);

    for (const std::string& r : records) rec::ApplyRecord(r, classNum, studentNum);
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

void DrawProgressMarks(int unit) {
    using rec::DrawCheck;
    using rec::DrawLetter;
    if (rec::gLessonBox) rec::gLessonBox->C().Cls();
    if (rec::gUnitBox) rec::gUnitBox->C().Cls();

    if (rec::gLessonBox && unit >= 1 && unit <= cat::kMaxUnits) {
        plat::Canvas& c = rec::gLessonBox->C();
        for (int l = 1; l <= cat::LessonCount(unit); ++l) {
            const std::string& s = gLessonStatus[unit][l];
            if (s == "C")
                DrawCheck(c, 0.1, l - 0.5, 0.25, l - 0.1, 0.55, l - 0.8);
            else if (s == "T")
                DrawLetter(c, "T", 0.15, l - 1);
            else if (s == "W")
                DrawLetter(c, "W", 0, l - 1);
            else if (!s.empty())
                plat::EndProgram();
        }
        rec::gLessonBox->Refresh();
    }
    if (rec::gUnitBox) {
        plat::Canvas& c = rec::gUnitBox->C();
        for (int u = 1; u <= gUnitCount && u <= cat::kMaxUnits; ++u) {
            const std::string& s = gLessonStatus[u][0];
            if (s == "C")
                DrawCheck(c, 0.2, u - 0.5, 0.4, u - 0.1, 0.8, u - 0.9);
            else if (s == "W")
                DrawLetter(c, "W", 0, u - 1);
            else if (!s.empty())
                plat::EndProgram();
        }
        rec::gUnitBox->Refresh();
    }
}
