// The unit test: its item tables, the start window, a whole test on a fake
// unit of two lessons with its results, review, explanation and record, the
// unit-10 test on a fake bank, and the diagnostic table.
#include <gtest/gtest.h>

#include <set>

#include "catalogue/catalogue.h"
#include "output/utilities.h"
#include "runner/frm_unit_test_results.h"
#include "runner/frm_unit_test_start.h"
#include "runner/lesson_mode.h"
#include "runner/unit_test.h"
#include "tests/runner/answering_fixture.h"

namespace {

using geotest::AnswerRight;
using geotest::AnswerWrong;
using geotest::LessonRobot;
using geotest::Logged;

// Reads the caption of the label with this name on the form.
std::string Label(plat::Form& f, const std::string& name) {
    return geotest::Control<plat::Label>(f, name).Caption();
}
// Builds a control-array name, e.g. Row("cmdReview", 2) gives "cmdReview(2)".
std::string Row(const char* name, int n) {
    return std::string(name) + "(" + std::to_string(n) + ")";
}

// The catalogue is reset before and after each test, so units loaded by InitPackageData or
// FakeUnit do not carry into the next test.
class UnitTest : public geotest::AnsweringFixture {
  protected:
    void SetUp() override {
        AnsweringFixture::SetUp();
        cat::ResetCatalogue();
    }
    void TearDown() override {
        cat::ResetCatalogue();
        AnsweringFixture::TearDown();
    }
    // Unit 1 of two fake lessons and its "Unit Test" row.
    void FakeUnit() {
        gUnitCount = 1;
        gUnitTitle[1] = "Fake Unit";
        gLessonCount[1] = 3;
        gLessonMenuTitle[1][1] = kFirst;
        gLessonShortTitle[1][1] = "Points";
        gLessonMenuTitle[1][2] = kSecond;
        gLessonShortTitle[1][2] = "Degrees";
        gLessonMenuTitle[1][3] = "Unit Test";
        geotest::RegisterFakeLesson(geotest::FakeLessonSpec().Title(kFirst));
        geotest::RegisterFakeLesson(geotest::FakeLessonSpec().Title(kSecond));
    }
    // The lengths matter to the results rows: a key of 17 or more characters is drawn 4 pixels
    // higher. So kFirst's rows sit at 18 and 58, and kSecond's at 94 and 134 instead of 98 and
    // 138.
    static constexpr const char* kFirst = "Lines and Points";             // 16 characters
    static constexpr const char* kSecond = "Angles Measured in Degrees";  // 26
};

// The start window counts two lessons and shows 0 problems until an option is picked. Option 1
// gives 4, two items per lesson as the keys below show. Each item runs in mode 10 with the section
// bar hidden. The results are checked twice: once before reviewing item 2, the wrong one, and once
// after. The review's explanation then runs three pauses in mode 12.
TEST_F(UnitTest, AWholeTestOnAUnitOfTwoLessons) {
    FakeUnit();
    LessonRobot robot;
    geotest::OnModal("frmChapterTestStart", [&](plat::Form& f) {
        EXPECT_EQ(Label(f, "lblChapterName"), "Fake Unit");
        EXPECT_EQ(Label(f, "lblNum1"), "2");
        EXPECT_EQ(Label(f, "lblNum2"), "0");
        geotest::Control<plat::OptionButton>(f, "optNumProbs(1)").SetValue(true);
        EXPECT_EQ(Label(f, "lblNum2"), "4");
        robot.PressIn(f, "cmdStart");
    });
    // Right, wrong, right, right: 3 of 4, which gives the 75% the results expect.
    const bool right[] = {true, false, true, true};
    const char* keys[] = {kFirst, kFirst, kSecond, kSecond};
    for (int n = 1; n <= 4; ++n)
        robot.Then("Answer", [&, n](LessonRobot& r) {
            EXPECT_EQ(gLessonMode, 10);
            EXPECT_EQ(gChapterTestProbNum, n);
            EXPECT_EQ(gLessonKey, keys[n - 1]);
            EXPECT_EQ(run::ProblemHeadingText(), "Unit Test Problem " + std::to_string(n));
            EXPECT_FALSE(plat::IsVisible(r.Window().fraNav));
            right[n - 1] ? AnswerRight(r) : AnswerWrong(r);
        });

    // Indexed from 1 and filled while the results are checked. The review reads entry 2 from it.
    std::vector<std::string> correct(5);
    auto checkResults = [&](plat::Form& f) {
        frmPR& frm = robot.Window();
        // To the nearest whole pixel (15 twips).
        EXPECT_NEAR(f.FormLeftTwips(), frm.FormLeftTwips() + 1585, 7.5);
        EXPECT_NEAR(f.FormTopTwips(), frm.FormTopTwips() + 745, 7.5);
        EXPECT_EQ(Label(f, "lblTitle"), "Unit Test Results");
        EXPECT_EQ(Label(f, "lblChapterName"), "Fake Unit");
        const char* descriptions[] = {"Points", "Points", "Degrees", "Degrees"};
        const int tops[] = {18, 58, 94, 134};  // a key of 17 or more: 4 higher
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            // Column 3 of an item holds its correct answer. A right answer shows it as yours, and
            // a wrong one shows "E".
            correct[size_t(n)] = gChapterTestItems[size_t(n)][3];
            EXPECT_EQ(Label(f, Row("lblTestProbNo", n)), std::to_string(n));
            EXPECT_EQ(Label(f, Row("lblLessonDesc", n)), descriptions[n - 1]);
            EXPECT_EQ(plat::TopTwips(&geotest::Control<plat::Label>(f, Row("lblLessonDesc", n))),
                      15 * tops[n - 1]);
            EXPECT_EQ(Label(f, Row("lblYourAns", n)),
                      right[n - 1] ? gChapterTestItems[size_t(n)][3] : "E");
            EXPECT_EQ(Label(f, Row("lblIsCorrect", n)), right[n - 1] ? "Y" : "N");
            EXPECT_TRUE(plat::IsVisible(&geotest::Control<plat::Button>(f, Row("cmdReview", n))));
        }
        EXPECT_FALSE(plat::IsVisible(&geotest::Control<plat::Label>(f, Row("lblTestProbNo", 5))));
        EXPECT_EQ(Label(f, "lblPercent"), " Percent Correct: 75% (3 out of 4)");
        EXPECT_EQ(gChapterTestStatus, 3);
    };
    // The results window is shown twice. The first time reviews item 2 and the second time
    // continues, which ends the test.
    geotest::OnModalInTurn("frmChapterTestResults", {[&](plat::Form& f) {
                                                         checkResults(f);
                                                         robot.PressIn(f, "cmdReview(2)");
                                                     },
                                                     [&](plat::Form& f) {
                                                         checkResults(f);
                                                         robot.PressIn(f, "cmdContinue");
                                                     }});
    // The review runs in mode 11, titled with the item's lesson and showing the correct and given
    // answers. Explanation leads to the mode-12 pauses below.
    geotest::OnModal("frmTestProbReview", [&](plat::Form& f) {
        EXPECT_EQ(gLessonMode, 11);
        EXPECT_EQ(f.Caption(), kFirst);
        EXPECT_EQ(Label(f, "lblHeading"), "Unit Test Problem Review");
        EXPECT_EQ(Label(f, "lblTestProbNo2"), "2");
        EXPECT_EQ(Label(f, "lblCorrectAns2"), correct[2]);
        EXPECT_EQ(Label(f, "lblYourAns2"), "E");
        robot.PressIn(f, "cmdExplanation");
    });
    for (int step = 0; step < 3; ++step)
        robot.Then("Pause", [](LessonRobot& r) {
            EXPECT_EQ(gLessonMode, 12);
            r.ClickContinue();
        });
    robot.Run("Unit Test", 1, 3);

    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(gChapterTestActive, 0);
    EXPECT_EQ(gHideNav, 0);
    // Five problem lines: the four items and item 2 again in the review. Item 2's line repeats
    // exactly, and only item 2 gets an explanation.
    const auto problems = Logged("problem ");
    ASSERT_EQ(problems.size(), 5u);  // four items, then item 2 reviewed
    EXPECT_EQ(problems[4], problems[1]);
    EXPECT_EQ(Logged("explanation "), (std::vector<std::string>{problems[1]}));
    EXPECT_EQ(RecordsDat(), "Q599070105265103004003001");
    EXPECT_EQ(gLessonStatus[1][3], "C");
}

