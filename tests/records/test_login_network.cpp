// The network login: the class list in the parent folder, the class's
// students from the 31-character roster, the class's passing percent, and
// the password dialog with its key filter and its three attempts.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <filesystem>

#include "platform/fatal.h"
#include "records/frm_password.h"
#include "tests/records/login_fixture.h"

namespace rectest {
namespace {

using geotest::ClickLineText;
using geotest::Control;
using geotest::OnModal;
using geotest::Pressing;

// Drives the network login through its windows. SetUp builds a program folder with the class list
// and the roster in its parent and detects the record-keeping mode from the program folder. Each
// test queues handlers with OnModal before the login runs; the handlers act on each modal form
// while it is open, and the test then checks the globals the login leaves behind and the message
// boxes geotest recorded. In the fixture, Geometry A (class 3) holds Tom (4, with a password) and
// ann (12), algebra B (5) holds Lee, Calculus (7) holds Kim, and Drawing (8) has no students.
class NetworkLoginTest : public LoginWindowsTest {
  protected:
    void SetUp() override {
        LoginWindowsTest::SetUp();
        // The program lies in a folder of its own; the class list beside that
        // folder makes the login a network one.
        std::filesystem::create_directory(folder / "prog");
        // Each ClassRecord takes the name, the three-character percent field and the class number.
        // The four fields mix a leading blank, letters, all blanks and a trailing blank, which the
        // percent test reads as 75, 60, 60 and 80.
        WriteBytes(folder / "CLASSES.DAT",
                   Join({ClassRecord("Geometry A", " 75", 3), ClassRecord("algebra B", "abc", 5),
                         ClassRecord("Calculus", "   ", 7), ClassRecord("Drawing", "80 ", 8)}));
        // Each NetworkStudent takes the name, the student number, the class number and an optional
        // password. Here only Tom and Kim have a password, so only they go through the password
        // dialog.
        WriteBytes(folder / "STUDENTS.DAT",
                   Join({NetworkStudent("Tom", 4, 3, "AB12"), NetworkStudent("Lee", 5, 5),
                         NetworkStudent("ann", 12, 3), NetworkStudent("Kim", 7, 7, "Q")}));
        // The mode is detected from the program's own folder, so it is the class list in the
        // parent that makes this a network login; the first test checks that the data path becomes
        // that parent.
        rec::SetRecordKeepingMode(rec::DetectRecordKeepingMode(folder / "prog"), folder / "prog");
    }

    void RunLogin(std::function<void(plat::Form&)> act) {
        // The handler has to be queued first, because the login form is shown modally from inside
        // rec::RunLogin.
        OnModal("frmNetworkLogin", std::move(act));
        rec::RunLogin();
    }

