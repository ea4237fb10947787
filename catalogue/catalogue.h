#pragma once
// The course catalogue: the units, their lessons in menu order, the short
// titles of the record listings and the lessons kept out of unit tests.
// Filled once by InitPackageData; read only afterwards.
#include <array>
#include <string>

namespace cat {

// Room of the tables: units and lessons are numbered from 1 to these.
constexpr int kMaxUnits = 20;
constexpr int kMaxLessons = 20;

template <typename T>
using UnitTable = std::array<T, kMaxUnits + 1>;  // index 0 unused
template <typename T>
using LessonTable = std::array<std::array<T, kMaxLessons + 1>, kMaxUnits + 1>;

// Empties every table, as before InitPackageData (tests).
void ResetCatalogue();

// Range-checked look-ups: "" outside the tables, so that a record of an
// unknown unit or lesson names nothing instead of reading out of range.
std::string UnitTitle(int unit);
std::string UnitShortTitle(int unit);
std::string LessonShortTitle(int unit, int lesson);
std::string LessonMenuTitle(int unit, int lesson);
int LessonCount(int unit);  // 0 outside the catalogue

}  // namespace cat

extern const std::string gCourseTitle;
extern const std::string gCourseSubject;
extern const std::string gProductLineCaption;
extern const std::string gReleaseCaption;

extern int gUnitCount;
extern cat::UnitTable<std::string> gUnitTitle;
extern cat::UnitTable<std::string> gUnitShortTitle;
extern cat::UnitTable<int> gLessonCount;
extern cat::LessonTable<std::string> gLessonMenuTitle;
extern cat::LessonTable<std::string> gLessonShortTitle;
extern cat::LessonTable<int> gNoUnitTestProbs;

void InitPackageData();
