// Saving finished activities: the record's bytes, when the file is written,
// the session list, the status marks and the 45-second retry.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/events.h"
#include "platform/fatal.h"
#include "records_fixture.h"

namespace {

using rec::ActivityKind;
using rectest::Activity;
using rectest::RecordsTest;

// Builds an activity the way the save code receives it, setting only the fields these tests vary;
// minutes defaults to 2 so each record carries a known minutes field.
rec::Activity Finished(ActivityKind kind, int unit, int lesson, int attempted, int correct,
                       int minutes = 2) {
    rec::Activity a;
    a.kind = kind;
    a.unit = unit;
    a.lesson = lesson;
    a.attempted = attempted;
    a.correct = correct;
    a.minutes = minutes;
    return a;
}

class Saving : public RecordsTest {
  protected:
    // Every test starts with student Bob, number 7, logged in, so saves reach the records file
    // unless a test changes the globals.
    void SetUp() override {
        RecordsTest::SetUp();
        LogIn("Bob", 7);
    }
    void Practice(int unit, int lesson, int attempted, int correct) {
        rec::SaveActivity(Finished(ActivityKind::Practice, unit, lesson, attempted, correct));
    }
    void LessonTest(int unit, int lesson, int attempted, int correct) {
        rec::SaveActivity(Finished(ActivityKind::LessonTest, unit, lesson, attempted, correct));
    }
};

// The rows fit this rule: round the seconds to whole seconds, count whole minutes, add one, and
// hold the result at 999. For example, 59.5 s rounds to 60 and gives 1 + 1 = 2, 59880 s is 998
// whole minutes and gives 999, and 60000 s would give 1001, so it is held at 999.
TEST_F(Saving, MinutesOfAnActivity) {
    struct Row {
        double seconds;
        int minutes;
    } rows[] = {{0, 1},       {30, 1},      {58.5, 1},    {59.5, 2},    {90, 2},
                {59879, 998}, {59880, 999}, {60000, 999}, {200000, 999}};
    for (const Row& r : rows) EXPECT_EQ(rec::ActivityMinutes(r.seconds), r.minutes) << r.seconds;
}

TEST_F(Saving, APracticeIsSavedWhole) {
    Practice(3, 2, 6, 4);
    // This is one 25-byte record. Bytes 12 to 15 hold unit 03 and lesson 02, bytes 16 to 21 hold
    // the attempted and correct counts 006 and 004, and bytes 22 to 24 hold the 2 minutes.
    const std::string expected =
        "Q5990701052603020060040"
        "02";
    EXPECT_EQ(RecordsBytes(), expected);
    ASSERT_EQ(gSessionRecords.size(), 1u);
    EXPECT_EQ(gSessionRecords[0], expected);
    // A practice marks its lesson "W", and the unit's summary in column 0 follows it.
    EXPECT_EQ(gLessonStatus[3][2], "W");
    EXPECT_EQ(gLessonStatus[3][0], "W");
}

TEST_F(Saving, APracticeWithNothingAttemptedSavesNothing) {
    // With nothing attempted, the activity leaves no trace: no session line, no mark and no file.
    Practice(1, 2, 0, 0);
    EXPECT_TRUE(gSessionRecords.empty());
    EXPECT_EQ(gLessonStatus[1][2], "");
    EXPECT_FALSE(std::filesystem::exists(folder / "RECORDS.DAT"));
}

TEST_F(Saving, WhenTheRecordsFileIsWritten) {
    struct Row {
        int enabled, mode;
        const char *className, *studentName;
        bool written;
    } rows[] = {
        {0, kSingleUser, "Non-Network", "Bob", false}, {1, kSingleUser, "", "Bob", true},
        {1, kSingleUser, "Non-Network", "", false},    {1, kNetwork, "", "Bob", false},
        {1, kNetwork, "Class A", "", false},           {1, kNetwork, "Class A", "Bob", true},
    };
    // The rows show when the file is written: only with record keeping enabled and a student name
    // set, and in network mode a class name too. Single-user mode ignores the class name.
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.enabled << " " << r.mode << " '" << r.className
                                        << "' '" << r.studentName << "'");
        // Each row starts with no file and fresh saving and status state, so a size of 25 bytes
        // means exactly this row's record.
        std::filesystem::remove(folder / "RECORDS.DAT");
        rec::ResetSaving();
        rec::ResetLessonStatus();
        gRecordKeepingEnabled = r.enabled;
        gversion = r.mode;
        gClassName = r.className;
        gStudentName = r.studentName;
        Practice(1, 2, 3, 2);
        EXPECT_EQ(RecordsBytes().size(), r.written ? 25u : 0u);
        // The session list and the marks follow every activity.
        EXPECT_EQ(gSessionRecords.size(), 1u);
        EXPECT_EQ(gLessonStatus[1][2], "W");
    }
}

