#pragma once
// The lesson status behind the menu's progress marks: rebuilt from the
// records file, updated by the savers, and handed to the menu as the marks
// it draws.
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "records/layouts.h"

// (unit 1..20, lesson 0..20): "" none, "W" worked, "T" test not passed,
// "C" test passed; lesson 0 is the unit's summary.
extern cat::LessonTable<std::string> gLessonStatus;

void LoadLessonStatus(int classNum, int studentNum);
void SummarizeUnitStatus();

namespace rec {

// A progress mark: nothing, "W" worked, "T" a test not passed, "C" passed.
enum class Mark { None, Worked, NotPassed, Passed };

// What the menu shows for a chosen unit: the mark of each of its lesson rows
// (element 0 is row 1) and the summary mark of every unit of the catalogue
// (element 0 is unit 1).
struct ProgressMarks {
    std::vector<Mark> lessons;
    std::vector<Mark> units;
};
// The marks by the status table. A code other than the four is an internal
// error and ends the program.
ProgressMarks ProgressOf(int unit);

// The test result as the marks judge it, by the passing percent in force.
bool TestPassed(int attempted, int correct);
// A saved activity's mark: a practice marks "W" only an empty entry; a test
// replaces whatever was there.
void MarkLessonStatus(int unit, int lesson, bool test, int attempted, int correct);

// The status table empty.
void ResetLessonStatus();

// LoadLessonStatus for a student of the single-user roster, made only while
// the roster, read while the records are held, still holds this number
// under this name: the number may have gone to someone else, whose work is
// no mark of this student's. Every lesson mark is cleared first, and the
// units are summarized as LoadLessonStatus does; no mark is loaded unless
// the check found the student Listed.
RosterCheck LoadListedStudentStatus(int studentNum, std::string_view studentName);

}  // namespace rec
