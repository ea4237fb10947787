// The main menu at work: starting lessons (the button, Enter, a double
// click, the hidden key), choosing units, the progress codes, the session
// records, the records windows' hooks, and the first activation's screen
// checks.
#include <algorithm>

#include "platform/units.h"
#include "records/frm_records.h"
#include "runner/run_lesson.h"
#include "shell/frm_menu.h"
#include "shell/screen_checks.h"
#include "tests/runner/fake_lesson.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/lesson_robot.h"

namespace shelltest {
namespace {

using geotest::LessonRobot;
using geotest::OnModal;
using geotest::Pressing;

using MainMenuTest = ShellTest;

// A lesson that records what it saw of the menu and ends at once, as if
// the student had worked `attempted` practice problems.
struct QuickLesson {
    // One line per run of the lesson, giving the unit, row, test type and documentation flag as
    // the lesson saw them.
    std::vector<std::string> calls;
    // Whether the menu was visible at each run, in the same order as calls.
    std::vector<bool> menuShown;
    void Register(frmMenu& menu, const std::string& key, int attempted = 0) {
        // The callback captures this object and the menu by reference, so both must outlive any
        // run of the registered lesson.
        run::RegisterTestLesson(key, [this, &menu, key, attempted] {
            calls.push_back(key + " unit " + std::to_string(gUnitNum) + " row " +
                            std::to_string(gLessonNum) + " type " +
                            std::to_string(gChapterTestType) + " docs " + std::to_string(gRunDocs));
            menuShown.push_back(menu.isVisible());
            // Attempted and correct are set equal; with 3 problems the row's status becomes "W",
            // as the redraw test shows.
            gProbsAttempted = attempted;
            gProbsCorrect = attempted;
        });
    }
};

TEST_F(MainMenuTest, StartLessonRunsTheChosenLessonAndTheMenuComesBack) {
    WriteRoster({"ann"});
    frmMenu& menu = Start([](plat::Form& f) {
        geotest::ClickLineText(f, "lstStudents", "ann");
        geotest::Press(f, "cmdLogin");
    });
    geotest::FakeLessonSpec setup;
    setup.title = "Measuring Angles";
    setup.screens = 2;
    geotest::RegisterFakeLesson(setup);
    LessonRobot robot;
    // The robot would otherwise answer as the menu host itself. Pointing the runner at the real
    // menu lets the test see the menu hidden during the lesson and shown again after it.
    run::SetMenuHost(&menu);  // the real menu, not the robot's stand-in
    bool hiddenDuringLesson = false;
    std::string caption;
    // At the first Pause the handler notes whether the menu is hidden and the lesson window's
    // caption, then leaves through navigation button 3.
    robot.Then("Pause", [&](LessonRobot& r) {
        hiddenDuringLesson = !menu.isVisible();
        caption = r.Window().Caption();
        r.ClickNav(3);  // Return to Menu
    });
    geotest::ClickLineText(menu, "lstLesson", "Measuring Angles");
    geotest::Press(menu, "cmdStart");

    EXPECT_TRUE(hiddenDuringLesson);
    EXPECT_EQ(caption, "Measuring Angles");
    // "Measuring Angles" is row 3 of unit 1, and the runner leaves these globals as it set them
    // for the lesson.
    EXPECT_EQ(gUnitNum, 1);
    EXPECT_EQ(gLessonNum, 3);
    EXPECT_EQ(gChapterTestType, 1);
    EXPECT_TRUE(menu.isVisible());
    // After the return no lesson window is left loaded.
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_FALSE(geotest::FakeEvents().empty());
    // Showing the menu again must not repeat the first activation's screen checks.
    EXPECT_TRUE(geotest::dialogs().shown.empty()) << "the screen checks ran again";
}

TEST_F(MainMenuTest, ALessonRunRedrawsTheMarksOfItsUnit) {
    frmMenu& menu = StartLoggedIn({"ann"}, "ann");
    QuickLesson lesson;
    lesson.Register(menu, "TYPES OF ANGLES", 3);
    // Row 4 of the list covers pixels 60 to 79, at 20 pixels per row, so only marks beside "Types
    // of Angles" are counted.
    auto redInRow4 = [&menu] {
        int n = 0;
        for (int y = 60; y < 80; ++y)
            for (int x = 0; x < menu.picProgress2->C().Width(); ++x)
                n += menu.picProgress2->C().Pixel(x, y) == plat::kRed;
        return n;
    };
    EXPECT_EQ(redInRow4(), 0);
    geotest::ClickLineText(menu, "lstLesson", "Types of Angles");
    // A double click on the row starts it like the button.
    emit menu.lstLesson->itemDoubleClicked(menu.lstLesson->item(3));

    // The list index is 0-based and the row is 1-based: item(3) is reported as row 4.
    EXPECT_EQ(lesson.calls,
              (std::vector<std::string>{"TYPES OF ANGLES unit 1 row 4 type 1 docs 0"}));
    EXPECT_EQ(lesson.menuShown, (std::vector<bool>{false}));
    // Three attempted problems leave the lesson worked ("W"), which is drawn in red.
    EXPECT_EQ(gLessonStatus[1][4], "W");
    EXPECT_GT(redInRow4(), 0);
    // The run appends one 25-byte record to the data file.
    EXPECT_EQ(rectest::ReadBytes(program + "/RECORDS.DAT").size(), 25u);
}

TEST_F(MainMenuTest, EnterStartsTheSelectedLesson) {
    frmMenu& menu = StartSkippingLogin();
    QuickLesson lesson;
    lesson.Register(menu, "RAYS AND ANGLES");
    geotest::ClickLineText(menu, "lstLesson", "Rays and Angles");
    geotest::PressKey(*menu.lstLesson, Qt::Key_Return);
    EXPECT_EQ(lesson.calls,
              (std::vector<std::string>{"RAYS AND ANGLES unit 1 row 2 type 1 docs 0"}));
}

TEST_F(MainMenuTest, TheHiddenKeyRunsTheDocumentationWhateverHasTheFocus) {
    frmMenu& menu = StartSkippingLogin();
    QuickLesson lesson;
    lesson.Register(menu, "OURDOCUMENTATION");
    geotest::ClickLineText(menu, "lstChapter", "2 - Intersecting");
    // The documentation run reports this global as it finds it, so setting 0 here makes "type 0"
    // appear in the call line.
    gChapterTestType = 0;

    // Character 254 typed on the unit list: the lesson runs and the list
    // never sees the key (its keyboard search would move the selection).
    geotest::PressKey(*menu.lstChapter, 0, Qt::NoModifier, QString(QChar(0xFE)));
    EXPECT_EQ(lesson.calls,
              (std::vector<std::string>{"OURDOCUMENTATION unit 2 row 1 type 0 docs -1"}));
    EXPECT_EQ(gRunDocs, 0);
    // The unit list's selection is unchanged: index 1 is unit 2.
    EXPECT_EQ(menu.SelectedUnitIndex(), 1);

    // Other keys reach the list: "1" finds "10 - Introduction to Proofs".
    geotest::PressKey(*menu.lstChapter, Qt::Key_1, Qt::NoModifier, "1");
    EXPECT_EQ(lesson.calls.size(), 1u);
    // Index 9 is the tenth unit, and its lesson list replaces the one shown.
    EXPECT_EQ(menu.SelectedUnitIndex(), 9);
    EXPECT_EQ(menu.lblLessons[2]->Caption(), "10");
}

TEST_F(MainMenuTest, TheHiddenKeyOpensTheDocumentationLessonAtItsTopicMenu) {
    frmMenu& menu = StartSkippingLogin();
    // With no test lesson registered, the real documentation lesson asks for a topic number; "16"
    // is queued as the typed answer.
    geotest::dialogs().inputTexts = {"16"};
    geotest::PressKey(*menu.lstChapter, 0, Qt::NoModifier, QString(QChar(0xFE)));
    ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
    EXPECT_EQ(geotest::dialogs().shown[0].prompt, "Enter a number from 0 to 16");
    EXPECT_TRUE(menu.isVisible()) << "16 leaves, and the menu is back";
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_EQ(gRunDocs, 0);
}

TEST_F(MainMenuTest, ChoosingAUnitListsItsLessons) {
    frmMenu& menu = StartSkippingLogin();
    geotest::ClickLineText(menu, "lstChapter", "9 - The Language");
    EXPECT_EQ(menu.lblLessons[2]->Caption(), "9");
    EXPECT_EQ(menu.lblLessons[3]->Caption(), "The Language of Theorems");
    EXPECT_EQ(geotest::Lines(menu, "lstLesson"),
              (std::vector<std::string>{"If-Then Statements", "Statements and their Converses",
                                        "Unit Test"}));
    // Choosing a unit selects its first lesson.
    EXPECT_EQ(menu.SelectedLessonIndex(), 0);

    geotest::ClickLineText(menu, "lstChapter", "10 - Introduction");
    const auto lessons = geotest::Lines(menu, "lstLesson");
    ASSERT_EQ(lessons.size(), 8u);
    EXPECT_EQ(lessons[1], "What is a Proof?");
    EXPECT_EQ(lessons.back(), "Unit Test");
    // The first lesson of unit 10 is selected; "What is a Proof?" is the second row.
    EXPECT_EQ(menu.SelectedLessonTitle(), "Why We Need a Formal Proof");
}

TEST_F(MainMenuTest, HideAndShowProgressCodesToggleTheControlsAndTheCaption) {
    frmMenu& menu = StartLoggedIn({"ann"}, "ann");
    QAction* item = plat::FindMenuItem(menu, "mnuRecordsProgressCodes");
    const std::vector<QWidget*> controls = {menu.picProgress2, menu.picLegend, menu.lblLessons[4],
                                            menu.linLessons1, menu.lblTestPassPercent};
    // Logged in, the codes start shown, so three clicks hide, show and hide them. The caption
    // always names what the next click will do.
    for (bool shownAfter : {false, true, false}) {
        plat::ClickMenuItem(item);
        EXPECT_EQ(plat::MenuItemCaption(item),
                  shownAfter ? "Hide Student Progress Codes" : "Show Student Progress Codes");
        for (QWidget* w : controls)
            EXPECT_EQ(plat::IsVisible(w), shownAfter) << w->objectName().toStdString();
        // lblLessons[5] is not part of the toggled group and stays visible throughout.
        EXPECT_TRUE(plat::IsVisible(menu.lblLessons[5]));
    }
}

TEST_F(MainMenuTest, ClearSessionRecordsAsksFirst) {
    frmMenu& menu = StartSkippingLogin();
    gSessionRecords = {std::string(25, '1'), std::string(25, '2')};
    QAction* clear = plat::FindMenuItem(menu, "mnuRecordsClearSession");

    // Answering No leaves both records in place and shows one Yes/No question under the program's
    // title.
    geotest::AnswerNext({plat::kNo});
    plat::ClickMenuItem(clear);
    ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
    const plat::DialogShown& asked = geotest::dialogs().shown[0];
    EXPECT_EQ(asked.prompt, "Are you sure you want to clear this session's records?");
    EXPECT_EQ(asked.style, plat::kYesNo | plat::kExclamation);
    EXPECT_EQ(asked.title, plat::kAppTitle);
    EXPECT_EQ(gSessionRecords.size(), 2u);

    // Answering Yes empties the session records.
    geotest::AnswerNext({plat::kYes});
    plat::ClickMenuItem(clear);
    EXPECT_TRUE(gSessionRecords.empty());

    // The session window then lists nothing.
    std::vector<std::string> lines;
    OnModal("frmDisplaySession", [&lines](plat::Form& f) {
        lines = geotest::Lines(f, "lstRecords");
        geotest::Press(f, "cmdOK");
    });
    plat::ClickMenuItem(plat::FindMenuItem(menu, "mnuRecordsSeeSession"));
    // An empty session list shows a single placeholder line.
    EXPECT_EQ(lines, (std::vector<std::string>{"No records found"}));
}

TEST_F(MainMenuTest, ThePassingPercentChosenInTheRecordsWindowShowsAtOnce) {
    frmMenu& menu = StartLoggedIn({"ann"}, "ann");
    std::string labelWhileOpen;
    OnModal("frmRecords", [&](plat::Form& f) {
        // Option 3 sets 80%, and the menu's label must change while the records window is still
        // open, not only after it closes.
        geotest::Control<plat::OptionButton>(f, "optTestPassingPercent(3)").click();
        labelWhileOpen = menu.lblTestPassPercent->Caption();
        geotest::Press(f, "cmdMenu");
    });
    plat::ClickMenuItem(plat::FindMenuItem(menu, "mnuRecordsManageRecords"));
    EXPECT_EQ(labelWhileOpen, "Test Passing Percent: 80%");
    EXPECT_EQ(menu.lblTestPassPercent->Caption(), "Test Passing Percent: 80%");
}

TEST_F(MainMenuTest, ErasingRecordsRedrawsTheLessonsAndTheirMarks) {
    // One stored record gives the logged-in student a blue mark in row 1 of unit 2's list, which
    // is checked before the erase.
    rectest::WriteBytes(program + "/RECORDS.DAT",
                        rectest::Join({rectest::Activity(99, 1, 2, 51, 5, 5)}));
    frmMenu& menu = StartLoggedIn({"ann"}, "ann");
    geotest::ClickLineText(menu, "lstChapter", "2 - Intersecting");
    geotest::ClickLineText(menu, "lstLesson", "Parallel Lines");
    auto blueInRow1 = [&menu] {
        int n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < menu.picProgress2->C().Width(); ++x)
                n += menu.picProgress2->C().Pixel(x, y) == plat::kBlue;
        return n;
    };
    ASSERT_GT(blueInRow1(), 0);