    // Logs Tom in; `password` acts on the password dialog.
    void LogInTom(std::function<void(plat::Form&)> password) {
        // The password dialog opens from inside the login's Login press, so its handler is queued
        // before the login runs.
        OnModal("frmPassword", std::move(password));
        RunLogin([](plat::Form& f) {
            ClickLineText(f, "lstClasses", "Geometry A");
            ClickLineText(f, "lstStudents", "Tom");
            geotest::Press(f, "cmdLogin");
        });
    }
};

TEST_F(NetworkLoginTest, AClassThenAStudentWithoutPasswordLogsIn) {
    EXPECT_EQ(gversion, kNetwork);
    EXPECT_EQ(gDataPath, folder.Path() + "/");
    std::vector<std::string> classes, students, classLines, studentLines;
    bool loginAtFirst = true, loginAfterClass = true;
    RunLogin([&](plat::Form& f) {
        EXPECT_EQ(f.Caption(), "Student Login");
        EXPECT_EQ(f.FormWidthTwips(), 8325);
        EXPECT_EQ(f.FormHeightTwips(), 5655);
        // The login refuses to close from its close box.
        EXPECT_FALSE(geotest::RequestClose(f));
        classes = Names(f, "lstClasses");
        classLines = geotest::Lines(f, "lstClasses");
        EXPECT_TRUE(geotest::Lines(f, "lstStudents").empty());
        // Login stays disabled before any choice and also after a class alone; only a student
        // enables it.
        loginAtFirst = plat::IsEnabled(&Control<plat::Button>(f, "cmdLogin"));
        ClickLineText(f, "lstClasses", "Geometry A");
        loginAfterClass = plat::IsEnabled(&Control<plat::Button>(f, "cmdLogin"));
        students = Names(f);
        studentLines = geotest::Lines(f, "lstStudents");
        ClickLineText(f, "lstStudents", "ann");
        geotest::Press(f, "cmdLogin");
    });
    // Classes are sorted without regard to case, so the small a of algebra B comes before
    // Calculus.
    EXPECT_EQ(classes,
              (std::vector<std::string>{"algebra B", "Calculus", "Drawing", "Geometry A"}));
    EXPECT_EQ(students, (std::vector<std::string>{"ann", "Tom"}));
    EXPECT_FALSE(loginAtFirst);
    EXPECT_FALSE(loginAfterClass);
    ASSERT_EQ(classLines.size(), 4u);
    // A class line is the name padded to 25 characters, a gap of 100 blanks, then the percent
    // field and the class number, here " 75" and "03".
    EXPECT_EQ(classLines[3], PadRight("Geometry A", 25) + std::string(100, ' ') + " 7503");
    ASSERT_EQ(studentLines.size(), 2u);
    // Student lines are 129 characters long. Tom's last eight hold the end of his number and his
    // stored password field, which the DecodePassword cases show turning into AB12.
    EXPECT_EQ(studentLines[1].size(), 129u);
    EXPECT_EQ(studentLines[1].substr(121), "4 KL;<  ");
    // ann has no password, so no password dialog follows the logo and the login.
    EXPECT_EQ(geotest::modals().shown, (std::vector<std::string>{"frmLogo", "frmNetworkLogin"}));
    // The class name and the student name are kept padded to their field widths, 25 and 21.
    EXPECT_EQ(gClassName, PadRight("Geometry A", 25));
    EXPECT_EQ(gClassNum, 3);
    EXPECT_EQ(gStudentName, PadRight("ann", 21));
    EXPECT_EQ(gStudentNum, 12);
    // The value comes from Geometry A's percent field " 75".
    EXPECT_EQ(gTestPassPercent, 75);
    EXPECT_EQ(gRecordKeepingEnabled, 1);
    EXPECT_TRUE(geotest::dialogs().shown.empty());
}

// A student without a mouse: Space chooses the first class and End the last,
// each listing its students; Tab goes to them, Space chooses the first and
// Down the next, Enter logs in; the password is typed, Tab goes to OK and
// Space presses it.
TEST_F(NetworkLoginTest, AStudentLogsInByTheKeysAlone) {
    // The logo comes first and is dismissed with Return.
    OnModal("frmLogo", [](plat::Form& f) {
        geotest::Activate(f);
        geotest::PressKeys(f, {Qt::Key_Return});
    });
    OnModal("frmPassword", [](plat::Form& f) {
        geotest::Activate(f);
        // The letters are typed small; the box turns them into capitals, so they match Tom's AB12.
        geotest::TypeKeys(f, "ab12");
        geotest::PressKeys(f, {Qt::Key_Tab, Qt::Key_Space});
    });
    std::vector<std::vector<std::string>> students;
    bool loginAfterSpace = false;
    RunLogin([&](plat::Form& f) {
        geotest::Activate(f);
        // Space picks the first sorted class, algebra B, which lists only Lee; End picks the last,
        // Geometry A, which lists ann and Tom.
        for (int key : {Qt::Key_Space, Qt::Key_End}) {
            geotest::PressKeys(f, {key});
            students.push_back(Names(f));
        }
        // Tab moves to the student list, and Space picks ann, which enables Login.
        geotest::PressKeys(f, {Qt::Key_Tab, Qt::Key_Space});
        loginAfterSpace = plat::IsEnabled(&Control<plat::Button>(f, "cmdLogin"));
        // Down moves from ann to Tom, and Return logs Tom in, which opens the password dialog.
        geotest::PressKeys(f, {Qt::Key_Down, Qt::Key_Return});
    });
    EXPECT_EQ(students, (std::vector<std::vector<std::string>>{{"Lee"}, {"ann", "Tom"}}));
    EXPECT_TRUE(loginAfterSpace);
    EXPECT_EQ(gClassName, PadRight("Geometry A", 25));
    EXPECT_EQ(gClassNum, 3);
    EXPECT_EQ(gTestPassPercent, 75);
    EXPECT_EQ(gStudentName, PadRight("Tom", 21));
    EXPECT_EQ(gStudentNum, 4);
    EXPECT_EQ(geotest::modals().shown,
              (std::vector<std::string>{"frmLogo", "frmNetworkLogin", "frmPassword"}));
    EXPECT_TRUE(geotest::dialogs().shown.empty());
}

// With nothing chosen, the first Down chooses the first line and the first
// Up the last, in the class list (one class too) as in its student list: the
// class's students are listed at once, and Enter logs in the student
// highlighted.
TEST_F(NetworkLoginTest, TheFirstArrowChoosesAClassAndThenAStudent) {
    OnModal("frmPassword", [](plat::Form& f) {
        geotest::Activate(f);
        geotest::TypeKeys(f, "ab12");
        geotest::PressKeys(f, {Qt::Key_Tab, Qt::Key_Space});
    });
    struct Case {
        const char* what;
        bool oneClass;
        int classKey, studentKey;
        const char* className;
        std::vector<std::string> students;
        const char* student;
        int number;
    };
    // Sorted, the four classes run algebra B, Calculus, Drawing, Geometry A. Down lands on algebra
    // B (only Lee) and Up lands on Geometry A, where Down then picks ann. With Geometry A alone,
    // both keys land on it, and Up in its student list picks the last student, Tom.
    const Case cases[] = {
        {"one class, Down and Down",
         true,
         Qt::Key_Down,
         Qt::Key_Down,
         "Geometry A",
         {"ann", "Tom"},
         "ann",
         12},
        {"one class, Up and Up",
         true,
         Qt::Key_Up,
         Qt::Key_Up,
         "Geometry A",
         {"ann", "Tom"},
         "Tom",
         4},
        {"four classes, Down", false, Qt::Key_Down, Qt::Key_Down, "algebra B", {"Lee"}, "Lee", 5},
        {"four classes, Up",
         false,
         Qt::Key_Up,
         Qt::Key_Down,
         "Geometry A",
         {"ann", "Tom"},
         "ann",
         12},
    };
    // The fixture's four-class file is read before the loop rewrites CLASSES.DAT, so each case can
    // write it back.
    const std::string fourClasses = RecordsBytes("CLASSES.DAT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(folder / "CLASSES.DAT",
                   c.oneClass ? ClassRecord("Geometry A", " 75", 3) : fourClasses);
        std::vector<std::string> listed;
        RunLogin([&](plat::Form& f) {
            geotest::Activate(f);
            geotest::PressKeys(f, {c.classKey});
            listed = Names(f);
            // Only Tom's case reaches the password handler queued above; ann and Lee have no
            // password.
            geotest::PressKeys(f, {Qt::Key_Tab, c.studentKey, Qt::Key_Return});
        });
        EXPECT_EQ(listed, c.students);
        EXPECT_EQ(gClassName, PadRight(c.className, 25));
        EXPECT_EQ(gStudentName, PadRight(c.student, 21));
        EXPECT_EQ(gStudentNum, c.number);
        EXPECT_EQ(gRecordKeepingEnabled, 1);
    }
    EXPECT_TRUE(geotest::dialogs().shown.empty());
}

TEST_F(NetworkLoginTest, TheClassPercentFieldIsANumberOrElseSixty) {
    struct Case {
        std::string field;
        double percent;
    };
    // Blanks at either end are ignored and "2.5" keeps its fraction. A blank field, letters, or a
    // blank inside the number ("7 5") give 60.
    const std::vector<Case> cases = {{" 75", 75},  {"75 ", 75}, {"   ", 60}, {"abc", 60},
                                     {"100", 100}, {"7 5", 60}, {"2.5", 2.5}};
    std::vector<std::string> classes;
    for (size_t i = 0; i < cases.size(); ++i)
        classes.push_back(ClassRecord("Class " + std::to_string(i), cases[i].field, int(i) + 1));
    WriteBytes(folder / "CLASSES.DAT", Join(classes));
    RunLogin([&](plat::Form& f) {
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE("\"" + cases[i].field + "\"");
            // The value is reset before each click, so a percent left from the previous class
            // cannot pass the check.
            gTestPassPercent = -1;
            ClickLineText(f, "lstClasses", "Class " + std::to_string(i));
            EXPECT_EQ(gTestPassPercent, cases[i].percent);
            EXPECT_EQ(gClassNum, int(i) + 1);
        }
        // Skip closes the login without choosing a student.
        geotest::Press(f, "cmdSkip");
    });
}

