// The record listing: display lines, sort orders, the list window and
// erasing records.
#include "platform/fatal.h"
#include "records/record_checks.h"
#include "records_fixture.h"
#include "tests/support/window_driver.h"

namespace {

using rectest::Activity;
using rectest::RecordsTest;

// Builds a display line as the listing does. BuildWorkLine joins the record to a 21-byte padded
// roster name, and FormatRecordLine spreads that work line into the fixed display columns.
std::string Line(const std::string& record, const std::string& name = "Bob") {
    return FormatRecordLine(rec::BuildWorkLine(record, PadRight(name, 21)));
}

using Listing = RecordsTest;

// Unit 1, lesson 2, 4 of 5 correct and 7 minutes show every column in order. These are name, date,
// lesson title, activity kind, attempted, correct, percent 80, grade B and minutes, 98 bytes in
// all.
TEST_F(Listing, ADisplayLineHasEveryColumnInPlace) {
    const std::string line = Line(Activity(99, 7, 1, 2, 5, 4, 7));
    EXPECT_EQ(line,
              "Bob               010526  Rays and Angles           Practice      5     4    80"
              "     B            7");
    EXPECT_EQ(line.size(), 98u);
}

// Percent is correct over attempted, so 2 of 3 shows 67. A practice letter (90 A, 80 B, 20 D)
// appears only at 5 or more attempted, so 4 of 4 and 2 of 3 get none, and nothing attempted shows
// 100 with no grade. Lesson 52 marks a Lesson Test and unit 53 a Unit Test. These are graded Yes
// or No against gTestPassPercent: 60 percent passes at 60 and fails at 70.
TEST_F(Listing, GradesPassMarksAndLessonTexts) {
    struct Row {
        std::string record;
        double percent;
        const char* lesson;    // columns 27-50
        const char* activity;  // columns 53-63
        const char* pct;       // columns 76-79
        const char* grade;     // columns 82-95
    } rows[] = {
        {Activity(99, 7, 1, 2, 4, 4), 60, "Rays and Angles", "Practice", " 100", "              "},
        {Activity(99, 7, 1, 2, 5, 4), 60, "Rays and Angles", "Practice", "  80", "   B          "},
        {Activity(99, 7, 1, 2, 10, 9), 60, "Rays and Angles", "Practice", "  90", "   A          "},
        {Activity(99, 7, 1, 2, 3, 2), 60, "Rays and Angles", "Practice", "  67", "              "},
        {Activity(99, 7, 1, 2, 5, 1), 60, "Rays and Angles", "Practice", "  20", "   D          "},
        {Activity(99, 7, 1, 52, 5, 3), 60, "Rays and Angles", "Lesson Test", "  60",
         "         Yes  "},
        {Activity(99, 7, 1, 52, 5, 3), 70, "Rays and Angles", "Lesson Test", "  60",
         "         No   "},
        {Activity(99, 7, 53, 4, 5, 5), 60, "Unit 3: Triangles and Co", "Unit Test", " 100",
         "         Yes  "},
        {Activity(99, 7, 3, 1, 0, 0), 60, "Terms used with Triangles", "Practice", " 100",
         "              "},
        // Other series: markers are not read; a unit of 99 is their mixed test.
        {Activity(99, 7, 99, 52, 5, 5, 5, "010526", "X1"), 60, "Test...various prob type",
         "Practice", " 100", "   A          "},
        {Activity(99, 7, 4, 52, 5, 5, 5, "010526", "X1"), 60, "", "Practice", " 100",
         "   A          "},
        // A series record of a unit the catalogue does not know.
        {Activity(99, 7, 14, 2, 5, 5, 5, "010526", "Q3"), 60, "", "Practice", " 100",
         "   A          "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.record);
        gTestPassPercent = r.percent;
        const std::string line = Line(r.record);
        // The length is asserted first because substr past a short line's end would throw instead
        // of reporting a mismatch.
        ASSERT_EQ(line.size(), 98u);
        // Offsets count from zero, one less than the column numbers in Row. PadRight also cuts a
        // title over 24 bytes to the column width, as the listing does.
        EXPECT_EQ(line.substr(26, 24), PadRight(r.lesson, 24));
        EXPECT_EQ(line.substr(52, 11), PadRight(r.activity, 11));
        EXPECT_EQ(line.substr(75, 4), r.pct);
        EXPECT_EQ(line.substr(81, 14), r.grade);
    }
}

// RecordLessonText gives the unit test title for marker "U" and the lesson title for a blank
// marker, in full rather than cut to a column. An unknown unit, or a lesson of another series
// other than its mixed test, gives an empty string. ProductTitleFromCode matches the code without
// regard to case and gives an empty string for "X1".
TEST_F(Listing, TheLessonSortKeyText) {
    EXPECT_EQ(RecordLessonText("Q5", "03", "04", "U"), "Unit Test: Triangles and Congruence");
    EXPECT_EQ(RecordLessonText("Q5", "03", "01", " "), "Terms used with Triangles");
    EXPECT_EQ(RecordLessonText("X1", "99", "99", " "), "Test...various prob types");
    EXPECT_EQ(RecordLessonText("X1", "99", "02", " "), "");
    EXPECT_EQ(RecordLessonText("Q5", "30", "01", " "), "");
    EXPECT_EQ(ProductTitleFromCode("q5"), "Geometry - Corvane Series");
    EXPECT_EQ(ProductTitleFromCode("X1"), "");
}

// Lines of a sorted listing by their name and date columns.
std::vector<std::string> Order() {
    // Each line is cut to the first three bytes of its name plus the six bytes after the 21-byte
    // name field. There a work line keeps the date reordered with its year pair first, as the
    // expected strings show.
    std::vector<std::string> out;
    for (const std::string& l : gRecordLines) out.push_back(l.substr(0, 3) + l.substr(21, 6));
    return out;
}

// Three students with mixed-case names get five records, among them two for Ann on one day and two
// years for Zed, so ties and two-digit years show in every order.
class SortedListing : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        WriteRoster({{"Zed", 1}, {"bob", 2}, {"Ann", 3}});
        WriteRecords({
            Activity(99, 2, 1, 2, 5, 5, 5, "030509"),  // bob 2009
            Activity(99, 1, 1, 2, 5, 0, 5, "010599"),  // Zed 1999, nothing correct
            Activity(99, 3, 1, 3, 5, 4, 5, "020509"),  // Ann 2009
            Activity(99, 1, 1, 2, 5, 2, 5, "010509"),  // Zed 2009
            Activity(99, 3, 1, 2, 5, 4, 5, "020509"),  // Ann, same day, later in the file
        });
    }
    // Mirrors the window. Both globals are set, and the work lines of all students are collected
    // (-1, a false result being success). Then one key is built per line for `key`, and the lines
    // are sorted by those keys in `direction`.
    std::vector<std::string> List(int key, int direction) {
        gRecordSortKey = key;
        gRecordSortDirection = direction;
        std::vector<std::string> lines;
        EXPECT_FALSE(rec::CollectWorkLines(-1, lines));
        gRecordSortKeys = rec::MakeSortKeys(lines, key);
        gRecordLines = lines;
        SortRecordLines(gRecordSortKeys, gRecordLines, direction, int(lines.size()));
        return Order();
    }
};