// Start with no option picked keeps the window open and shows the warning. Cancel then returns to
// the menu with no test state, no record and no problem shown.
TEST_F(UnitTest, BeginNeedsANumberAndCancelReturnsWithoutARecord) {
    FakeUnit();
    LessonRobot robot;
    geotest::OnModal("frmChapterTestStart", [&](plat::Form& f) {
        robot.PressIn(f, "cmdStart");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(geotest::dialogs().LastPrompt(),
                  "You must select the number of problems from each lesson\r\n"
                  "that will appear on the test.");
        EXPECT_EQ(geotest::dialogs().shown.back().style, plat::kOkOnly | plat::kExclamation);
        robot.PressIn(f, "cmdCancel");
    });
    robot.Run("Unit Test", 1, 3);
    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_EQ(gChapterTestActive, 0);
    EXPECT_TRUE(gSessionRecords.empty());
    EXPECT_EQ(RecordsDat(), "");
    EXPECT_TRUE(Logged("problem ").empty());
}

TEST_F(UnitTest, ATestWhoseLessonIsMissingEndsWithItsRun) {
    FakeUnit();
    // The dispatch is reset and only the first lesson is registered again, so the test reaches an
    // item whose lesson cannot be called.
    run::ResetDispatch();
    geotest::RegisterFakeLesson(geotest::FakeLessonSpec().Title(kFirst));  // not the second
    {
        LessonRobot robot;
        geotest::OnModal("frmChapterTestStart", [&](plat::Form& f) {
            geotest::Control<plat::OptionButton>(f, "optNumProbs(1)").SetValue(true);
            robot.PressIn(f, "cmdStart");
        });
        robot.SetPolicy([](LessonRobot& r, const std::string& kind) {
            if (kind != "Answer") return false;
            AnswerRight(r);
            return true;
        });
        robot.Run("Unit Test", 1, 3);
        // Only the first lesson's two items were answered before the test ended. Afterward the
        // state is cleared and no record is saved.
        EXPECT_EQ(robot.AnswersGiven(), 2);
    }
    EXPECT_EQ(gChapterTestActive, 0);
    EXPECT_TRUE(gSessionRecords.empty());

    // The next run is the lesson itself, not the rest of the test.
    LessonRobot robot;
    // The next run is an ordinary concept run in mode 9, ended with one click.
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gLessonMode, 9);
        r.ClickNav(3);
    });
    robot.Run(kFirst, 1, 1);
    EXPECT_EQ(robot.Actions(), 1);
}

