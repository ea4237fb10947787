// The progress marks drawn into the menu's columns from the marks that the
// records compute.
#include "platform/controls.h"
#include "shell/progress_marks.h"
#include "tests/records/records_fixture.h"

namespace {

// Counts the pixels of exactly the given colour in the half-open rectangle from (x0, y0) up to but
// not including (x1, y1).
int CountColour(const plat::Canvas& c, int x0, int y0, int x1, int y1, plat::Color colour) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (c.Pixel(x, y) == colour) ++n;
    return n;
}

class Marks : public rectest::RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // As the menu sets its progress columns.
        lessons = new plat::PictureBox(&parent, "picProgress2");
        lessons->MovePixels(0, 0, 27, 200);
        lessons->C().Resize(27, 200);
        // A vertical scale of 10 over 200 pixels gives each of the five lesson rows 20 pixels.
        lessons->C().SetScale(0, 0, 1, 10);
        lessons->C().SetDrawWidth(3);
        lessons->C().SetFont({"MS Sans Serif", 12, true});
        units = new plat::PictureBox(&parent, "picProgress1");
        units->MovePixels(0, 0, 19, 284);
        units->C().Resize(19, 284);
        units->C().SetBackColor(plat::kGrey);
        // Fourteen unit rows over 284 pixels do not divide evenly, so unit rows are located with
        // ToPixelY.
        units->C().SetScale(0, 0, 1, 14);
        units->C().SetDrawWidth(2);
        units->C().SetFont({"MS Sans Serif", 9.75, true});
    }
    void Draw(int unit) { shell::DrawProgressMarks(unit, *units, *lessons); }
    // The parent widget owns both picture boxes and deletes them along with itself.
    QWidget parent;
    plat::PictureBox* lessons = nullptr;
    plat::PictureBox* units = nullptr;
};

constexpr plat::Color kBlue = plat::Rgb(0, 0, 255);
constexpr plat::Color kRed = plat::Rgb(255, 0, 0);

TEST_F(Marks, EachRowShowsItsMark) {
    // "C" draws a blue check; "T" and "W" draw in red.
    gLessonStatus[1][1] = "C";
    gLessonStatus[1][2] = "T";
    gLessonStatus[1][3] = "W";
    gLessonStatus[2][1] = "C";
    // Unit marks come from this summary of the lesson statuses, so it must run before drawing.
    SummarizeUnitStatus();
    Draw(1);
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
    // Units 1 and 2 are both marked red; unit 2 has only one of its lessons passed.
    EXPECT_GT(CountColour(u, 0, 0, 19, 20, kRed), 0);
    EXPECT_GT(CountColour(u, 0, 20, 19, 40, kRed), 0);
    // No unit from 3 on has a mark.
    EXPECT_EQ(CountColour(u, 0, 40, 19, 284, kRed), 0);
}

TEST_F(Marks, UnitCheckAndRedrawClearsOldMarks) {
    // Passing every lesson of unit 6 gives unit 6 a blue check in the unit column.
    for (int l = 1; l <= gLessonCount[6]; ++l) gLessonStatus[6][l] = "C";
    gLessonStatus[1][1] = "W";
    SummarizeUnitStatus();
    Draw(1);
    const plat::Canvas& u = units->C();
    // Unit 6 spans scale 5 to 6 of that column.
    const int top6 = u.ToPixelY(5), bottom6 = u.ToPixelY(6);
    EXPECT_GT(CountColour(u, 0, top6, 19, bottom6, kBlue), 0);
    EXPECT_GT(CountColour(lessons->C(), 0, 0, 27, 20, kRed), 0);

    // After the statuses are reset, a redraw must clear the old blue and red marks rather than
    // draw over them.
    rec::ResetLessonStatus();
    Draw(1);
    EXPECT_EQ(CountColour(u, 0, 0, 19, 284, kBlue), 0);
    EXPECT_EQ(CountColour(lessons->C(), 0, 0, 27, 200, kRed), 0);
}

}  // namespace