// Plain byte comparison puts "Zed" before "bob". Zed's two records then fall in date order, and
// Ann's two, equal in name and date, stay in file order.
TEST_F(SortedListing, ByNameInBinaryOrderThenDate) {
    // Upper-case letters sort before lower-case ones; equal keys keep file order.
    EXPECT_EQ(List(1, 1), (std::vector<std::string>{"Ann090205", "Ann090205", "Zed090105",
                                                    "Zed990105", "bob090305"}));
    // Offset 31 of a work line holds the lesson; Ann's lesson-3 record was written first, so it
    // leads.
    EXPECT_EQ(gRecordLines[0].substr(31, 2), "03");  // Ann's first record first
}

// Decreasing order reverses everything, ties included, so Ann's two records swap places. It is not
// a stable sort with the comparison turned round.
TEST_F(SortedListing, DecreasingIsTheExactReverse) {
    std::vector<std::string> up = List(1, 1);
    std::vector<std::string> upLines = gRecordLines;
    std::vector<std::string> down = List(1, 2);
    std::reverse(up.begin(), up.end());
    std::reverse(upLines.begin(), upLines.end());
    EXPECT_EQ(down, up);
    EXPECT_EQ(gRecordLines, upLines);
}

// By percent: Zed's 0 of 5 is 0, Zed's 2 of 5 is 40, Ann's two are 80 each, and bob's 5 of 5 is
// 100.
TEST_F(SortedListing, ByPercentWithNothingCorrectFirst) {
    EXPECT_EQ(List(2, 1), (std::vector<std::string>{"Zed990105", "Zed090105", "Ann090205",
                                                    "Ann090205", "bob090305"}));
}

