// The program from its start to the main menu and back out: the start-up
// sequence, the menu's contents by login and record-keeping mode, the first
// start through the welcome window, a data file that cannot be read, and the
// ways the program ends.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/units.h"
#include "records/student_changes.h"
#include "shell/frm_logo.h"
#include "shell/frm_menu.h"
#include "tests/runner/fake_lesson.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/lesson_robot.h"

namespace shelltest {
namespace {

using geotest::Control;
using geotest::OnModal;
using geotest::Pressing;

bool ItemVisible(frmMenu& m, const char* name) {
    QAction* a = plat::FindMenuItem(m, name);
    // A missing item counts as hidden.
    return a && a->isVisible();
}
bool ItemEnabled(frmMenu& m, const char* name) {
    QAction* a = plat::FindMenuItem(m, name);
    // A missing item counts as disabled.
    return a && a->isEnabled();
}

// The captions of the Help menu's entries as a user sees them, "-" for a
// separator.
std::vector<std::string> HelpMenu(frmMenu& m) {
    std::vector<std::string> items;
    // Only visible entries are listed, in menu order.
    for (QAction* a : m.findChild<QMenu*>("mnuHelp")->actions())
        if (a->isVisible()) items.push_back(a->isSeparator() ? "-" : plat::MenuItemCaption(a));
    return items;
}

// Twips on the whole pixels that the platform places windows at.
double Whole(double twips) {
    return plat::PixelsToTwips(plat::TwipsToPixels(twips));
}

// The progress controls that come and go together.
std::vector<QWidget*> ProgressControls(frmMenu& m) {
    // These five are shown and hidden as a group; picProgress1 is checked on its own elsewhere.
    return {m.picProgress2, m.picLegend, m.lblLessons[4], m.linLessons1, m.lblTestPassPercent};
}

using StartupTest = ShellTest;

TEST_F(StartupTest, SkippingTheLoginShowsTheMenuWithoutProgress) {
    frmMenu& menu = StartSkippingLogin();
    Shot(menu, "menu_skipped_login");

    EXPECT_EQ(geotest::modals().shown, (std::vector<std::string>{"frmLogo", "frmLogin"}));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.Caption(), "Quillix Software Series");
    EXPECT_EQ(menu.FormWidthTwips(), 13005);
    EXPECT_EQ(menu.FormHeightTwips(), 10395);
    // Centred on the 1024 x 768 screen: (15360 \ 2 - 13005 \ 2, 11520 \ 2 - 10395 \ 2).
    EXPECT_EQ(menu.FormLeftTwips(), Whole(7680 - 6502));
    // The top is centred the same way: 5760 - 5197 twips, rounded to whole pixels.
    EXPECT_EQ(menu.FormTopTwips(), Whole(5760 - 5197));

    EXPECT_EQ(gAnimSpeed, 1);
    EXPECT_DOUBLE_EQ(gAnimDelayUnit, 0.005);
    EXPECT_EQ(gRightColumn, 40);
    EXPECT_EQ(gShowProgressCodes, -1);
    EXPECT_EQ(gversion, kSingleUser);
    EXPECT_EQ(gDataPath, program + "/");
    EXPECT_EQ(gRecordKeepingEnabled, 0);
    EXPECT_EQ(run::GetMenuHost(), &menu);

    EXPECT_EQ(menu.Label1[1]->Caption(), "Geometry");
    EXPECT_EQ(menu.Label1[2]->Caption(), "Corvane Series");
    EXPECT_EQ(menu.lblProgramMenu->Caption(), "Program Menu");

    const std::vector<std::string> units = geotest::Lines(menu, "lstChapter");
    // There are ten units; single-digit numbers get a leading blank so they line up with "10".
    ASSERT_EQ(units.size(), 10u);
    EXPECT_EQ(units.front(), " 1 - Basic Elements");
    EXPECT_EQ(units[8], " 9 - The Language of Theorems");
    EXPECT_EQ(units.back(), "10 - Introduction to Proofs");
    EXPECT_EQ(menu.SelectedUnitIndex(), 0);
    EXPECT_EQ(geotest::Lines(menu, "lstLesson"),
              (std::vector<std::string>{"Introductory Terms", "Rays and Angles", "Measuring Angles",
                                        "Types of Angles", "Unit Test"}));
    EXPECT_EQ(menu.SelectedLessonIndex(), 0);
    EXPECT_EQ(menu.lblLessons[2]->Caption(), "1");
    EXPECT_EQ(menu.lblLessons[3]->Caption(), "Basic Elements");

