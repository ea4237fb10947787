// The windows that read the shared files while another copy of the program
// appends to them. The helper record_worker takes the write lock and stops
// with part of a record written; the window opened meanwhile waits for it
// and shows every whole record, with no word of a damaged one, and a file
// that stays locked past the 45 seconds gives the window's read-failure
// message. The program's own changes never make one of its readers wait.
#include <functional>

#include "platform/fatal.h"
#include "records/frm_login.h"
#include "records/frm_network_login.h"
#include "records/frm_records.h"
#include "records/frm_students.h"
#include "shell/diagnostic_start.h"
#include "tests/records/login_fixture.h"
#include "tests/records/worker_process.h"

namespace rectest {
namespace {

using geotest::ClickLineText;
using geotest::Control;
using geotest::OnModal;

// A window that reads a shared file, and the record another copy of the
// program appends to it.
struct SharedReader {
    const char* window;
    const char* file;
    std::vector<std::string> before;  // the file's records
    std::string appended;
    std::function<std::vector<std::string>()> open;  // the names it then shows
    std::vector<std::string> shownAfter;             // with the appended record
    std::string readFailed;
};

// What happened while the window read.
struct Reading {
    std::vector<std::string> shown;
    // Message boxes, then the message that ended the program, if it ended.
    std::vector<std::string> said;
    int retries = 0;
    double waited = 0;  // seconds, at the last retry
    std::string file;   // once the other program has finished
    int writerStatus = -1;
};

class ReadersWait : public LoginWindowsTest {
  protected:
    void SetUp() override {
        LoginWindowsTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(WorkerPath())) << WorkerPath();
    }

    static std::vector<std::string> InTheRosterManager() {
        return NamesListed("frmStudents", "lstStudents", "cmdMenu", rec::ShowRosterManager);
    }
    // Display Records for All Students in the records window.
    static std::vector<std::string> InTheRecordsListing() {
        std::vector<std::string> shown;
        OnModal("frmDisplay", [&](plat::Form& d) {
            const auto& list = Control<plat::LineList>(d, "lstRecords");
            for (int i = 0; i < list.ListCount(); ++i)
                shown.push_back(rec::RTrim(list.List(i).substr(0, 16)));
            geotest::Press(d, "cmdOK");
        });
        OnModal("frmRecords", [](plat::Form& f) {
            geotest::Press(f, "cmdAll(1)");
            geotest::Press(f, "cmdMenu");
        });
        rec::ShowRecordsWindow();
        return shown;
    }

    // Diagnostics > Diagnostic Test for Dee, student 4: Yes to begin, then
    // No when the start finds her earlier result, whose record it names.
    static std::vector<std::string> AtTheDiagnosticStart() {
        gClassNum = 99;
        gStudentNum = 4;
        geotest::AnswerNext({plat::kYes, plat::kNo});
        shell::StartDiagnosticTest();
        // The start's own questions are no messages of the reading.
        std::erase_if(geotest::dialogs().shown, [](const plat::DialogShown& d) {
            return d.prompt.find("Diagnostic Test contains") != std::string::npos ||
                   d.prompt.rfind("You have already taken", 0) == 0;
        });
        if (gDiagRecordNum == -1) return {};
        return {"record " + std::to_string(gDiagRecordNum)};
    }
    // A Diag.dat record: student, 30 answers and 30 correct letters.
    static std::string DiagRecord(int student) {
        return "Q599" + rec::ZeroPadded(student, 2) + "010526" + std::string(30, 'A') +
               std::string(30, 'B');
    }