TEST_F(SortedListing, ByDateWithTwoDigitYears) {
    // Year 99 sorts after year 09.
    EXPECT_EQ(List(3, 1), (std::vector<std::string>{"Zed090105", "Ann090205", "Ann090205",
                                                    "bob090305", "Zed990105"}));
}

// Only Ann's first record is lesson 3, so its title alone leads. The four lesson-2 records follow,
// and not in file order.
TEST_F(SortedListing, ByLessonTitle) {
    // "Measuring Angles" before "Rays and Angles".
    EXPECT_EQ(List(4, 1), (std::vector<std::string>{"Ann090205", "Ann090205", "Zed090105",
                                                    "Zed990105", "bob090305"}));
    EXPECT_EQ(gRecordLines[0].substr(31, 2), "03");
}

TEST_F(SortedListing, KeysCompareByCharacterCodeWholeAndFromTheEnd) {
    // Windows-1252 bytes by their character codes: "z" (U+007A) before "\xE9"
    // (U+00E9) before "\x80" (U+20AC), though the byte 0x80 is below 0xE9.
    // Long keys equal in their first 40 bytes differ at the end.
    const std::string common(45, 'k');
    std::vector<std::string> keys = {"\x80", common + "b", "\xE9", "z", common + "a", "za"};
    std::vector<std::string> lines = {"euro", "long b", "e acute", "z", "long a", "za"};
    // Keys move with their lines, so each later call sorts the order the last one left. Ascending
    // puts a key before any longer key it begins, "z" before "za", and both 45-byte keys before
    // "z".
    SortRecordLines(keys, lines, 1, 6);
    EXPECT_EQ(lines, (std::vector<std::string>{"long a", "long b", "z", "za", "e acute", "euro"}));
    // Decreasing gives the exact reverse of the ascending result.
    SortRecordLines(keys, lines, 2, 6);
    EXPECT_EQ(lines, (std::vector<std::string>{"euro", "e acute", "za", "z", "long b", "long a"}));
    // Only the first `count` take part.
    SortRecordLines(keys, lines, 1, 2);
    // Only the first two, euro and e acute, take part and swap by their keys' character codes; the
    // other four keep their places.
    EXPECT_EQ(lines, (std::vector<std::string>{"e acute", "euro", "za", "z", "long b", "long a"}));
}

// A direction other than 1 or 2 leaves the lines as they were, so 3 sorts nothing.
TEST_F(SortedListing, AnotherDirectionLeavesTheOrder) {
    std::vector<std::string> keys = {"b", "a"}, lines = {"2", "1"};
    SortRecordLines(keys, lines, 3, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"2", "1"}));
}