    // Without a login, the student label and the unit progress column stay hidden.
    EXPECT_FALSE(plat::IsVisible(menu.lblStudent));
    EXPECT_FALSE(plat::IsVisible(menu.picProgress1));
    EXPECT_FALSE(ItemVisible(menu, "mnuDiagnostics"));
    EXPECT_EQ(HelpMenu(menu),
              (std::vector<std::string>{"Program Overview", "-", "Technical Support", "-",
                                        "&About Quillix Geometry"}));
    EXPECT_EQ(menu.lblTestPassPercent->Caption(), "Test Passing Percent: 60%");
    // The label's position is compared after rounding to whole pixels.
    EXPECT_EQ(plat::LeftTwips(menu.lblTestPassPercent), Whole(9570));
    EXPECT_EQ(plat::TopTwips(menu.lblTestPassPercent), Whole(9250));
    // The first activation has run its screen checks, and on the default screen they show no
    // dialog.
    EXPECT_TRUE(menu.ScreenChecksDone());
    EXPECT_TRUE(geotest::dialogs().shown.empty());
}

TEST_F(StartupTest, AWholeRunFromTheStartThroughALessonToExit) {
    geotest::FakeLessonSpec setup;
    setup.title = "Rays and Angles";
    setup.screens = 2;
    setup.stepsPerScreen = 1;
    frmMenu& menu = StartSkippingLogin();
    // After the start, which registers the real lessons.
    geotest::FakeEvents().clear();
    geotest::RegisterFakeLesson(setup);
    ASSERT_TRUE(menu.isVisible());
    ASSERT_EQ(geotest::Lines(menu, "lstChapter").size(), 10u);

    geotest::LessonRobot robot;
    run::SetMenuHost(&menu);
    int pauses = 0;
    // The policy handles only Pause events; for every other kind it returns false, leaving them
    // unhandled by it.
    robot.SetPolicy([&](geotest::LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        // Through the concept screens, then back to the menu.
        if (++pauses < 2)
            r.ClickContinue();
        else
            r.ClickNav(3);
        return true;
    });
    geotest::ClickLineText(menu, "lstLesson", "Rays and Angles");
    geotest::Press(menu, "cmdStart");
    EXPECT_EQ(pauses, 2);
    const auto& events = geotest::FakeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "screen 2"), events.end());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.SelectedLessonTitle(), "Rays and Angles");

    // Exit ends the program by throwing ProgramEnded, and the test catches it.
    EXPECT_THROW(plat::ClickMenuItem(plat::FindMenuItem(menu, "mnuFileExit")), plat::ProgramEnded);
}

// Who logged in, in which record keeping, decides the student label, the
// progress controls and the records items.
struct LoginCase {
    // Used as the test name's suffix.
    const char* name;
    bool network;
    bool logIn;
    bool progressShown;
    bool recordsItems;  // Manage Student Names and Records enabled
    // The percent the label must show.
    const char* percent;
};

class LoginTable : public ShellTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginTable, StudentLabelProgressAndRecordsItems) {
    const LoginCase& c = GetParam();
    if (c.network) {
        // The class list beside the program's folder makes it network record
        // keeping; the data files lie there too.
        rectest::WriteBytes(root / "CLASSES.DAT", rectest::ClassRecord("Geometry A", " 75", 3));
        rectest::WriteBytes(root / "STUDENTS.DAT", rectest::NetworkStudent("ann", 12, 3));
    } else {
        WriteRoster({"ann"});
    }
    frmMenu& menu = Start([&c](plat::Form& f) {
        // Skip returns at once; no class or student is chosen.
        if (!c.logIn) return geotest::Press(f, "cmdSkip");
        if (c.network) geotest::ClickLineText(f, "lstClasses", "Geometry A");
        geotest::ClickLineText(f, "lstStudents", "ann");
        geotest::Press(f, "cmdLogin");
    });