// A unit test stores 50 plus its unit in the unit field, and a lesson test stores 50 plus its
// lesson in the lesson field, so unit 3, lesson 4 gives "5304" and "0354".
TEST_F(Saving, TestRecordsCarryTheirMarkers) {
    struct Row {
        ActivityKind kind;
        const char* fields;  // unit and lesson fields of the record
    } rows[] = {{ActivityKind::UnitTest, "5304"}, {ActivityKind::LessonTest, "0354"}};
    for (const Row& r : rows) {
        std::filesystem::remove(folder / "RECORDS.DAT");
        rec::SaveActivity(Finished(r.kind, 3, 4, 5, 3));
        // The file is removed on each pass, so bytes 12 to 15 belong to this row's record.
        EXPECT_EQ(RecordsBytes().substr(12, 4), r.fields) << r.fields;
        // The status uses the plain unit and lesson.
        EXPECT_EQ(gLessonStatus[3][4], "C");
    }
}

TEST_F(Saving, ATestWithNothingAttemptedIsNotSaved) {
    // Like an empty practice, an empty test adds no session line and no mark.
    LessonTest(2, 1, 0, 0);
    EXPECT_TRUE(gSessionRecords.empty());
    EXPECT_EQ(gLessonStatus[2][1], "");
}

TEST_F(Saving, TheLatestTestDecidesAndPracticeNeverHidesIt) {
    LessonTest(1, 2, 5, 3);  // 60 % at 60: passed
    EXPECT_EQ(gLessonStatus[1][2], "C");
    // 2 of 5 is 40 percent, below 60, so the newer test turns the "C" into "T".
    LessonTest(1, 2, 5, 2);  // a failed retake
    EXPECT_EQ(gLessonStatus[1][2], "T");
    // A practice after a failed test leaves the test's "T" in place.
    Practice(1, 2, 4, 4);
    EXPECT_EQ(gLessonStatus[1][2], "T");
    // Raising the pass percent to 70 fails 3 of 5, which passed at 60 above.
    rec::SetTestPassPercent(70);
    LessonTest(1, 3, 5, 3);
    EXPECT_EQ(gLessonStatus[1][3], "T");
    EXPECT_EQ(gSessionRecords.size(), 4u);
    // Every save here reached the file: four records of 25 bytes.
    EXPECT_EQ(RecordsBytes().size(), 100u);
}

TEST_F(Saving, CountsBeyondTheirFieldAreHeldAt999) {
    // 1200 and 1100 do not fit three digits, so both are written as 999.
    Practice(1, 2, 1200, 1100);
    ASSERT_EQ(RecordsBytes().size(), 25u);
    EXPECT_EQ(RecordsBytes().substr(16, 6), "999999");
    // Only the count that overflows is held, so 12 stays 012. The offsets 25 and 50 reach the
    // second and third records.
    Practice(1, 2, 1500, 12);
    EXPECT_EQ(RecordsBytes().substr(25 + 16, 6), "999012");
    // 1500 minutes are held at 999 in bytes 22 to 24 of the third record.
    rec::SaveActivity(Finished(ActivityKind::Practice, 1, 2, 3, 3, 1500));
    EXPECT_EQ(RecordsBytes().substr(50 + 16, 9), "003003999");
}

TEST_F(Saving, EveryActivityOfALongRunIsKept) {
    // Each of the 150 saves is kept in the session list and appended to the file, and clearing
    // empties the list.
    for (int i = 0; i < 150; ++i) Practice(1, 2, 1, 1);
    EXPECT_EQ(gSessionRecords.size(), 150u);
    EXPECT_EQ(RecordsBytes().size(), 150u * 25);
    rec::ClearSessionRecords();
    EXPECT_TRUE(gSessionRecords.empty());
}

