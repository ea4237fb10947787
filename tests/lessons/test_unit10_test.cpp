// The unit-10 test and its own bank of ten problems: each problem by its
// number with its family as the caption, its boxes and the right one for a
// seed; the same boxes when asked, reviewed and explained; the explanation
// opening on the problem as asked; an item naming no problem of the bank;
// and the whole test from the menu.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/fatal.h"
#include "records/saving.h"
#include "runner/seeds.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using geotest::LessonRobot;

const std::string kBank = "CHAPTER10TEST";

struct BankCase {
    int number;
    const char* family;  // the item's description, the window's caption
    int boxes;           // 5 with box E "None of the above"
    int correct;         // the right choice
    bool shuffled;       // boxes A to D in an order drawn from the seed
};

const BankCase kBankCases[] = {
    {1, "Definitions", 5, 1, true},  {2, "Definitions", 4, 2, false},
    {3, "Definitions", 2, 1, false}, {4, "Definitions", 5, 1, true},
    {5, "Properties", 5, 1, true},   {6, "Properties", 5, 1, true},
    {7, "Properties", 5, 4, true},   {8, "Properties", 5, 1, true},
    {13, "Proofs", 4, 1, true},      {14, "Proofs", 4, 1, true},
};

const char* FamilyOf(int number) {
    return number <= 4 ? "Definitions" : number <= 8 ? "Properties" : "Proofs";
}

// Item 1 of a unit-10 test asking (or reviewing, or explaining) problem
// `number` with the seed.
void AskForBankItem(int number, int seed, int reviewNum = 0, bool explanation = false) {
    geotest::AskForUnitTestItem(kBank, seed, reviewNum, explanation);
    gChapterTestItems[1][5] = FamilyOf(number);
    gChapterTestItems[1][6] = std::to_string(number);
}

// The box that shows the right answer for the item's seed.
int RightBox(const BankCase& c, int seed) {
    if (!c.shuffled) return c.correct;
    SeedRandom(seed);
    return geotest::RightBoxOfMode2(c.correct);
}

int ShownAnswerBoxes(frmPR& w) {
    int shown = 0;
    for (int i = 1; i <= 5; ++i) shown += plat::IsVisible(w.picAnswer[size_t(i)]);
    return shown;
}

class Unit10Bank : public geotest::LessonTest {};

TEST_F(Unit10Bank, EachProblemByItsNumberWithItsCaptionBoxesAndRightAnswer) {
    for (const BankCase& c : kBankCases) {
        for (int seed : {17, 20011}) {
            SCOPED_TRACE("problem " + std::to_string(c.number) + ", seed " + std::to_string(seed));
            const int right = RightBox(c, seed);
            // The right box, then box E (or another) to be judged wrong.
            for (int click : {right, c.boxes == 5 ? 5 : geotest::WrongBox(right)}) {
                geotest::FreshLessonWindow();
                LessonRobot robot;
                robot.Then("Answer", [&](LessonRobot& r) {
                    EXPECT_EQ(r.Window().Caption(), c.family);
                    EXPECT_EQ(ShownAnswerBoxes(r.Window()), c.boxes);
                    r.ClickAnswer(click);
                });
                AskForBankItem(c.number, seed);
                gChapterTestItems[1][3] = gChapterTestItems[1][4] = "";
                run::Dispatch(kBank);
                EXPECT_EQ(gRestartLesson, 1);
                EXPECT_EQ(gChapterTestProbNum, 2) << "on to the next item";
                EXPECT_EQ(gChapterTestItems[1][3], geotest::Letter(right));
                EXPECT_EQ(gChapterTestItems[1][4], geotest::Letter(click));
            }
        }
    }
}