    // Network keeping reads its data beside the program's folder, single-user keeping inside it.
    EXPECT_EQ(gDataPath, (c.network ? root.Path() : program) + "/");
    EXPECT_EQ(plat::IsVisible(menu.lblStudent), c.logIn);
    if (c.logIn) {
        // The name follows "Student: " and a CR LF and is padded with blanks to 21 characters:
        // "ann" takes 18 blanks and "Annie" 16.
        EXPECT_EQ(menu.lblStudent->Caption(), "Student: \r\nann" + std::string(18, ' '));
    }
    for (QWidget* w : ProgressControls(menu))
        EXPECT_EQ(plat::IsVisible(w), c.progressShown) << w->objectName().toStdString();
    // The unit column stays hidden in every case.
    EXPECT_FALSE(plat::IsVisible(menu.picProgress1));
    // Progress codes need a login, while the two management items are enabled only in single-user
    // keeping.
    EXPECT_EQ(ItemEnabled(menu, "mnuRecordsProgressCodes"), c.logIn);
    EXPECT_EQ(ItemEnabled(menu, "mnuRecordsManageNames"), c.recordsItems);
    EXPECT_EQ(ItemEnabled(menu, "mnuRecordsManageRecords"), c.recordsItems);
    EXPECT_TRUE(ItemEnabled(menu, "mnuRecordsSeeSession"));
    // A network login uses its class's percent of 75; otherwise it is 60.
    EXPECT_EQ(menu.lblTestPassPercent->Caption(),
              std::string("Test Passing Percent: ") + c.percent + "%");
}

