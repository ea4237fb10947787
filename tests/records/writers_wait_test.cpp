// The roster manager's changes while another copy of the program reads the
// roster (a login at another workstation, the records window's names): the
// helper record_worker holds the read lock; each change waits for it as the
// appends do and gives its message only when the lock outlasts 45 seconds.
// A login that cannot read the roster lets it go before its message.
#include <functional>

#include "records/frm_students.h"
#include "records/roster_file.h"
#include "records/student_changes.h"
#include "tests/records/login_fixture.h"
#include "tests/records/worker_process.h"

namespace rectest {
namespace {

using geotest::ClickLineText;
using geotest::OnModal;

// What happened to one change.
struct Outcome {
    std::vector<std::string> said;  // message boxes, confirmations left out
    std::string roster;             // afterwards
    int retries = 0;
    double waited = 0;  // seconds, at the last retry
};

class RosterWritersWait : public LoginWindowsTest {
  protected:
    void SetUp() override {
        LoginWindowsTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(WorkerPath())) << WorkerPath();
    }

    struct Change {
        const char* what;
        std::function<void(plat::Form&)> act;  // in the roster manager
        std::string roster;                    // afterwards
    };
    static void NextName(const std::string& name) {
        OnModal("frmAddStudent", [name](plat::Form& add) {
            geotest::TypeInto(add, "txtName", name);
            geotest::Press(add, "cmdOK");
        });
    }
    static std::vector<Change> Changes() {
        const std::string bob = MakeStudentRecord("Bob", 2);
        return {
            {"Add",
             [](plat::Form& f) {
                 NextName("Cy");
                 geotest::Press(f, "cmdStudent(1)");
             },
             MakeStudentRecord("Ann", 1) + bob + MakeStudentRecord("Cy", 3)},
            {"Edit",
             [](plat::Form& f) {
                 ClickLineText(f, "lstStudents", "Ann");
                 NextName("Anna");
                 geotest::Press(f, "cmdStudent(2)");
             },
             MakeStudentRecord("Anna", 1) + bob},
            {"Delete",
             [](plat::Form& f) {
                 ClickLineText(f, "lstStudents", "Ann");
                 geotest::AnswerNext({plat::kYes});
                 geotest::Press(f, "cmdStudent(3)");
             },
             bob},
            {"Clear",
             [](plat::Form& f) {
                 geotest::AnswerNext({plat::kYes});
                 geotest::Press(f, "cmdStudent(4)");
             },
             ""},
        };
    }

    // Makes the change in the roster manager while the other copy holds the
    // read lock; it lets go at the change's first retry when
    // `releaseAtFirstRetry`, else once the window has closed.
    Outcome ChangeWhileRead(const Change& c, bool releaseAtFirstRetry) {
        WriteRoster({{"Ann", 1}, {"Bob", 2}});
        geotest::dialogs().Clear();
        Child reader = Child::Start({"hold-read", folder.Path(), "STUDENTS.DAT"});
        EXPECT_EQ(reader.ReadLine(), "locked");
        auto release = [&] {
            if (reader.exited) return;
            reader.Say("go");
            reader.Wait();
        };
        Outcome out;
        rec::SetSaveRetryHook([&](double elapsed) {
            ++out.retries;
            out.waited = elapsed;
            if (releaseAtFirstRetry) release();
        });
        OnModal("frmStudents", [&](plat::Form& f) {
            c.act(f);
            geotest::Press(f, "cmdMenu");
        });
        rec::ShowRosterManager();
        rec::SetSaveRetryHook(nullptr);
        release();
        for (const std::string& p : geotest::Prompts())
            if (p.rfind("Are you sure", 0) != 0) out.said.push_back(p);
        out.roster = RecordsBytes("STUDENTS.DAT");
        return out;
    }
};

TEST_F(RosterWritersWait, AChangeWaitsForAnotherCopysReaderAndIsMade) {
    for (const Change& c : Changes()) {
        SCOPED_TRACE(c.what);
        const Outcome got = ChangeWhileRead(c, true);
        EXPECT_EQ(got.said, std::vector<std::string>{});
        EXPECT_EQ(got.roster, c.roster);
        EXPECT_GE(got.retries, 1);
    }
}

TEST_F(RosterWritersWait, AReaderPast45SecondsGivesTheWriteFailureAndChangesNothing) {
    const std::string before = MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2);
    for (const Change& c : Changes()) {
        SCOPED_TRACE(c.what);
        const Outcome got = ChangeWhileRead(c, false);
        EXPECT_EQ(got.said, std::vector<std::string>{rec::kRosterWriteFailed});
        EXPECT_EQ(got.roster, before);
        EXPECT_GE(got.waited, rec::kSaveRetrySeconds - 2 * rec::kSaveRetryStep);
    }
}

// Only another program's lock goes away by itself: a roster that cannot be
// written for another reason (a folder in its place) is reported at once.
TEST_F(RosterWritersWait, AnErrorOtherThanALockEndsAChangeAtOnce) {
    std::filesystem::create_directory(folder / "STUDENTS.DAT");
    const std::pair<const char*, std::function<bool()>> changes[] = {
        {"Add",
         [] { return rec::AppendRosterStudent("Cy").outcome == rec::StudentAdd::Outcome::Failed; }},
        {"Edit",
         [] { return rec::RenameStudent(1, "Ann", "Anna") == rec::StudentChange::RosterFailed; }},
        {"Delete", [] { return bool(rec::RemoveRosterStudent(1)); }},
        {"Clear", [] { return bool(rec::EmptyRoster()); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        int retries = 0;
        rec::SetSaveRetryHook([&](double) { ++retries; });
        EXPECT_TRUE(change());
        rec::SetSaveRetryHook(nullptr);
        EXPECT_EQ(retries, 0);
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "STUDENTS.DAT"));
}

// Another copy's login finds more names than a roster holds: while its
// message stands, a change made here goes through at once.
TEST_F(RosterWritersWait, ALoginThatCannotReadTheRosterLetsItGoBeforeItsMessage) {
    std::vector<std::pair<std::string, int>> hundred;
    for (int i = 1; i <= 100; ++i)
        hundred.emplace_back("Student " + std::to_string(i), (i - 1) % 99 + 1);
    WriteRoster(hundred);
    Child login = Child::Start({"login", folder.Path()});
    ASSERT_EQ(login.ReadLine(), std::string("message: ") + rec::kRosterReadFailed);

    int retries = 0;
    rec::SetSaveRetryHook([&](double) { ++retries; });
    EXPECT_EQ(rec::RenameStudent(1, "Student 1", "Anna"), rec::StudentChange::Done);
    rec::SetSaveRetryHook(nullptr);
    EXPECT_EQ(retries, 0);
    EXPECT_EQ(RecordsBytes("STUDENTS.DAT").substr(0, 25), MakeStudentRecord("Anna", 1));

    login.Say("ok");
    const int status = login.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the message ends the login";
}

}  // namespace
}  // namespace rectest
