/*
 * Builds the course catalogue from a constant list of units. InitPackageData first empties every
 * table through ResetCatalogue. It then numbers units and lessons from 1 in list order, fills the
 * titles and lesson counts, overrides a few lesson short titles, and marks the lessons left out of
 * unit tests. The look-ups in cat check only the tables' room, not gUnitCount, so before
 * InitPackageData (or for a unit past the last one filled) they return "" or 0.
 */
#include "catalogue/catalogue.h"

#include <initializer_list>
#include <utility>

const std::string gCourseTitle = "Geometry";
const std::string gCourseSubject = "geometry";
const std::string gProductLineCaption = "Corvane Series";
const std::string gReleaseCaption = "Release 5.0";

// The number of units filled; 10 after InitPackageData with this list.
int gUnitCount = 0;
cat::UnitTable<std::string> gUnitTitle;
cat::UnitTable<std::string> gUnitShortTitle;
cat::UnitTable<int> gLessonCount;
cat::LessonTable<std::string> gLessonMenuTitle;
cat::LessonTable<std::string> gLessonShortTitle;
cat::LessonTable<int> gNoUnitTestProbs;

namespace {

// A lesson's number is its position in `lessons` plus 1. InitPackageData does not check sizes, so
// the list must hold at most kMaxUnits units and each unit at most kMaxLessons lessons.
struct UnitEntry {
    const char* title;
    const char* shortTitle;  // nullptr: same as the title
    std::initializer_list<const char*> lessons;
};

// The lesson titles are also the runner's dispatch keys: spell them exactly.
const UnitEntry kUnits[] = {
    {"Basic Elements",
     nullptr,
     {"Introductory Terms", "Rays and Angles", "Measuring Angles", "Types of Angles", "Unit Test"}},
    {"Intersecting and Parallel Lines",
     "Int. and Par. Lines",
     {"Perpendicular Lines", "Some Basic Facts", "Parallel Lines", "Unit Test"}},
    {"Triangles and Triangle Congruence",
     "Triangles and Congruence",
     {"Terms Used With Triangles", "Basic Facts About Triangles", "Congruence of Triangles",
      "Unit Test"}},
    {"Quadrilaterals",
     nullptr,
     {"Parallelograms", "Trapezoids", "Review Problems And Examples", "Unit Test"}},
    {"Right Triangles",
     nullptr,
     {"General Right Triangles", "Special Right Triangles", "Unit Test"}},
    {"Circles", nullptr, {"Circle Definitions", "Arcs and Angles", "Unit Test"}},
    {"Areas and Perimeters",
     nullptr,
     {"Areas of Special Polygons", "Perimeters of Polygons", "Area and Circumference of Circles",
      "Unit Test"}},
    {"Adv. Triangles and Trigonometry",
     nullptr,
     {"Interesting Facts about Triangles", "Similar Triangles", "Measuring with Trigonometry",
      "Unit Test"}},
    {"The Language of Theorems",
     "Language of Theorems",
     {"If-Then Statements", "Statements and their Converses", "Unit Test"}},
    {"Introduction to Proofs",
     "Int. to Proofs",
     {"Why We Need a Formal Proof", "What is a Proof?", "Proofs in Everyday Situations",
      "Why We Need Definitions", "Properties and Postulates", "Examples of Completed Proofs",
      "Indirect Proofs", "Unit Test"}},
};

// Short titles that differ from the menu titles: (unit, lesson, title).
struct ShortTitle {
    // Applied after the main fill, so each entry replaces the menu title copied into the
    // short-title table: unit 3, lesson 1 becomes "Terms used with Triangles".
    int unit, lesson;
    const char* title;
};
const ShortTitle kShortTitles[] = {
    {3, 1, "Terms used with Triangles"},
    {3, 2, "Basic Facts about Triangles"},
};

// Lessons without problems, kept out of their unit's test.
const std::pair<int, int> kNoUnitTestProbs[] = {{1, 1}, {2, 2}, {4, 1}};

// Checks against the tables' room (1 to 20), not against gUnitCount.
bool InUnits(int unit) {
    return unit >= 1 && unit <= cat::kMaxUnits;
}
bool InLessons(int unit, int lesson) {
    return InUnits(unit) && lesson >= 1 && lesson <= cat::kMaxLessons;
}

}  // namespace

namespace cat {

// Assigning {} value-initialises the tables: every string becomes empty and every count and flag
// becomes 0.
void ResetCatalogue() {
    gUnitCount = 0;
    gUnitTitle = {};
    gUnitShortTitle = {};
    gLessonCount = {};
    gLessonMenuTitle = {};
    gLessonShortTitle = {};
    gNoUnitTestProbs = {};
}

std::string UnitTitle(int unit) {
    return InUnits(unit) ? gUnitTitle[unit] : std::string();
}
std::string UnitShortTitle(int unit) {
    return InUnits(unit) ? gUnitShortTitle[unit] : std::string();
}
std::string LessonShortTitle(int unit, int lesson) {
    return InLessons(unit, lesson) ? gLessonShortTitle[unit][lesson] : std::string();
}
std::string LessonMenuTitle(int unit, int lesson) {
    return InLessons(unit, lesson) ? gLessonMenuTitle[unit][lesson] : std::string();
}
int LessonCount(int unit) {
    return InUnits(unit) ? gLessonCount[unit] : 0;
}

}  // namespace cat

// Resets first, so calling it a second time leaves no entries from an earlier fill.
void InitPackageData() {
    cat::ResetCatalogue();
    int unit = 0;
    for (const UnitEntry& entry : kUnits) {
        ++unit;
        gUnitTitle[unit] = entry.title;
        // A null short title falls back to the full title, as for "Basic Elements".
        gUnitShortTitle[unit] = entry.shortTitle ? entry.shortTitle : entry.title;
        int lesson = 0;
        for (const char* title : entry.lessons) {
            ++lesson;
            gLessonMenuTitle[unit][lesson] = title;
            gLessonShortTitle[unit][lesson] = title;
        }
        // The lesson count is the number of titles in the list: 5 for unit 1 and 8 for unit 10.
        gLessonCount[unit] = lesson;
    }
    gUnitCount = unit;
    for (const ShortTitle& s : kShortTitles) gLessonShortTitle[s.unit][s.lesson] = s.title;
    // Marks each (unit, lesson) pair with 1; every other lesson keeps the 0 set by the reset.
    for (const auto& [u, l] : kNoUnitTestProbs) gNoUnitTestProbs[u][l] = 1;
}
