// A lesson run from the menu's click to the menu's return, driven by the robot.
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/events.h"
#include "platform/units.h"
#include "runner/activity.h"
#include "runner/run_lesson.h"
#include "tests/runner/runner_fixture.h"
#include "tests/support/lesson_robot.h"

namespace {

using geotest::FakeEvents;
using geotest::FakeLessonSpec;
using geotest::LessonRobot;
using geotest::RegisterFakeLesson;
using RunLessonTest = geotest::RunnerFixture;

// Converts twips to whole pixels with the platform's own conversion. Both sides of a position
// check go through it, so they are compared after the same rounding.
int Px(double twips) {
    return plat::TwipsToPixels(twips);
}

// The empty spec registers the default fake lesson. The "Pause" step runs at the lesson's first
// pause and checks the state the run set up: unit 1, row 3, section 1, mode 9, screen 1, and the
// window's size and place. It then presses Esc. The checks after Run show that Esc leaves through
// the normal exit: the menu is hidden once and shown once, and the window is unloaded.
TEST_F(RunLessonTest, MeasuringAnglesFromUnit1Row3ShowsConceptScreen1) {
    RegisterFakeLesson({});
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) {
        frmPR& frm = r.Window();
        EXPECT_FALSE(r.Menu().shown);
        EXPECT_TRUE(frm.isVisible());
        EXPECT_EQ(gUnitNum, 1);
        EXPECT_EQ(gLessonNum, 3);
        EXPECT_EQ(gSection, 1);
        EXPECT_EQ(gLessonMode, 9);
        EXPECT_EQ(gScreen, 1);
        EXPECT_EQ(frm.Caption(), "Measuring Angles");
        EXPECT_EQ(frm.Content()->width(), 892);
        EXPECT_EQ(frm.Content()->height(), 663);
        // Centred on the 1024-pixel test screen: 7680 - 13380 / 2 twips.
        EXPECT_EQ(frm.FormLeftTwips(), 990);
        EXPECT_EQ(frm.lblScreenNumber->Caption(), "Lesson\rConcept\rScreen\r1 of 5");
        EXPECT_TRUE(plat::IsVisible(frm.fraNav));
        // Both sides are converted, so the button's twip position only has to land on the same
        // pixel as 6480 twips.
        EXPECT_EQ(Px(plat::LeftTwips(frm.cmdNavigate[2])), Px(6480));
        r.PressEsc();
    });
    robot.Run("Measuring Angles", 1, 3);

    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(robot.Menu().hides, 1);
    EXPECT_EQ(robot.Menu().shows, 1);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_EQ(gLessonWindowReady, 0);
    // One call with section=0 and a single screen event: Esc ended the run before any other screen
    // was reached.
    EXPECT_EQ(FakeEvents(), (std::vector<std::string>{"call section=0", "screen 1"}));
}

// The menu's title differs in case from the registered one, yet the lesson is still called, so
// lookup compares upper-cased titles.
TEST_F(RunLessonTest, TitlesAreComparedUpperCased) {
    RegisterFakeLesson(FakeLessonSpec().Title("Rays and Angles"));
    LessonRobot robot;
    // With no kind given, the step acts at the first wait. Button 3 is the one the header tests
    // keep apart as Return to Menu, so clicking it ends the run.
    robot.Then([](LessonRobot& r) { r.ClickNav(3); });
    robot.Run("rays AND angles", 1, 2);
    EXPECT_EQ(FakeEvents().front(), "call section=0");
}

// A lesson registered under a key the table does not hold would never be
// reached from the menu: the program ends instead of hiding the mistake.
TEST_F(RunLessonTest, RegisteringAKeyOutsideTheTableEndsTheProgram) {
    // A key that differs from the table's entry by one transposed pair of letters ends the
    // program. The right key in lower case is accepted.
    EXPECT_THROW(run::RegisterLesson("Rays and Angels", [] {}), plat::ProgramEnded);
    EXPECT_NO_THROW(run::RegisterLesson("rays and angles", [] {}));
    // Keys are kept upper-cased, in registration order. "UNIT TEST" is already present before this
    // test registers anything.
    EXPECT_EQ(run::RegisteredKeys(), (std::vector<std::string>{"UNIT TEST", "RAYS AND ANGLES"}));
}

