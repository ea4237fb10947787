// Practice judged at once and the five-problem lesson test with its results,
// reviews and explanation: the robot on the fake lesson, records read back
// from RECORDS.DAT.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "runner/frm_correct.h"
#include "runner/frm_test_results.h"
#include "runner/lesson_leave.h"
#include "tests/runner/answering_fixture.h"

namespace {

using geotest::AnswerRight;
using geotest::AnswerWrong;
using geotest::LessonRobot;
using geotest::Logged;
using LessonTests = geotest::AnsweringFixture;

// Finds the label with that name on the form and returns its caption.
std::string Label(plat::Form& f, const std::string& name) {
    return geotest::Control<plat::Label>(f, name).Caption();
}

TEST_F(LessonTests, PracticeIsJudgedAtOnceAndARetryIsNotCounted) {
    geotest::RegisterFakeLesson({});
    LessonRobot robot;
    // Wrong, try again: right but not counted, its explanation, a different
    // problem: right, leave.
    const int choices[] = {0, 2, 1, 4};
    int shown = 0;
    // Each showing of the result window takes the next entry of choices. The third showing comes
    // without a result and is logged as "Options".
    robot.OnResultWindow([&](bool withResult, bool) {
        EXPECT_EQ(withResult, shown != 2) << "showing " << shown;
        return choices[shown++];
    });
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.Then("Answer", AnswerWrong);
    // The retry poses the same problem in mode 1, and the label still shows 1 attempted, 0
    // correct, so the wrong first try is counted and the retry is not.
    robot.Then("Answer", [](LessonRobot& r) {
        EXPECT_EQ(gLessonMode, 1);
        EXPECT_EQ(r.Window().lblPracticeResults->Caption(),
                  " Practice Probs Attempted: 1  Correct: 0 ");
        AnswerRight(r);
    });
    for (int step = 0; step < 3; ++step)
        robot.Then("Pause", [](LessonRobot& r) {
            EXPECT_EQ(gLessonMode, 3);
            r.ClickContinue();
        });
    // After the explanation's three pauses, a new problem comes in mode 2 with the counts
    // unchanged. Only this last right answer brings them to two attempted, one right.
    robot.Then("Answer", [](LessonRobot& r) {
        EXPECT_EQ(gLessonMode, 2);
        EXPECT_EQ(r.Window().lblPracticeResults->Caption(),
                  " Practice Probs Attempted: 1  Correct: 0 ");
        AnswerRight(r);
    });
    robot.Run("Measuring Angles", 1, 3);

    EXPECT_EQ(robot.Results(),
              (std::vector<std::string>{"Incorrect", "Correct", "Options", "Correct"}));
    const auto problems = Logged("problem ");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], problems[1]) << "the retry poses the same problem";
    EXPECT_EQ(Logged("explanation "), (std::vector<std::string>{problems[0]}));
    EXPECT_NE(problems[2], problems[0]) << "a different problem";
    EXPECT_TRUE(robot.Menu().shown);
    // Two attempted, one right, saved when the run ended.
    EXPECT_EQ(RecordsDat(),
              "Q5990701052601030020010"
              "01");
}

// A student at the keyboard: a wrong answer, "See Explanation of Problem"
// chosen with Tab, Tab and Space in the result window, then the explanation
// stepped with Space alone (and again with Enter alone). The result window
// gives the lesson window its focus back, and CONTINUE takes it when it
// shows.
TEST_F(LessonTests, AfterTheResultWindowTheKeysAloneStepTheExplanation) {
    // The loop runs the same script twice in one fixture, once with Space and once with Enter. The
    // event log and the fake lesson are reset at the start of each round.
    for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Space ? "Space" : "Enter");
        geotest::FakeEvents().clear();
        geotest::RegisterFakeLesson({});
        LessonRobot robot;
        int resultWindows = 0;
        // The first result window picks the explanation from the keyboard. The second one leaves
        // the lesson, so the run ends after exactly two result windows.
        robot.OnModal("frmCorrect", [&](plat::Form& f) {
            geotest::Activate(f);
            if (resultWindows++ == 0)
                geotest::PressKeys(f, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space});
            else
                robot.PressIn(f, "cmdOption(4)");  // Leave Lesson
        });
        robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
        robot.Then("Answer", AnswerWrong);
        int explanationPauses = 0;
        for (int step = 0; step < 3; ++step)
            robot.Then("Pause", [&](LessonRobot& r) {
                EXPECT_EQ(gLessonMode, 3);
                ++explanationPauses;
                plat::AdvanceClock(0.2);  // a moment after the pause began
                geotest::Activate(r.Window());
                geotest::PressKeys(r.Window(), {key});
            });
        robot.Then("Answer", AnswerWrong);
        robot.Run("Measuring Angles", 1, 3);
        EXPECT_EQ(explanationPauses, 3);
        EXPECT_EQ(resultWindows, 2);
        EXPECT_EQ(Logged("explanation ").size(), 1u);
    }
}

