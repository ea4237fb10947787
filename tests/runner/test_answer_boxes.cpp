// The answer boxes' layouts, their letters and the misuse that ends the
// program: checked by the boxes' places over the panel and their pixels.
#include <gtest/gtest.h>

#include "runner/answer_boxes.h"
#include "runner/answer_check.h"
#include "runner/header.h"
#include "tests/runner/runner_fixture.h"

namespace {

using AnswerBoxes = geotest::RunnerFixture;

// The plain fill of every box, as the pixel checks below expect it.
constexpr plat::Color kBoxColor = 0xFFFF80;

// A box's outer rectangle in pixels from the panel's top-left corner.
QRect OnPanel(const frmPR& frm, int box) {
    // The boxes' geometry is in their parent's coordinates, so the panel's position is taken off
    // to give panel pixels.
    const QWidget* w = frm.picAnswer[size_t(box)];
    return w->geometry().translated(-frm.pnlLesson->pos());
}

// The expected corners fit x = 16 × column and y = 25 × row − 45. Boxes step down by height plus
// gap, so row 7 with height 40 and gap 15 puts the rows of boxes at 130, 185 and 240.
struct LayoutCase {
    const char* name;
    int layout;
    double row, col1, col2, col3, width, height, gap;
    QPoint at[5];  // boxes A..E, panel pixels
};

TEST_F(AnswerBoxes, EachLayoutPlacesTheFiveBoxes) {
    // clang-format off
    const LayoutCase cases[] = {
        {"two columns, E under A", 2, 7, 1, 21, 0, 18, 40, 15,
         {{16, 130}, {336, 130}, {16, 185}, {336, 185}, {16, 240}}},
        {"two columns, E centred (width 18: column 12)", 3, 7, 1, 21, 0, 18, 40, 15,
         {{16, 130}, {336, 130}, {16, 185}, {336, 185}, {192, 240}}},
        {"two columns, E centred (width 17: column 12.5)", 3, 4, 2, 22, 0, 17, 30, 10,
         {{32, 55}, {352, 55}, {32, 95}, {352, 95}, {200, 135}}},
        {"one column of five", 1, 10, 3, 0, 0, 30, 35, 5,
         {{48, 205}, {48, 245}, {48, 285}, {48, 325}, {48, 365}}},
        {"three columns over two", 4, 8, 1, 14, 27, 12, 50, 20,
         {{16, 155}, {224, 155}, {432, 155}, {16, 225}, {224, 225}}},
    };
    // clang-format on
    frmPR& frm = LoadedWindow();
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        picAnswerSetParameters(c.layout, c.row, c.col1, c.col2, c.col3, c.width, c.height, c.gap);
        gChoiceCount = 5;
        picAnswerPrepare();
        // The width counts columns of 16 pixels and the height is in pixels, so 18 and 40 give a
        // 288 × 40 box.
        const QSize size(int(16 * c.width), int(c.height));
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(OnPanel(frm, i), QRect(c.at[i - 1], size)) << "box " << i;
            EXPECT_TRUE(plat::IsVisible(frm.picAnswer[size_t(i)])) << "box " << i;
        }
    }
}

TEST_F(AnswerBoxes, WithFourChoicesBoxEIsPlacedButStaysHidden) {
    frmPR& frm = LoadedWindow();
    picAnswerSetParameters(1, 7, 1, 0, 0, 18, 40, 15);
    gChoiceCount = 4;
    picAnswerPrepare();
    // Layout 1 still puts E a fifth step below A (130 + 4 × 55) while only four choices show.
    EXPECT_EQ(OnPanel(frm, 5), QRect(16, 130 + 4 * 55, 288, 40));
    EXPECT_FALSE(plat::IsVisible(frm.picAnswer[5]));
    EXPECT_TRUE(plat::IsVisible(frm.picAnswer[4]));
}

TEST_F(AnswerBoxes, TheLetterIsCentredAtTheLeftAndNothingIsAtTheRightEnd) {
    struct Case {
        int inner, top;
    };
    // The 34-pixel letter square is centred in the inner height, rounding down. (40 − 34) / 2 = 3;
    // 39 gives 2.5, which becomes 2; 35 gives 0; 48 gives 7.
    for (Case c : {Case{40, 3}, Case{39, 2}, Case{35, 0}, Case{48, 7}})
        EXPECT_EQ(run::AnswerLetterTop(c.inner), c.top) << c.inner;

    frmPR& frm = LoadedWindow();
    picAnswerSetParameters(2, 7, 1, 21, 0, 18, 50, 15);  // 48 pixels inside the border
    gChoiceCount = 5;
    picAnswerPrepare();
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const plat::Canvas& c = frm.picAnswer[size_t(i)]->C();
        // A height of 50 leaves 48 pixels inside the border, so the letter square starts at row 7
        // and spans rows 7 to 40, from x 5.
        ASSERT_EQ(c.Height(), 48);
        // The letter's white circle around its centre; the box colour above it
        // and at the right end, where the stored picture had the letter.
        EXPECT_EQ(c.Pixel(5 + 6, 7 + 17), plat::kWhite);
        EXPECT_EQ(c.Pixel(5 + 17, 6), kBoxColor);
        // Row 41 is the first row under the letter square.
        EXPECT_EQ(c.Pixel(5 + 17, 7 + 34), kBoxColor);
        // From x 100 to the right end, sampled every third pixel, there is nothing but the fill.
        for (int x = 100; x < c.Width(); x += 3)
            for (int y = 0; y < c.Height(); y += 3) ASSERT_EQ(c.Pixel(x, y), kBoxColor);
        EXPECT_EQ(c.Font(), (plat::FontSpec{"Courier New", 20, true}));
    }
    // Each box has its own letter: no two letter squares are alike.
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            EXPECT_NE(frm.picAnswer[size_t(i)]->C().Image().copy(5, 7, 34, 34),
                      frm.picAnswer[size_t(j)]->C().Image().copy(5, 7, 34, 34));
}