// Nothing is registered under this title. The window still appears and the menu returns without
// any robot action, with one hide and one show.
TEST_F(RunLessonTest, AnUnknownTitleShowsTheWindowAndReturnsToTheMenu) {
    LessonRobot robot;
    robot.Run("No Such Lesson", 2, 1);
    EXPECT_EQ(robot.Menu().hides, 1);
    EXPECT_EQ(robot.Menu().shows, 1);
    EXPECT_EQ(robot.Actions(), 0);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
}

// The runner calls the procedure again while it leaves gRestartLesson set. With calls < 3 it asks
// after passes 1 and 2 and stops after pass 3, so there are three calls.
TEST_F(RunLessonTest, TheProcedureIsCalledAgainWhileItAsksForIt) {
    int calls = 0;
    run::RegisterTestLesson("COUNTING", [&calls] {
        ++calls;
        EXPECT_EQ(gRestartLesson, 0);  // cleared before every pass
        gDelaying = 1;                 // a busy flag left by a pass is cleared too
        gRestartLesson = calls < 3 ? 1 : 0;
    });
    LessonRobot robot;
    robot.Run("Counting");
    EXPECT_EQ(calls, 3);
}

// The first pass dirties the panel, shows an answer box and the select label, sets a choice count
// and asks for a restart. The second pass must find the panel repainted blue, both controls hidden
// and the count back at 0, so the runner clears these between passes.
TEST_F(RunLessonTest, EveryPassStartsWithACleanPanelAndNoAnswerControls) {
    int calls = 0;
    run::RegisterTestLesson("DIRTY", [&calls] {
        frmPR& frm = run::LessonWindow();
        if (++calls == 1) {
            frm.pnlLesson->C().SetPixel(5, 5, plat::kRed);
            plat::SetVisible(frm.picAnswer[2], true);
            plat::SetVisible(frm.lblSelect, true);
            gChoiceCount = 4;
            gRestartLesson = 1;
            return;
        }
        EXPECT_EQ(frm.pnlLesson->C().Pixel(5, 5), plat::kBlue);
        EXPECT_FALSE(plat::IsVisible(frm.picAnswer[2]));
        EXPECT_FALSE(plat::IsVisible(frm.lblSelect));
        EXPECT_EQ(gChoiceCount, 0);
    });
    LessonRobot robot;
    robot.Run("Dirty");
    EXPECT_EQ(calls, 2);
}

// A lesson without examples runs with gHideNav at -1 and the section bar hidden. The runner puts
// gHideNav back to 0 when the run ends.
TEST_F(RunLessonTest, SectionBarHiddenAroundTheLessonsWithoutSections) {
    RegisterFakeLesson(FakeLessonSpec().Title("Introductory Terms").NoExamples());
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gHideNav, -1);
        EXPECT_FALSE(plat::IsVisible(r.Window().fraNav));
        r.ClickNav(3);
    });
    robot.Run("Introductory Terms", 1, 1);
    EXPECT_EQ(gHideNav, 0);
}

TEST_F(RunLessonTest, ARunStartsWithTheSectionBarShown) {
    RegisterFakeLesson({});
    // The run must not inherit this -1: the pause below expects the section bar shown.
    gHideNav = -1;  // left by a File-menu exit from a unit test
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_TRUE(plat::IsVisible(r.Window().fraNav));
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
}

// Each stale value set here must be reset when the run starts.
TEST_F(RunLessonTest, PerRunStateIsReset) {
    RegisterFakeLesson({});
    gSection = 3;
    gScreen = 4;
    gPreviousSection = "3";
    gProbsAttempted = 7;
    gRulesAvailable = -1;
    gShowRules = -1;
    // The virtual clock starts at 3600.4, and gLessonStartTime takes only the whole part, 3600.
    plat::UseVirtualClock(true, 3600.4);
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gScreen, 1);
        EXPECT_EQ(gLessonMode, 9);
        EXPECT_EQ(gProbsAttempted, 0);
        EXPECT_EQ(gLessonStartTime, 3600);
        EXPECT_EQ(gRulesAvailable, 0);
        EXPECT_EQ(gShowRules, 0);
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
    EXPECT_TRUE(gSessionRecords.empty());  // nothing attempted in this run
}

