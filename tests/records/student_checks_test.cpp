// Student numbers are given again, so every action meant for a student
// reaches that student or nobody: a save, a login, a teacher's window whose
// list was read before another copy changed the roster, and the changes made
// in this copy to the logged-in student. Another copy is a second process, or
// the data files changed under an open window as it would change them.
#include <filesystem>
#include <functional>

#include "records/frm_records.h"
#include "records/frm_students.h"
#include "records/lesson_status.h"
#include "records/roster_file.h"
#include "records/student_changes.h"
#include "tests/records/login_fixture.h"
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

class StudentChecks : public LoginWindowsTest {
  protected:
    void SetUp() override {
        LoginWindowsTest::SetUp();
        WriteBytes(folder / "STUDENTS.DAT", kAnn + kBob);
        WriteRecords({kAnnsPractice, kBobsPractice});
        rec::SetStudentChangedHook([this] { ++studentChanged; });
    }

    // What another copy leaves after it deleted Bob (with his records) and
    // added Dan, who got Bob's number and practised.
    void BobReplacedByDan() {
        WriteBytes(folder / "STUDENTS.DAT", kAnn + MakeStudentRecord("Dan", 2));
        WriteRecords({kAnnsPractice, kDansPractice});
    }

    std::string Roster() { return RecordsBytes("STUDENTS.DAT"); }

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
        WriteBytes(folder / "STUDENTS.DAT", kAnn + kBob);
        WriteRecords({kAnnsPractice, kBobsPractice});
        geotest::dialogs().Clear();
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
        if (std::string(a.window) == "frmRecords")
            rec::ShowRecordsWindow();
        else
            rec::ShowRosterManager();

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
        int number = 0;
        ASSERT_FALSE(rec::AppendRosterStudent("Eve", number));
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
        WriteBytes(folder / "STUDENTS.DAT", kAnn + kBob);
        WriteRecords({kAnnsPractice, kBobsPractice});
        geotest::dialogs().Clear();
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
        int number = 0;
        ASSERT_FALSE(rec::AppendRosterStudent("Gus", number));
        EXPECT_EQ(number, 2);
        EXPECT_EQ(RecordsOf(RecordsBytes(), number), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace rectest