    OnModal("frmRecords", [](plat::Form& f) {
        // The Yes answer is queued for the confirmation that the erase button raises.
        geotest::AnswerNext({plat::kYes});
        geotest::Press(f, "cmdAll(3)");  // erase all students' records
        geotest::Press(f, "cmdMenu");
    });
    plat::ClickMenuItem(plat::FindMenuItem(menu, "mnuRecordsManageRecords"));

    // Erasing every student's records leaves the data file empty.
    EXPECT_EQ(rectest::ReadBytes(program + "/RECORDS.DAT"), "");
    EXPECT_EQ(blueInRow1(), 0);
    // The list is rebuilt for the unit shown, its first row chosen.
    EXPECT_EQ(menu.lblLessons[2]->Caption(), "2");
    // The rebuilt list selects its first row, even though "Parallel Lines" was chosen before.
    EXPECT_EQ(menu.SelectedLessonIndex(), 0);
}

// The first activation's checks by the screen's dots per inch and width.
struct ScreenCase {
    // The screen width in pixels and the dots per inch that are injected.
    int width, dpi;
    // Whether the DPI window and the resolution message are expected.
    bool dpiWindow, resolutionMessage;
};

class ScreenChecks : public ShellTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenChecks, RunOnTheFirstActivationOnly) {
    const ScreenCase& c = GetParam();
    // The height stays at 768; only the width and the dots per inch vary between cases.
    plat::InjectScreen(c.width, 768, c.dpi);
    // When the DPI window appears, it is closed with its button.
    OnModal("frmDPIAlert", Pressing("cmdClose"));
    frmMenu& menu = StartSkippingLogin();