INSTANTIATE_TEST_SUITE_P(
    Logins, LoginTable,
    ::testing::Values(LoginCase{"SingleUserSkipped", false, false, false, true, "60"},
                      LoginCase{"SingleUserLoggedIn", false, true, true, true, "60"},
                      LoginCase{"NetworkSkipped", true, false, false, false, "60"},
                      LoginCase{"NetworkLoggedIn", true, true, true, false, "75"}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

// The roster manager renaming, then deleting, the student logged in: the
// menu's line follows the new name, and then goes as after Skip Login.
TEST_F(StartupTest, TheMenuFollowsTheLoggedInStudentRenamedAndThenDeleted) {
    WriteRoster({"ann", "bob"});
    frmMenu& menu = Start([](plat::Form& f) {
        geotest::ClickLineText(f, "lstStudents", "ann");
        geotest::Press(f, "cmdLogin");
    });
    // Opens the roster manager, runs the given steps in it, then returns to the menu.
    auto manageNames = [&](std::function<void(plat::Form&)> act) {
        OnModal("frmStudents", [act](plat::Form& f) {
            act(f);
            geotest::Press(f, "cmdMenu");
        });
        plat::ClickMenuItem(plat::FindMenuItem(menu, "mnuRecordsManageNames"));
    };
    manageNames([](plat::Form& f) {
        // The rename button opens the add-student window, which is answered with the new name.
        OnModal("frmAddStudent", [](plat::Form& add) {
            geotest::TypeInto(add, "txtName", "Annie");
            geotest::Press(add, "cmdOK");
        });
        geotest::ClickLineText(f, "lstStudents", "ann");
        geotest::Press(f, "cmdStudent(2)");
    });
    EXPECT_EQ(menu.lblStudent->Caption(), "Student: \r\nAnnie" + std::string(16, ' '));
    EXPECT_TRUE(plat::IsVisible(menu.lblStudent));

    manageNames([](plat::Form& f) {
        geotest::ClickLineText(f, "lstStudents", "Annie");
        // Deleting asks first; Yes is queued.
        geotest::AnswerNext({plat::kYes});
        geotest::Press(f, "cmdStudent(3)");
    });
    EXPECT_FALSE(plat::IsVisible(menu.lblStudent));
    for (QWidget* w : ProgressControls(menu))
        EXPECT_FALSE(plat::IsVisible(w)) << w->objectName().toStdString();
    EXPECT_FALSE(ItemEnabled(menu, "mnuRecordsProgressCodes"));
    // Deleting the logged-in student turns record keeping off.
    EXPECT_EQ(gRecordKeepingEnabled, 0);
}

// Another copy gave Bob's number to Dan between Bob's login and the menu's
// marks: the menu shows neither Bob nor Dan's work, as after Skip Login.
TEST_F(StartupTest, AStudentGoneBetweenTheLoginAndTheMarksIsLoggedOut) {
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "Bob's number given to Dan" : "nothing changed");
        // Each pass starts from a fresh program state.
        ResetProgram();
        geotest::OnModal("frmLogo", geotest::Pressing("Command1"));
        WriteRoster({"Ann", "Bob"});
        rectest::WriteBytes(program + "/RECORDS.DAT", rectest::Activity(99, 2, 1, 2, 5, 5));
        frmMenu& menu = Start([&](plat::Form& f) {
            geotest::ClickLineText(f, "lstStudents", "Bob");
            geotest::Press(f, "cmdLogin");
            // The change is made inside the login handler: after Bob logs in, before the menu
            // reads the roster and records.
            if (!gone) return;
            WriteRoster({"Ann", "Dan"});
            rectest::WriteBytes(program + "/RECORDS.DAT", rectest::Activity(99, 2, 3, 4, 6, 6));
        });
        // Only when Bob is gone is there exactly one prompt, saying he is no longer listed.
        EXPECT_EQ(geotest::Prompts(), gone
                                          ? std::vector<std::string>{rec::NoLongerListedText("Bob")}
                                          : std::vector<std::string>{});
        EXPECT_EQ(plat::IsVisible(menu.lblStudent), !gone);
        EXPECT_EQ(ItemEnabled(menu, "mnuRecordsProgressCodes"), !gone);
        for (QWidget* w : ProgressControls(menu))
            EXPECT_EQ(plat::IsVisible(w), !gone) << w->objectName().toStdString();
        // Bob's stored record shows as "W" only while he stays logged in; Dan's record never
        // shows.
        EXPECT_EQ(gLessonStatus[1][2], gone ? "" : "W");
        EXPECT_EQ(gLessonStatus[3][4], "") << "Dan's practice";
    }
}

// A student without a mouse in either record keeping: Enter on the logo,
// the first Down (for a class, Down, Tab and Down), Enter. A lesson test then
// taken is filed under the student who was highlighted, not the next one.
struct KeyboardLoginCase {
    const char* name;
    bool network;
    // Four digits: class, then student.
    const char* filedUnder;  // the record's class and student fields
};

class KeyboardLoginTable : public ShellTest,
                           public ::testing::WithParamInterface<KeyboardLoginCase> {};

TEST_P(KeyboardLoginTable, ALessonTestIsFiledUnderTheStudentHighlighted) {
    const KeyboardLoginCase& c = GetParam();
    if (c.network) {
        rectest::WriteBytes(root / "CLASSES.DAT", rectest::ClassRecord("Geometry A", " 75", 3));
        // Tom is listed first and ann second.
        rectest::WriteBytes(root / "STUDENTS.DAT",
                            rectest::Join({rectest::NetworkStudent("Tom", 4, 3),
                                           rectest::NetworkStudent("ann", 12, 3)}));
    } else {
        WriteRoster({"Bob", "Ann", "Cy"});
    }
    OnModal("frmLogo", [](plat::Form& f) {
        // The window is activated so that the key presses reach it.
        geotest::Activate(f);
        geotest::PressKeys(f, {Qt::Key_Return});
    });
    Start([&c](plat::Form& f) {
        geotest::Activate(f);
        geotest::PressKeys(f, {Qt::Key_Down});
        if (c.network) geotest::PressKeys(f, {Qt::Key_Tab, Qt::Key_Down});
        geotest::PressKeys(f, {Qt::Key_Return});
    });
    ASSERT_EQ(gRecordKeepingEnabled, 1);

    geotest::RegisterFakeLesson({});
    geotest::LessonRobot robot;
    // The first Pause jumps to section 4; five answers of choice 1 follow, the results window is
    // continued, and the next Pause returns to the menu.
    robot.Then("Pause", [](geotest::LessonRobot& r) { r.ClickSection(4); });
    for (int n = 1; n <= 5; ++n)
        robot.Then("Answer", [](geotest::LessonRobot& r) { r.ClickAnswer(1); });
    robot.OnModal("frmLessonTestResults",
                  [&robot](plat::Form& f) { robot.PressIn(f, "cmdContinue"); });
    robot.Then("Pause", [](geotest::LessonRobot& r) { r.ClickNav(3); });
    robot.Run("Measuring Angles", 1, 3);

    const std::string records =
        rectest::ReadBytes((c.network ? root.Path() : program) + "/RECORDS.DAT");
    // Exactly one 25-byte record is written. Its first six bytes are "Q5" and then the class and
    // student fields, which name the second entry of each list, the one reached by the Down
    // presses.
    ASSERT_EQ(records.size(), 25u);
    EXPECT_EQ(records.substr(0, 6), std::string("Q5") + c.filedUnder);
}