TEST_F(AnswerBoxes, ParametersAreStoredWholeEveryCall) {
    LoadedWindow();
    // The short name "tnr" is stored as the full font name.
    picAnswerSetParameters(2, 7, 1, 21, 0, 18, 40, 15, "tnr", 18, -7);
    EXPECT_EQ(gpicAnswerFontName, "Times New Roman");
    EXPECT_EQ(gpicAnswerFontSize, 18);
    EXPECT_EQ(gAnswerExtraY, -7);
    EXPECT_EQ(gAnswerParamsSet, 1);
    // Calls without the font arguments reset the font to Courier New 20 and the offset to 0; they
    // do not keep the last values.
    picAnswerSetParameters(1, 5, 2, 0, 0, 30, 40, 10);
    EXPECT_EQ(gpicAnswerFontName, "Courier New");
    EXPECT_EQ(gpicAnswerFontSize, 20);
    EXPECT_EQ(gAnswerExtraY, 0);
    picAnswerSetParameters(1, 5, 2, 0, 0, 30, 40, 10, "Arial");
    EXPECT_EQ(gpicAnswerFontName, "Arial");

    // Header clears only the flag that the parameters were set; the layout and sizes stay as they
    // were.
    Header("a new screen");
    EXPECT_EQ(gAnswerParamsSet, 0);
    EXPECT_EQ(gpicAnswerLayout, 1);  // the numbers themselves stay
}

TEST_F(AnswerBoxes, RowsAndColumnsInTwips) {
    frmPR& frm = LoadedWindow();
    const double left = plat::LeftTwips(frm.pnlLesson), top = plat::TopTwips(frm.pnlLesson);
    // There are 15 twips to the pixel. Rows and columns land on the same pixels as in the layouts
    // (row 7 at 130, column 21 at 336). Letter case does not matter, and fractional rows are
    // taken.
    EXPECT_DOUBLE_EQ(RowOrColumnInTwips("R", 7), top + 15 * 130);
    EXPECT_DOUBLE_EQ(RowOrColumnInTwips("r", 2.5), top + 15 * 17.5);
    EXPECT_DOUBLE_EQ(RowOrColumnInTwips("C", 21), left + 15 * 336);
    EXPECT_DOUBLE_EQ(RowOrColumnInTwips("c", 1), left + 15 * 16);
}

TEST_F(AnswerBoxes, MisuseEndsTheProgram) {
    LoadedWindow();
    struct Case {
        const char* name;
        std::function<void()> misuse;
        const char* message;
    } cases[] = {
        {"a row or column that is neither", [] { RowOrColumnInTwips("X", 3); },
         "Function RowOrColumnInTwips: Improper parameter"},
        {"no number of choices",
         [] {
             picAnswerSetParameters(2, 7, 1, 21, 0, 18, 40, 15);
             gChoiceCount = 0;
             picAnswerPrepare();
         },
         "gChoiceCount% hasn't been set!"},
        {"a layout code outside 1 to 4",
         [] {
             // Layout 5 is stored without complaint; the program ends at prepare, with an empty
             // message.
             picAnswerSetParameters(5, 7, 1, 21, 0, 18, 40, 15);
             gChoiceCount = 5;
             picAnswerPrepare();
         },
         ""},
        {"choices on a screen without parameters",
         [] {
             // Header clears the parameters flag, so the choices that follow have no parameters to
             // use.
             Header("a new screen");
             std::array<std::string, 6> choices{"", "1", "2", "3", "4", "5"};
             std::array<double, 6> order{};
             picAnswerShowChoices(2, choices, order, 1);
         },
         "SUB picAnswerSetParameters was not called"},
    };
    // Each misuse must throw ProgramEnded carrying its own message; a return counts as a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.misuse();
            ADD_FAILURE() << "the program went on";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, c.message);
        }
    }
}

}  // namespace