TEST_F(NetworkLoginTest, AnotherClassEmptiesTheStudentChoiceAndSkipKeepsThePercent) {
    RunLogin([](plat::Form& f) {
        ClickLineText(f, "lstClasses", "Geometry A");
        ClickLineText(f, "lstStudents", "Tom");
        auto& login = Control<plat::Button>(f, "cmdLogin");
        EXPECT_TRUE(plat::IsEnabled(&login));
        // Drawing has no students: the list empties, Login stays enabled.
        ClickLineText(f, "lstClasses", "Drawing");
        EXPECT_TRUE(Names(f).empty());
        EXPECT_TRUE(plat::IsEnabled(&login));
        // Choosing another class drops the student number chosen before, Tom's 4.
        EXPECT_EQ(gStudentNum, 0);
        // With no student chosen, Login shows the message and leaves the form open.
        geotest::Press(f, "cmdLogin");
        EXPECT_TRUE(f.isVisible());
        // Escape on the class list ends the login as a skip: record keeping goes off and the class
        // and student are cleared.
        geotest::PressKey(Control<plat::ListBox>(f, "lstClasses"), Qt::Key_Escape);
    });
    EXPECT_EQ(
        geotest::Prompts(),
        (std::vector<std::string>{"You must first select a class and then\rselect your name"}));
    EXPECT_EQ(geotest::dialogs().shown[0].title, plat::kAppTitle);
    EXPECT_EQ(geotest::dialogs().shown[0].style, plat::kOkOnly);
    EXPECT_EQ(gRecordKeepingEnabled, 0);
    EXPECT_EQ(gClassNum, 0);
    EXPECT_EQ(gStudentNum, 0);
    EXPECT_EQ(gClassName, "");
    EXPECT_EQ(gStudentName, "");
    // The percent survives the skip. It is the 80 read from Drawing's field "80 ", the last class
    // clicked, not Geometry A's 75.
    EXPECT_EQ(gTestPassPercent, 80);
}

