// Moving between screens and sections by leaving and being dispatched again,
// driven by the robot on the fake lesson.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "output/delay_anim.h"
#include "platform/units.h"
#include "runner/lesson_mode.h"
#include "runner/run_lesson.h"
#include "tests/runner/runner_fixture.h"
#include "tests/support/lesson_robot.h"

namespace {

using geotest::FakeEvents;
using geotest::FakeLessonSpec;
using geotest::LessonRobot;
using geotest::RegisterFakeLesson;
using LessonFlow = geotest::RunnerFixture;
using Events = std::vector<std::string>;

// The events that begin with `prefix`.
Events Only(const std::string& prefix) {
    // Collects the matching events in the order FakeEvents recorded them; rfind(prefix, 0) == 0 is
    // a starts-with test, so "call" matches "call section=2" but not a string that only contains
    // "call" later on.
    Events out;
    for (const std::string& e : FakeEvents())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

// The fake lesson has three concept screens. Six Continue clicks carry the run through them. The
// seventh pause is already in section 2, mode 4 (the "a new example" row of the mode table in the
// lesson mode tests). The screens run inside the first dispatch, so only one more dispatch, for
// section 2, is logged.
TEST_F(LessonFlow, ContinueRunsOnThroughTheScreensAndIntoTheExamples) {
    RegisterFakeLesson(FakeLessonSpec().Screens(3, 2));
    LessonRobot robot;
    // Each Then queues one step, and that step runs at the next wait of the named kind. The steps
    // run in the order they were queued.
    for (int i = 0; i < 6; ++i) robot.Then("Pause", [](LessonRobot& r) { r.ClickContinue(); });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gSection, 2);
        EXPECT_EQ(gLessonMode, 4);
        r.PressEsc();
    });
    robot.Run("Measuring Angles", 1, 3);
    // Two calls in all: the three screens do not each cause a dispatch, but entering the examples
    // does.
    EXPECT_EQ(Only("call"), (Events{"call section=0", "call section=2"}));
    EXPECT_EQ(Only("screen"), (Events{"screen 1", "screen 2", "screen 3"}));
    EXPECT_EQ(robot.ScreensSeen(), (std::set<int>{1, 2, 3}));
}

// Clicking screen square 4 leaves the running lesson and dispatches it again as section 1, going
// straight to screen 4. Screens 2 and 3 are never shown. The caption separates its lines with \r
// and counts against the five screens of the default spec.
TEST_F(LessonFlow, AScreenSquareRestartsTheLessonAtThatScreen) {
    RegisterFakeLesson({});
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(4); });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gScreen, 4);
        EXPECT_EQ(r.Window().lblScreenNumber->Caption(), "Lesson\rConcept\rScreen\r4 of 5");
        // Navigation button 3 returns to the menu, which ends robot.Run. Most runs here end this
        // way.
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
    // The complete event log shows the jump: screen 1 under the first call, then screen 4 under a
    // second call with section=1.
    EXPECT_EQ(FakeEvents(), (Events{"call section=0", "screen 1", "call section=1", "screen 4"}));
}

// Steps queued without a kind run at whatever wait comes next. Restart from the File menu shows
// screen 4 again instead of screen 1. Return then leaves, so screen 4 appears twice in the log.
TEST_F(LessonFlow, RestartLessonRestartsAtTheCurrentScreen) {
    RegisterFakeLesson({});
    LessonRobot robot;
    robot.Then([](LessonRobot& r) { r.ClickScreenSquare(4); });
    robot.Then([](LessonRobot& r) { r.FileMenu("mnuFileRestart"); });
    robot.Then([](LessonRobot& r) { r.FileMenu("mnuFileReturn"); });
    robot.Run("Measuring Angles", 1, 3);
    EXPECT_EQ(Only("screen"), (Events{"screen 1", "screen 4", "screen 4"}));
}

