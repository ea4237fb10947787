// The lesson status rebuilt from the records file, the unit summaries and
// the progress marks the menu draws.
#include <QApplication>
#include <cstdio>

#include "platform/fatal.h"
#include "records_fixture.h"

namespace {

using rectest::Activity;
using rectest::RecordsTest;

using Status = RecordsTest;

// Each row writes records for lesson 2 of unit 1 and rebuilds student 7's status; a lesson field
// of 52 is that lesson's test. The newest test sets "C" or "T" wherever practice falls around it,
// 3 of 5 passes at the 60 percent in force, and the record with 17 in place of 7 marks nothing.
TEST_F(Status, TheNewestTestDecidesAndPracticeOnlyMarksEmptyRows) {
    struct Row {
        const char* name;
        std::vector<std::string> records;  // of student 7, unit 1, lesson 2
        const char* mark;
    } rows[] = {
        {"no records", {}, ""},
        {"practice", {Activity(99, 7, 1, 2, 3, 1)}, "W"},
        {"practice, test 2 of 5, practice",
         {Activity(99, 7, 1, 2, 3, 1), Activity(99, 7, 1, 52, 5, 2), Activity(99, 7, 1, 2, 4, 4)},
         "T"},
        {"test 4 of 5 then 1 of 5",
         {Activity(99, 7, 1, 52, 5, 4), Activity(99, 7, 1, 52, 5, 1)},
         "T"},
        {"test 1 of 5 then 4 of 5",
         {Activity(99, 7, 1, 52, 5, 1), Activity(99, 7, 1, 52, 5, 4)},
         "C"},
        {"test exactly at the percent", {Activity(99, 7, 1, 52, 5, 3)}, "C"},
        {"another student's test", {Activity(99, 17, 1, 52, 5, 5)}, ""},
    };
    for (const Row& r : rows) {
        // WriteRecords replaces the whole file on each row, so nothing carries over between rows.
        WriteRecords(r.records);
        LoadLessonStatus(99, 7);
        EXPECT_EQ(gLessonStatus[1][2], r.mark) << r.name;
    }
}

TEST_F(Status, AUnitTestRecordMarksTheUnitTestRow) {
    // Unit field 53 is the unit test of unit 3, and it marks row 4 of unit 3. The unit's summary
    // stays "W" when only that row is passed.
    WriteRecords({Activity(99, 7, 53, 4, 10, 9)});
    LoadLessonStatus(99, 7);
    EXPECT_EQ(gLessonStatus[3][4], "C");
    EXPECT_EQ(gLessonStatus[3][0], "W");
}

TEST_F(Status, OldTestsAreJudgedByThePercentInForce) {
    // 7 of 10 is 70 percent: a pass at 60 and a fail at 80. Old tests are judged again at each
    // load, not stored as passed or failed.
    WriteRecords({Activity(99, 7, 1, 52, 10, 7)});
    LoadLessonStatus(99, 7);
    EXPECT_EQ(gLessonStatus[1][2], "C");
    gTestPassPercent = 80;
    LoadLessonStatus(99, 7);
    EXPECT_EQ(gLessonStatus[1][2], "T");
}

TEST_F(Status, UnitSummaries) {
    // Unit 2: every lesson passed but no unit test; unit 5: every row passed.
    WriteRecords({Activity(99, 7, 2, 51, 5, 5), Activity(99, 7, 2, 52, 5, 5),
                  Activity(99, 7, 2, 53, 5, 5), Activity(99, 7, 5, 51, 5, 5),
                  Activity(99, 7, 5, 52, 5, 5), Activity(99, 7, 55, 3, 5, 5)});
    // Unit 2's three passed lesson tests give it only "W". Unit 5's two lesson tests plus its unit
    // test give "C". Unit 1, with no records, stays blank.
    LoadLessonStatus(99, 7);
    EXPECT_EQ(gLessonStatus[2][0], "W");
    EXPECT_EQ(gLessonStatus[5][0], "C");
    EXPECT_EQ(gLessonStatus[1][0], "");
    // A unit whose only entries are practice marks is worked, not passed.
    gLessonStatus[4][2] = "W";
    SummarizeUnitStatus();
    EXPECT_EQ(gLessonStatus[4][0], "W");
}

TEST_F(Status, NetworkLoadsKeepOnlyThisProductAndClass) {
    // In network mode the file is read as records.dat. Records that differ in their first argument
    // or in their trailing fields are dropped, so only (1, 2) is marked.
    gversion = kNetwork;
    WriteRecords({Activity(5, 7, 1, 2, 3, 3), Activity(5, 7, 1, 3, 3, 3, 5, "010526", "R1"),
                  Activity(6, 7, 1, 4, 3, 3)},
                 "records.dat");
    LoadLessonStatus(5, 7);
    EXPECT_EQ(gLessonStatus[1][2], "W");
    EXPECT_EQ(gLessonStatus[1][3], "");
    EXPECT_EQ(gLessonStatus[1][4], "");
    // In single-user record keeping the whole file is this program's.
    LoadLessonStatus(99, 7);
    EXPECT_EQ(gLessonStatus[1][3], "W");
    EXPECT_EQ(gLessonStatus[1][4], "W");
}

TEST_F(Status, ANetworkLoadWithNoRecordsFileReadsNothingAndCreatesNothing) {
    gversion = kNetwork;
    // With no file, nothing is marked and the load creates none.
    LoadLessonStatus(5, 7);
    EXPECT_EQ(gLessonStatus[1][0], "");
    EXPECT_FALSE(std::filesystem::exists(folder / "RECORDS.DAT"));
}

TEST_F(Status, ANetworkLoadWaitsForAnotherWorkstationsAppend) {
    gversion = kNetwork;
    WriteRecords({Activity(5, 7, 1, 2, 3, 3)});
    plat::RecordFile appender(25);
    // Another handle holds a write lock on the file, as an appending workstation would.
    ASSERT_FALSE(appender.Open(folder / "records.dat", plat::Access::ReadWrite, plat::Lock::Write));
    // The busy pointer shows while the load waits, and goes with the wait.
    bool busyWhileWaiting = false;
    // The retry hook also serves loads. At each failed attempt it records whether the wait cursor
    // shows, and after 1 s on the test's clock it releases the file.
    rec::SetSaveRetryHook([&](double elapsed) {
        const QCursor* pointer = QApplication::overrideCursor();
        busyWhileWaiting = pointer && pointer->shape() == Qt::WaitCursor;
        if (elapsed >= 1) appender.Close();
    });
    LoadLessonStatus(5, 7);
    EXPECT_EQ(gLessonStatus[1][2], "W");
    EXPECT_TRUE(busyWhileWaiting);
    // The override cursor is removed once the load is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // With the file locked again and no hook, the load's retries run out and it ends the program
    // with a read error.
    ASSERT_FALSE(appender.Open(folder / "records.dat", plat::Access::ReadWrite, plat::Lock::Write));
    rec::SetSaveRetryHook(nullptr);
    try {
        LoadLessonStatus(5, 7);
        ADD_FAILURE() << "no end";
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message, "Failed in attempt to read file RECORDS.DAT");
    }
}

