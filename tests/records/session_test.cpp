// The session results window: this run's activities in the order they ended.
#include "platform/events.h"
#include "records_fixture.h"

namespace {

using rectest::RecordsTest;

class Session : public RecordsTest {
  protected:
    // Saves one finished activity of one minute. unitTest wins over lessonTest, and with neither
    // flag set the activity is a practice.
    void Save(int unit, int lesson, int attempted, int correct, bool lessonTest = false,
              bool unitTest = false) {
        rec::Activity a;
        a.kind = unitTest     ? rec::ActivityKind::UnitTest
                 : lessonTest ? rec::ActivityKind::LessonTest
                              : rec::ActivityKind::Practice;
        a.unit = unit;
        a.lesson = lesson;
        a.attempted = attempted;
        a.correct = correct;
        a.minutes = 1;
        rec::SaveActivity(a);
    }
    // Returns the lines the session window's list holds now, from top to bottom.
    std::vector<std::string> Shown() {
        frmDisplaySession& w = rec::SessionWindow();
        std::vector<std::string> lines;
        for (int i = 0; i < w.lstRecords->ListCount(); ++i) lines.push_back(w.lstRecords->List(i));
        return lines;
    }
};

TEST_F(Session, NothingSavedYet) {
    // With no saves, the list holds one placeholder line and gRecordLineCount counts none.
    FillSessionList();
    EXPECT_EQ(Shown(), std::vector<std::string>{"No records found"});
    EXPECT_EQ(gRecordLineCount, 0);
}

TEST_F(Session, ActivitiesInTheOrderTheyEnded) {
    // Nobody logged in: the session still lists them.
    gRecordKeepingEnabled = 0;
    Save(1, 2, 3, 2);
    Save(1, 3, 4, 4);
    Save(1, 2, 6, 1);
    Save(1, 2, 5, 3, true);
    Save(2, 4, 10, 9, false, true);
    // This is set after the saves. Filling the list shows percents but leaves gTestPassPercent as
    // it is.
    gTestPassPercent = 80;
    FillSessionList();
    // Each percent is correct over attempted, rounded: 2 of 3 gives 67 and 1 of 6 gives 17. A unit
    // test shows its unit's name, cut to fit the first column.
    const std::vector<std::string> expected = {
        "Rays and Angles              Practice       3        2       67",
        "Measuring Angles             Practice       4        4      100",
        "Rays and Angles              Practice       6        1       17",
        "Rays and Angles              Lesson Test    5        3       60",
        "Unit 2: Intersecting and Pa  Unit Test     10        9       90",
    };
    EXPECT_EQ(Shown(), expected);
    for (const std::string& line : Shown()) EXPECT_EQ(line.size(), 63u);
    EXPECT_EQ(gTestPassPercent, 80);
    // Record keeping is off, so nothing reached the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "RECORDS.DAT"));
}

TEST_F(Session, OtherSeriesLinesAndNoAttempts) {
    // A record of another series formats too, and a record with nothing attempted shows 100
    // percent.
    EXPECT_EQ(FormatSessionLine(rec::BuildSessionWorkLine("X199070105269999005005001")),
              "Test...various prob types    Practice       5        5      100");
    EXPECT_EQ(FormatSessionLine(rec::BuildSessionWorkLine(rectest::Activity(99, 7, 3, 1, 0, 0))),
              "Terms used with Triangles    Practice       0        0      100");
}

// The window refills its list each time it is shown, so a save or a clear between showings appears
// on the next one.
TEST_F(Session, EveryActivationShowsTheSessionAsItIsNow) {
    frmDisplaySession& w = rec::SessionWindow();
    w.Show();
    plat::DoEvents();
    EXPECT_EQ(w.Caption(), "Geometry");
    EXPECT_EQ(Shown(), std::vector<std::string>{"No records found"});
    w.HideForm();
    Save(1, 2, 3, 2);
    w.Show();
    plat::DoEvents();
    ASSERT_EQ(Shown().size(), 1u);
    w.HideForm();
    rec::ClearSessionRecords();
    w.Show();
    plat::DoEvents();
    EXPECT_EQ(Shown(), std::vector<std::string>{"No records found"});
    // OK hides the window.
    w.cmdOK_Click();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
