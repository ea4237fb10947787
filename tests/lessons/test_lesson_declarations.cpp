// Every lesson as it declares itself, held against the dispatch table and
// the course catalogue: a key that no menu row reaches, a lesson without
// problems that shows the section bar, or a unit test that would ask a
// concept-only lesson for problems is a fault no lesson test would notice.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "catalogue/catalogue.h"
#include "lessons/common/lesson_frame.h"
#include "runner/dispatch.h"

namespace {

// Keys that no menu row lists: the hidden documentation lesson, Creating a
// Proof (reached by its key alone) and the runner's own unit-test keys.
const std::set<std::string> kKeysWithoutRow = {"OURDOCUMENTATION", "CREATING A PROOF", "UNIT TEST",
                                               "CHAPTER10TEST"};

// The unit of a lesson folder: unitN, and unit 10 for the proof lessons.
int UnitOfFolder(const std::string& folder) {
    if (folder == "proofintro" || folder == "completedproofs" || folder == "creatingproof")
        return 10;
    if (folder.rfind("unit", 0) == 0) return std::stoi(folder.substr(4));
    return 0;
}

class LessonDeclarations : public ::testing::Test {
  protected:
    void SetUp() override {
        cat::ResetCatalogue();
        InitPackageData();
    }
    void TearDown() override { cat::ResetCatalogue(); }

    // The row of a key in its unit's menu, 0 when the unit lists it nowhere.
    static int RowOf(int unit, const std::string& key) {
        for (int l = 1; l < gLessonCount[size_t(unit)]; ++l)
            if (run::UpperKey(gLessonMenuTitle[size_t(unit)][size_t(l)]) == key) return l;
        return 0;
    }
};

TEST_F(LessonDeclarations, EveryKeyIsAMenuRowOfItsFoldersUnitAndDeclaredOnce) {
    ASSERT_FALSE(les::DeclaredLessons().empty());
    std::map<std::string, int> declared;
    for (const les::DeclaredLesson& lesson : les::DeclaredLessons()) {
        const std::string key = lesson.info.Key();
        SCOPED_TRACE(key + " in " + lesson.folder);
        EXPECT_EQ(++declared[key], 1) << "declared twice";
        if (kKeysWithoutRow.count(key)) continue;
        const int unit = UnitOfFolder(lesson.folder);
        ASSERT_TRUE(unit >= 1 && unit <= gUnitCount) << "a folder of no unit";
        EXPECT_GT(RowOf(unit, key), 0) << "no row of unit " << unit << " has this title";
    }
}

TEST_F(LessonDeclarations, TheSectionBarIsHiddenExactlyForConceptOnlyLessons) {
    for (const les::DeclaredLesson& lesson : les::DeclaredLessons()) {
        const std::string key = lesson.info.Key();
        EXPECT_EQ(run::HidesSectionBar(key), lesson.info.conceptOnly) << key;
    }
}

// Units 1 to 9 draw their unit tests from their lessons; unit 10's test has
// a bank of its own, so its lessons hide the bar without the flag.
TEST_F(LessonDeclarations, ConceptOnlyAgreesWithTheUnitTestFlagInUnits1To9) {
    for (const les::DeclaredLesson& lesson : les::DeclaredLessons()) {
        const int unit = UnitOfFolder(lesson.folder);
        if (unit < 1 || unit > 9) continue;
        const std::string key = lesson.info.Key();
        const int row = RowOf(unit, key);
        if (row == 0) continue;  // reported above
        EXPECT_EQ(gNoUnitTestProbs[size_t(unit)][size_t(row)] == 1, lesson.info.conceptOnly) << key;
    }
}

}  // namespace