// Files that are damaged or foreign: each row says what the load does.
TEST_F(Status, MalformedRecordsAreSkippedAndTheFileIsLeftAlone) {
    const std::string good = Activity(99, 7, 1, 2, 3, 3);  // marks (1, 2) "W"
    // Copies a record with one byte replaced, to damage a single field.
    auto withByte = [](std::string r, size_t at, char c) {
        r[at] = c;
        return r;
    };
    // The rows show that a trailing piece shorter than 25 bytes is ignored. A record with a bad
    // byte, a unit or lesson out of range, a test with nothing attempted, or more correct than
    // attempted is skipped, while the records after it still count.
    struct Row {
        const char* name;
        std::string bytes;
        bool goodMarked;         // the good record that follows still counts
        int badUnit, badLesson;  // where a wrongly kept record would mark
    } rows[] = {
        {"empty file", "", false, 0, 0},
        {"24 bytes", good.substr(0, 24), false, 0, 0},
        {"26 bytes", good + "Q", true, 0, 0},
        {"52 bytes", good + good + "Q5", true, 0, 0},
        {"NUL in the unit field", withByte(Activity(99, 7, 1, 3, 3, 3), 13, '\0') + good, true, 1,
         3},
        {"0xFF in the lesson field", withByte(Activity(99, 7, 1, 3, 3, 3), 15, '\xFF') + good, true,
         1, 3},
        {"blank in the counts", withByte(Activity(99, 7, 1, 3, 3, 3), 17, ' ') + good, true, 1, 3},
        {"unit 00", Activity(99, 7, 0, 3, 3, 3) + good, true, 0, 0},
        {"unit 21", Activity(99, 7, 21, 3, 3, 3) + good, true, 0, 0},
        {"unit test of unit 21", Activity(99, 7, 71, 3, 3, 3) + good, true, 0, 0},
        {"unit 99 of another series", Activity(99, 7, 99, 99, 3, 3, 5, "010526", "X1") + good, true,
         0, 0},
        {"lesson test of lesson 49", Activity(99, 7, 1, 99, 3, 3) + good, true, 0, 0},
        {"test with nothing attempted", Activity(99, 7, 1, 53, 0, 5) + good, true, 1, 3},
        {"more correct than attempted", Activity(99, 7, 1, 3, 2, 5) + good, true, 1, 3},
    };
    // Each row writes its bytes and loads. It then checks the good record's mark, that the damaged
    // record left no mark, and that the file is unchanged, and it prints a figures line saying the
    // same.
    std::string figures;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        rectest::WriteBytes(folder / "RECORDS.DAT", r.bytes);
        LoadLessonStatus(99, 7);
        figures += std::string("\n[ figures  ]   ") + r.name + ": " +
                   (gLessonStatus[1][2].empty() ? "no mark" : "the whole record marked") +
                   (RecordsBytes() == r.bytes ? ", file unchanged" : ", FILE CHANGED");
        EXPECT_EQ(gLessonStatus[1][2], r.goodMarked ? "W" : "");
        if (r.badUnit) {
            EXPECT_EQ(gLessonStatus[r.badUnit][r.badLesson], "");
        }
        EXPECT_EQ(RecordsBytes(), r.bytes);
    }
    std::printf("[ figures  ] malformed records files, each loaded without an end:%s\n",
                figures.c_str());
}

