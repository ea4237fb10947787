// The lesson status rebuilt from the records file, the unit summaries and
// the progress marks drawn into the menu's boxes.
#include <QApplication>
#include <cstdio>

#include "platform/controls.h"
#include "platform/fatal.h"
#include "records_fixture.h"

namespace {

using rectest::Activity;
using rectest::RecordsTest;

using Status = RecordsTest;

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
        WriteRecords(r.records);
        LoadLessonStatus(99, 7);
        EXPECT_EQ(gLessonStatus[1][2], r.mark) << r.name;
    }
}

TEST_F(Status, AUnitTestRecordMarksTheUnitTestRow) {
    WriteRecords({Activity(99, 7, 53, 4, 10, 9)});
    LoadLessonStatus(99, 7);
    EXPECT_EQ(gLessonStatus[3][4], "C");
    EXPECT_EQ(gLessonStatus[3][0], "W");
}

TEST_F(Status, OldTestsAreJudgedByThePercentInForce) {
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
    LoadLessonStatus(5, 7);
    EXPECT_EQ(gLessonStatus[1][0], "");
    EXPECT_FALSE(std::filesystem::exists(folder / "RECORDS.DAT"));
}

TEST_F(Status, ANetworkLoadWaitsForAnotherWorkstationsAppend) {
    gversion = kNetwork;
    WriteRecords({Activity(5, 7, 1, 2, 3, 3)});
    plat::RecordFile appender(25);
    ASSERT_FALSE(appender.Open(folder / "records.dat", plat::Access::ReadWrite, plat::Lock::Write));
    // The busy pointer shows while the load waits, and goes with the wait.
    bool busyWhileWaiting = false;
    rec::SetSaveRetryHook([&](double elapsed) {
        const QCursor* pointer = QApplication::overrideCursor();
        busyWhileWaiting = pointer && pointer->shape() == Qt::WaitCursor;
        if (elapsed >= 1) appender.Close();
    });
    LoadLessonStatus(5, 7);
    EXPECT_EQ(gLessonStatus[1][2], "W");
    EXPECT_TRUE(busyWhileWaiting);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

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
    auto withByte = [](std::string r, size_t at, char c) {
        r[at] = c;
        return r;
    };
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
    bytes.reserve(40000 * 25);
    for (int i = 0; i < 39999; ++i) bytes += Activity(99, 7, 1, 52, 5, 5);
    bytes += Activity(99, 7, 1, 52, 5, 1);
    rectest::WriteBytes(folder / "RECORDS.DAT", bytes);
    LoadLessonStatus(99, 7);
    EXPECT_EQ(gLessonStatus[1][2], "T");
}

// --- the marks

int CountColour(const plat::Canvas& c, int x0, int y0, int x1, int y1, plat::Color colour) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (c.Pixel(x, y) == colour) ++n;
    return n;
}

class Marks : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // As the menu sets its progress columns.
        lessons = new plat::PictureBox(&parent, "picProgress2");
        lessons->MovePixels(0, 0, 27, 200);
        lessons->C().Resize(27, 200);
        lessons->C().SetScale(0, 0, 1, 10);
        lessons->C().SetDrawWidth(3);
        lessons->C().SetFont({"MS Sans Serif", 12, true});
        units = new plat::PictureBox(&parent, "picProgress1");
        units->MovePixels(0, 0, 19, 284);
        units->C().Resize(19, 284);
        units->C().SetBackColor(plat::kGrey);
        units->C().SetScale(0, 0, 1, 14);
        units->C().SetDrawWidth(2);
        units->C().SetFont({"MS Sans Serif", 9.75, true});
        rec::SetProgressBoxes(units, lessons);
    }
    QWidget parent;
    plat::PictureBox* lessons = nullptr;
    plat::PictureBox* units = nullptr;
};

constexpr plat::Color kBlue = plat::Rgb(0, 0, 255);
constexpr plat::Color kRed = plat::Rgb(255, 0, 0);

TEST_F(Marks, EachRowShowsItsMark) {
    gLessonStatus[1][1] = "C";
    gLessonStatus[1][2] = "T";
    gLessonStatus[1][3] = "W";
    gLessonStatus[2][1] = "C";
    SummarizeUnitStatus();
    DrawProgressMarks(1);
    const plat::Canvas& c = lessons->C();
    struct Row {
        int row;
        int blue, red;  // pixels expected: > 0 or == 0
    } rows[] = {{1, 1, 0}, {2, 0, 1}, {3, 0, 1}, {4, 0, 0}, {5, 0, 0}};
    for (const Row& r : rows) {
        const int top = (r.row - 1) * 20, bottom = r.row * 20;
        EXPECT_EQ(CountColour(c, 0, top, 27, bottom, kBlue) > 0, r.blue == 1) << r.row;
        EXPECT_EQ(CountColour(c, 0, top, 27, bottom, kRed) > 0, r.red == 1) << r.row;
    }
    // The check mark passes through its corner at (0.25, 0.9).
    EXPECT_EQ(c.Pixel(c.ToPixelX(0.25), c.ToPixelY(0.9)), kBlue);
    // Units: 1 is worked, 2 worked (its lessons are not all passed).
    const plat::Canvas& u = units->C();
    EXPECT_GT(CountColour(u, 0, 0, 19, 20, kRed), 0);
    EXPECT_GT(CountColour(u, 0, 20, 19, 40, kRed), 0);
    EXPECT_EQ(CountColour(u, 0, 40, 19, 284, kRed), 0);
}

TEST_F(Marks, UnitCheckAndRedrawClearsOldMarks) {
    for (int l = 1; l <= gLessonCount[6]; ++l) gLessonStatus[6][l] = "C";
    gLessonStatus[1][1] = "W";
    SummarizeUnitStatus();
    DrawProgressMarks(1);
    const plat::Canvas& u = units->C();
    const int top6 = u.ToPixelY(5), bottom6 = u.ToPixelY(6);
    EXPECT_GT(CountColour(u, 0, top6, 19, bottom6, kBlue), 0);
    EXPECT_GT(CountColour(lessons->C(), 0, 0, 27, 20, kRed), 0);

    rec::ResetLessonStatus();
    rec::SetProgressBoxes(units, lessons);
    DrawProgressMarks(1);
    EXPECT_EQ(CountColour(u, 0, 0, 19, 284, kBlue), 0);
    EXPECT_EQ(CountColour(lessons->C(), 0, 0, 27, 200, kRed), 0);
}

TEST_F(Marks, AnUnknownCodeIsAnInternalError) {
    gLessonStatus[1][1] = "X";
    EXPECT_THROW(DrawProgressMarks(1), plat::ProgramEnded);
}

}  // namespace