// Section 3 opens practice in mode 2 with the label at zero and visible. Leaving for section 2
// after one attempt writes exactly one session record and hides the label. Entering practice again
// starts the label at zero. That second stretch has nothing attempted and ends through the menu,
// and the record count stays at one.
TEST_F(LessonFlow, PracticeStartsAtZeroAndLeavingItWritesOneRecord) {
    RegisterFakeLesson({});
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.Then("Answer", [](LessonRobot& r) {
        EXPECT_EQ(gLessonMode, 2);
        EXPECT_EQ(r.Window().lblPracticeResults->Caption(),
                  " Practice Probs Attempted: 0  Correct: 0 ");
        EXPECT_TRUE(plat::IsVisible(r.Window().lblPracticeResults));
        gProbsAttempted = 1;  // as an answer would count it
        r.ClickSection(2);
    });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gSessionRecords.size(), 1u);
        EXPECT_FALSE(plat::IsVisible(r.Window().lblPracticeResults));
        r.ClickSection(3);
    });
    robot.Then("Answer", [](LessonRobot& r) {
        EXPECT_EQ(r.Window().lblPracticeResults->Caption(),
                  " Practice Probs Attempted: 0  Correct: 0 ");
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
    EXPECT_EQ(gSessionRecords.size(), 1u);
}

// During an example, navigation buttons 5 and 8 are shown. Button 5 asks the Yes/No question.
// Answering No dispatches section 3 in mode 2, a new practice problem, so only one example pause
// is ever reached.
TEST_F(LessonFlow, EndExampleAsksForAnotherAndNoLeadsToPractice) {
    RegisterFakeLesson({});
    LessonRobot robot;
    robot.Then([](LessonRobot& r) { r.ClickSection(2); });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_TRUE(plat::IsVisible(r.Window().cmdNavigate[5]));
        EXPECT_TRUE(plat::IsVisible(r.Window().cmdNavigate[8]));
        // The reply is queued before the click because the question box appears, and needs its
        // answer, during that click.
        r.AnswerNext(plat::kNo);
        r.ClickNav(5);
    });
    robot.Then("Answer", [](LessonRobot& r) {
        EXPECT_EQ(gSection, 3);
        EXPECT_EQ(gLessonMode, 2);
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
    ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
    const plat::DialogShown& box = geotest::dialogs().shown[0];
    EXPECT_EQ(box.prompt, "Would you like to see another example?");
    EXPECT_EQ(box.style, plat::kYesNo);   // no icon
    EXPECT_EQ(robot.ExamplePauses(), 1);  // the rest of the example was skipped
}

// The fake example has two pauses. BEGIN EXAMPLE replays the same example, so the first two
// example events are equal. Continuing to the end then asks for another, and the queued Yes gives
// a different example. Three example events are logged in all.
TEST_F(LessonFlow, BeginExampleShowsTheSameExampleAndYesANewOne) {
    RegisterFakeLesson(FakeLessonSpec().ExamplePauses(2));
    LessonRobot robot;
    robot.Then([](LessonRobot& r) { r.ClickSection(2); });
    robot.Then([](LessonRobot& r) { r.ClickNav(8); });  // BEGIN EXAMPLE
    robot.Then([](LessonRobot& r) { r.ClickContinue(); });
    robot.Then([](LessonRobot& r) {
        r.AnswerNext(plat::kYes);
        r.ClickContinue();
    });
    robot.Then([](LessonRobot& r) { r.ClickNav(3); });
    robot.Run("Measuring Angles", 1, 3);
    const Events examples = Only("example");
    ASSERT_EQ(examples.size(), 3u);
    EXPECT_EQ(examples[0], examples[1]);
    EXPECT_NE(examples[1], examples[2]);
}

// Every screen runs a half-second Delay, and the observer fires inside it. The tried flag makes
// only the first call act. A navigation press and a panel click made during the delay set neither
// gReturnToMenu nor gContinue. Esc is taken, and the lesson leaves at its next wait with no robot
// action and only screen 1 logged.
TEST_F(LessonFlow, ClicksDuringADelayAreLostButEscLeavesAtTheNextWait) {
    RegisterFakeLesson(FakeLessonSpec().OnScreen([](int) { Delay(0.5); }));
    bool tried = false;
    out::SetDelayObserver([&tried](double) {
        if (tried) return;
        tried = true;
        frmPR& frm = run::LessonWindow();
        plat::AdvanceClock(1);
        frm.cmdNavigate[3]->Press();
        frm.pnlLesson_Click();
        EXPECT_EQ(gReturnToMenu, 0);
        EXPECT_EQ(gContinue, 0);
        // 27 is the ASCII Escape code. Form_KeyPress takes it by reference, and the zero checked
        // next shows the key was consumed.
        int esc = 27;
        frm.Form_KeyPress(esc);
        EXPECT_EQ(esc, 0);
    });
    LessonRobot robot;  // nothing scripted: the lesson must leave by itself
    robot.Run("Measuring Angles", 1, 3);
    // The delay observer is set globally, so it is cleared here before the next test runs.
    out::SetDelayObserver({});
    EXPECT_TRUE(tried);
    EXPECT_EQ(robot.Actions(), 0);
    EXPECT_EQ(FakeEvents(), (Events{"call section=0", "screen 1"}));
}

// Section 4 starts the lesson test, mode 6. During the test, button 3 first asks whether to end
// it. No leaves the test active and gReturnToMenu at 0. Yes ends it, so the same prompt is logged
// twice and the test state is reset to zero.
TEST_F(LessonFlow, ReturnToMenuDuringALessonTestAsksFirst) {
    RegisterFakeLesson({});
    LessonRobot robot;
    robot.Then([](LessonRobot& r) { r.ClickSection(4); });
    robot.Then("Answer", [](LessonRobot& r) {
        EXPECT_EQ(gLessonMode, 6);
        EXPECT_EQ(gLessonTestActive, 1);
        r.AnswerNext(plat::kNo);
        r.ClickNav(3);
        EXPECT_EQ(gLessonTestActive, 1);
        EXPECT_EQ(gReturnToMenu, 0);
        r.AnswerNext(plat::kYes);
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
    EXPECT_EQ(geotest::Prompts(),
              (std::vector<std::string>(
                  2, "You are doing a Lesson Test.\r\n\r\nDo you want to end the test?")));
    EXPECT_EQ(gLessonTestActive, 0);
    EXPECT_EQ(gLessonTestProbNum, 0);
}

// The first run is in its own scope, so its robot is gone before the second run starts. Changes to
// the graph canvas's scale and line width do not survive the window being unloaded. The chosen
// animation speed option and gAnimSpeed do survive, while gAnimDelayUnit is expected back at
// exactly 0.0.
TEST_F(LessonFlow, AnUnloadedWindowComesBackWithItsDesignValuesButTheSpeedKept) {
    RegisterFakeLesson({});
    {
        LessonRobot robot;
        robot.Then([](LessonRobot& r) {
            plat::Canvas& c = r.Window().picGraph2D[1]->C();
            c.SetScale(0, 10, 10, 0);
            c.SetDrawWidth(3);
            r.PickSpeed(3);
            r.ClickNav(3);
        });
        robot.Run("Measuring Angles", 1, 3);
    }
    LessonRobot robot;
    robot.Then([](LessonRobot& r) {
        const plat::Canvas& c = r.Window().picGraph2D[1]->C();
        EXPECT_FALSE(c.UserScale());
        EXPECT_EQ(c.DrawWidth(), 1);
        EXPECT_TRUE(r.Window().optAnimSpeed[3]->Value());
        EXPECT_EQ(gAnimSpeed, 3);
        EXPECT_DOUBLE_EQ(gAnimDelayUnit, 0.0);
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
}

// GEO_ROBOT_SHOTS names the folder the robot writes PNG pictures into, one per action. Two actions
// give two files, each 892 pixels wide. A second run walking the concept and examples adds more
// than two further files and keeps the first two. Only the added names contain "_concept_", since
// the count of such names equals the number added.
TEST_F(LessonFlow, TheRobotSavesAPictureAtEveryAction) {
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    qputenv("GEO_ROBOT_SHOTS", shots.path().toUtf8());
    RegisterFakeLesson({});
    {
        LessonRobot robot;
        robot.Then([](LessonRobot& r) { r.ClickContinue(); });
        robot.Then([](LessonRobot& r) { r.ClickNav(3); });
        robot.Run("Measuring Angles", 1, 3);
    }
    const QStringList files = QDir(shots.path()).entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(files.size(), 2);
    QImage shot(shots.path() + "/" + files[0]);
    EXPECT_EQ(shot.width(), 892);

    // A walk of the same lesson adds its own pictures beside them.
    {
        LessonRobot robot;
        robot.UseConceptAndExampleWalk();
        robot.Run("Measuring Angles", 1, 3);
    }
    // The variable is unset so that later tests write no pictures into a folder that is about to
    // be removed.
    qunsetenv("GEO_ROBOT_SHOTS");
    const QStringList all = QDir(shots.path()).entryList({"*.png"}, QDir::Files);
    EXPECT_GT(all.size(), files.size() + 2);
    for (const QString& f : files) EXPECT_TRUE(all.contains(f)) << f.toStdString();
    EXPECT_TRUE(all.filter("_concept_").size() == all.size() - files.size());
}

// The About opener is replaced by a modal form whose OK button unloads it. robot.OnModal answers
// that form by pressing cmdOK. Opening it at a pause does not stop the lesson, which goes on to
// screen 2 after Continue. The form is logged as shown exactly once.
TEST_F(LessonFlow, AHelpWindowOpensModallyAndTheLessonGoesOn) {
    RegisterFakeLesson(FakeLessonSpec().Screens(2, 1));
    run::HelpOpeners openers;
    openers.about = [] {
        plat::Form about("frmAbout");
        auto* ok = new plat::Button(about.Content(), "cmdOK");
        ok->onClick = [&about] { about.Unload(); };
        about.ShowModal();
    };
    run::SetHelpOpeners(openers);
    LessonRobot robot;
    robot.OnModal("frmAbout", geotest::Pressing("cmdOK"));
    robot.Then("Pause", [](LessonRobot& r) {
        r.FileMenu("mnuHelpAbout");
        r.ClickContinue();
    });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gScreen, 2);
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
    EXPECT_EQ(geotest::modals().shown, (std::vector<std::string>{"frmAbout"}));
}

// --- File > Exit -------------------------------------------------------------

class ExitFromALesson : public geotest::RunnerFixture {
  protected:
    // The runner is told that root/program is the program folder, so a launcher is looked for in
    // root itself, where MakeLauncher writes it.
    void SetUp() override {
        RunnerFixture::SetUp();
        ASSERT_TRUE(root_.isValid());
        QDir(root_.path()).mkpath("program");
        run::SetProgramFolderForLauncher((root_.path() + "/program").toStdString());
        RegisterFakeLesson({});
    }
    // A launcher in the parent folder that leaves a mark when it runs.
    void MakeLauncher(const QString& name, bool executable) {
        // The script touches a file named "launched" next to itself, so Launched can see that it
        // ran. Execute permission for the owner is added only when asked for.
        QFile f(root_.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/launched\"\n");
        f.close();
        if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    bool Launched() {
        // The launcher runs apart from us: give it a moment.
        const QString mark = root_.path() + "/launched";
        // Polls up to 200 times at 10 ms, which is about two seconds, and then gives a final
        // answer.
        for (int i = 0; i < 200 && !QFile::exists(mark); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return QFile::exists(mark);
    }
    // File > Exit ends the program by throwing plat::ProgramEnded with an empty message, so a
    // normal return from Run is a failure. Nothing is recorded and no dialog is shown, even with
    // three practice problems counted.
    void ExitDuringAPause() {
        LessonRobot robot;
        robot.Then("Pause", [](LessonRobot& r) {
            gProbsAttempted = 3;  // nothing is saved at exit
            r.FileMenu("mnuFileExit");
        });
        try {
            robot.Run("Measuring Angles", 1, 3);
            FAIL() << "the program did not end";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "");
        }
        EXPECT_TRUE(geotest::dialogs().shown.empty());
        EXPECT_TRUE(gSessionRecords.empty());
    }
    QTemporaryDir root_;
};

// A launcher that exists and is executable is started when the program ends.
TEST_F(ExitFromALesson, StartsTheLauncherAndEnds) {
    MakeLauncher("quillixmenu.EXE", true);
    ExitDuringAPause();
    EXPECT_TRUE(Launched());
}

// With no launcher file in the folder, the path is empty and exit still ends the program.
TEST_F(ExitFromALesson, EndsWithoutALauncher) {
    ExitDuringAPause();
    EXPECT_EQ(run::SeriesLauncherPath(), "");
}

// This file has a name without the extension and lacks execute permission. The path stays empty,
// and exit ends the program without starting the file.
TEST_F(ExitFromALesson, AFileThatCannotRunIsNotStarted) {
    MakeLauncher("QuillixMenu", false);
    EXPECT_EQ(run::SeriesLauncherPath(), "");
    ExitDuringAPause();
}

}  // namespace
