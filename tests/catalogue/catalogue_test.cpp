/*
 * Tests the course catalogue that InitPackageData fills. They cover the identity captions, unit
 * titles and lesson counts, and the "Unit Test" last row of each unit. They also check the short
 * titles, the units whose problems stay out of the unit test, and the bounds-checked cat lookups.
 * The fixture fills the tables before each test and resets them after, so tests do not see each
 * other's state.
 */
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Catalogue : public ::testing::Test {
  protected:
    // The tables are globals, so each test starts from a fresh fill and TearDown empties them
    // again.
    void SetUp() override { InitPackageData(); }
    void TearDown() override { cat::ResetCatalogue(); }
};

TEST_F(Catalogue, IdentityTexts) {
    EXPECT_EQ(gCourseTitle, "Geometry");
    EXPECT_EQ(gCourseSubject, "geometry");
    EXPECT_EQ(gProductLineCaption, "Corvane Series");
    EXPECT_EQ(gReleaseCaption, "Release 5.0");
}

TEST_F(Catalogue, UnitsTitlesAndCounts) {
    struct Row {
        int unit;
        const char* title;
        const char* shortTitle;
        int lessons;
    };
    const Row rows[] = {
        {1, "Basic Elements", "Basic Elements", 5},
        {2, "Intersecting and Parallel Lines", "Int. and Par. Lines", 4},
        {3, "Triangles and Triangle Congruence", "Triangles and Congruence", 4},
        {4, "Quadrilaterals", "Quadrilaterals", 4},
        {5, "Right Triangles", "Right Triangles", 3},
        {6, "Circles", "Circles", 3},
        {7, "Areas and Perimeters", "Areas and Perimeters", 4},
        {8, "Adv. Triangles and Trigonometry", "Adv. Triangles and Trigonometry", 4},
        {9, "The Language of Theorems", "Language of Theorems", 3},
        {10, "Introduction to Proofs", "Int. to Proofs", 8},
    };
    EXPECT_EQ(gUnitCount, 10);
    int total = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.unit);
        EXPECT_EQ(gUnitTitle[r.unit], r.title);
        EXPECT_EQ(gUnitShortTitle[r.unit], r.shortTitle);
        // This is an ASSERT because the next lines index by the count; a wrong count would check
        // the wrong rows.
        ASSERT_EQ(gLessonCount[r.unit], r.lessons);
        // The last row of every unit is its test, in both title tables.
        EXPECT_EQ(gLessonMenuTitle[r.unit][r.lessons], "Unit Test");
        EXPECT_EQ(gLessonShortTitle[r.unit][r.lessons], "Unit Test");
        // The row after the unit test is unfilled, which marks the end of the unit's lessons.
        EXPECT_EQ(gLessonMenuTitle[r.unit][r.lessons + 1], "");
        // The count includes the test row, so one is taken off per unit. The counts
        // 5+4+4+4+3+3+4+4+3+8 = 42, minus 10, gives 32.
        total += r.lessons - 1;
    }
    EXPECT_EQ(total, 32);  // 32 lessons and ten unit tests
    // Unit 11 lies past gUnitCount and stays empty.
    EXPECT_EQ(gUnitTitle[11], "");
    EXPECT_EQ(gLessonCount[11], 0);
}

TEST_F(Catalogue, LessonRowsAreDispatchKeys) {
    const std::vector<std::string> unit10 = {"Why We Need a Formal Proof",
                                             "What is a Proof?",
                                             "Proofs in Everyday Situations",
                                             "Why We Need Definitions",
                                             "Properties and Postulates",
                                             "Examples of Completed Proofs",
                                             "Indirect Proofs",
                                             "Unit Test"};
    for (int l = 1; l <= 8; ++l) EXPECT_EQ(gLessonMenuTitle[10][l], unit10[l - 1]);
    EXPECT_EQ(gLessonMenuTitle[1][3], "Measuring Angles");
    EXPECT_EQ(gLessonMenuTitle[8][1], "Interesting Facts about Triangles");
    EXPECT_EQ(gLessonMenuTitle[9][2], "Statements and their Converses");
}

TEST_F(Catalogue, ShortTitlesDifferOnlyInUnitThree) {
    int differing = 0;
    for (int u = 1; u <= gUnitCount; ++u)
        for (int l = 1; l <= gLessonCount[u]; ++l)
            if (gLessonShortTitle[u][l] != gLessonMenuTitle[u][l]) ++differing;
    // Only the two unit-three titles differ, and only by letter case.
    EXPECT_EQ(differing, 2);
    EXPECT_EQ(gLessonMenuTitle[3][1], "Terms Used With Triangles");
    EXPECT_EQ(gLessonShortTitle[3][1], "Terms used with Triangles");
    EXPECT_EQ(gLessonMenuTitle[3][2], "Basic Facts About Triangles");
    EXPECT_EQ(gLessonShortTitle[3][2], "Basic Facts about Triangles");
}

TEST_F(Catalogue, ExactlyThreeLessonsGiveNoUnitTestProblems) {
    std::vector<std::string> kept;
    for (int u = 1; u <= cat::kMaxUnits; ++u)
        for (int l = 1; l <= cat::kMaxLessons; ++l)
            if (gNoUnitTestProbs[u][l] == 1) kept.push_back(gLessonMenuTitle[u][l]);
    EXPECT_EQ(kept, (std::vector<std::string>{"Introductory Terms", "Some Basic Facts",
                                              "Parallelograms"}));
}

TEST_F(Catalogue, CheckedLookupsGiveEmptyOutsideTheTables) {
    EXPECT_EQ(cat::UnitShortTitle(2), "Int. and Par. Lines");
    EXPECT_EQ(cat::LessonShortTitle(3, 1), "Terms used with Triangles");
    // Each of these values gives empty results. That covers negatives, zero, and numbers past the
    // filled units up to 99.
    for (int u : {-1, 0, 21, 49, 99}) {
        EXPECT_EQ(cat::UnitShortTitle(u), "") << u;
        EXPECT_EQ(cat::UnitTitle(u), "") << u;
        EXPECT_EQ(cat::LessonCount(u), 0) << u;
        EXPECT_EQ(cat::LessonShortTitle(u, 1), "") << u;
    }
    for (int l : {-1, 0, 21, 99}) EXPECT_EQ(cat::LessonShortTitle(1, l), "") << l;
    // Unit 12 is within the table's size but was never filled, so it reads empty like an
    // out-of-range index.
    EXPECT_EQ(cat::LessonShortTitle(12, 1), "");  // inside the room, not filled
}

// This is a plain TEST with no fixture, so it resets the tables itself. It then shows that a
// second InitPackageData leaves the same counts as one.
TEST(CatalogueLifecycle, EmptyUntilInitialisedAndStableWhenRepeated) {
    cat::ResetCatalogue();
    EXPECT_EQ(gUnitCount, 0);
    EXPECT_EQ(gUnitTitle[1], "");
    InitPackageData();
    InitPackageData();
    EXPECT_EQ(gUnitCount, 10);
    EXPECT_EQ(gLessonCount[10], 8);
    cat::ResetCatalogue();
}

}  // namespace