// On the real catalogue, each unit's lesson count, all three options enabled, and the total for
// the chosen option.
TEST_F(UnitTest, TheStartWindowCountsTheLessonsThatGiveProblems) {
    InitPackageData();
    LoadedWindow();
    struct Case {
        int unit, lessons, option, problems;
    } cases[] = {{1, 4, 2, 9}, {2, 3, 1, 4}, {3, 3, 3, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        gUnitNum = c.unit;
        geotest::OnModal("frmChapterTestStart", [&](plat::Form& f) {
            EXPECT_EQ(Label(f, "lblNum1"), std::to_string(c.lessons));
            for (int i = 1; i <= 3; ++i)
                EXPECT_TRUE(plat::IsEnabled(
                    &geotest::Control<plat::OptionButton>(f, Row("optNumProbs", i))));
            geotest::Control<plat::OptionButton>(f, Row("optNumProbs", c.option)).SetValue(true);
            EXPECT_EQ(Label(f, "lblNum2"), std::to_string(c.problems));
            geotest::Press(f, "cmdCancel");
        });
        run::ShowUnitTestStart();
    }
}

// Items come in lesson order, perLesson consecutive items per lesson, so item j belongs to lesson
// (j-1)/perLesson. For example, unit 3's items 4 to 6 are "Basic Facts About Triangles". Unit 2's
// lessons that are kept out give no items.
TEST_F(UnitTest, ItemsInLessonOrderWithoutTheLessonsKeptOut) {
    InitPackageData();
    struct Case {
        int unit, perLesson;
        std::vector<std::string> keys;
    } cases[] = {
        {3,
         3,
         {"Terms Used With Triangles", "Basic Facts About Triangles", "Congruence of Triangles"}},
        {2, 2, {"Perpendicular Lines", "Parallel Lines"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        gUnitNum = c.unit;
        // One fewer than the unit's rows, leaving out the "Unit Test" row.
        gChapterTestLessonCount = gLessonCount[size_t(c.unit)] - 1;
        gChapterTestProbsPerLesson = c.perLesson;
        run::BuildUnitTestItems();
        const int count = int(c.keys.size()) * c.perLesson;
        for (int j = 1; j <= count; ++j) {
            const auto& item = gChapterTestItems[size_t(j)];
            // Both sides are upper-cased, so only the spelling has to match.
            EXPECT_EQ(run::UpperKey(item[1]), run::UpperKey(c.keys[size_t((j - 1) / c.perLesson)]))
                << j;
            const int seed = std::stoi(item[2]);
            EXPECT_TRUE(seed >= 0 && seed <= 32766) << item[2];
            EXPECT_FALSE(item[5].empty());
        }
        // The row after the last item is empty, so nothing is left over from a longer earlier
        // table.
        EXPECT_TRUE(gChapterTestItems[size_t(count + 1)][1].empty());
    }
}

// Unit 10's last row starts without the start window. The CHAPTER10TEST procedure runs a fake bank
// titled "Unit Test - Chapter 10". All 10 items are answered right: 4 Definitions, 4 Properties
// and 2 Proofs. Item 9's review carries the bank's title.
TEST_F(UnitTest, Unit10StartsAtOnceWithItsOwnBank) {
    InitPackageData();
    geotest::RegisterFakeLesson(geotest::FakeLessonSpec().Title("ChapterTen Bank"));
    run::RegisterTestLesson("CHAPTER10TEST", [] {
        geotest::FakeLesson bank(geotest::FakeLessonSpec().Title("Unit Test - Chapter 10"));
        bank.Run();
    });
    LessonRobot robot;
    robot.SetPolicy([](LessonRobot& r, const std::string& kind) {
        if (kind != "Answer") return false;
        AnswerRight(r);
        return true;
    });
    std::vector<std::string> descriptions;
    geotest::OnModalInTurn("frmChapterTestResults",
                           {[&](plat::Form& f) {
                                for (int n = 1; n <= 10; ++n)
                                    descriptions.push_back(Label(f, Row("lblLessonDesc", n)));
                                EXPECT_EQ(Label(f, "lblPercent"),
                                          " Percent Correct: 100% (10 out of 10)");
                                robot.PressIn(f, "cmdReview(9)");
                            },
                            [&](plat::Form& f) { robot.PressIn(f, "cmdContinue"); }});
    geotest::OnModal("frmTestProbReview", [&](plat::Form& f) {
        EXPECT_EQ(f.Caption(), "Unit Test - Chapter 10");
        robot.PressIn(f, "cmdContinue");
    });
    const int row = gLessonCount[10];
    robot.Run(gLessonMenuTitle[10][size_t(row)], 10, row);

    EXPECT_EQ(robot.AnswersGiven(), 10);
    EXPECT_EQ(descriptions,
              (std::vector<std::string>{"Definitions", "Definitions", "Definitions", "Definitions",
                                        "Properties", "Properties", "Properties", "Properties",
                                        "Proofs", "Proofs"}));
    // Collects column 6 of items from..to as a set, so only which numbers were drawn is checked,
    // not their order.
    auto numbers = [](int from, int to) {
        std::set<int> s;
        for (int i = from; i <= to; ++i) s.insert(std::stoi(gChapterTestItems[size_t(i)][6]));
        return s;
    };
    EXPECT_EQ(numbers(1, 4), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(numbers(5, 8), (std::set<int>{5, 6, 7, 8}));
    EXPECT_EQ(numbers(9, 10), (std::set<int>{13, 14}));
    EXPECT_EQ(gSessionRecords.size(), 1u);
    for (const std::string& shown : geotest::modals().shown)
        EXPECT_NE(shown, "frmChapterTestStart");
}

// Every lesson name of the catalogue, as a results row shows it: whole,
// within the description label's two lines (the left panel's rows and the
// right panel's alike).
TEST_F(UnitTest, EveryLessonNameShowsWholeInItsResultsRow) {
    InitPackageData();
    std::vector<std::pair<std::string, std::string>> names;  // key, description
    for (int u = 1; u <= gUnitCount; ++u)
        for (int l = 1; l <= gLessonCount[size_t(u)]; ++l)
            if (gLessonMenuTitle[size_t(u)][size_t(l)] != "Unit Test")
                names.emplace_back(gLessonMenuTitle[size_t(u)][size_t(l)],
                                   gLessonShortTitle[size_t(u)][size_t(l)]);
    for (const char* d : {"Definitions", "Properties", "Proofs"})
        names.emplace_back("CHAPTER10TEST", d);
    // More names than one window's rows, so at least two windows are filled and checked.
    ASSERT_GT(names.size(), size_t(frmChapterTestResults::kRows));

    for (size_t first = 0; first < names.size(); first += frmChapterTestResults::kRows) {
        gChapterTestProbCount = 0;
        for (size_t i = first;
             i < names.size() && gChapterTestProbCount < frmChapterTestResults::kRows; ++i) {
            auto& item = gChapterTestItems[size_t(++gChapterTestProbCount)];
            // Column 1 holds the key, 2 a seed, 3 and 4 the answers, and 5 the description.
            item = {"", names[i].first, "1", "A", "B", names[i].second, ""};
        }
        gUnitNum = 1;
        frmChapterTestResults f;
        f.Load();
        // Each description must fit its label with word wrap, in height and width, and every label
        // must be 26 pixels high.
        for (int n = 1; n <= gChapterTestProbCount; ++n) {
            const plat::Label& l = *f.lblLessonDesc[size_t(n)];
            SCOPED_TRACE(l.Caption());
            const QRect room = l.contentsRect();
            const QRect needed =
                l.fontMetrics().boundingRect(room, int(l.alignment()) | Qt::TextWordWrap, l.text());
            EXPECT_LE(needed.height(), room.height());
            EXPECT_LE(needed.width(), room.width());
            EXPECT_EQ(l.height(), 26);
        }
    }
}

// 7 of 9 is 77.8%, shown as 78. 1 of 8 is exactly 12.5%, which rounds up to 13, not down to the
// even 12.
TEST_F(UnitTest, ThePercentIsRoundedWithHalvesUp) {
    struct Case {
        int correct, count;
        const char* text;
    } cases[] = {
        {7, 9, " Percent Correct: 78% (7 out of 9)"},
        {1, 8, " Percent Correct: 13% (1 out of 8)"},
        {0, 4, " Percent Correct: 0% (0 out of 4)"},
        {6, 6, " Percent Correct: 100% (6 out of 6)"},
    };
    for (const Case& c : cases) EXPECT_EQ(run::UnitTestPercentText(c.correct, c.count), c.text);
}

// Status 2 while the test is active is not a state the runner handles. It shows one "Error"
// dialog, with status and type run together in the prompt, and ends the program.
TEST_F(UnitTest, AnUnexpectedStatusIsAStopPoint) {
    LoadedWindow();
    gChapterTestActive = 1;
    gChapterTestStatus = 2;
    EXPECT_THROW(RunUnitTest(), plat::ProgramEnded);
    ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
    EXPECT_EQ(geotest::dialogs().shown[0].prompt,
              "Stop Point 5\r\ngChapterTestStatus% = 2gChapterTestType% = 1");
    EXPECT_EQ(geotest::dialogs().shown[0].title, "Error");
}

// Thirty diagnostic items, each with a topic key and " " in column 3. The seed is "1" except at
// the six rows listed, which must have exactly these seeds.
TEST_F(UnitTest, TheDiagnosticItemsCallNoLesson) {
    LoadedWindow();
    FillDiagnosticList();
    EXPECT_EQ(gDiagTestStatus, 1);
    const std::pair<int, const char*> fixed[] = {{1, "18757"},  {9, "12447"}, {11, "4042"},
                                                 {17, "32258"}, {29, "2950"}, {30, "24029"}};
    for (int i = 1; i <= 30; ++i) {
        std::string seed = "1";
        for (const auto& [row, s] : fixed)
            if (row == i) seed = s;
        EXPECT_EQ(gDiagTestItems[size_t(i)][2], seed) << i;
        EXPECT_EQ(gDiagTestItems[size_t(i)][3], " ");
        EXPECT_FALSE(gDiagTestItems[size_t(i)][1].empty());
    }

    // A diagnostic run: one pass on the first topic, which no lesson has.
    run::UnloadLessonWindow();
    gDiagTestActive = 1;
    gDiagTestProbNum = 1;
    gDiagTestStatus = 0;
    LessonRobot robot;
    // While the diagnostic test is active, the title, unit and row passed in are ignored. The run
    // uses item 1's key, runs in section 6 and returns to the menu.
    robot.Run("Ignored", 1, 1);
    EXPECT_EQ(gSection, 6);
    EXPECT_EQ(gLessonKey, gDiagTestItems[1][1]);
    EXPECT_TRUE(robot.Menu().shown);
}

}  // namespace