// FillRecordList(-1) lists every student in the order in force, here by name, with the name option
// enabled. The captions carry the pass percent and the five-problem practice rule, and no prompt
// is shown.
TEST_F(SortedListing, TheWindowListsEveryStudent) {
    FillRecordList(-1);
    frmDisplay* w = rec::LoadedDisplayWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gRecordLineCount, 5);
    ASSERT_EQ(w->lstRecords->ListCount(), 5);
    EXPECT_EQ(w->lstRecords->List(0).substr(0, 3), "Ann");
    EXPECT_EQ(w->lstRecords->List(4).substr(0, 3), "bob");
    EXPECT_TRUE(plat::IsEnabled(w->optSort[1]));
    EXPECT_EQ(w->lblTestPassingGradeComment->Caption(),
              " ** - The passing grade for a test is 60 percent ");
    EXPECT_EQ(w->lblPracticeGradeComment->Caption(),
              " * - Practice grades are given when 5 or more problems are attempted ");
    EXPECT_TRUE(geotest::dialogs().shown.empty());

    // A choice of option lists again in that order.
    w->optSort[3]->SetValue(true);
    // Setting the option re-sorts through its handler, making date the key. Zed's year-99 record
    // goes last, and the decreasing option then brings it first. In a display line the date sits
    // at offset 18 in its stored order, not year first.
    EXPECT_EQ(gRecordSortKey, 3);
    EXPECT_EQ(w->lstRecords->List(4).substr(0, 3), "Zed");
    w->optSortDir[2]->SetValue(true);
    EXPECT_EQ(w->lstRecords->List(0).substr(0, 3), "Zed");
    EXPECT_EQ(w->lstRecords->List(0).substr(18, 6), "010599");
}

// Listing one student switches the key to date and disables the name option, since every line
// would carry the same name. Zed's two records come in date order.
TEST_F(SortedListing, OneStudentIsListedByDateWithNameDisabled) {
    FillRecordList(1);
    frmDisplay* w = rec::LoadedDisplayWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gRecordSortKey, 3);
    EXPECT_TRUE(w->optSort[3]->Value());
    EXPECT_FALSE(plat::IsEnabled(w->optSort[1]));
    ASSERT_EQ(w->lstRecords->ListCount(), 2);
    EXPECT_EQ(w->lstRecords->List(0).substr(18, 6), "010509");
    EXPECT_EQ(w->lstRecords->List(1).substr(18, 6), "010599");
    // -99 lists the same student again.
    FillRecordList(-99);
    // The -99 call relisted the student listed last, so both of Zed's records show again.
    EXPECT_EQ(w->lstRecords->ListCount(), 2);
    EXPECT_EQ(rec::LastListedStudent(), 1);
}

// The key a one-student list chose stays in the global after OK. The next all-student window
// therefore opens with the date option set and Zed's year-99 record last.
TEST_F(SortedListing, ANewWindowShowsTheOrderInForce) {
    FillRecordList(1);  // switches the key to Date
    rec::DisplayWindow().cmdOK_Click();
    FillRecordList(-1);
    frmDisplay* w = rec::LoadedDisplayWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->optSort[3]->Value());
    EXPECT_FALSE(w->optSort[1]->Value());
    EXPECT_EQ(w->lstRecords->List(4).substr(0, 3), "Zed");
}

// Student 8 has no record, which gives a prompt, a count of 0 and no window.
TEST_F(Listing, NoMatchingRecordSaysSoAndLeavesTheList) {
    WriteRecords({Activity(99, 7, 1, 2, 5, 5)});
    FillRecordList(8);
    EXPECT_EQ(gRecordLineCount, 0);
    EXPECT_EQ(geotest::dialogs().LastPrompt(), "No records found.");
    EXPECT_EQ(rec::LoadedDisplayWindow(), nullptr);
    geotest::dialogs().Clear();
    // A missing RECORDS.DAT is treated as having no records, not as a read failure.
    std::filesystem::remove(folder / "RECORDS.DAT");
    FillRecordList(-1);
    EXPECT_EQ(geotest::dialogs().LastPrompt(), "No records found.");
}

// A folder in the file's place makes the read fail. The failure is shown as a prompt, and the test
// goes on rather than the program ending.
TEST_F(Listing, AnUnreadableRecordsFileIsReportedAndNothingEnds) {
    std::filesystem::create_directory(folder / "RECORDS.DAT");
    FillRecordList(-1);
    EXPECT_EQ(geotest::dialogs().LastPrompt(), "Failed in attempt to read file RECORDS.DAT");
}

