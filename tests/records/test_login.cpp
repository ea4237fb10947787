// The local login: the logo, the first use through the welcome window and
// the roster manager, the sorted roster, Login and Skip Login, and a roster
// that cannot be read.
#include <filesystem>

#include "platform/fatal.h"
#include "records/frm_login.h"
#include "tests/records/login_fixture.h"

namespace rectest {
namespace {

using geotest::ClickEmptySpace;
using geotest::ClickLineText;
using geotest::Control;
using geotest::OnModal;
using geotest::OnModalInTurn;
using geotest::Pressing;

class LocalLoginTest : public LoginWindowsTest {
  protected:
    // Runs the login; `act` acts on the login window once it is up.
    void RunLogin(std::function<void(plat::Form&)> act) {
        // OnModal comes before rec::RunLogin so the handler is in place when the login window is
        // shown inside that call, which returns only once the window has closed.
        OnModal("frmLogin", std::move(act));
        rec::RunLogin();
    }
};

// With no roster file, the run goes from the logo to the welcome window, then the roster manager,
// three add-student windows, and finally the login. The handlers are all registered before
// RunLogin, and the order shown is checked at the end.
TEST_F(LocalLoginTest, FirstUseGoesThroughTheWelcomeWindowAndTheRosterManager) {
    std::string welcomeHeading, welcomeText;
    OnModal("frmWelcome", [&](plat::Form& f) {
        welcomeHeading = Control<plat::Label>(f, "Label1").Caption();
        welcomeText = Control<plat::Label>(f, "Label2").Caption();
        // A false result means the welcome window refuses a request to close it, so OK is the only
        // way forward.
        EXPECT_FALSE(geotest::RequestClose(f));
        // Enter presses OK, the default button.
        geotest::PressKey(f, Qt::Key_Return);
    });
    OnModal("frmStudents", [](plat::Form& roster) {
        // Each of the three handlers serves one opening of frmAddStudent, in turn. The name "
        // alice " is typed with spaces around it and comes back as "alice" in both the file and
        // the list, so the name is trimmed before it is stored.
        OnModalInTurn("frmAddStudent", {[](plat::Form& add) {
                                            geotest::TypeInto(add, "txtName", "Bob");
                                            geotest::Press(add, "cmdOK");
                                        },
                                        [](plat::Form& add) {
                                            geotest::TypeInto(add, "txtName", "  alice ");
                                            geotest::Press(add, "cmdOK");
                                        },
                                        [](plat::Form& add) {
                                            geotest::TypeInto(add, "txtName", "Carol");
                                            geotest::Press(add, "cmdOK");
                                        }});
        // Each press of cmdStudent(1) opens frmAddStudent once, which accounts for the three
        // add-student windows in the list checked later.
        for (int i = 0; i < 3; ++i) geotest::Press(roster, "cmdStudent(1)");
        geotest::Press(roster, "cmdMenu");
    });
    std::vector<std::string> shownNames;
    bool loginEnabledAtFirst = true;
    RunLogin([&](plat::Form& f) {
        shownNames = Names(f);
        loginEnabledAtFirst = plat::IsEnabled(&Control<plat::Button>(f, "cmdLogin"));
        ClickLineText(f, "lstStudents", "Bob");
        geotest::Press(f, "cmdLogin");
    });

    // This fails only when students.dat exists and STUDENTS.DAT does not. That can happen only
    // where file names are case-sensitive; on a case-insensitive system both checks see the same
    // file.
    EXPECT_FALSE(std::filesystem::exists(folder / "students.dat") &&
                 !std::filesystem::exists(folder / "STUDENTS.DAT"))
        << "a new roster takes the upper-case name";
    // Records are stored in the order they were added, numbered 1, 2 and 3. The login list at
    // shownNames, by contrast, is sorted regardless of case: alice, Bob, Carol.
    EXPECT_EQ(RecordsBytes("STUDENTS.DAT"), MakeStudentRecord("Bob", 1) +
                                                MakeStudentRecord("alice", 2) +
                                                MakeStudentRecord("Carol", 3));
    EXPECT_EQ(geotest::modals().shown,
              (std::vector<std::string>{"frmLogo", "frmWelcome", "frmStudents", "frmAddStudent",
                                        "frmAddStudent", "frmAddStudent", "frmLogin"}));
    EXPECT_EQ(welcomeHeading, "Welcome to GEOMETRY");
    EXPECT_EQ(welcomeText, shell::WelcomeText());
    // Paragraphs in the welcome text are separated by two carriage returns.
    EXPECT_NE(welcomeText.find("using it.\r\rIn order"), std::string::npos);
    EXPECT_EQ(shownNames, (std::vector<std::string>{"alice", "Bob", "Carol"}));
    EXPECT_FALSE(loginEnabledAtFirst);
    // A login without a network sets class "Non-Network", class number 99 and record keeping on.
    // The name is padded to 21 characters: "Bob" plus 18 spaces.
    EXPECT_EQ(gClassName, "Non-Network");
    EXPECT_EQ(gClassNum, 99);
    EXPECT_EQ(gStudentName, "Bob" + std::string(18, ' '));
    EXPECT_EQ(gStudentNum, 1);
    EXPECT_EQ(gRecordKeepingEnabled, 1);
    EXPECT_TRUE(geotest::dialogs().shown.empty());
}

// An empty roster gives an empty list, so Login stays disabled and pressing it leaves the window
// open. Skip then turns record keeping off, and the roster file is left existing with zero bytes.
TEST_F(LocalLoginTest, AnEmptyRosterLeftEmptyLeavesOnlySkipLogin) {
    OnModal("frmWelcome", Pressing("cmdOK"));
    OnModal("frmStudents", Pressing("cmdMenu"));
    RunLogin([](plat::Form& f) {
        EXPECT_TRUE(Names(f).empty());
        geotest::Press(f, "cmdLogin");  // disabled: nothing happens
        EXPECT_TRUE(f.isVisible());
        geotest::Press(f, "cmdSkip");
    });
    EXPECT_EQ(gRecordKeepingEnabled, 0);
    // The first open made the roster, empty.
    EXPECT_TRUE(std::filesystem::exists(folder / "STUDENTS.DAT"));
    EXPECT_EQ(RecordsBytes("STUDENTS.DAT"), "");
}

// A roster that already has students goes from the logo straight to the login. The names are
// sorted regardless of case: adam, Mia, Zoe.
TEST_F(LocalLoginTest, ARosterWithStudentsSkipsTheWelcomeWindow) {
    WriteRoster({{"Zoe", 1}, {"adam", 2}, {"Mia", 3}});
    std::vector<std::string> shownNames;
    RunLogin([&](plat::Form& f) {
        shownNames = Names(f);
        geotest::Press(f, "cmdSkip");
    });
    EXPECT_EQ(geotest::modals().shown, (std::vector<std::string>{"frmLogo", "frmLogin"}));
    EXPECT_EQ(shownNames, (std::vector<std::string>{"adam", "Mia", "Zoe"}));
}

// Each case rewrites the roster with Zed first, so the chosen line is never simply the only one.
// "Maximilian Alexander" is 20 characters and gets one space of padding to reach 21.
TEST_F(LocalLoginTest, TheChosenLineGivesTheNameFieldAndTheNumber) {
    struct Case {
        std::string name;
        int number;
    };
    const std::vector<Case> cases = {{"Bob", 7}, {"Al", 42}, {"Maximilian Alexander", 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRoster({{"Zed", 1}, {c.name, c.number}});
        RunLogin([&](plat::Form& f) {
            ClickLineText(f, "lstStudents", c.name);
            geotest::Press(f, "cmdLogin");
        });
        EXPECT_EQ(gStudentName, PadRight(c.name, 21));
        EXPECT_EQ(gStudentNum, c.number);
        EXPECT_EQ(gClassNum, 99);
    }
}

// Each line is 123 characters: a 21-character name, 100 blanks, then the 2-character number text.
// Sam and sam are equal regardless of case, so their order falls to the number compared as text:
// "12" comes before "3 " because '1' sorts before '3'. Ann sorts first by name.
TEST_F(LocalLoginTest, EqualNamesAreOrderedByTheirNumberText) {
    WriteRoster({{"Sam", 3}, {"sam", 12}, {"Ann", 20}});
    std::vector<std::string> lines;
    RunLogin([&](plat::Form& f) {
        lines = geotest::Lines(f, "lstStudents");
        geotest::Press(f, "cmdSkip");
    });
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 123u);
    EXPECT_EQ(lines[0].substr(121), "20");
    EXPECT_EQ(lines[1].substr(121), "12");
    EXPECT_EQ(lines[2].substr(121), "3 ");
    EXPECT_EQ(lines[1].substr(21, 100), std::string(100, ' '));
}

// A click on empty space chooses nothing, and Enter with Login disabled leaves the window open.
// Ann sorts first, so clicking her gives index 0. A later empty-space click keeps that choice, and
// Enter logs in Ann as number 2.
TEST_F(LocalLoginTest, LoginIsEnabledOnlyByAClickOnALine) {
    WriteRoster({{"Bob", 1}, {"Ann", 2}});
    RunLogin([](plat::Form& f) {
        auto& login = Control<plat::Button>(f, "cmdLogin");
        ClickEmptySpace(f, "lstStudents");
        EXPECT_FALSE(plat::IsEnabled(&login));
        // Enter with Login disabled does nothing.
        geotest::PressKey(Control<plat::ListBox>(f, "lstStudents"), Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        ClickLineText(f, "lstStudents", "Ann");
        EXPECT_TRUE(plat::IsEnabled(&login));
        // A click on empty space afterwards keeps the line and the button.
        ClickEmptySpace(f, "lstStudents");
        EXPECT_TRUE(plat::IsEnabled(&login));
        EXPECT_EQ(Control<plat::ListBox>(f, "lstStudents").ListIndex(), 0);
        geotest::PressKey(Control<plat::ListBox>(f, "lstStudents"), Qt::Key_Return);
    });
    EXPECT_EQ(gStudentNum, 2);
    EXPECT_EQ(gStudentName, PadRight("Ann", 21));
    EXPECT_TRUE(geotest::dialogs().shown.empty());
}

// With no line chosen, Down chooses a line and enables Login. The padded name read from that line
// must be the one that is logged in.
TEST_F(LocalLoginTest, TheArrowKeysChooseALineToo) {
    WriteRoster({{"Bob", 1}, {"Ann", 2}, {"Cy", 3}});
    std::string chosen;
    RunLogin([&](plat::Form& f) {
        auto& list = Control<plat::ListBox>(f, "lstStudents");
        geotest::PressKey(list, Qt::Key_Down);
        ASSERT_GE(list.ListIndex(), 0);
        EXPECT_TRUE(plat::IsEnabled(&Control<plat::Button>(f, "cmdLogin")));
        chosen = list.List(list.ListIndex()).substr(0, 21);
        geotest::PressKey(list, Qt::Key_Return);
    });
    EXPECT_EQ(gStudentName, chosen);
}

// A student without a mouse: the logo, then the list takes the keyboard
// focus; Space chooses its first line, Down the next, Enter logs in.
TEST_F(LocalLoginTest, AStudentLogsInByTheKeysAlone) {
    // Before any key, Login is disabled. Space chooses the first sorted name, Ann, and Down moves
    // to Bob. Enter then logs in Bob, number 1, with no message box.
    WriteRoster({{"Bob", 1}, {"Ann", 2}, {"Cy", 3}});
    OnModal("frmLogo", [](plat::Form& f) {
        geotest::Activate(f);
        geotest::PressKeys(f, {Qt::Key_Return});
    });
    std::vector<std::string> chosen;
    bool loginAtFirst = true;
    RunLogin([&](plat::Form& f) {
        auto& list = Control<plat::ListBox>(f, "lstStudents");
        auto& login = Control<plat::Button>(f, "cmdLogin");
        geotest::Activate(f);
        loginAtFirst = plat::IsEnabled(&login);
        for (int key : {Qt::Key_Space, Qt::Key_Down}) {
            geotest::PressKeys(f, {key});
            const int i = list.ListIndex();
            chosen.push_back(i < 0 ? "" : rec::Trim(list.List(i).substr(0, 21)));
            EXPECT_TRUE(plat::IsEnabled(&login));
        }
        geotest::PressKeys(f, {Qt::Key_Return});
    });
    EXPECT_FALSE(loginAtFirst);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(gStudentName, PadRight("Bob", 21));
    EXPECT_EQ(gStudentNum, 1);
    EXPECT_EQ(gRecordKeepingEnabled, 1);
    EXPECT_TRUE(geotest::dialogs().shown.empty());
}

// Enter on the logo, then the arrows and Enter alone: with no name chosen
// the first Down chooses the first name and the first Up the last, and the
// student logged in is the one highlighted, with that student's number.
TEST_F(LocalLoginTest, TheFirstArrowChoosesTheFirstOrLastNameByTheKeysAlone) {
    // Down chooses the first name (Ann) and Up the last (Cy). Two Downs give the second name and
    // two Ups the second from last; with three names both are Bob.
    WriteRoster({{"Bob", 1}, {"Ann", 2}, {"Cy", 3}});
    struct Case {
        std::vector<int> keys;
        const char* name;
        int number;
    };
    const Case cases[] = {
        {{Qt::Key_Down}, "Ann", 2},
        {{Qt::Key_Up}, "Cy", 3},
        {{Qt::Key_Down, Qt::Key_Down}, "Bob", 1},
        {{Qt::Key_Up, Qt::Key_Up}, "Bob", 1},
    };
    OnModal("frmLogo", [](plat::Form& f) {
        geotest::Activate(f);
        geotest::PressKeys(f, {Qt::Key_Return});
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case clears the student first, so a value left over from the previous case cannot
        // make it pass.
        gStudentName.clear();
        gStudentNum = 0;
        std::string highlighted;
        RunLogin([&](plat::Form& f) {
            auto& list = Control<plat::ListBox>(f, "lstStudents");
            geotest::Activate(f);
            for (int key : c.keys) geotest::PressKeys(f, {key});
            if (list.ListIndex() >= 0) highlighted = list.List(list.ListIndex()).substr(0, 21);
            geotest::PressKeys(f, {Qt::Key_Return});
        });
        EXPECT_EQ(highlighted, PadRight(c.name, 21));
        EXPECT_EQ(gStudentName, PadRight(c.name, 21));
        EXPECT_EQ(gStudentNum, c.number);
        EXPECT_EQ(gRecordKeepingEnabled, 1);
    }
    EXPECT_TRUE(geotest::dialogs().shown.empty());
}

// Esc skips the login even after a line was chosen. Record keeping goes off, and the student and
// class values set beforehand stay exactly as they were.
TEST_F(LocalLoginTest, EscSkipsTheLoginAndLeavesTheStudentAsItWas) {
    WriteRoster({{"Bob", 1}});
    gStudentName = "earlier";
    gStudentNum = 5;
    gClassNum = 7;
    gClassName = "class";
    RunLogin([](plat::Form& f) {
        ClickLineText(f, "lstStudents", "Bob");
        geotest::PressKey(Control<plat::ListBox>(f, "lstStudents"), Qt::Key_Escape);
    });
    EXPECT_EQ(gRecordKeepingEnabled, 0);
    EXPECT_EQ(gStudentName, "earlier");
    EXPECT_EQ(gStudentNum, 5);
    EXPECT_EQ(gClassNum, 7);
    EXPECT_EQ(gClassName, "class");
}

// Calling cmdLogin_Click directly gets past the disabled button to reach the warning. Exactly one
// box must appear, with this prompt, title and OK-only exclamation style, and the window stays
// open.
TEST_F(LocalLoginTest, LoginWithoutALineWarns) {
    WriteRoster({{"Bob", 1}});
    RunLogin([](plat::Form& f) {
        static_cast<frmLogin&>(f).cmdLogin_Click();
        EXPECT_TRUE(f.isVisible());
        geotest::Press(f, "cmdSkip");
    });
    ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
    const plat::DialogShown& box = geotest::dialogs().shown[0];
    EXPECT_EQ(box.prompt, "Be sure to select a student before clicking the LOGIN button");
    EXPECT_EQ(box.title, "Login Warning");
    EXPECT_EQ(box.style, plat::kOkOnly | plat::kExclamation);
}

TEST_F(LocalLoginTest, ARosterThatCannotBeReadEndsTheProgram) {
    std::string hundred;
    // The numbers run n % 100, so the hundredth record has number 0.
    for (int n = 1; n <= 100; ++n) hundred += MakeStudentRecord("S" + std::to_string(n), n % 100);
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"a folder in its place",
         [&] { std::filesystem::create_directory(folder / "STUDENTS.DAT"); }},
        {"100 records", [&] { WriteBytes(folder / "STUDENTS.DAT", hundred); }},
    };
    // In both cases rec::RunLogin must end the program with the read-failure message and never
    // show the login. Removing the path first clears whatever the previous case left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder / "STUDENTS.DAT");
        c.make();
        OnModal("frmLogin", [](plat::Form&) { ADD_FAILURE() << "the login was shown"; });
        try {
            rec::RunLogin();
            ADD_FAILURE() << "the login returned";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "Failed in attempt to read file STUDENTS.DAT");
        }
        // Only the hundred-record case leaves a regular file; that file must be left byte for byte
        // as it was written.
        if (std::filesystem::is_regular_file(folder / "STUDENTS.DAT")) {
            EXPECT_EQ(RecordsBytes("STUDENTS.DAT"), hundred);
        }
    }
}