    std::vector<SharedReader> Readers() {
        const std::vector<std::string> roster = {
            MakeStudentRecord("Ann", 1), MakeStudentRecord("Bob", 2), MakeStudentRecord("Cy", 3)};
        const std::vector<std::string> names = {"Ann", "Bob", "Cy", "Dee"};
        return {
            {"the login", "STUDENTS.DAT", roster, MakeStudentRecord("Dee", 4), ShownAtTheLogin,
             names, rec::kRosterReadFailed},
            {"the network login",
             "CLASSES.DAT",
             {ClassRecord("Geometry A", " 75", 3), ClassRecord("Algebra B", " 60", 5)},
             ClassRecord("Drawing", "80 ", 8),
             ClassesAtTheNetworkLogin,
             {"Algebra B", "Drawing", "Geometry A"},
             rec::kClassesReadFailed},
            {"the roster manager", "STUDENTS.DAT", roster, MakeStudentRecord("Dee", 4),
             InTheRosterManager, names, "Failed in attempt to read file STUDENTS.DAT"},
            {"the records listing",
             "RECORDS.DAT",
             {Activity(99, 1, 1, 2, 5, 4), Activity(99, 2, 1, 3, 6, 6),
              Activity(99, 3, 2, 1, 5, 3)},
             Activity(99, 4, 3, 4, 10, 9),
             InTheRecordsListing,
             names,
             "Failed in attempt to read file RECORDS.DAT"},
            {"the diagnostic start",
             "Diag.dat",
             {DiagRecord(1), DiagRecord(2), DiagRecord(3)},
             DiagRecord(4),
             AtTheDiagnosticStart,
             {"record 4"},
             "Failed in attempt to read file Diag.dat"},
        };
    }