// A NUL in the date field makes the first record damaged. It is skipped and counted in a single
// prompt built by DamagedRecordsText. Student 42 is not on the roster and is listed with a blank
// name, which sorts before Bob.
TEST_F(Listing, DamagedRecordsAreSkippedAndUnknownStudentsHaveNoName) {
    std::string damaged = Activity(99, 7, 1, 52, 5, 3);
    damaged[8] = '\0';  // in the date
    WriteRoster({{"Bob", 7}});
    WriteRecords({damaged, Activity(99, 42, 1, 2, 5, 5), Activity(99, 7, 1, 3, 4, 4)});
    const std::string before = RecordsBytes();
    FillRecordList(-1);
    frmDisplay* w = rec::LoadedDisplayWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->lstRecords->ListCount(), 2);
    // A student not on the roster has a blank name.
    EXPECT_EQ(w->lstRecords->List(0).substr(0, 16), std::string(16, ' '));
    EXPECT_EQ(w->lstRecords->List(1).substr(0, 3), "Bob");
    EXPECT_EQ(geotest::Prompts(),
              (std::vector<std::string>{rec::DamagedRecordsText("RECORDS.DAT", 1)}));
    // Another order in the same window says nothing again.
    w->optSort[3]->SetValue(true);
    // Re-sorting gives no second damage prompt, and the file is left byte for byte as it was.
    EXPECT_EQ(geotest::Prompts().size(), 1u);
    EXPECT_EQ(RecordsBytes(), before);
}

TEST_F(Listing, ManyRecordsAreAllListed) {
    WriteRoster({{"Bob", 7}});
    std::vector<std::string> records(12000, Activity(99, 7, 1, 2, 5, 5));
    WriteRecords(records);
    FillRecordList(-1);
    // Every record is listed, with no cap on the count. With all records alike, only the sequence
    // at the end of each key sets them apart. It counts from 1, so index 9999 ends in "10000" and
    // needs five digits.
    EXPECT_EQ(gRecordLineCount, 12000);
    EXPECT_EQ(rec::LoadedDisplayWindow()->lstRecords->ListCount(), 12000);
    // The sequence part stays unique past 9 999 lines, so file order holds.
    EXPECT_EQ(gRecordSortKeys[9999].substr(gRecordSortKeys[9999].size() - 5), "10000");
}

// --- erasing

class Erasing : public RecordsTest {
  protected:
    // Students 7, 17 and 70 share digits, so a match on part of a number would show. Records a and
    // c are student 7's.
    void SetUp() override {
        RecordsTest::SetUp();
        a = Activity(99, 7, 1, 2, 5, 5);
        b = Activity(99, 17, 1, 2, 5, 5);
        c = Activity(99, 7, 1, 52, 5, 5);
        d = Activity(99, 70, 1, 3, 5, 5);
        WriteRecords({a, b, c, d});
    }
    std::string a, b, c, d;
};

TEST_F(Erasing, OneStudentsRecordsGoAndTheRestKeepTheirOrder) {
    gRecordKeepingEnabled = 0;
    // Student 7's two records go, b and d keep their order, and no RECORDS.TMP is left behind.
    EraseStudentRecords(7, 1);
    EXPECT_EQ(RecordsBytes(), b + d);
    EXPECT_FALSE(std::filesystem::exists(folder / "RECORDS.TMP"));
    EraseStudentRecords(5, 1);  // nobody: the file stays as it is
    EXPECT_EQ(RecordsBytes(), b + d);
}

TEST_F(Erasing, AllRecordsGo) {
    gRecordKeepingEnabled = 0;
    // Case 2 with student 0 empties every record but keeps the file in place.
    EraseStudentRecords(0, 2);
    EXPECT_EQ(RecordsBytes(), "");
    EXPECT_TRUE(std::filesystem::exists(folder / "RECORDS.DAT"));
}

// Record a (unit 1, lesson 2, all correct) gives the logged-in Bob a "C" at [1][2]. Erasing his
// records clears his marks and calls the hook once. The later erase-all, with record keeping off,
// does not call it again.
TEST_F(Erasing, TheLoggedInStudentsMarksAreRebuiltAndTheMenuTold) {
    LogIn("Bob", 7);
    LoadLessonStatus(99, 7);
    ASSERT_EQ(gLessonStatus[1][2], "C");
    int told = 0;
    rec::SetLessonStatusChangedHook([&] { ++told; });
    EraseStudentRecords(7, 1);
    EXPECT_EQ(gLessonStatus[1][2], "");
    EXPECT_EQ(gLessonStatus[1][0], "");
    EXPECT_EQ(told, 1);

    gRecordKeepingEnabled = 0;
    EraseStudentRecords(0, 2);
    EXPECT_EQ(told, 1);
}