INSTANTIATE_TEST_SUITE_P(Logins, KeyboardLoginTable,
                         ::testing::Values(KeyboardLoginCase{"SingleUser", false, "9902"},
                                           KeyboardLoginCase{"Network", true, "0312"}),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

TEST_F(StartupTest, TheLoggedInStudentsMarksStandBesideTheirLessons) {
    rectest::WriteBytes(program + "/RECORDS.DAT",
                        rectest::Join({rectest::Activity(99, 1, 1, 52, 5, 5),    // row 2 passed
                                       rectest::Activity(99, 1, 1, 53, 5, 2),    // row 3 not passed
                                       rectest::Activity(99, 1, 1, 4, 3, 2),     // row 4 worked
                                       rectest::Activity(99, 2, 1, 1, 3, 2)}));  // another student
    frmMenu& menu = StartLoggedIn({"ann", "Bob"}, "ann");
    Shot(menu, "menu_logged_in");

    // Rows 2, 3 and 4 get "C", "T" and "W" from the three records; the other student's record adds
    // nothing.
    EXPECT_EQ(gLessonStatus[1][2], "C");
    EXPECT_EQ(gLessonStatus[1][3], "T");
    EXPECT_EQ(gLessonStatus[1][4], "W");
    EXPECT_EQ(gLessonStatus[1][1], "");
    // The marks lie in the rows of their lessons: 20 pixels per list row.
    const plat::Canvas& marks = menu.picProgress2->C();
    auto count = [&marks](int row, plat::Color colour) {
        int n = 0;
        for (int y = 20 * (row - 1); y < 20 * row; ++y)
            for (int x = 0; x < marks.Width(); ++x) n += marks.Pixel(x, y) == colour;
        return n;
    };
    // Row 1 has no record and row 5 none either, so both are left unmarked.
    EXPECT_EQ(count(1, plat::kBlue) + count(1, plat::kRed), 0);
    EXPECT_GT(count(2, plat::kBlue), 0);
    EXPECT_GT(count(3, plat::kRed), 0);
    EXPECT_GT(count(4, plat::kRed), 0);
    EXPECT_EQ(count(5, plat::kBlue) + count(5, plat::kRed), 0);
    // The drawn rows line up only while a list row is 20 pixels high.
    EXPECT_EQ(menu.lstLesson->visualItemRect(menu.lstLesson->item(1)).height(), 20);
    // The legend is our own picture: a blue check and red letters.
    const plat::Canvas& legend = menu.picLegend->C();
    int blue = 0, red = 0;
    for (int y = 0; y < legend.Height(); ++y)
        for (int x = 0; x < legend.Width(); ++x) {
            blue += legend.Pixel(x, y) == plat::kBlue;
            red += legend.Pixel(x, y) == plat::kRed;
        }
    // The legend has a fixed size, and both colours must be drawn in it.
    EXPECT_EQ(legend.Width(), 206);
    EXPECT_EQ(legend.Height(), 92);
    EXPECT_GT(blue, 10);
    EXPECT_GT(red, 10);
}

TEST_F(StartupTest, TheFirstStartGoesThroughTheWelcomeAndTheRosterManager) {
    std::string welcome;
    OnModal("frmWelcome", [&](plat::Form& f) {
        welcome = Control<plat::Label>(f, "Label1").Caption();
        geotest::Press(f, "cmdOK");
    });
    // The add-student handler is set from inside the roster handler, so it is in place before
    // cmdStudent(1) opens that window.
    OnModal("frmStudents", [](plat::Form& roster) {
        OnModal("frmAddStudent", [](plat::Form& add) {
            geotest::TypeInto(add, "txtName", "Robin");
            geotest::Press(add, "cmdOK");
        });
        geotest::Press(roster, "cmdStudent(1)");
        geotest::Press(roster, "cmdMenu");
    });
    frmMenu& menu = Start([](plat::Form& f) {
        geotest::ClickLineText(f, "lstStudents", "Robin");
        geotest::Press(f, "cmdLogin");
    });

    EXPECT_EQ(welcome, "Welcome to GEOMETRY");
    EXPECT_EQ(geotest::modals().shown,
              (std::vector<std::string>{"frmLogo", "frmWelcome", "frmStudents", "frmAddStudent",
                                        "frmLogin"}));
    // The roster file holds only Robin's record, numbered 1.
    EXPECT_EQ(rectest::ReadBytes(program + "/STUDENTS.DAT"), MakeStudentRecord("Robin", 1));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.lblStudent->Caption(), "Student: \r\nRobin" + std::string(16, ' '));
    EXPECT_TRUE(plat::IsVisible(menu.picLegend));
    // In single-user keeping the class number is 99, and Robin is student 1.
    EXPECT_EQ(gClassNum, 99);
    EXPECT_EQ(gStudentNum, 1);
}