TEST_F(Status, AFileThatCannotBeReadEndsTheProgram) {
    // A folder in the file's place cannot be read as a file, so the load ends the program and
    // leaves the folder alone.
    std::filesystem::create_directory(folder / "RECORDS.DAT");
    try {
        LoadLessonStatus(99, 7);
        ADD_FAILURE() << "no end";
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message, "Failed in attempt to read file RECORDS.DAT");
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "RECORDS.DAT"));
}

TEST_F(Status, ALargeFileIsReadWhole) {
    // More records than a 16-bit count holds; the newest decides.
    std::string bytes;
    // 40000 records of 25 bytes make a million bytes, and 40000 is above 32767, the largest signed
    // 16-bit count.
    bytes.reserve(40000 * 25);
    for (int i = 0; i < 39999; ++i) bytes += Activity(99, 7, 1, 52, 5, 5);
    // The last record fails 1 of 5, so its "T" wins over the 39999 passes before it.
    bytes += Activity(99, 7, 1, 52, 5, 1);
    rectest::WriteBytes(folder / "RECORDS.DAT", bytes);
    LoadLessonStatus(99, 7);
    EXPECT_EQ(gLessonStatus[1][2], "T");
}

// --- the marks the menu draws

TEST_F(Status, TheMarksOfAUnitAndOfEveryUnit) {
    using rec::Mark;
    // Unit 1 gets one row of each code, and every row of unit 6 is passed.
    gLessonStatus[1][1] = "C";
    gLessonStatus[1][2] = "T";
    gLessonStatus[1][3] = "W";
    for (int l = 1; l <= gLessonCount[6]; ++l) gLessonStatus[6][l] = "C";
    SummarizeUnitStatus();
    // ProgressOf(1) gives one mark per lesson of unit 1 and one per unit, read from the codes: "C"
    // is Passed, "T" NotPassed, "W" Worked and blank None.
    const rec::ProgressMarks marks = rec::ProgressOf(1);
    ASSERT_EQ(marks.lessons.size(), size_t(gLessonCount[1]));
    EXPECT_EQ(marks.lessons[0], Mark::Passed);
    EXPECT_EQ(marks.lessons[1], Mark::NotPassed);
    EXPECT_EQ(marks.lessons[2], Mark::Worked);
    EXPECT_EQ(marks.lessons[3], Mark::None);
    ASSERT_EQ(marks.units.size(), size_t(gUnitCount));
    // Unit 1's mixed rows summarize to Worked, untouched unit 2 to None, and unit 6 to Passed.
    EXPECT_EQ(marks.units[0], Mark::Worked);
    EXPECT_EQ(marks.units[1], Mark::None);
    EXPECT_EQ(marks.units[5], Mark::Passed);
    // No unit chosen: only the unit column.
    EXPECT_TRUE(rec::ProgressOf(0).lessons.empty());
}

TEST_F(Status, AnUnknownCodeIsAnInternalError) {
    // Any code other than these four ends the program when the marks are read.
    gLessonStatus[1][1] = "X";
    EXPECT_THROW(rec::ProgressOf(1), plat::ProgramEnded);
}

}  // namespace