TEST_F(Erasing, AnEraseWaitsForAnAppendInProgress) {
    gRecordKeepingEnabled = 0;
    plat::RecordFile appender(25);
    // The appender holds a write lock on the file, so the erase must wait for it.
    ASSERT_FALSE(appender.Open(folder / "RECORDS.DAT", plat::Access::ReadWrite, plat::Lock::Write));
    const std::string e = Activity(99, 7, 2, 1, 1, 1);
    // The retry hook runs while the erase waits. After half a second it appends e, a student-7
    // record, and releases the file. The erase reads the file only once it holds the lock, so e
    // goes with the others.
    rec::SetSaveRetryHook([&](double elapsed) {
        if (elapsed >= 0.5 && appender.IsOpen()) {
            ASSERT_FALSE(appender.Append(e));
            appender.Close();
        }
    });
    EraseStudentRecords(7, 1);
    // The record appended meanwhile was erased with the others, not lost
    // to a stale copy or left behind.
    EXPECT_EQ(RecordsBytes(), b + d);
}

// Only another program's lock goes away by itself: an erase waits for it,
// as a save does, and reports any other error (a folder in the file's place)
// at once.
TEST_F(Erasing, AnEraseWaitsForALockOnlyAndReportsAnyOtherErrorAtOnce) {
    gRecordKeepingEnabled = 0;
    const std::string failed = "Failed in attempt to write file RECORDS.DAT";
    struct Row {
        const char* what;
        int student, eraseCase;
        bool locked;  // else a folder takes the file's place
        std::string after;
    };
    // A locked file makes the erase retry until the hook closes the holder after half a second,
    // then succeed with no prompt. A folder gets no retry, one write-failure prompt, and stays a
    // folder.
    const Row rows[] = {
        {"one student's, locked", 7, 1, true, b + d},
        {"every record, locked", 0, 2, true, ""},
        {"one student's, a folder", 7, 1, false, {}},
        {"every record, a folder", 0, 2, false, {}},
    };
    const std::string path = folder / "RECORDS.DAT";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // remove_all clears the file or folder the last row left, so each row starts afresh.
        std::filesystem::remove_all(path);
        if (r.locked)
            WriteRecords({a, b, c, d});
        else
            std::filesystem::create_directory(path);
        plat::RecordFile holder(25);
        if (r.locked) {
            ASSERT_FALSE(holder.Open(path, plat::Access::ReadWrite, plat::Lock::Write));
        }
        int retries = 0;
        rec::SetSaveRetryHook([&](double elapsed) {
            ++retries;
            if (elapsed >= 0.5) holder.Close();
        });
        geotest::dialogs().Clear();
        EraseStudentRecords(r.student, r.eraseCase);
        rec::SetSaveRetryHook(nullptr);
        if (r.locked) {
            EXPECT_GE(retries, 1);
            EXPECT_EQ(geotest::Prompts(), std::vector<std::string>{});
            EXPECT_EQ(RecordsBytes(), r.after);
        } else {
            EXPECT_EQ(retries, 0);
            EXPECT_EQ(geotest::Prompts(), std::vector<std::string>{failed});
            EXPECT_TRUE(std::filesystem::is_directory(path));
        }
    }
}

// A folder in place of RECORDS.DAT makes the write fail. The failure is prompted, and the folder
// is left as it was.
TEST_F(Erasing, AFailedEraseIsReportedAndChangesNothing) {
    gRecordKeepingEnabled = 0;
    std::filesystem::remove(folder / "RECORDS.DAT");
    std::filesystem::create_directory(folder / "RECORDS.DAT");
    EraseStudentRecords(7, 1);
    EXPECT_EQ(geotest::dialogs().LastPrompt(), "Failed in attempt to write file RECORDS.DAT");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "RECORDS.DAT"));
}

}  // namespace