TEST_F(NetworkLoginTest, APasswordBoxFiltersEveryKey) {
    std::string prompt;
    LogInTom([&](plat::Form& f) {
        prompt = Control<plat::Label>(f, "Label1").Caption();
        EXPECT_EQ(f.Caption(), "Password");
        EXPECT_FALSE(geotest::RequestClose(f));
        auto& box = Control<plat::TextBox>(f, "txtPassword");
        auto& ok = Control<plat::Button>(f, "cmdOK");
        // OK is not the default button, so Enter in the box cannot press it; this is checked after
        // the keys below.
        EXPECT_FALSE(ok.isDefault());
        EXPECT_EQ(box.echoMode(), QLineEdit::Password);
        // The clipboard holds the right password, so any paste that got through would show up in
        // the box text.
        QGuiApplication::clipboard()->setText("AB12");

        struct Key {
            const char* what;
            int key;
            Qt::KeyboardModifiers mods;
            QString text;
            std::string after;
        };
        // Small letters become capitals and digits pass. Blanks, punctuation, accented letters,
        // Enter and both paste keys are dropped, and a seventh character is refused once six are
        // in.
        const std::vector<Key> keys = {
            {"small letter", Qt::Key_A, Qt::NoModifier, "a", "A"},
            {"digit", Qt::Key_5, Qt::NoModifier, "5", "A5"},
            {"capital", Qt::Key_Q, Qt::ShiftModifier, "Q", "A5Q"},
            {"blank", Qt::Key_Space, Qt::NoModifier, " ", "A5Q"},
            {"dash", Qt::Key_Minus, Qt::NoModifier, "-", "A5Q"},
            {"accented letter", Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"), "A5Q"},
            {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", "A5Q"},
            {"paste", Qt::Key_V, Qt::ControlModifier, "\x16", "A5Q"},
            {"paste by Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, "", "A5Q"},
            {"more", Qt::Key_B, Qt::NoModifier, "b", "A5QB"},
            {"more", Qt::Key_C, Qt::NoModifier, "c", "A5QBC"},
            {"sixth", Qt::Key_9, Qt::NoModifier, "9", "A5QBC9"},
            {"seventh", Qt::Key_D, Qt::NoModifier, "d", "A5QBC9"},
        };
        for (const Key& k : keys) {
            SCOPED_TRACE(k.what);
            geotest::PressKey(box, k.key, k.mods, k.text);
            EXPECT_EQ(box.Text(), k.after);
        }
        EXPECT_TRUE(f.isVisible()) << "Enter must not press OK";
        // The box shows six mask characters and never the letters themselves.
        EXPECT_EQ(box.displayText().size(), 6);
        EXPECT_FALSE(box.displayText().contains(QChar('A')));

        // Backspace takes the last character even with the caret in front.
        box.setCursorPosition(0);
        geotest::PressKey(box, Qt::Key_Backspace, Qt::NoModifier, "\b");
        EXPECT_EQ(box.Text(), "A5QBC");
        // The caret ends up behind the five characters that remain.
        EXPECT_EQ(box.cursorPosition(), 5);

        box.SetText("");
        // After the box is cleared, "ab12" goes in as AB12 and matches Tom's stored password.
        geotest::TypeInto(f, "txtPassword", "ab12");
        EXPECT_EQ(box.Text(), "AB12");
        geotest::Press(f, "cmdOK");
    });
    // The prompt puts the name on a second line, padded to 21: Tom plus 18 blanks.
    EXPECT_EQ(prompt, "Enter Password For:\rTom" + std::string(18, ' '));
    EXPECT_EQ(gStudentNum, 4);
    EXPECT_TRUE(geotest::dialogs().shown.empty());
}

// The prompt and the hint show whole, each clear of the box and the button.
TEST_F(NetworkLoginTest, ThePasswordDialogShowsItsLabelsWhole) {
    LogInTom([](plat::Form& f) {
        auto& hint = Control<plat::Label>(f, "Label2");
        EXPECT_EQ(hint.Caption(), " Allowable    password    characters:   A - Z and    0 - 9");
        const QRect client = f.Content()->rect();
        const QRect box = Control<plat::TextBox>(f, "txtPassword").geometry();
        const QRect ok = Control<plat::Button>(f, "cmdOK").geometry();
        for (plat::Label* label : {&Control<plat::Label>(f, "Label1"), &hint}) {
            SCOPED_TRACE(label->objectName().toStdString());
            // A label whose text needs more height at its width than it has would be cut off.
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            EXPECT_TRUE(client.contains(label->geometry()));
            EXPECT_FALSE(label->geometry().intersects(box));
            EXPECT_FALSE(label->geometry().intersects(ok));
        }
        geotest::TypeInto(f, "txtPassword", "AB12");
        geotest::Press(f, "cmdOK");
    });
    EXPECT_EQ(gStudentNum, 4);
}

TEST_F(NetworkLoginTest, ARightPasswordOnTheSecondAttemptLogsIn) {
    int attempts = 0;
    LogInTom([&](plat::Form& f) {
        geotest::TypeInto(f, "txtPassword", "AB13");
        geotest::Press(f, "cmdOK");
        EXPECT_TRUE(f.isVisible());
        // A wrong password empties the box for the next try.
        EXPECT_EQ(Control<plat::TextBox>(f, "txtPassword").Text(), "");
        geotest::TypeInto(f, "txtPassword", "ab12");
        geotest::Press(f, "cmdOK");
        // Attempts counts both presses of OK, the wrong one and the right one.
        attempts = static_cast<frmPassword&>(f).Attempts();
    });
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(geotest::Prompts(), (std::vector<std::string>{"Password is incorrect."}));
    EXPECT_EQ(geotest::dialogs().shown[0].title, "Password");
    EXPECT_EQ(geotest::dialogs().shown[0].style, plat::kOkOnly);
    EXPECT_EQ(gStudentName, PadRight("Tom", 21));
    EXPECT_EQ(gClassNum, 3);
    EXPECT_EQ(geotest::modals().shown,
              (std::vector<std::string>{"frmLogo", "frmNetworkLogin", "frmPassword"}));
}

TEST_F(NetworkLoginTest, ThreeWrongPasswordsEndTheProgram) {
    bool ended = false;
    try {
        LogInTom([](plat::Form& f) {
            // Three wrong passwords of different lengths. The third failure ends the program by
            // throwing plat::ProgramEnded out of the login.
            for (const char* tried : {"A", "B1", "AB123"}) {
                geotest::TypeInto(f, "txtPassword", tried);
                geotest::Press(f, "cmdOK");
            }
        });
    } catch (const plat::ProgramEnded&) {
        ended = true;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(geotest::Prompts(),
              (std::vector<std::string>{"Password is incorrect.", "Password is incorrect.",
                                        "3 Password attempts have failed."}));
    // No message box shows the stored password.
    for (const plat::DialogShown& box : geotest::dialogs().shown) {
        EXPECT_EQ(box.title, "Password");
        EXPECT_EQ(box.prompt.find("AB12"), std::string::npos);
    }
}

TEST_F(NetworkLoginTest, AStoredPasswordThatNoKeyTypesCannotBeMatched) {
    // Kim's password "Q" is stored as "[": the box makes every letter a
    // capital, but Kim's unscrambled password holds a small letter here.
    WriteBytes(folder / "STUDENTS.DAT", NetworkStudent("Kim", 7, 3, "q"));
    bool ended = false;
    OnModal("frmPassword", [](plat::Form& f) {
        for (int i = 0; i < 3; ++i) {
            geotest::TypeInto(f, "txtPassword", "q");
            geotest::Press(f, "cmdOK");
        }
    });
    try {
        // Here Kim is in class 3, so she is listed under Geometry A.
        RunLogin([](plat::Form& f) {
            ClickLineText(f, "lstClasses", "Geometry A");
            ClickLineText(f, "lstStudents", "Kim");
            geotest::Press(f, "cmdLogin");
        });
    } catch (const plat::ProgramEnded&) {
        ended = true;
    }
    EXPECT_TRUE(ended);
}

TEST(DecodePassword, UnscramblesTheStoredField) {
    struct Case {
        std::string field, password;
    };
    // Blanks at either end of the field are dropped, and an all-blank or empty field decodes to no
    // password at all.
    const std::vector<Case> cases = {
        {"KL;<  ", "AB12"},
        {"      ", ""},
        {"  KL  ", "AB"},
        {"", ""},
        // A byte below 10 wraps round rather than going negative.
        {"\x05", "\xFB"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodePassword(c.field), c.password) << c.field;
}

TEST_F(NetworkLoginTest, AClassListThatCannotBeReadEndsTheProgram) {
    std::string hundred;
    // One hundred class records; a class list this long counts as one that cannot be read.
    for (int n = 1; n <= 100; ++n) hundred += ClassRecord("C" + std::to_string(n), " 60", n % 100);
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"a folder in its place",
         [&] { std::filesystem::create_directory(folder / "CLASSES.DAT"); }},
        {"100 classes", [&] { WriteBytes(folder / "CLASSES.DAT", hundred); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whatever the previous case left, a file or a folder, is removed before this case makes
        // its own.
        std::filesystem::remove_all(folder / "CLASSES.DAT");
        c.make();
        // The login must never appear, because the failure comes while the class list is read,
        // before the form is shown.
        OnModal("frmNetworkLogin", [](plat::Form&) { ADD_FAILURE() << "the login was shown"; });
        try {
            rec::RunLogin();
            ADD_FAILURE() << "the login returned";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "Failed in attempt to read file CLASSES.DAT");
        }
    }
}

TEST_F(NetworkLoginTest, ARosterThatCannotBeReadEndsTheProgramAtTheClassClick) {
    std::vector<std::string> full;
    for (int n = 1; n <= 99; ++n) full.push_back(NetworkStudent("S" + std::to_string(n), n, 3));
    full.push_back(NetworkStudent("Other", 1, 5));  // 100 records, 99 in class 3
    struct Case {
        const char* what;
        std::function<void()> make;
        bool ends;
    };
    // A folder, or 100 students in class 3, ends the program when the class is clicked. With 99
    // students in class 3 and 100 records in the file altogether, all 99 are still listed.
    const std::vector<Case> cases = {
        {"a folder in its place",
         [&] { std::filesystem::create_directory(folder / "STUDENTS.DAT"); }, true},
        {"100 students in class 3",
         [&] {
             auto more = full;
             more.push_back(NetworkStudent("S100", 100, 3));
             WriteBytes(folder / "STUDENTS.DAT", Join(more));
         },
         true},
        {"99 students in class 3", [&] { WriteBytes(folder / "STUDENTS.DAT", Join(full)); }, false},
        // A single-user roster where the network one belongs: read by
        // position, it gives no students and no crash.
        {"a 25-character roster",
         [&] { WriteBytes(folder / "STUDENTS.DAT", MakeStudentRecord("Bob", 1) + "garbage"); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder / "STUDENTS.DAT");
        c.make();
        // A value of -1 shows that the handler never reached the count.
        int listed = -1;
        try {
            RunLogin([&](plat::Form& f) {
                ClickLineText(f, "lstClasses", "Geometry A");
                listed = Control<plat::ListBox>(f, "lstStudents").ListCount();
                geotest::Press(f, "cmdSkip");
            });
            EXPECT_FALSE(c.ends);
        } catch (const plat::ProgramEnded& e) {
            EXPECT_TRUE(c.ends);
            EXPECT_EQ(e.message, "Failed in attempt to read file STUDENTS.DAT");
        }
        if (!c.ends) {
            // Only the 99-student case lists anyone; the roster whose records have another length
            // lists no one.
            EXPECT_EQ(listed, std::string(c.what) == "99 students in class 3" ? 99 : 0);
        }
    }
}

}  // namespace
}  // namespace rectest