// Problem 5 shows its boxes again in its explanation: in the order of the
// asking, which the seed alone decides.
TEST_F(Unit10Bank, TheSameBoxesAskedReviewedAndExplained) {
    const BankCase& transitive = kBankCases[4];
    int seeds[2] = {0, 0};
    seeds[1] = geotest::FirstSeedWhere([&](int s) { return RightBox(transitive, s); },
                                       [&](int box) { return box != RightBox(transitive, 0); });
    std::vector<QImage> asked[2];
    for (int i = 0; i < 2; ++i) {
        const int seed = seeds[i];
        SCOPED_TRACE(seed);
        const geotest::ModeRun ask =
            geotest::RunOnceInMode(kBank, [&] { AskForBankItem(5, seed); });
        const geotest::ModeRun review =
            geotest::RunOnceInMode(kBank, [&] { AskForBankItem(5, seed, 1); });
        const geotest::ModeRun explain =
            geotest::RunOnceInMode(kBank, [&] { AskForBankItem(5, seed, 1, true); });
        ASSERT_EQ(ask.mode, 10);
        ASSERT_EQ(review.mode, 11);
        ASSERT_EQ(explain.mode, 12);
        asked[i] = ask.views.at(0).answerBoxes;
        ASSERT_EQ(asked[i].size(), 5u);
        EXPECT_TRUE(review.views.at(0).answerBoxes == asked[i]);
        EXPECT_TRUE(explain.views.at(0).answerBoxes == asked[i]);
        EXPECT_EQ(explain.views.size(), 3u) << "the boxes, then two steps";
        EXPECT_EQ(gChapterTestReviewNum, 0) << "the review is over";
    }
    EXPECT_FALSE(asked[0] == asked[1]) << "another seed, another order";
}

TEST_F(Unit10Bank, EachExplanationOpensOnTheProblemAsAsked) {
    for (const BankCase& c : kBankCases) {
        SCOPED_TRACE(c.number);
        const geotest::ModeRun ask =
            geotest::RunOnceInMode(kBank, [&] { AskForBankItem(c.number, 5); });
        const geotest::ModeRun explain =
            geotest::RunOnceInMode(kBank, [&] { AskForBankItem(c.number, 5, 1, true); });
        ASSERT_FALSE(explain.views.empty());
        EXPECT_TRUE(explain.views[0].panel == ask.views.at(0).panel);
        EXPECT_EQ(explain.views[0].answerBoxes.size(), c.number == 5 ? 5u : 0u);
    }
}

// An item row naming a problem the bank does not hold ends the program with
// a message, instead of a screen waiting for an answer that cannot come.
TEST_F(Unit10Bank, AnItemNamingNoProblemOfTheBankEndsWithAMessage) {
    for (const char* number : {"9", "12", "0", "", "x"}) {
        SCOPED_TRACE(number);
        geotest::FreshLessonWindow();
        LessonRobot robot;
        AskForBankItem(1, 5);
        gChapterTestItems[1][6] = number;
        try {
            run::Dispatch(kBank);
            ADD_FAILURE() << "the program went on";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message,
                      "The unit-10 test has no problem \"" + std::string(number) + "\" (item 1).");
        }
    }
}

class Unit10Test : public geotest::LessonTest {};

// Every item reviewed with its explanation covers the ten problems, each
// screen as the student sees it.
TEST_F(Unit10Test, TenItemsAnsweredRightEachReviewedWithItsExplanationAndRecorded) {
    LessonRobot robot;
    robot.CheckScreenAtEveryWait();
    const size_t recordsBefore = gSessionRecords.size();
    std::map<int, int> numbers;  // the bank's problem of each item
    geotest::UnitTestScript script{.unit = 10, .menuRow = 8};
    script.review = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const geotest::UnitTestTaken taken =
        geotest::TakeUnitTestAnsweredRight(robot, script, 10, [&](const std::string&, int seed) {
            const int item = gChapterTestProbNum;
            const int number = std::stoi(gChapterTestItems[size_t(item)][6]);
            numbers[item] = number;
            for (const BankCase& c : kBankCases)
                if (c.number == number) return RightBox(c, seed);
            return 0;
        });

    EXPECT_EQ(taken.items.size(), 10u);
    for (const std::string& shown : geotest::modals().shown)
        EXPECT_NE(shown, "frmChapterTestStart") << "unit 10 starts at once";
    EXPECT_EQ(taken.resultsShown, 11) << "the results, then again after each explanation";
    // The reprinted problem (problem 2 goes straight on), then the steps.
    const std::map<int, int> pausesOfProblem = {{1, 5}, {2, 1}, {3, 8}, {4, 2},  {5, 3},
                                                {6, 2}, {7, 2}, {8, 2}, {13, 4}, {14, 4}};
    for (const auto& [item, number] : numbers)
        EXPECT_EQ(taken.explanationPauses.at(item), pausesOfProblem.at(number)) << number;
    geotest::ExpectUnitTestRecord(robot, recordsBefore, 10, 8, 10, 10);
}

}  // namespace