    // Writes the reader's file, lets the other program stop halfway through
    // its append, and opens the window. The other program finishes at the
    // reader's first retry when `finishAtFirstRetry`, else after the window.
    Reading ReadWhileAppending(const SharedReader& r, bool finishAtFirstRetry) {
        const std::string before = Join(r.before);
        rec::SetRecordKeepingMode(kSingleUser, folder.Path());
        // The records listing names the students by the roster.
        WriteRoster({{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Dee", 4}});
        WriteBytes(folder / r.file, before);
        // A class list beside the program's folder makes the network version.
        if (r.file == std::string("CLASSES.DAT")) {
            std::filesystem::create_directory(folder / "prog");
            rec::SetRecordKeepingMode(rec::DetectRecordKeepingMode(folder / "prog"),
                                      folder / "prog");
        }
        geotest::dialogs().Clear();

        Reading out;
        Child writer = Child::Start({"paused-append", folder.Path(), r.file, r.appended});
        EXPECT_EQ(writer.ReadLine(), "half");
        const size_t torn = ReadBytes(folder / r.file).size();
        EXPECT_TRUE(torn > before.size() && torn < before.size() + r.appended.size())
            << "the window is to open on part of a record";
        auto finish = [&] {
            if (writer.exited) return;
            writer.Say("go");
            out.writerStatus = writer.Wait();
        };
        rec::SetSaveRetryHook([&](double elapsed) {
            ++out.retries;
            out.waited = elapsed;
            if (finishAtFirstRetry) finish();
        });
        std::string ended;
        try {
            out.shown = r.open();
        } catch (const plat::ProgramEnded& e) {
            ended = e.message;
        }
        finish();
        rec::SetSaveRetryHook(nullptr);
        out.said = geotest::Prompts();
        if (!ended.empty()) out.said.push_back(ended);
        out.file = ReadBytes(folder / r.file);
        return out;
    }
};

TEST_F(ReadersWait, ARecordBeingAppendedIsWaitedForAndShown) {
    for (const SharedReader& r : Readers()) {
        SCOPED_TRACE(std::string(r.window) + ", " + r.file);
        const Reading got = ReadWhileAppending(r, true);
        EXPECT_EQ(got.shown, r.shownAfter);
        EXPECT_EQ(got.said, std::vector<std::string>{});
        EXPECT_GE(got.retries, 1);
        EXPECT_EQ(got.file, Join(r.before) + r.appended);
        EXPECT_TRUE(WIFEXITED(got.writerStatus) && WEXITSTATUS(got.writerStatus) == 0);
    }
}

TEST_F(ReadersWait, AFileLockedPast45SecondsGivesTheReadFailureNotADamagedRecord) {
    for (const SharedReader& r : Readers()) {
        SCOPED_TRACE(std::string(r.window) + ", " + r.file);
        const Reading got = ReadWhileAppending(r, false);
        EXPECT_EQ(got.said, std::vector<std::string>{r.readFailed});
        EXPECT_TRUE(got.shown.empty());
        EXPECT_GE(got.waited, rec::kSaveRetrySeconds - 2 * rec::kSaveRetryStep);
        EXPECT_EQ(got.file, Join(r.before) + r.appended);
        EXPECT_TRUE(WIFEXITED(got.writerStatus) && WEXITSTATUS(got.writerStatus) == 0);
    }
}

// Every change the program makes under its write lock, with the readers
// that follow it: none of them may find the program's own lock still held,
// which would cost 45 seconds and a read failure.
TEST_F(ReadersWait, NoReaderWaitsForTheProgramsOwnChange) {
    const std::string ann = MakeStudentRecord("Ann", 1), bob = MakeStudentRecord("Bob", 2);
    const std::string annsRecord = Activity(99, 1, 1, 2, 5, 4),
                      bobsRecord = Activity(99, 2, 1, 3, 6, 6);
    // A change made in a window, which Return to Menu then closes.
    auto inWindow = [](const char* window, void (*show)()) {
        return [=](std::function<void(plat::Form&)> act) -> std::function<void()> {
            return [=] {
                OnModal(window, [act](plat::Form& f) {
                    act(f);
                    geotest::Press(f, "cmdMenu");
                });
                show();
            };
        };
    };
    const auto inRosterManager = inWindow("frmStudents", rec::ShowRosterManager);
    const auto inRecordsWindow = inWindow("frmRecords", rec::ShowRecordsWindow);
    auto nextName = [](const std::string& name) {
        OnModal("frmAddStudent", [name](plat::Form& add) {
            geotest::TypeInto(add, "txtName", name);
            geotest::Press(add, "cmdOK");
        });
    };
    struct Change {
        const char* what;
        std::function<void()> act;
        std::string roster, records;  // afterwards
    };
    const std::vector<Change> changes = {
        {"add a student", inRosterManager([&](plat::Form& f) {
             nextName("Cy");
             geotest::Press(f, "cmdStudent(1)");
         }),
         ann + bob + MakeStudentRecord("Cy", 3), annsRecord + bobsRecord},
        {"rename a student", inRosterManager([&](plat::Form& f) {
             ClickLineText(f, "lstStudents", "Ann");
             nextName("Anna");
             geotest::Press(f, "cmdStudent(2)");
         }),
         MakeStudentRecord("Anna", 1) + bob, annsRecord + bobsRecord},
        {"delete a student and the records", inRosterManager([](plat::Form& f) {
             ClickLineText(f, "lstStudents", "Ann");
             geotest::AnswerNext({plat::kYes});
             geotest::Press(f, "cmdStudent(3)");
         }),
         bob, bobsRecord},
        {"clear the roster and the records", inRosterManager([](plat::Form& f) {
             geotest::AnswerNext({plat::kYes});
             geotest::Press(f, "cmdStudent(4)");
         }),
         "", ""},
        {"erase a student's records", inRecordsWindow([](plat::Form& f) {
             ClickLineText(f, "lstStudents", "Bob");
             geotest::AnswerNext({plat::kYes});
             geotest::Press(f, "cmdSelected(3)");
         }),
         ann + bob, annsRecord},
        {"erase every record", inRecordsWindow([](plat::Form& f) {
             geotest::AnswerNext({plat::kYes});
             geotest::Press(f, "cmdAll(3)");
         }),
         ann + bob, ""},
        {"first use: the roster made, a student added and logged in",
         [&] {
             std::filesystem::remove(folder / "STUDENTS.DAT");
             OnModal("frmWelcome", geotest::Pressing("cmdOK"));
             OnModal("frmStudents", [&](plat::Form& f) {
                 nextName("Ann");
                 geotest::Press(f, "cmdStudent(1)");
                 geotest::Press(f, "cmdMenu");
             });
             OnModal("frmLogin", [](plat::Form& f) {
                 ClickLineText(f, "lstStudents", "Ann");
                 geotest::Press(f, "cmdLogin");
             });
             rec::RunLogin();
             EXPECT_EQ(gStudentNum, 1);
         },
         ann, annsRecord + bobsRecord},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        WriteRoster({{"Ann", 1}, {"Bob", 2}});
        WriteRecords({annsRecord, bobsRecord});
        // Ann logged in: an erase reads her marks again.
        LogIn("Ann", 1);
        geotest::dialogs().Clear();
        int retries = 0;
        rec::SetSaveRetryHook([&](double) { ++retries; });
        c.act();
        rec::SetSaveRetryHook(nullptr);
        EXPECT_EQ(retries, 0);
        for (const std::string& said : geotest::Prompts())
            EXPECT_EQ(said.find("Failed"), std::string::npos) << said;
        EXPECT_EQ(RecordsBytes("STUDENTS.DAT"), c.roster);
        EXPECT_EQ(RecordsBytes(), c.records);
    }
}

}  // namespace
}  // namespace rectest