// The pattern right, wrong, right, right, wrong gives 3 of 5, or 60 percent. Each answer step
// stores the correct letter for the current problem's seed, so the results rows can be checked.
// The rows show "E" as the answer given for each wrong answer.
TEST_F(LessonTests, FiveProblemsThenTheResultsReviewAndExplanation) {
    geotest::RegisterFakeLesson({});
    LessonRobot robot;
    std::vector<std::string> seenLetters;  // correct letter of each problem

    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(4); });
    const bool right[] = {true, false, true, true, false};
    for (bool ok : right)
        robot.Then("Answer", [ok, &seenLetters](LessonRobot& r) {
            EXPECT_EQ(gLessonMode, 6);
            EXPECT_FALSE(plat::IsVisible(r.Window().lblPracticeResults));
            seenLetters.push_back(
                run::AnswerLetter(geotest::FakeCorrectBox(geotest::FakeProblemSeed())));
            ok ? AnswerRight(r) : AnswerWrong(r);
        });

    auto checkRows = [&](plat::Form& f) {
        EXPECT_EQ(f.Caption(), "Lesson Test");
        EXPECT_EQ(Label(f, "lblTitle"), "LessonTest Results");
        EXPECT_EQ(Label(f, "lblLessonName"), "Measuring Angles");
        for (int n = 1; n <= 5; ++n) {
            const std::string i = "(" + std::to_string(n) + ")";
            EXPECT_EQ(Label(f, "lblTestProbNo" + i), std::to_string(n));
            EXPECT_EQ(Label(f, "lblCorrectAns" + i), seenLetters[size_t(n - 1)]);
            EXPECT_EQ(Label(f, "lblYourAns" + i), right[n - 1] ? seenLetters[size_t(n - 1)] : "E");
            EXPECT_EQ(Label(f, "lblIsCorrect" + i), right[n - 1] ? "Yes" : "No");
        }
        EXPECT_EQ(Label(f, "lblPercent"), "Percent Correct: 60% (3 out of 5)");
    };
    // The results window is shown three times. The first time, review 2 is chosen. The second
    // time, after review 2 and its explanation, the review number is back to 0 and review 5 is
    // chosen. The third time, Continue is pressed.
    geotest::OnModalInTurn("frmLessonTestResults", {[&](plat::Form& f) {
                                                        checkRows(f);
                                                        // The record is on disk before any review.
                                                        EXPECT_EQ(RecordsDat(),
                                                                  "Q599070105260153005003001");
                                                        robot.PressIn(f, "cmdReview(2)");
                                                    },
                                                    [&](plat::Form& f) {
                                                        checkRows(f);
                                                        EXPECT_EQ(gLessonTestReviewNum, 0);
                                                        robot.PressIn(f, "cmdReview(5)");
                                                    },
                                                    [&](plat::Form& f) {
                                                        checkRows(f);
                                                        robot.PressIn(f, "cmdContinue");
                                                    }});
    geotest::OnModalInTurn("frmTestProbReview",
                           {[&](plat::Form& f) {
                                EXPECT_EQ(gLessonMode, 7);
                                EXPECT_EQ(f.Caption(), "Measuring Angles");
                                EXPECT_EQ(Label(f, "lblHeading"), "Lesson Test Problem Review");
                                EXPECT_EQ(Label(f, "lblTestProbNo2"), "2");
                                EXPECT_EQ(Label(f, "lblCorrectAns2"), seenLetters[1]);
                                EXPECT_EQ(Label(f, "lblYourAns2"), "E");
                                // The boxes stand under it, and no answer is taken.
                                EXPECT_TRUE(plat::IsVisible(robot.Window().picAnswer[5]));
                                robot.PressIn(f, "cmdExplanation");
                            },
                            [&](plat::Form& f) {
                                // The second review reuses the same label controls, and
                                // lblTestProbNo2 now reads problem 5.
                                EXPECT_EQ(Label(f, "lblTestProbNo2"), "5");
                                robot.PressIn(f, "cmdContinue");
                            }});
    for (int step = 0; step < 3; ++step)
        robot.Then("Pause", [](LessonRobot& r) {
            EXPECT_EQ(gLessonMode, 8);
            EXPECT_TRUE(plat::IsVisible(r.Window().cmdNavigate[7]));
            r.ClickContinue();
        });
    robot.Then("Pause", [](LessonRobot& r) {
        // The test is over: concept screen 1 with LESSON CONCEPT.
        EXPECT_EQ(gLessonMode, 9);
        EXPECT_EQ(gScreen, 1);
        EXPECT_EQ(gLessonTestActive, 0);
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);

    // The five test problems are distinct. The two reviews pose problems 2 and 5 again, and only
    // problem 2 gets an explanation.
    const auto problems = Logged("problem ");
    ASSERT_EQ(problems.size(), 7u);  // five, then the reviews of 2 and 5
    EXPECT_EQ(problems[5], problems[1]);
    EXPECT_EQ(problems[6], problems[4]);
    EXPECT_EQ(Logged("explanation "), (std::vector<std::string>{problems[1]}));
    std::set<std::string> distinct(problems.begin(), problems.begin() + 5);
    EXPECT_EQ(distinct.size(), 5u);
    // One record only, and the status of a test at or above 60 percent.
    EXPECT_EQ(RecordsDat(), "Q599070105260153005003001");
    EXPECT_EQ(gLessonStatus[1][3], "C");
}