// The procedure records two attempts with one correct. At the end the runner saves one session
// record, sets unit 1 row 3's status, and only then has the menu redraw unit 1's marks.
TEST_F(RunLessonTest, TheEndSavesThePracticeRecordAndRedrawsTheMarks) {
    run::RegisterTestLesson("PRACTISING", [] {
        gProbsAttempted = 2;
        gProbsCorrect = 1;
    });
    LessonRobot robot;
    robot.Run("Practising", 1, 3);
    ASSERT_EQ(gSessionRecords.size(), 1u);
    EXPECT_EQ(gLessonStatus[1][3], "W");
    // Saved before the menu redraws the unit's marks and shows itself.
    EXPECT_EQ(robot.Menu().markedUnits, std::vector<int>{1});
    EXPECT_TRUE(robot.Menu().shown);
}

// For unit 3 and unit 10, row 4 "Unit Test" starts the test state: active 1, status 0 and gHideNav
// -1 inside the procedure. gChapterTestType ends as 1 for unit 3 and as 2 for unit 10, even though
// the menu set 1 both times.
TEST_F(RunLessonTest, AUnitTestRowStartsTheUnitTestState) {
    struct Case {
        int unit, type;
    };
    for (const Case c : {Case{3, 1}, Case{10, 2}}) {
        SCOPED_TRACE(c.unit);
        gChapterTestType = 1;  // as the menu sets it
        int status = -1, active = -1, hideNav = 0;
        run::RegisterTestLesson("UNIT TEST", [&] {
            status = gChapterTestStatus;
            active = gChapterTestActive;
            hideNav = gHideNav;
            // Clearing the active flag marks the test as finished, which lets the runner restore
            // gHideNav to 0 afterwards. The next test leaves it set and gets -1.
            gChapterTestActive = 0;
        });
        LessonRobot robot;
        robot.Run("Unit Test", c.unit, 4);
        EXPECT_EQ(active, 1);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(hideNav, -1);
        EXPECT_EQ(gChapterTestType, c.type);
        EXPECT_EQ(gHideNav, 0);
    }
}

TEST_F(RunLessonTest, TheUnitTestKeepsTheSectionBarHiddenWhileItRuns) {
    run::RegisterTestLesson("UNIT TEST", [] {});  // leaves gChapterTestActive at 1
    LessonRobot robot;
    robot.Run("Unit Test", 2, 3);
    EXPECT_EQ(gHideNav, -1);
}

// With gRunDocs at -1, the run calls the documentation procedure instead of the lesson the menu
// named. gLessonKey keeps the mixed-case spelling, while registration is upper-cased.
TEST_F(RunLessonTest, TheDocumentationKeyWhileItIsAskedFor) {
    bool ran = false;
    run::RegisterTestLesson("OURDOCUMENTATION", [&ran] { ran = true; });
    gRunDocs = -1;
    LessonRobot robot;
    robot.Run("Measuring Angles", 1, 3);
    EXPECT_TRUE(ran);
    EXPECT_EQ(gLessonKey, "OurDocumentation");
}

// With no script and no policy, the robot cannot act at the first pause. The WaitFailed message
// must name the wait kind in quotes, the lesson title and the screen counter. The window is still
// unloaded after the failure.
TEST_F(RunLessonTest, AWaitTheRobotCannotActOnFailsNamingTheWaitLessonAndScreen) {
    RegisterFakeLesson({});
    LessonRobot robot;  // no script, no policy
    try {
        robot.Run("Measuring Angles", 1, 3);
        FAIL() << "the run did not fail";
    } catch (const plat::WaitFailed& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("\"Pause\""), std::string::npos) << what;
        EXPECT_NE(what.find("Measuring Angles"), std::string::npos) << what;
        EXPECT_NE(what.find("screen 1 of 5"), std::string::npos) << what;
    }
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
}

TEST_F(RunLessonTest, TheRobotStopsAfterItsMostActions) {
    RegisterFakeLesson(FakeLessonSpec().Screens(2, 1));
    // The robot is built with 3 as its most actions. The policy clicks square 1 at every wait, so
    // the run never ends by itself and the robot throws logic_error once the limit is passed.
    LessonRobot robot(3);
    robot.SetPolicy([](LessonRobot& r, const std::string&) {
        r.ClickScreenSquare(1);  // round and round on screen 1
        return true;
    });
    EXPECT_THROW(robot.Run("Measuring Angles", 1, 3), std::logic_error);
}

}  // namespace