TEST_F(StartupTest, ARosterThatCannotBeReadEndsTheProgramBeforeTheMenuShows) {
    // A folder where the file should be makes reading it fail.
    std::filesystem::create_directory(program + "/STUDENTS.DAT");  // a folder: no file to read
    shell::PrepareProgram(program);
    try {
        // Starting must end with ProgramEnded carrying this message; a normal return fails the
        // test.
        shell::ShowMainMenu(program);
        FAIL() << "the program went on";
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message, "Failed in attempt to read file STUDENTS.DAT");
    }
    // The menu was created but never shown.
    ASSERT_NE(shell::MainMenu(), nullptr);
    EXPECT_FALSE(shell::MainMenu()->isVisible());
}

TEST_F(StartupTest, ClosingTheMenuEndsTheProgram) {
    frmMenu& menu = StartSkippingLogin();
    // The close request leaves a pending end, which RethrowPendingEnd throws.
    geotest::RequestClose(menu);
    EXPECT_THROW(plat::RethrowPendingEnd(), plat::ProgramEnded);
}

TEST_F(StartupTest, ExitStartsTheSeriesLauncherWhenThereIsOneAndEnds) {
    frmMenu& menu = StartSkippingLogin();
    // Without a launcher Exit just ends.
    EXPECT_THROW(menu.mnuFileExit_Click(), plat::ProgramEnded);

    const std::string started = root / "started";
    const std::string launcher = root / "quillixmenu";
    // The launcher is a script that creates a marker file; chmod makes it executable.
    rectest::WriteBytes(launcher, "#!/bin/sh\ntouch '" + started + "'\n");
    chmod(launcher.c_str(), 0755);
    EXPECT_THROW(plat::ClickMenuItem(plat::FindMenuItem(menu, "mnuFileExit")), plat::ProgramEnded);
    // The launcher runs apart from us: give it a moment to leave its mark.
    for (int i = 0; i < 250 && !std::filesystem::exists(started); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The marker shows the launcher ran; the loop above waits up to 250 × 20 ms for it.
    EXPECT_TRUE(std::filesystem::exists(started));
}

}  // namespace
}  // namespace shelltest