    const auto& shown = geotest::modals().shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "frmDPIAlert"), c.dpiWindow ? 1 : 0);
    ASSERT_EQ(geotest::dialogs().shown.size(), c.resolutionMessage ? 1u : 0u);
    if (c.resolutionMessage) {
        const plat::DialogShown& box = geotest::dialogs().shown[0];
        EXPECT_EQ(box.title, "Screen Resolution Problem");
        EXPECT_EQ(box.style, plat::kOkOnly);
        EXPECT_EQ(box.prompt, shell::ResolutionMessage());
    }
    // Every case leaves this global at "NOTA".
    EXPECT_EQ(gWindowsVersion, "NOTA");

    // The menu comes back after a lesson: no check runs again.
    QuickLesson lesson;
    lesson.Register(menu, "INTRODUCTORY TERMS");
    // The lesson returns at once and the menu is activated again; the counts below must not grow.
    geotest::Press(menu, "cmdStart");
    EXPECT_EQ(lesson.calls.size(), 1u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "frmDPIAlert"), c.dpiWindow ? 1 : 0);
    EXPECT_EQ(geotest::dialogs().shown.size(), c.resolutionMessage ? 1u : 0u);
}

// The DPI window appears above 100 dots per inch (100 shows nothing, 101 shows it), and the
// resolution message appears at a width of 800 but not 801. The last case shows both.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenChecks,
    ::testing::Values(ScreenCase{1024, 96, false, false}, ScreenCase{1024, 100, false, false},
                      ScreenCase{1024, 101, true, false}, ScreenCase{801, 96, false, false},
                      ScreenCase{800, 96, false, true}, ScreenCase{800, 120, true, true}));

TEST(ResolutionMessage, ReadsAsTenLines) {
    const std::string m = shell::ResolutionMessage();
    // 48 characters are the 46 of the sentence plus its CR LF.
    EXPECT_EQ(m.substr(0, 48), "The screen resolution setting for your monitor\r\n");
    EXPECT_NE(m.find("will be cut off.\r\n\r\nTo fix this problem:\r\n\r\n   - Click OK below"),
              std::string::npos);
    EXPECT_EQ(m.substr(m.rfind("\r\n") + 2),
              "   - Restart your PC, and then restart the Quillix program.");
    // Lines are one more than the CR LF separators, so a blank line between two separators counts
    // too.
    int lines = 1;
    for (size_t at = m.find("\r\n"); at != std::string::npos; at = m.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 10);
}

}  // namespace
}  // namespace shelltest
