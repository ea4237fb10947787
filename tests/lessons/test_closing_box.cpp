// The box "This concludes this lesson." that ends the concept-only lessons:
// one helper, given its row by each lesson. At the last pause of each lesson
// the box stands with its top on the lesson's row, centred across the panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/lessons/lesson_fixture.h"

namespace {

struct ClosingCase {
    const char* title;
    int unit, lessonRow;
    int screen, pause;  // the last pause of the lesson
    double boxRow;      // the row the lesson gives the box's top
};

const ClosingCase kClosingCases[] = {
    {"Some Basic Facts", 2, 2, 4, 6, 21},
    // 1.5 rows under the row after its last text (rows 18 to 20).
    {"Why We Need a Formal Proof", 10, 1, 3, 6, 22.5},
    // 1.5 rows under the row after the last text (rows 3 to 6).
    {"What is a Proof?", 10, 2, 6, 2, 8.5},
    // 1.5 rows under the row after the last text (rows 9 and 10).
    {"Proofs in Everyday Situations", 10, 3, 6, 3, 12.5},
    // On the first whole row after one blank row under the last text (rows
    // 19 to 21).
    {"Why We Need Definitions", 10, 4, 5, 8, 23},
    // 1.5 rows under the row after the last text (rows 3 to 5).
    {"Properties and Postulates", 10, 5, 6, 2, 7.5},
};

class ClosingBox : public geotest::LessonTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingBox, ItsTopOnTheLessonsRowCentredAcrossThePanel) {
    const ClosingCase& c = GetParam();
    bool seen = false;
    geotest::ProbeScreen(c.title, c.unit, c.lessonRow, c.screen, c.pause, [&](frmPR& w) {
        seen = true;
        ASSERT_TRUE(plat::IsVisible(w.picCommentBox[2]));
        const QRect box = geotest::BoxAt(w, *w.picCommentBox[2]);
        // Half a pixel rounds to even, as everywhere at the platform boundary.
        EXPECT_EQ(box.top(), std::lrint(gTopMargin + gRowHeight * (c.boxRow - 2)));
        // Centred by whole columns of the grid: (41 - width) / 2 columns
        // before it.
        const double centre = gLeftMargin + gColWidth * 20.5;
        EXPECT_NEAR(box.left() + box.width() / 2.0, centre, 1.0);
        EXPECT_EQ(w.picCommentBox[2]->C().Pixel(2, 2), plat::Color(0xFFFFC0)) << "light cyan";
    });
    EXPECT_TRUE(seen);
}

std::string CaseName(const ::testing::TestParamInfo<ClosingCase>& info) {
    std::string name;
    for (const char* p = info.param.title; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Lessons, ClosingBox, ::testing::ValuesIn(kClosingCases), CaseName);

}  // namespace