TEST_F(Saving, AFileLockedForTenSecondsIsWrittenOnALaterAttempt) {
    // Another handle holds a write lock on the records file, so the save's own open fails until
    // the hook closes it. Open returning false is taken as success, as elsewhere in these tests.
    plat::RecordFile holder(25);
    ASSERT_FALSE(holder.Open(folder / "RECORDS.DAT", plat::Access::ReadWrite, plat::Lock::Write));
    int attempts = 0;
    int delayingSeen = -1;
    // The hook runs after each failed attempt with the seconds elapsed on the test's clock.
    // Closing the holder at 10 s lets the next attempt through.
    rec::SetSaveRetryHook([&](double elapsed) {
        ++attempts;
        delayingSeen = gDelaying;
        if (elapsed >= 10) holder.Close();
    });
    const auto start = std::chrono::steady_clock::now();
    Practice(1, 2, 3, 3);
    const double real =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ figures  ] lock held 10 s: saved after %d failed attempts, %.3f s real time\n",
                attempts, real);
    EXPECT_EQ(RecordsBytes().size(), 25u);
    EXPECT_GE(attempts, 4900);  // 10 s in steps of 0.002 s
    EXPECT_LE(attempts, 5100);
    // gDelaying reads 0 both inside the hook and after the save.
    EXPECT_EQ(delayingSeen, 0);
    EXPECT_EQ(gDelaying, 0);
    // The retries wait on the test's clock, so they take less real time than they count,
    // however busy the machine (a real wait would take all of it).
    EXPECT_LT(real, 10.0);
}

TEST_F(Saving, AFileLockedFor45SecondsEndsTheProgramAndChangesNothing) {
    // A record already in the file shows that giving up leaves the file as it was.
    WriteRecords({Activity(99, 3, 1, 1, 1, 1)});
    plat::RecordFile holder(25);
    ASSERT_FALSE(holder.Open(folder / "RECORDS.DAT", plat::Access::ReadWrite, plat::Lock::Write));
    double lastElapsed = 0;
    rec::SetSaveRetryHook([&](double elapsed) { lastElapsed = elapsed; });
    // plat::Counter is the test's clock, which the retries advance instead of waiting in real
    // time.
    const double clockBefore = plat::Counter();
    const auto start = std::chrono::steady_clock::now();
    try {
        Practice(1, 2, 3, 3);
        ADD_FAILURE() << "no end";
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message,
                  "We have tried to save your data, \r\nbut after 45 seconds it is still not "
                  "possible.");
    }
    const double real =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "[ figures  ] lock held past 45 s: gave up after %.3f s of virtual time, %.3f s "
        "real time\n",
        plat::Counter() - clockBefore, real);
    // The retries stop once 45 s have passed on that clock, within 0.01 s.
    EXPECT_NEAR(plat::Counter() - clockBefore, 45.0, 0.01);
    EXPECT_GE(lastElapsed, 44.99);
    // The save neither overwrote nor added to the file it could not lock.
    EXPECT_EQ(RecordsBytes(), Activity(99, 3, 1, 1, 1, 1));
    // The retries wait on the test's clock, so they take less real time than they count,
    // however busy the machine (a real wait would take all of it).
    EXPECT_LT(real, 45.0);
}

