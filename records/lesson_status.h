#pragma once
// The lesson status behind the menu's progress marks: rebuilt from the
// records file, updated by the savers, drawn into the menu's progress boxes.
#include <string>

#include "catalogue/catalogue.h"

namespace plat {
class PictureBox;
}

// (unit 1..20, lesson 0..20): "" none, "W" worked, "T" test not passed,
// "C" test passed; lesson 0 is the unit's summary.
extern cat::LessonTable<std::string> gLessonStatus;

void LoadLessonStatus(int classNum, int studentNum);
void SummarizeUnitStatus();
void DrawProgressMarks(int unit);

namespace rec {

// The menu's progress boxes: units (picProgress1) and the lessons of the
// chosen unit (picProgress2). The menu sets their scale, width and font.
void SetProgressBoxes(plat::PictureBox* picProgress1, plat::PictureBox* picProgress2);

// The test result as the marks judge it, by the passing percent in force.
bool TestPassed(int attempted, int correct);
// A saved activity's mark: a practice marks "W" only an empty entry; a test
// replaces whatever was there.
void MarkLessonStatus(int unit, int lesson, bool test, int attempted, int correct);

// The status table empty and the boxes forgotten.
void ResetLessonStatus();

}  // namespace rec
