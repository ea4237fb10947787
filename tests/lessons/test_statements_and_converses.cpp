// Statements and Their Converses: the generator on scripted random
// sequences (record, exchange, truth code, right box; the record too long
// to pose drawn again), and the lesson driven by the robot: concept screens
// and a lesson test with a review and its explanation.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "records/saving.h"
#include "tests/lessons/unit9_problems.h"

namespace {

using namespace les::statements_and_converses;

using geotest::Pick;
using geotest::ScriptedRandom;

// The exchange draw: below 0.5 exchanges hypothesis and conclusion.
constexpr double kStored = 0.7, kExchanged = 0.3;

struct GeneratorCase {
    const char* what;
    std::vector<double> draws;
    int record;
    const char* statement;
    const char* converse;
    int rightBox;  // A false/false, B false/true, C true/false, D true/true
};

const GeneratorCase kCases[] = {
    {"record 1, neither true, as stored",
     {Pick(1, 12), kStored},
     1,
     "IF today is Monday, THEN tomorrow is Wednesday.",
     "IF tomorrow is Wednesday, THEN today is Monday.",
     1},
    {"record 1 exchanged: still neither",
     {Pick(1, 12), kExchanged},
     1,
     "IF tomorrow is Wednesday, THEN today is Monday.",
     "IF today is Monday, THEN tomorrow is Wednesday.",
     1},
    {"record 2 as stored: the statement true, not its converse",
     {Pick(2, 12), kStored},
     2,
     "IF today is Thanksgiving, THEN tomorrow is Friday.",
     "IF tomorrow is Friday, THEN today is Thanksgiving.",
     3},
    {"record 2 exchanged: the codes 1 and 2 change places",
     {Pick(2, 12), kExchanged},
     2,
     "IF tomorrow is Friday, THEN today is Thanksgiving.",
     "IF today is Thanksgiving, THEN tomorrow is Friday.",
     2},
    {"record 4, both true, in either form (three rows: posed)",
     {Pick(4, 12), kExchanged},
     4,
     "IF the measure of the angle is 90 degrees, THEN the angle is a right angle.",
     "IF the angle is a right angle, THEN the measure of the angle is 90 degrees.",
     4},
    {"record 12: a rhombus need not be a square, but a square is a rhombus",
     {Pick(12, 12), kStored},
     12,
     "IF polygon is a rhombus, THEN the polygon is a square.",
     "IF the polygon is a square, THEN polygon is a rhombus.",
     2},
    {"record 12 exchanged: the statement true, not its converse",
     {Pick(12, 12), kExchanged},
     12,
     "IF the polygon is a square, THEN polygon is a rhombus.",
     "IF polygon is a rhombus, THEN the polygon is a square.",
     3},
    {"record 5 takes four rows as stored: drawn again",
     {Pick(5, 12), kStored, Pick(11, 12), kStored},
     11,
     "IF polygon is a square, THEN the polygon is a rectangle.",
     "IF the polygon is a rectangle, THEN polygon is a square.",
     3},
    {"record 5 exchanged is drawn again too, until a record fits",
     {Pick(5, 12), kExchanged, Pick(5, 12), kStored, Pick(8, 12), kStored},
     8,
     "IF the two lines are perpendicular to the same line, THEN the lines are parallel.",
     "IF the lines are parallel, THEN the two lines are perpendicular to the same line.",
     4},
};

// The statements are measured on the lesson window, as the lesson does.
class ConverseGenerator : public geotest::LessonTest {
  protected:
    void SetUp() override {
        LessonTest::SetUp();
        LoadedWindow();
    }
};

TEST_F(ConverseGenerator, ScriptedDrawsGiveTheStatementAndTheRightBox) {
    for (const GeneratorCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom script(c.draws);
        const ConverseProblem p = MakeConverseProblem(std::ref(script), geotest::StatementRows);
        EXPECT_TRUE(script.AllUsed()) << script.Used() << " of " << c.draws.size() << " draws";
        EXPECT_EQ(p.record, c.record);
        EXPECT_EQ(p.statement, c.statement);
        EXPECT_EQ(p.converse, c.converse);
        EXPECT_EQ(p.truthCode + 1, c.rightBox);
        EXPECT_EQ(2 * p.statementTruth + p.converseTruth, p.truthCode);
    }
}

// The boxes and the explanation read the same truth: box k for code k - 1.
TEST(ConverseChoices, BoxesNameTheTruthOfStatementAndConverse) {
    EXPECT_EQ(ConverseChoice(1), "Statement and Converse are false");
    EXPECT_EQ(ConverseChoice(2), "Statement is false, Converse is true");
    EXPECT_EQ(ConverseChoice(3), "Statement is true, Converse is false");
    EXPECT_EQ(ConverseChoice(4), "Statement and Converse are true");
    EXPECT_EQ(TruthWord(0), "FALSE");
    EXPECT_EQ(TruthWord(1), "TRUE");
}

// Every record but 5 fits in three rows in both forms, so the redraw ends.
TEST_F(ConverseGenerator, OnlyRecordFiveIsTooLongToPose) {
    for (int r = 1; r <= kRecordCount; ++r) {
        SCOPED_TRACE(r);
        for (double exchange : {kStored, kExchanged}) {
            ScriptedRandom script({Pick(r, kRecordCount), exchange, Pick(1, 12), kStored});
            const ConverseProblem p = MakeConverseProblem(std::ref(script), geotest::StatementRows);
            EXPECT_EQ(p.record, r == 5 ? 1 : r);
        }
    }
}

// --- the lesson, driven by the robot

using geotest::LessonRobot;
using geotest::TextRows;

constexpr int kUnit = 9, kLessonRow = 2;

class StatementsAndConversesLesson : public geotest::LessonTest {};

TEST_F(StatementsAndConversesLesson, TheWipeKeepsTheExamplesUnderTheVerdicts) {
    LessonRobot robot;
    std::string before, after;
    geotest::ConceptWalk walk(robot, {{{1, 4}, [&](LessonRobot&) { before = TextRows(); }},
                                      {{1, 5}, [&](LessonRobot&) { after = TextRows(); }}});
    robot.Run("Statements and their Converses", kUnit, kLessonRow);
    EXPECT_EQ(before, "3 4 5 7 8 9 11 12 13 14 15 16 18 19 20 21 22 23 ");
    EXPECT_EQ(after, "3 4 5 6 11 12 13 14 15 16 18 19 20 21 22 23 ")
        << "the verdicts over the introduction";
    EXPECT_EQ(walk.PausesOn(1), 5);
    EXPECT_EQ(walk.PausesOn(2), 1);
    EXPECT_EQ(walk.EndedInMode(), 4);
}

// Five problems answered right and wrong by turns, the letters recorded as
// the lesson judged them, problem 2 reviewed with its four-step
// explanation, and one test record.
TEST_F(StatementsAndConversesLesson, LessonTestRecordsTheLettersOfItsFiveProblems) {
    LessonRobot robot;
    const size_t recordsBefore = gSessionRecords.size();

    geotest::LessonTestScript script{
        .title = "Statements and their Converses", .unit = kUnit, .row = kLessonRow};
    script.rightBox = [](int seed) { return geotest::PosedConverseProblem(seed).rightBox; };
    script.answeredRight = [](int n) { return n % 2 == 1; };
    script.review = 2;
    script.atAnswer = [](int, LessonRobot& r) {
        for (int box = 1; box <= 4; ++box)
            EXPECT_EQ(geotest::BoxAt(r.Window(), *r.Window().picAnswer[size_t(box)]).top(),
                      5 + 25 * 10 + 70 * (box - 1))
                << "box " << box;
        EXPECT_FALSE(plat::IsVisible(r.Window().picAnswer[5]));
    };
    const geotest::LessonTestTaken taken = geotest::TakeLessonTest(robot, script);

    EXPECT_EQ(taken.resultsShown, 2);
    EXPECT_EQ(taken.explanationPauses, 5) << "the question, then four steps";
    geotest::ExpectLessonTestRecord(recordsBefore, kUnit, kLessonRow, 3);
}

// One seed, one problem in every mode: four boxes in the order of the truth
// codes, and a record drawn again because it was too long to pose.
TEST_F(StatementsAndConversesLesson, OneSeedOneProblemInEveryMode) {
    const std::string key = "STATEMENTS AND THEIR CONVERSES";
    const int redrawn =
        geotest::FirstSeedWhere([](int seed) { return seed; },
                                [](int seed) {
                                    SeedRandom(seed);
                                    return int(plat::RandomNext() * kRecordCount) + 1 == 5;
                                });
    geotest::ExpectOneProblemInEveryMode(key, redrawn, 4);
}

}  // namespace