// Every error a save can meet, injected where the system would report it (a
// folder in the file's place is real): 45 seconds of retries on the test's
// clock, the two-line message, the end of the program, the file as it was.
TEST_F(Saving, EveryWriteErrorIsRetriedFor45SecondsThenEndsTheProgram) {
    const std::string kTwoLines =
        "We have tried to save your data, \r\nbut after 45 seconds it is still not possible.";
    struct Row {
        const char* name;
        const char* operation;  // where the error shows; none for the folder
        int error;
        bool diagnostic;  // the save of a diagnostic result, whose message names the error
    } rows[] = {
        {"no space", "write", ENOSPC, false},
        {"no space, found at the flush", "sync", ENOSPC, false},
        {"no permission", "open", EACCES, false},
        {"read-only file system", "open", EROFS, false},
        {"a folder in the file's place", nullptr, 0, false},
        {"no space, diagnostic", "write", ENOSPC, true},
    };
    std::string figures;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The diagnostic row saves to Diag.dat and the others to RECORDS.DAT. remove_all clears a
        // folder that an earlier row may have left there.
        const std::string file = folder / (r.diagnostic ? "Diag.dat" : "RECORDS.DAT");
        std::filesystem::remove_all(file);
        // The file's contents before the save: one 72-byte diagnostic record, or one activity
        // record.
        const std::string before =
            r.diagnostic ? std::string(72, 'o') : Activity(99, 3, 1, 1, 1, 1);
        if (r.operation)
            rectest::WriteBytes(file, before);
        else
            std::filesystem::create_directory(file);
        // The fault hook fails the named file operation with the row's error and lets every other
        // operation through. With no operation named it never fails, and the folder alone makes
        // the save fail.
        plat::SetFileFaultHook([&r](const char* operation, const std::string&) {
            return r.operation && std::string(operation) == r.operation ? r.error : 0;
        });
        long long attempts = 0;
        double lastElapsed = 0;
        rec::SetSaveRetryHook([&](double elapsed) {
            ++attempts;
            lastElapsed = elapsed;
        });
        const double clockBefore = plat::Counter();
        std::string message;
        try {
            if (r.diagnostic) {
                rec::Activity a = Finished(ActivityKind::Diagnostic, 0, 0, 30, 20);
                a.chosenLetters = a.correctLetters = std::string(30, 'A');
                rec::SaveActivity(a);
            } else {
                Practice(1, 2, 3, 3);
            }
            ADD_FAILURE() << "no end";
        } catch (const plat::ProgramEnded& e) {
            message = e.message;
        }
        // The hook is cleared before the checks, so reading the file back is not failed too.
        plat::SetFileFaultHook(nullptr);
        const double waited = plat::Counter() - clockBefore;
        EXPECT_NEAR(waited, 45.0, 0.01);
        EXPECT_GE(lastElapsed, 44.99);
        // 45 s at one attempt every 0.002 s is 22500 attempts; 22400 leaves room.
        EXPECT_GE(attempts, 22400);  // every 0.002 seconds
        // Only the diagnostic save adds a line naming the error, with its number and
        // std::strerror's text.
        if (r.diagnostic)
            EXPECT_EQ(message, kTwoLines + "\r\n\r\nError message: 28 - " + std::strerror(ENOSPC));
        else
            EXPECT_EQ(message, kTwoLines);
        // The injected errors change nothing: the file keeps its size and bytes, or stays a
        // folder.
        if (r.operation) {
            const std::string after = rectest::ReadBytes(file);
            EXPECT_EQ(after.size(), before.size());
            EXPECT_TRUE(after == before);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(file));
        }
        figures += std::string("\n[ figures  ]   ") + r.name + ": " + std::to_string(attempts) +
                   " attempts in " + std::to_string(waited) + " s, then the end";
    }
    std::printf("[ figures  ] write errors, each retried on the virtual clock:%s\n",
                figures.c_str());
}

TEST_F(Saving, AMissingDataFolderIsRetriedThenReported) {
    // A data folder that does not exist fails every attempt, so the save ends the program.
    gDataPath = folder / "gone/";
    EXPECT_THROW(Practice(1, 2, 1, 1), plat::ProgramEnded);
}

TEST_F(Saving, DiagnosticResultsReplaceInPlaceOrAppend) {
    const std::string older(72, 'o');
    // The file starts with two older 72-byte diagnostic records.
    rectest::WriteBytes(folder / "Diag.dat", older + older);
    rec::Activity a = Finished(ActivityKind::Diagnostic, 0, 0, 30, 0);
    a.chosenLetters = std::string(28, 'A');  // two items left unanswered
    a.correctLetters = std::string(30, 'B');
    // diagnosticRecord 1 replaces the first record of the file in place.
    a.diagnosticRecord = 1;
    rec::SaveActivity(a);
    // The record holds the same 12 leading bytes as an activity record, then the 28 chosen letters
    // padded with two blanks to 30, then the 30 correct letters: 72 bytes in all.
    const std::string record = "Q59907010526" + std::string(28, 'A') + "  " + std::string(30, 'B');
    EXPECT_EQ(rectest::ReadBytes(folder / "Diag.dat"), record + older);
    // A diagnostic result goes to Diag.dat only, with no session line and no lesson mark.
    EXPECT_TRUE(gSessionRecords.empty());
    EXPECT_EQ(gLessonStatus[0][0], "");

    // diagnosticRecord -1 appends a third record after the two already there.
    a.diagnosticRecord = -1;
    rec::SaveActivity(a);
    EXPECT_EQ(rectest::ReadBytes(folder / "Diag.dat"), record + older + record);
}

TEST_F(Saving, ADiagnosticFileLockedFor45SecondsNamesTheError) {
    // The lock on Diag.dat is held for the whole test. The save gives up after 45 s on the test's
    // clock, and its message begins with the two lines and the error line; the error text after
    // that is not checked.
    plat::RecordFile holder(72);
    ASSERT_FALSE(holder.Open(folder / "Diag.dat", plat::Access::ReadWrite, plat::Lock::Write));
    try {
        rec::SaveActivity(Finished(ActivityKind::Diagnostic, 0, 0, 30, 20));
        ADD_FAILURE() << "no end";
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message.rfind("We have tried to save your data, \r\nbut after 45 seconds it "
                                  "is still not possible.\r\n\r\nError message: 11 - ",
                                  0),
                  0u)
            << e.message;
    }
}

}  // namespace