// All five answers are wrong. END EXPLANATION at the first pause goes straight back to the
// results, so only three modal windows are shown and the lesson status is T rather than C.
TEST_F(LessonTests, EndExplanationGoesStraightBackToTheResults) {
    geotest::RegisterFakeLesson({});
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(4); });
    for (int n = 0; n < 5; ++n) robot.Then("Answer", AnswerWrong);
    geotest::OnModalInTurn("frmLessonTestResults",
                           {[&](plat::Form& f) { robot.PressIn(f, "cmdReview(1)"); },
                            [&](plat::Form& f) {
                                EXPECT_EQ(Label(f, "lblPercent"),
                                          "Percent Correct: 0% (0 out of 5)");
                                robot.PressIn(f, "cmdContinue");
                            }});
    geotest::OnModal("frmTestProbReview",
                     [&](plat::Form& f) { robot.PressIn(f, "cmdExplanation"); });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gLessonMode, 8);
        r.ClickNav(7);  // END EXPLANATION at its first pause
    });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gLessonMode, 9);  // the results came next, then their Continue
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
    EXPECT_EQ(geotest::modals().shown,
              (std::vector<std::string>{"frmLessonTestResults", "frmTestProbReview",
                                        "frmLessonTestResults"}));
    EXPECT_EQ(gLessonStatus[1][3], "T");
}

TEST_F(LessonTests, ThePercentOfTheResults) {
    LoadedWindow();
    gLessonTestActive = 1;
    // Each round gives the first correct problems matching answers. The percent is 20 times the
    // count: 1 right reads "20% (1 out of 5)".
    for (int correct : {0, 1, 5}) {
        for (int n = 1; n <= 5; ++n) {
            gLessonTestAnswers[size_t(n)][1] = "B";
            gLessonTestAnswers[size_t(n)][2] = n <= correct ? "B" : "C";
        }
        std::string percent;
        geotest::OnModal("frmLessonTestResults", [&](plat::Form& f) {
            percent = Label(f, "lblPercent");
            geotest::Press(f, "cmdContinue");
        });
        run::ShowLessonTestResults();
        EXPECT_EQ(percent, "Percent Correct: " + std::to_string(20 * correct) + "% (" +
                               std::to_string(correct) + " out of 5)");
        // The flag is set back to 1 so that every round shows the results with the test active, as
        // the first round did.
        gLessonTestActive = 1;
    }
}

// With no lesson test active, asking for the review window ends the program. The handler presses
// Continue in case the window does open.
TEST_F(LessonTests, TheReviewWindowOutsideATestEndsTheProgram) {
    LoadedWindow();
    geotest::OnModal("frmTestProbReview", geotest::Pressing("cmdContinue"));
    EXPECT_THROW(run::ShowTestProbReview(), plat::ProgramEnded);
}

// The fake lesson fills the answer boxes itself. Clicking box 1, the first choice in order, is
// judged Correct, and choice 4 of the result window leaves.
TEST_F(LessonTests, TheSecondEntryOfTheQuestionForBoxesTheLessonFilled) {
    geotest::RegisterFakeLesson(geotest::FakeLessonSpec().FillsBoxes());
    LessonRobot robot;
    robot.OnResultWindow([](bool, bool) { return 4; });
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.Then("Answer", [](LessonRobot& r) { r.ClickAnswer(1); });  // choice 1, in order
    robot.Run("Measuring Angles", 1, 3);
    EXPECT_EQ(robot.Results(), (std::vector<std::string>{"Correct"}));
}

// A concept-only lesson poses no problem or example in section 3 or 2, and leaves with LessonLeave
// in both cases. Only section 2 asks for another example. Both set gRestartLesson to 1.
TEST_F(LessonTests, AConceptOnlyLessonSendsProblemModesToTheirEnds) {
    LoadedWindow();
    struct Case {
        int section;
        int messages;  // "Would you like to see another example?"
    } cases[] = {{3, 0}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        geotest::FakeEvents().clear();
        geotest::dialogs().Clear();
        gSection = c.section;
        gRestartLesson = 0;
        geotest::FakeLesson lesson(geotest::FakeLessonSpec().ConceptOnly());
        EXPECT_THROW(lesson.Run(), run::LessonLeave);
        EXPECT_EQ(Logged("problem ").size() + Logged("example ").size(), 0u);
        EXPECT_EQ(int(geotest::dialogs().shown.size()), c.messages);
        EXPECT_EQ(gRestartLesson, 1);  // on to the next practice problem or example
    }
}

}  // namespace