TEST_F(LocalLoginTest, NinetyNineStudentsAreListed) {
    std::vector<std::pair<std::string, int>> students;
    // ZeroPadded(n, 2) gives S01 to S99, so text order matches number order and all 99 lines are
    // listed. Clicking S99 logs in number 99.
    for (int n = 1; n <= 99; ++n) students.push_back({"S" + rec::ZeroPadded(n, 2), n});
    WriteRoster(students);
    int count = 0;
    RunLogin([&](plat::Form& f) {
        count = Control<plat::ListBox>(f, "lstStudents").ListCount();
        ClickLineText(f, "lstStudents", "S99");
        geotest::Press(f, "cmdLogin");
    });
    EXPECT_EQ(count, 99);
    EXPECT_EQ(gStudentNum, 99);
}

// The logo has no title bar and measures 534 by 313. The login is 5700 by 5010 twips with equal
// minimum and maximum sizes, so it is fixed. It is centred on a 15360 by 11520 twip screen: left
// 7680 - 2850 = 4830, top 5760 - 2505 = 3255.
TEST_F(LocalLoginTest, TheWindowsAreFixedCentredAndHaveNoCloseBox) {
    WriteRoster({{"Bob", 1}});
    std::string notice, title, product, release;
    double titleTop = 0;
    OnModal("frmLogo", [&](plat::Form& f) {
        EXPECT_FALSE(f.TitleBar());
        EXPECT_EQ(f.width(), 534);
        EXPECT_EQ(f.height(), 313);
        EXPECT_FALSE(geotest::RequestClose(f));
        title = Control<plat::Label>(f, "lblProgramName").Caption();
        titleTop = plat::TopTwips(&Control<plat::Label>(f, "lblProgramName"));
        product = Control<plat::Label>(f, "Label2(0)").Caption();
        release = Control<plat::Label>(f, "Label1").Caption();
        notice = Control<plat::Label>(f, "Label2(1)").Caption();
        auto& picture = Control<plat::PictureBox>(f, "Picture1");
        EXPECT_EQ(picture.width(), 137);
        EXPECT_EQ(picture.height(), 129);
        geotest::Press(f, "Click to Continue");
    });
    RunLogin([](plat::Form& f) {
        EXPECT_EQ(f.Caption(), "Student Login");
        EXPECT_EQ(f.FormWidthTwips(), 5700);
        EXPECT_EQ(f.FormHeightTwips(), 5010);
        EXPECT_EQ(f.minimumSize(), f.maximumSize());
        EXPECT_EQ(f.FormLeftTwips(), 15360 / 2 - 5700 / 2);
        EXPECT_EQ(f.FormTopTwips(), 11520 / 2 - 5010 / 2);
        EXPECT_FALSE(geotest::RequestClose(f));
        EXPECT_TRUE(f.isVisible());
        geotest::Press(f, "cmdSkip");
    });
    EXPECT_EQ(title, "Geometry");
    EXPECT_EQ(titleTop, 630);
    EXPECT_EQ(product, "CORVANE SERIES");
    EXPECT_EQ(release, "Release 5.0");
    // The virtual clock's date is in 2026.
    EXPECT_EQ(notice, shell::RightsNotice(2026));
    EXPECT_NE(notice.find("-2026 "), std::string::npos);
}

// The welcome window is loaded directly, without being shown modally. The bottom of OK must lie
// within the content height so the button is not clipped, and OK is the default button, which is
// why Enter pressed it in the first-use test.
TEST_F(LocalLoginTest, TheWelcomeWindowHoldsItsOkButtonWhole) {
    frmWelcome welcome;
    welcome.Load();
    EXPECT_EQ(welcome.Caption(), "Welcome");
    EXPECT_EQ(welcome.FormWidthTwips(), 8355);
    const double bottom = plat::TopTwips(welcome.cmdOK) + plat::HeightTwips(welcome.cmdOK);
    EXPECT_LE(bottom, plat::HeightTwips(welcome.Content()));
    EXPECT_TRUE(welcome.cmdOK->isDefault());
    welcome.Unload();
}

}  // namespace
}  // namespace rectest
