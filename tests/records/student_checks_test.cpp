// Student numbers are given again, so every action meant for a student
// reaches that student or nobody: a save, a login, a teacher's window whose
// list was read before another copy changed the roster, and the changes made
// in this copy to the logged-in student. Another copy is a second process, or
// the data files changed under an open window as it would change them.
#include <signal.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

#include "records/frm_add_student.h"
#include "records/frm_records.h"
#include "records/frm_students.h"
#include "records/lesson_status.h"
#include "records/roster_file.h"
#include "records/student_changes.h"
#include "tests/records/login_fixture.h"
#include "tests/records/pdf_text.h"
#include "tests/records/worker_process.h"

namespace rectest {
namespace {

using geotest::ClickLineText;
using geotest::Control;
using geotest::OnModal;

const std::string kAnn = MakeStudentRecord("Ann", 1);
const std::string kBob = MakeStudentRecord("Bob", 2);
const std::string kAnnsPractice = Activity(99, 1, 1, 1, 5, 4);
const std::string kBobsPractice = Activity(99, 2, 1, 2, 5, 5);
const std::string kDansPractice = Activity(99, 2, 3, 4, 6, 6);

// The records of one student number.
std::vector<std::string> RecordsOf(const std::string& bytes, int student) {
    std::vector<std::string> found;
    for (size_t at = 0; at + 25 <= bytes.size(); at += 25)
        if (rec::LeadingNumber(std::string_view(bytes).substr(at + 4, 2)) == student)
            found.push_back(bytes.substr(at, 25));
    return found;
}

// Another copy holds a data file (the worker's hold-read or hold-write
// mode); the first time this copy waits for it, `meanwhile` runs (the other
// copy's change) and the holder lets go.
class HeldElsewhere {
  public:
    HeldElsewhere(const std::string& folder, const char* mode, const char* file,
                  std::function<void()> meanwhile)
        : holder_(Child::Start({mode, folder, file})) {
        EXPECT_EQ(holder_.ReadLine(), "locked");
        rec::SetSaveRetryHook([this, meanwhile = std::move(meanwhile)](double) {
            if (waited) return;
            waited = true;
            meanwhile();
            LetGo();
        });
    }
    HeldElsewhere(const HeldElsewhere&) = delete;
    HeldElsewhere& operator=(const HeldElsewhere&) = delete;
    ~HeldElsewhere() {
        rec::SetSaveRetryHook(nullptr);
        LetGo();
    }
    bool waited = false;

  private:
    void LetGo() {
        if (holder_.exited) return;
        holder_.Say("go");
        holder_.Wait();
    }
    Child holder_;
};

class StudentChecks : public LoginWindowsTest {
  protected:
    void SetUp() override {
        LoginWindowsTest::SetUp();
        AnnAndBob();
        rec::SetStudentChangedHook([this] { ++studentChanged; });
    }

    // Ann and Bob on the roster, a practice of each, no message yet.
    void AnnAndBob() {
        WriteBytes(folder / "STUDENTS.DAT", kAnn + kBob);
        WriteRecords({kAnnsPractice, kBobsPractice});
        geotest::dialogs().Clear();
    }

    // What another copy leaves after it deleted Bob (with his records) and
    // added Dan, who got Bob's number and practised.
    void BobReplacedByDan() {
        WriteBytes(folder / "STUDENTS.DAT", kAnn + MakeStudentRecord("Dan", 2));
        WriteRecords({kAnnsPractice, kDansPractice});
    }

    std::string Roster() { return RecordsBytes("STUDENTS.DAT"); }

    // A roster that cannot be read: a folder in its place.
    void RosterUnreadable() {
        std::filesystem::remove(folder / "STUDENTS.DAT");
        std::filesystem::create_directory(folder / "STUDENTS.DAT");
    }
    // The roster read or opened from now on is another copy's: `change` runs
    // before every open of it after the first.
    static void AfterTheFirstRosterRead(std::function<int()> change) {
        plat::SetFileFaultHook(
            [opens = 0, change](const char* operation, const std::string& path) mutable {
                if (std::string(operation) != "open" || !path.ends_with("/STUDENTS.DAT")) return 0;
                return opens++ == 0 ? 0 : change();
            });
    }
    // The records window or the roster manager, shown modally.
    static void ShowWindow(const std::string& window) {
        if (window == "frmRecords")
            rec::ShowRecordsWindow();
        else
            rec::ShowRosterManager();
    }
    static int Selected(plat::Form& f) {
        return Control<plat::ListBox>(f, "lstStudents").ListIndex();
    }

    // The message boxes, the confirmations left out.
    static std::vector<std::string> Said() {
        std::vector<std::string> said;
        for (const std::string& p : geotest::Prompts())
            if (p.rfind("Are you sure", 0) != 0 && p != "Turn printer on, then click OK" &&
                p.rfind("No printer is set up", 0) != 0)
                said.push_back(p);
        return said;
    }

