// The end of an activity: the runner's counters, timer and test state handed
// to the saver as one value.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/fatal.h"
#include "runner/activity.h"
#include "runner/runner_reset.h"
#include "runner/runner_state.h"
#include "tests/records/records_fixture.h"

namespace {

// Each test starts with the runner's counters cleared, Bob logged in as student 7 and the lesson
// timer started. TearDown clears the runner state before the records fixture tears down its own.
class ActivityEnd : public rectest::RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        run::ResetRunnerState();
        LogIn("Bob", 7);
        run::StartLessonTimer();
    }
    void TearDown() override {
        run::ResetRunnerState();
        RecordsTest::TearDown();
    }
};

TEST_F(ActivityEnd, MinutesCountFromTheLessonStart) {
    struct Row {
        double seconds;
        int minutes;
    } rows[] = {{0, 1}, {30, 1}, {90, 2}, {59879, 998}, {59880, 999}};
    // The expected minutes are the whole minutes elapsed plus one. 90 s holds one whole minute, so
    // 2. 59880 s holds 998, so 999, while 59879 s still gives 998.
    for (const Row& r : rows) {
        // The timer is restarted for each row because the virtual clock keeps what the earlier
        // rows advanced.
        run::StartLessonTimer();
        plat::AdvanceClock(r.seconds);
        EXPECT_EQ(run::CurrentActivity(rec::ActivityKind::Practice).minutes, r.minutes)
            << r.seconds << " s";
    }
}

TEST_F(ActivityEnd, MinutesWithoutTheTimerUseTheClockAcrossMidnight) {
    // Only 30 s are left in the day, so after the advance the time of day is below the start. The
    // 100 s elapsed give 2 minutes.
    plat::UseVirtualClock(true, 86370, {2026, 1, 5});  // 23:59:30
    gLessonStartTime = 86370;                          // set without the timer
    plat::AdvanceClock(100);                           // 00:01:10
    EXPECT_EQ(run::CurrentActivity(rec::ActivityKind::Practice).minutes, 2);
    gLessonStartTime = 70;  // the same second: no wrap of a whole day
    // Zero seconds elapsed gives the least value, 1 minute, as in the first row of the test above.
    EXPECT_EQ(run::CurrentActivity(rec::ActivityKind::Practice).minutes, 1);
}

TEST_F(ActivityEnd, APracticeIsHandedOverAndTheCountersStartAgain) {
    gUnitNum = 3;
    gLessonNum = 2;
    gProbsAttempted = 6;
    gProbsCorrect = 4;
    plat::AdvanceClock(90);
    // The save writes one record to RECORDS.DAT and to the session's list, then zeroes both
    // counters.
    SavePracticeRecord();
    EXPECT_EQ(RecordsBytes(),
              "Q5990701052603020060040"
              "02");
    EXPECT_EQ(gSessionRecords.size(), 1u);
    EXPECT_EQ(gProbsAttempted, 0);
    EXPECT_EQ(gProbsCorrect, 0);
    SavePracticeRecord();  // nothing attempted since
    // The list still holds only the first record, so a save with no attempts adds nothing.
    EXPECT_EQ(gSessionRecords.size(), 1u);
}

TEST_F(ActivityEnd, TheTestStateGivesTheKind) {
    struct Row {
        int chapter, lesson;
        const char* fields;  // unit and lesson fields of the record
    } rows[] = {{1, 0, "5304"}, {0, 1, "0354"}, {2, 1, "0354"}};
    for (const Row& r : rows) {
        // Each row starts without a records file, so the bytes read back are this row's record
        // alone.
        std::filesystem::remove(folder / "RECORDS.DAT");
        gUnitNum = 3;
        gLessonNum = 4;
        gChapterTestActive = r.chapter;
        gLessonTestActive = r.lesson;
        gProbsAttempted = 5;
        gProbsCorrect = 3;
        SaveTestRecord();
        // 50 is added to the unit for a unit test and to the lesson for a lesson test, so unit 3
        // and lesson 4 give 5304 or 0354. The third row shows that a lesson flag of 1 decides the
        // kind even when the unit flag is 2.
        EXPECT_EQ(RecordsBytes().substr(12, 4), r.fields) << r.chapter << r.lesson;
        EXPECT_EQ(gProbsAttempted, 0);
    }
}

TEST_F(ActivityEnd, AnUnclearTestStateEndsTheProgramBeforeAnything) {
    for (int both : {0, 1}) {
        gChapterTestActive = both;
        gLessonTestActive = both;
        gProbsAttempted = 0;  // checked before the count
        try {
            SaveTestRecord();
            ADD_FAILURE() << "no end";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "Not clear if you are doing a test or not");
        }
    }
    // The program ends before anything is written: there is no session record and no file.
    EXPECT_TRUE(gSessionRecords.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "RECORDS.DAT"));
}

TEST_F(ActivityEnd, TheDiagnosticCarriesItsLettersAndItsEarlierRecord) {
    for (int i = 1; i <= 30; ++i) {
        // Column 3 holds the chosen letters and column 4 the right ones. The two empty answers
        // become two spaces in the record.
        gDiagTestItems[size_t(i)][3] = i <= 28 ? "A" : "";  // two items left unanswered
        gDiagTestItems[size_t(i)][4] = "B";
    }
    gProbsAttempted = 30;
    SaveDiagnosticRecord(-1);
    // A new file gets the upper-case name.
    const std::string record = "Q59907010526" + std::string(28, 'A') + "  " + std::string(30, 'B');
    EXPECT_EQ(rectest::ReadBytes(folder / "DIAG.DAT"), record);
    EXPECT_EQ(gProbsAttempted, 0);
    // A diagnostic does not go into the session's list.
    EXPECT_TRUE(gSessionRecords.empty());

    gDiagTestItems[1][3] = "C";
    SaveDiagnosticRecord(1);  // over the earlier result
    // The file still holds one record with only item 1's letter changed, so the earlier result is
    // replaced, not appended to.
    EXPECT_EQ(rectest::ReadBytes(folder / "DIAG.DAT"), "Q59907010526C" + record.substr(13));
}

}  // namespace