  public:
    static void NextName(const std::string& name) {
        OnModal("frmAddStudent", [name](plat::Form& add) {
            geotest::TypeInto(add, "txtName", name);
            geotest::Press(add, "cmdOK");
        });
    }

  protected:
    void Practice() {
        rec::Activity a;
        a.unit = 2;
        a.lesson = 3;
        a.attempted = 4;
        a.correct = 3;
        a.minutes = 1;
        rec::SaveActivity(a);
    }

    int studentChanged = 0;
};

// --- a teacher's window opened before the change -------------------------------

struct WindowAction {
    const char* what;
    const char* window;  // frmRecords or frmStudents
    // Acts on the selected line; answers its confirmation.
    std::function<void(plat::Form&)> act;
    // The files once the same action was made on Dan's line.
    std::string rosterAfter, recordsAfter;
};

std::vector<WindowAction> WindowActions() {
    const std::string danRoster = kAnn + MakeStudentRecord("Dan", 2);
    const std::string danRecords = kAnnsPractice + kDansPractice;
    auto press = [](const char* button, bool confirm) {
        return [=](plat::Form& f) {
            if (confirm) geotest::AnswerNext({plat::kYes});
            geotest::Press(f, button);
        };
    };
    return {
        {"display", "frmRecords", press("cmdSelected(1)", false), danRoster, danRecords},
        {"print", "frmRecords", press("cmdSelected(2)", false), danRoster, danRecords},
        {"erase", "frmRecords", press("cmdSelected(3)", true), danRoster, kAnnsPractice},
        {"rename", "frmStudents",
         [](plat::Form& f) {
             StudentChecks::NextName("Robert");
             geotest::Press(f, "cmdStudent(2)");
         },
         kAnn + MakeStudentRecord("Robert", 2), danRecords},
        {"delete", "frmStudents", press("cmdStudent(3)", true), kAnn, kAnnsPractice},
    };
}

TEST_F(StudentChecks, AWindowsOldLineActsOnNobodyAndTheFreshListOnTheStudentItShows) {
    for (const WindowAction& a : WindowActions()) {
        SCOPED_TRACE(a.what);
        AnnAndBob();
        std::vector<std::string> displayed;
        OnModal("frmDisplay", [&](plat::Form& d) {
            displayed.push_back(d.Caption());
            geotest::Press(d, "cmdOK");
        });
        std::string rosterMeanwhile, recordsMeanwhile;
        std::vector<std::string> listedAfter;
        int selectedAfter = 0;
        OnModal(a.window, [&](plat::Form& f) {
            ClickLineText(f, "lstStudents", "Bob");
            BobReplacedByDan();
            a.act(f);
            rosterMeanwhile = Roster();
            recordsMeanwhile = RecordsBytes();
            listedAfter = Names(f);
            selectedAfter = Control<plat::ListBox>(f, "lstStudents").ListIndex();
            // The list as it is now acts on the student it shows.
            ClickLineText(f, "lstStudents", "Dan");
            a.act(f);
            geotest::Press(f, "cmdMenu");
        });
        ShowWindow(a.window);

        EXPECT_EQ(rosterMeanwhile, kAnn + MakeStudentRecord("Dan", 2));
        EXPECT_EQ(recordsMeanwhile, kAnnsPractice + kDansPractice);
        EXPECT_EQ(listedAfter, (std::vector<std::string>{"Ann", "Dan"}));
        EXPECT_EQ(selectedAfter, -1);
        EXPECT_EQ(Said(), std::vector<std::string>{rec::kRosterChanged});
        EXPECT_EQ(Roster(), a.rosterAfter);
        EXPECT_EQ(RecordsBytes(), a.recordsAfter);
        if (std::string(a.what) == "display")
            EXPECT_EQ(displayed, std::vector<std::string>{"STUDENT RECORDS: Dan"});
        else
            EXPECT_TRUE(displayed.empty());
        geotest::modals().Clear();
    }
}

// Sorting a shown listing lists it again: by then the student may be gone.
TEST_F(StudentChecks, AListingShownWhileTheStudentGoesIsClosedWhenListedAgain) {
    std::vector<std::string> listedAfter;
    bool displayStillLoaded = true;
    OnModal("frmDisplay", [&](plat::Form& d) {
        BobReplacedByDan();
        static_cast<frmDisplay&>(d).optSortDir[2]->SetValue(true);
        displayStillLoaded = rec::LoadedDisplayWindow() != nullptr;
        if (displayStillLoaded) geotest::Press(d, "cmdOK");
    });
    OnModal("frmRecords", [&](plat::Form& f) {
        ClickLineText(f, "lstStudents", "Bob");
        geotest::Press(f, "cmdSelected(1)");
        listedAfter = Names(f);
        geotest::Press(f, "cmdMenu");
    });
    rec::ShowRecordsWindow();
    EXPECT_FALSE(displayStillLoaded);
    EXPECT_EQ(Said(), std::vector<std::string>{rec::kRosterChanged});
    EXPECT_EQ(listedAfter, (std::vector<std::string>{"Ann", "Dan"}));
}

// The check before the name box: no name is typed for a line that went, and
// the rename checks again as it writes.
TEST_F(StudentChecks, AnEditOnAnOldLineSaysSoBeforeAndAfterTheNameIsTyped) {
    for (const bool whileTyping : {false, true}) {
        SCOPED_TRACE(whileTyping ? "changed while the name is typed" : "changed before Edit");
        AnnAndBob();
        bool boxShown = false;
        OnModal("frmAddStudent", [&](plat::Form& add) {
            boxShown = true;
            if (whileTyping) BobReplacedByDan();
            geotest::TypeInto(add, "txtName", "Robert");
            geotest::Press(add, "cmdOK");
        });
        std::vector<std::string> listedAfter;
        int selectedAfter = 0;
        OnModal("frmStudents", [&](plat::Form& f) {
            ClickLineText(f, "lstStudents", "Bob");
            if (!whileTyping) BobReplacedByDan();
            geotest::Press(f, "cmdStudent(2)");
            listedAfter = Names(f);
            selectedAfter = Selected(f);
            geotest::Press(f, "cmdMenu");
        });
        rec::ShowRosterManager();
        EXPECT_EQ(boxShown, whileTyping);
        EXPECT_EQ(Said(), std::vector<std::string>{rec::kRosterChanged});
        EXPECT_EQ(Roster(), kAnn + MakeStudentRecord("Dan", 2));
        EXPECT_EQ(listedAfter, (std::vector<std::string>{"Ann", "Dan"}));
        EXPECT_EQ(selectedAfter, -1);
        geotest::modals().Clear();
    }
}

// A roster that cannot be read says that alone: it tells nothing of a change.
TEST_F(StudentChecks, ARosterThatCannotBeReadIsSaidAsSuchAndNothingIsDone) {
    const struct {
        const char* what;
        const char* window;
        const char* button;
        bool confirmed;
    } actions[] = {{"display", "frmRecords", "cmdSelected(1)", false},
                   {"print", "frmRecords", "cmdSelected(2)", false},
                   {"erase", "frmRecords", "cmdSelected(3)", true},
                   {"rename", "frmStudents", "cmdStudent(2)", false}};
    for (const auto& a : actions) {
        SCOPED_TRACE(a.what);
        AnnAndBob();
        bool windowShown = false;
        OnModal("frmDisplay", [&](plat::Form& d) {
            windowShown = true;
            geotest::Press(d, "cmdOK");
        });
        OnModal("frmAddStudent", [&](plat::Form& add) {
            windowShown = true;
            geotest::Press(add, "cmdCancel");
        });
        OnModal(a.window, [&](plat::Form& f) {
            ClickLineText(f, "lstStudents", "Bob");
            RosterUnreadable();
            if (a.confirmed) geotest::AnswerNext({plat::kYes});
            geotest::Press(f, a.button);
            geotest::Press(f, "cmdMenu");
        });
        ShowWindow(a.window);
        EXPECT_EQ(Said(), std::vector<std::string>{rec::kRosterReadFailed});
        EXPECT_FALSE(windowShown);
        EXPECT_EQ(RecordsBytes(), kAnnsPractice + kBobsPractice);
        std::filesystem::remove(folder / "STUDENTS.DAT");
        geotest::modals().Clear();
    }
}

// The printout's title is the name the roster held as its records were read:
// another copy giving Bob's number to Dan a moment later renames nothing.
TEST_F(StudentChecks, APrintoutIsTitledWithTheNameItsRecordsWereCheckedUnder) {
    OnModal("frmRecords", [&](plat::Form& f) {
        ClickLineText(f, "lstStudents", "Bob");
        AfterTheFirstRosterRead([this] {
            BobReplacedByDan();
            return 0;
        });
        geotest::Press(f, "cmdSelected(2)");
        plat::SetFileFaultHook(nullptr);
        geotest::Press(f, "cmdMenu");
    });
    rec::ShowRecordsWindow();
    std::vector<std::string> pdfs;
    for (const auto& e : std::filesystem::directory_iterator(folder / "Documents"))
        pdfs.push_back(e.path().filename());
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(pdfs[0].rfind("Student Records - Bob", 0), 0u) << pdfs[0];
    const std::vector<std::string> lines =
        NonEmpty(PdfPages(folder / ("Documents/" + pdfs[0])).at(0));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "STUDENT RECORDS: Bob Test Passing Grade: 60%");
    EXPECT_EQ(lines[5].substr(0, 4), "Bob ");
}

// --- names -----------------------------------------------------------------------

// Another copy gave the name "Zoe" after this window read its list: a second
// Zoe, added or renamed to, could pick the other's line at the login.
TEST_F(StudentChecks, ANameTheRosterTookMeanwhileIsRefusedAsTheBoxRefusesIt) {
    const std::string withZoe = kAnn + kBob + MakeStudentRecord("Zoe", 3);
    const std::string bobIsZoe = kAnn + MakeStudentRecord("ZOE", 2);
    const struct {
        const char* what;
        const char* line;  // the line renamed; none for an add
        const char* button;
        std::string roster;  // what the other copy leaves
        std::vector<std::string> listed;
    } attempts[] = {
        {"add beside an added Zoe", nullptr, "cmdStudent(1)", withZoe, {"Ann", "Bob", "Zoe"}},
        {"rename beside an added Zoe", "Ann", "cmdStudent(2)", withZoe, {"Ann", "Bob", "Zoe"}},
        {"add beside Bob renamed ZOE", nullptr, "cmdStudent(1)", bobIsZoe, {"Ann", "ZOE"}},
        {"rename beside Bob renamed ZOE", "Ann", "cmdStudent(2)", bobIsZoe, {"Ann", "ZOE"}},
    };
    for (const auto& a : attempts) {
        SCOPED_TRACE(a.what);
        WriteBytes(folder / "STUDENTS.DAT", kAnn + kBob);
        geotest::dialogs().Clear();
        std::vector<std::string> listedAfter;
        int selectedAfter = 0;
        OnModal("frmStudents", [&](plat::Form& f) {
            if (a.line) ClickLineText(f, "lstStudents", a.line);
            WriteBytes(folder / "STUDENTS.DAT", a.roster);
            NextName(" zoe ");
            geotest::Press(f, a.button);
            listedAfter = Names(f);
            selectedAfter = Selected(f);
            geotest::Press(f, "cmdMenu");
        });
        rec::ShowRosterManager();
        EXPECT_EQ(Roster(), a.roster);
        EXPECT_EQ(Said(), std::vector<std::string>{rec::DuplicateNameMessage("zoe")});
        EXPECT_EQ(listedAfter, a.listed);
        EXPECT_EQ(selectedAfter, -1);
        geotest::modals().Clear();
    }
}

// --- the logged-in student's marks ---------------------------------------------

// After an erase the marks are loaded again, only while the roster holds
// the student: Dan, given Bob's number by another copy, lends Bob no mark.
TEST_F(StudentChecks, MarksAfterAnEraseAreOnlyThoseOfAStudentStillOnTheRoster) {
    const struct {
        const char* what;
        std::function<void()> meanwhile;  // before the erase of Ann's records
        std::vector<std::string> said;
        bool loggedIn;
        const char* bobsMark;
    } cases[] = {
        {"nothing changed", [] {}, {}, true, "W"},
        {"Bob's number given to Dan",
         [this] { BobReplacedByDan(); },
         {rec::NoLongerListedText("Bob")},
         false,
         ""},
        // Readable for the erase's own check, then no more.
        {"the roster unreadable for the marks",
         [] { AfterTheFirstRosterRead([] { return EIO; }); },
         {rec::kRosterReadFailed},
         true,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AnnAndBob();
        rec::ResetLessonStatus();
        studentChanged = 0;
        LogIn("Bob", 2);
        OnModal("frmRecords", [&](plat::Form& f) {
            ClickLineText(f, "lstStudents", "Ann");
            c.meanwhile();
            geotest::AnswerNext({plat::kYes});
            geotest::Press(f, "cmdSelected(3)");
            plat::SetFileFaultHook(nullptr);
            geotest::Press(f, "cmdMenu");
        });
        rec::ShowRecordsWindow();
        EXPECT_EQ(RecordsOf(RecordsBytes(), 1), std::vector<std::string>{});
        EXPECT_EQ(Said(), c.said);
        EXPECT_EQ(gRecordKeepingEnabled, c.loggedIn ? 1 : 0);
        EXPECT_EQ(gStudentName, c.loggedIn ? PadRight("Bob", 21) : "");
        EXPECT_EQ(studentChanged, c.loggedIn ? 0 : 1);
        EXPECT_EQ(gLessonStatus[1][2], c.bobsMark);
        EXPECT_EQ(gLessonStatus[3][4], "") << "Dan's practice";
        geotest::modals().Clear();
    }
}

// --- the login -------------------------------------------------------------------

TEST_F(StudentChecks, ALoginFromAListReadBeforeTheChangePicksAgain) {
    const std::pair<const char*, std::string> changes[] = {
        {"Bob's number given to Dan", kAnn + MakeStudentRecord("Dan", 2)},
        {"Bob renamed", kAnn + MakeStudentRecord("Robert", 2)},
        {"Bob deleted", kAnn},
    };
    for (const auto& [what, roster] : changes) {
        SCOPED_TRACE(what);
        WriteBytes(folder / "STUDENTS.DAT", kAnn + kBob);
        geotest::dialogs().Clear();
        rec::ResetRecordKeeping();
        rec::SetRecordKeepingMode(kSingleUser, folder.Path());
        std::vector<std::string> listedAfter;
        bool loginEnabled = true;
        OnModal("frmLogin", [&](plat::Form& f) {
            ClickLineText(f, "lstStudents", "Bob");
            WriteBytes(folder / "STUDENTS.DAT", roster);
            geotest::Press(f, "cmdLogin");
            listedAfter = Names(f);
            loginEnabled = plat::IsEnabled(&Control<plat::Button>(f, "cmdLogin"));
            ClickLineText(f, "lstStudents", "Ann");
            geotest::Press(f, "cmdLogin");
        });
        rec::RunLogin();
        EXPECT_EQ(Said(), std::vector<std::string>{rec::kRosterChanged});
        EXPECT_FALSE(loginEnabled);
        EXPECT_EQ(listedAfter.front(), "Ann");
        EXPECT_EQ(listedAfter.size(), roster.size() / 25);
        EXPECT_EQ(gStudentName, PadRight("Ann", 21));
        EXPECT_EQ(gStudentNum, 1);
    }
}

TEST_F(StudentChecks, ANetworkLoginFromAListReadBeforeTheChangePicksAgain) {
    rec::SetRecordKeepingMode(kNetwork, folder / "program");
    WriteBytes(folder / "CLASSES.DAT", ClassRecord("Class A", "60", 1));
    WriteBytes(folder / "STUDENTS.DAT", NetworkStudent("Bob", 2, 1) + NetworkStudent("Cy", 3, 1));
    std::vector<std::string> listedAfter;
    OnModal("frmNetworkLogin", [&](plat::Form& f) {
        ClickLineText(f, "lstClasses", "Class A");
        ClickLineText(f, "lstStudents", "Bob");
        // Bob left the class; Dan came and got his number.
        WriteBytes(folder / "STUDENTS.DAT",
                   NetworkStudent("Dan", 2, 1) + NetworkStudent("Cy", 3, 1));
        geotest::Press(f, "cmdLogin");
        listedAfter = Names(f, "lstStudents");
        ClickLineText(f, "lstStudents", "Dan");
        geotest::Press(f, "cmdLogin");
    });
    rec::RunLogin();
    EXPECT_EQ(Said(), std::vector<std::string>{rec::kRosterChanged});
    EXPECT_EQ(listedAfter, (std::vector<std::string>{"Cy", "Dan"}));
    EXPECT_EQ(gStudentName, PadRight("Dan", 21));
    EXPECT_EQ(gStudentNum, 2);
    EXPECT_EQ(gClassNum, 1);
}

// --- saving for a student who left the roster ------------------------------------

TEST_F(StudentChecks, AResultOfAStudentNoLongerOnTheRosterIsNotSaved) {
    // The roster and the records another copy leaves.
    struct Change {
        const char* what;
        std::string roster, records;
        bool saved;
    } changes[] = {
        {"nothing changed", kAnn + kBob, kAnnsPractice, true},
        {"Bob's name in other letters", kAnn + MakeStudentRecord("BOB", 2), kAnnsPractice, true},
        {"Bob deleted", kAnn, kAnnsPractice, false},
        {"Bob deleted, Dan added with his number", kAnn + MakeStudentRecord("Dan", 2),
         kAnnsPractice, false},
        {"the roster cleared", "", "", false},
        {"Bob renamed", kAnn + MakeStudentRecord("Robert", 2), kAnnsPractice, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        rec::ResetSaving();
        rec::ResetLessonStatus();
        geotest::dialogs().Clear();
        studentChanged = 0;
        WriteBytes(folder / "STUDENTS.DAT", kAnn + kBob);
        LogIn("Bob", 2);
        WriteBytes(folder / "STUDENTS.DAT", c.roster);
        WriteBytes(folder / "RECORDS.DAT", c.records);

        Practice();
        Practice();
        EXPECT_EQ(RecordsBytes().substr(0, c.records.size()), c.records);
        EXPECT_EQ(RecordsOf(RecordsBytes(), 2).size(), c.saved ? 2u : 0u);
        // Both stay in this run's session list and marks, as without records.
        EXPECT_EQ(gSessionRecords.size(), 2u);
        EXPECT_EQ(gLessonStatus[2][3], "W");
        if (c.saved) {
            EXPECT_EQ(Said(), std::vector<std::string>{});
            EXPECT_EQ(gRecordKeepingEnabled, 1);
            continue;
        }
        // Told once, and from then on as after Skip Login.
        EXPECT_EQ(Said(), std::vector<std::string>{rec::NotSavedText("Bob")});
        EXPECT_EQ(gRecordKeepingEnabled, 0);
        EXPECT_EQ(gStudentName, "");
        EXPECT_EQ(gStudentNum, 0);
        EXPECT_EQ(studentChanged, 1);
        // A new student given the number finds no record of Bob's work.
        const int number = AddedStudent("Eve");
        ASSERT_NE(number, 0);
        EXPECT_EQ(RecordsOf(RecordsBytes(), number), std::vector<std::string>{});
    }
}

// --- changes made in this copy to the logged-in student -------------------------

TEST_F(StudentChecks, TheLoggedInStudentDeletedOrClearedHereIsLoggedOutAtOnce) {
    const std::pair<const char*, std::function<void(plat::Form&)>> changes[] = {
        {"delete",
         [](plat::Form& f) {
             ClickLineText(f, "lstStudents", "Bob");
             geotest::AnswerNext({plat::kYes});
             geotest::Press(f, "cmdStudent(3)");
         }},
        {"clear",
         [](plat::Form& f) {
             geotest::AnswerNext({plat::kYes});
             geotest::Press(f, "cmdStudent(4)");
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        AnnAndBob();
        studentChanged = 0;
        LogIn("Bob", 2);
        OnModal("frmStudents", [&](plat::Form& f) {
            change(f);
            geotest::Press(f, "cmdMenu");
        });
        rec::ShowRosterManager();
        EXPECT_EQ(gRecordKeepingEnabled, 0);
        EXPECT_EQ(gStudentName, "");
        EXPECT_EQ(studentChanged, 1);
        const std::string records = RecordsBytes();
        Practice();
        EXPECT_EQ(RecordsBytes(), records);
        EXPECT_EQ(Said(), std::vector<std::string>{});
        geotest::modals().Clear();
    }
}

TEST_F(StudentChecks, RenamingTheLoggedInStudentHereRenamesTheLogin) {
    LogIn("Bob", 2);
    OnModal("frmStudents", [&](plat::Form& f) {
        // Another student's change leaves the login as it is.
        ClickLineText(f, "lstStudents", "Ann");
        geotest::AnswerNext({plat::kYes});
        geotest::Press(f, "cmdStudent(3)");
        EXPECT_EQ(studentChanged, 0);
        ClickLineText(f, "lstStudents", "Bob");
        NextName("Robert");
        geotest::Press(f, "cmdStudent(2)");
        geotest::Press(f, "cmdMenu");
    });
    rec::ShowRosterManager();
    EXPECT_EQ(studentChanged, 1);
    EXPECT_EQ(gStudentName, PadRight("Robert", 21));
    EXPECT_EQ(gRecordKeepingEnabled, 1);
    Practice();
    EXPECT_EQ(RecordsOf(RecordsBytes(), 2).size(), 2u);
    EXPECT_EQ(Said(), std::vector<std::string>{});
}

// --- another copy saving while this one deletes -----------------------------------

// The save checks the roster under the records file's lock, and the delete
// holds that lock from its erase to its roster change: whichever comes
// first, no record is left that Bob's number would pass to a new student.
TEST_F(StudentChecks, ASaveElsewhereAndADeleteHereLeaveNoOrphanInEitherOrder) {
    ASSERT_TRUE(std::filesystem::exists(WorkerPath())) << WorkerPath();
    for (const bool saveFirst : {true, false}) {
        SCOPED_TRACE(saveFirst ? "the save first" : "the delete first");
        WriteBytes(folder / "STUDENTS.DAT", kAnn + kBob);
        WriteRecords({kAnnsPractice, kBobsPractice});
        std::string saveOutcome;
        rec::StudentChange deleted;
        if (saveFirst) {
            // The other copy holds the records file, its roster check made;
            // the delete waits for it.
            Child saver = Child::Start({"save", folder.Path(), "Bob", "2", "paused"});
            ASSERT_EQ(saver.ReadLine(), "locked");
            rec::SetSaveRetryHook([&](double) {
                if (!saveOutcome.empty()) return;
                saver.Say("go");
                saveOutcome = saver.ReadLine();
            });
            deleted = rec::DeleteStudent(2, "Bob");
            saver.Wait();
        } else {
            // A reader elsewhere keeps the delete waiting for the roster, its
            // records erased; the other copy saves meanwhile.
            Child reader = Child::Start({"hold-read", folder.Path(), "STUDENTS.DAT"});
            ASSERT_EQ(reader.ReadLine(), "locked");
            std::unique_ptr<Child> saver;
            std::string firstWord;
            rec::SetSaveRetryHook([&](double) {
                if (saver) return;
                saver = std::make_unique<Child>(Child::Start({"save", folder.Path(), "Bob", "2"}));
                firstWord = saver->ReadLine();
                reader.Say("go");
                reader.Wait();
            });
            deleted = rec::DeleteStudent(2, "Bob");
            ASSERT_TRUE(saver);
            EXPECT_EQ(firstWord, "waiting");
            saveOutcome = saver->ReadLine();
            saver->Wait();
        }
        rec::SetSaveRetryHook(nullptr);
        EXPECT_EQ(deleted, rec::StudentChange::Done);
        EXPECT_EQ(saveOutcome, saveFirst ? "saved" : "refused");
        EXPECT_EQ(Roster(), kAnn);
        EXPECT_EQ(RecordsBytes(), kAnnsPractice);
        const int number = AddedStudent("Gus");
        EXPECT_EQ(number, 2);
        EXPECT_EQ(RecordsOf(RecordsBytes(), number), std::vector<std::string>{});
    }
}

// --- another copy holding a file this copy's change waits for -------------------

// The delete and the erase check the roster once they hold the records file:
// Bob's number given to Dan while they wait for it leaves Dan and his work.
TEST_F(StudentChecks, ADeleteOrAnEraseWaitingForTheRecordsChecksOnceItHoldsThem) {
    ASSERT_TRUE(std::filesystem::exists(WorkerPath())) << WorkerPath();
    const struct {
        const char* what;
        const char* window;
        const char* button;
    } actions[] = {{"delete", "frmStudents", "cmdStudent(3)"},
                   {"erase", "frmRecords", "cmdSelected(3)"}};
    for (const auto& a : actions) {
        SCOPED_TRACE(a.what);
        AnnAndBob();
        HeldElsewhere reader(folder.Path(), "hold-read", "RECORDS.DAT",
                             [this] { BobReplacedByDan(); });
        std::vector<std::string> listedAfter;
        OnModal(a.window, [&](plat::Form& f) {
            ClickLineText(f, "lstStudents", "Bob");
            geotest::AnswerNext({plat::kYes});
            geotest::Press(f, a.button);
            listedAfter = Names(f);
            geotest::Press(f, "cmdMenu");
        });
        ShowWindow(a.window);
        EXPECT_TRUE(reader.waited);
        EXPECT_EQ(Roster(), kAnn + MakeStudentRecord("Dan", 2));
        EXPECT_EQ(RecordsBytes(), kAnnsPractice + kDansPractice);
        EXPECT_EQ(Said(), std::vector<std::string>{rec::kRosterChanged});
        EXPECT_EQ(listedAfter, (std::vector<std::string>{"Ann", "Dan"}));
        geotest::modals().Clear();
    }
}

// A clear takes the records file before the roster, as a save does: another
// copy's save that holds the records and is about to read the roster
// finishes, and then the clear empties both files.
TEST_F(StudentChecks, AClearAndASaveElsewhereTakeTheFilesInOneOrder) {
    ASSERT_TRUE(std::filesystem::exists(WorkerPath())) << WorkerPath();
    Child saver = Child::Start({"save", folder.Path(), "Bob", "2", "checking"});
    ASSERT_EQ(saver.ReadLine(), "locked");
    std::string saveOutcome;
    rec::SetSaveRetryHook([&](double) {
        if (!saveOutcome.empty()) return;
        saver.Say("go");
        saveOutcome = saver.ReadLine();
        // A save kept from the roster would wait 45 seconds: the test has
        // failed already.
        if (saveOutcome != "saved") kill(saver.pid, SIGKILL);
    });
    OnModal("frmStudents", [&](plat::Form& f) {
        geotest::AnswerNext({plat::kYes});
        geotest::Press(f, "cmdStudent(4)");
        geotest::Press(f, "cmdMenu");
    });
    rec::ShowRosterManager();
    rec::SetSaveRetryHook(nullptr);
    saver.Wait();
    EXPECT_EQ(saveOutcome, "saved");
    EXPECT_EQ(Said(), std::vector<std::string>{});
    EXPECT_EQ(Roster(), "");
    EXPECT_EQ(RecordsBytes(), "");
}

// --- each check inside the lock its change is made under -----------------------

// Another copy takes the name while this copy's change waits for the roster.
// A reader elsewhere (a login listing the roster) takes it just before this
// copy's n-th open of it; when this copy then waits, another copy gets the
// roster first and adds "ZOE", and the reader lets go. Whichever open
// waits, the one the name is checked under or one after, the roster ends
// with one Zoe: a check made apart from its write lets a second one in.
TEST_F(StudentChecks, ANameTakenWhileTheChangeWaitsForTheRosterIsRefused) {
    ASSERT_TRUE(std::filesystem::exists(WorkerPath())) << WorkerPath();
    const std::string theirs = kAnn + kBob + MakeStudentRecord("ZOE", 3);
    const struct {
        const char* what;
        const char* line;  // the line renamed; none for an add
        const char* button;
        std::string ours;  // the roster when nobody came first
    } changes[] = {
        {"add", nullptr, "cmdStudent(1)", kAnn + kBob + MakeStudentRecord("zoe", 3)},
        {"rename", "Ann", "cmdStudent(2)", MakeStudentRecord("zoe", 1) + kBob},
    };
    for (const auto& c : changes) {
        bool landed = true;
        // Until the reader comes only after this copy's change.
        for (int n = 1; landed && n < 10; ++n) {
            SCOPED_TRACE(std::string(c.what) + ", the reader before open " + std::to_string(n));
            AnnAndBob();
            std::unique_ptr<HeldElsewhere> reader;
            std::vector<std::string> listedAfter;
            int selectedAfter = 0;
            OnModal("frmStudents", [&](plat::Form& f) {
                if (c.line) ClickLineText(f, "lstStudents", c.line);
                plat::SetFileFaultHook(
                    [&, opens = 0](const char* operation, const std::string& path) mutable {
                        if (std::string(operation) != "open" || !path.ends_with("/STUDENTS.DAT") ||
                            ++opens != n)
                            return 0;
                        reader = std::make_unique<HeldElsewhere>(
                            folder.Path(), "hold-read", "STUDENTS.DAT",
                            [&] { WriteBytes(folder / "STUDENTS.DAT", theirs); });
                        return 0;
                    });
                NextName(" zoe ");
                geotest::Press(f, c.button);
                plat::SetFileFaultHook(nullptr);
                listedAfter = Names(f);
                selectedAfter = Selected(f);
                geotest::Press(f, "cmdMenu");
            });
            rec::ShowRosterManager();
            landed = reader && reader->waited;
            reader.reset();
            if (landed) {
                EXPECT_EQ(Roster(), theirs);
                EXPECT_EQ(Said(), std::vector<std::string>{rec::DuplicateNameMessage("zoe")});
                EXPECT_EQ(listedAfter, (std::vector<std::string>{"Ann", "Bob", "ZOE"}));
                EXPECT_EQ(selectedAfter, -1);
            } else {
                EXPECT_EQ(Roster(), c.ours);
                EXPECT_EQ(Said(), std::vector<std::string>{});
            }
            // The first open at least is before the change.
            EXPECT_TRUE(landed || n > 1);
            geotest::modals().Clear();
        }
        EXPECT_FALSE(landed) << "the change never ended before a reader came";
    }
}

// The marks are checked against the roster read while the records file is
// held: another copy that holds it, gives Bob's number to Dan with a
// practice and then lets go lends Bob none of Dan's work.
TEST_F(StudentChecks, MarksLoadedWhileAnotherCopyHoldsTheRecordsAreCheckedOnceHeld) {
    ASSERT_TRUE(std::filesystem::exists(WorkerPath())) << WorkerPath();
    LogIn("Bob", 2);
    HeldElsewhere holder(folder.Path(), "hold-write", "RECORDS.DAT",
                         [this] { BobReplacedByDan(); });
    rec::LoadLoggedInStatus();
    EXPECT_TRUE(holder.waited);
    EXPECT_EQ(gLessonStatus[3][4], "") << "Dan's practice";
    EXPECT_EQ(Said(), std::vector<std::string>{rec::NoLongerListedText("Bob")});
    EXPECT_EQ(gRecordKeepingEnabled, 0);
    EXPECT_EQ(gStudentName, "");
    EXPECT_EQ(studentChanged, 1);
}

// --- the record list window's caption ---------------------------------------------

// The caption is the name the records were checked under, as the printout's
// title is: another copy writing Bob's name in other letters after the list
// was read changes the caption with the lines, on a re-sort too.
TEST_F(StudentChecks, TheDisplaysCaptionIsTheNameItsRecordsWereCheckedUnder) {
    std::vector<std::string> captions, lineNames;
    OnModal("frmDisplay", [&](plat::Form& d) {
        captions.push_back(d.Caption());
        lineNames.push_back(rec::Trim(gRecordLines.at(0).substr(0, 21)));
        WriteBytes(folder / "STUDENTS.DAT", kAnn + MakeStudentRecord("bob", 2));
        static_cast<frmDisplay&>(d).optSortDir[2]->SetValue(true);
        captions.push_back(d.Caption());
        lineNames.push_back(rec::Trim(gRecordLines.at(0).substr(0, 21)));
        geotest::Press(d, "cmdOK");
    });
    OnModal("frmRecords", [&](plat::Form& f) {
        ClickLineText(f, "lstStudents", "Bob");
        WriteBytes(folder / "STUDENTS.DAT", kAnn + MakeStudentRecord("BOB", 2));
        geotest::Press(f, "cmdSelected(1)");
        geotest::Press(f, "cmdMenu");
    });
    rec::ShowRecordsWindow();
    EXPECT_EQ(captions, (std::vector<std::string>{"STUDENT RECORDS: BOB", "STUDENT RECORDS: bob"}));
    EXPECT_EQ(lineNames, (std::vector<std::string>{"BOB", "bob"}));
    EXPECT_EQ(Said(), std::vector<std::string>{});
}

}  // namespace
}  // namespace rectest
