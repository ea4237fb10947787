#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/engine_state.h"
#include "output/textgrid.h"
#include "output/textout.h"
#include "tests/output/lesson_fixture.h"

namespace {

using geotest::LessonFixture;
using out::TextRun;
using TextOut = LessonFixture;

constexpr plat::Color kMarker = 0x00FF00;

// The splitter alone, with a stand-in rule: '#' and '%' are drawn codes.
bool HashDrawn(int code) {
    return code == '#' || code == '%';
}

struct SplitCase {
    const char* text;
    std::vector<TextRun> runs;
};

TEST(SplitTextRuns, TableOfRuns) {
    const SplitCase cases[] = {
        {"", {{0, 0, 0}}},
        {"plain text", {{0, 10, 0}}},
        {"AB#C", {{0, 2, 0}, {2, 1, '#'}, {3, 1, 0}}},
        {"##", {{0, 1, '#'}, {1, 1, '#'}}},
        {"#x%", {{0, 1, '#'}, {1, 1, 0}, {2, 1, '%'}}},
        {"#", {{0, 1, '#'}}},
        {"ab#", {{0, 2, 0}, {2, 1, '#'}}},
    };
    for (const auto& c : cases) EXPECT_EQ(out::SplitTextRuns(c.text, HashDrawn), c.runs) << c.text;
}

TEST(SplitTextRuns, ManyRunsAreAllKept) {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "a#";
    const auto runs = out::SplitTextRuns(s, HashDrawn);
    ASSERT_EQ(runs.size(), 80u);
    EXPECT_EQ(runs.back(), (TextRun{79, 1, '#'}));
}

TEST(SplitTextRuns, CodesAboveOneTwentySevenAreReadUnsigned) {
    const auto runs = out::SplitTextRuns(
        "a\xD9"
        "b",
        [](int code) { return code == 217; });
    EXPECT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].code, 217);
}

TEST_F(TextOut, FillsTheBandBehindTheCellsWithBlue) {
    Paint(0, 0, 672, 100, kMarker);
    Panel().SetForeColor(plat::kRed);  // the fill is blue whatever the text colour
    Locate(2.5, 3);                    // (48, 18)
    isTextOut("  ");
    EXPECT_EQ(Count(48, 22, 80, 47, plat::kBlue), 32 * 25);
    EXPECT_EQ(Count(0, 0, 672, 100, plat::kBlue), 32 * 25);  // nothing else
    EXPECT_EQ(gPrintX, 48);                                  // the cursor does not move
    EXPECT_EQ(gPrintY, 18);
}

TEST_F(TextOut, EachCharacterTakesOneCell) {
    // The same letter in column 1 and, after two blanks, in column 3 of
    // another row: the same pixels, 32 to the right.
    Locate(2, 1);
    isTextOut("M");
    Locate(4, 1);
    isTextOut("  M");
    int ink = 0;
    for (int y = 5; y < 35; ++y)
        for (int x = 16; x < 32; ++x) {
            EXPECT_EQ(Px(x, y), Px(x + 32, y + 50)) << x << "," << y;
            if (Px(x, y) == plat::kWhite) ++ink;
        }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(CellCount(16, 55, plat::kWhite) + CellCount(32, 55, plat::kWhite), 0);
}

TEST_F(TextOut, SuppressedOutputDrawsAndRefreshesNothing) {
    Paint(0, 0, 672, 100, kMarker);
    for (int dontErase : {0, 1}) {
        gSuppressOutput = 1;
        gDontEraseBackground = dontErase;
        const QImage before = Panel().Image().copy();
        const int refreshes = frm->pnlLesson->RefreshCount();
        isTextOut("AB C");
        isPrint("Some text");
        EXPECT_TRUE(Panel().Image() == before);
        EXPECT_EQ(frm->pnlLesson->RefreshCount(), refreshes);
    }
}

TEST_F(TextOut, WithoutEraseTheLettersGoOverWhatIsThere) {
    Paint(16, 5, 64, 40, kMarker);  // a filled box
    SetDontEraseBackground();
    isTextOut("AB ");
    EXPECT_EQ(Count(16, 5, 64, 40, plat::kBlue), 0);
    EXPECT_GT(CellCount(16, 5, plat::kWhite), 0);
    EXPECT_GT(CellCount(32, 5, plat::kWhite), 0);
    EXPECT_EQ(Count(48, 5, 64, 40, kMarker), 16 * 35);  // the blank cell stays as it was
}

TEST_F(TextOut, AnEmptyTextDrawsNothingAndRefreshesOnce) {
    Paint(0, 0, 672, 100, kMarker);
    const QImage before = Panel().Image().copy();
    const int refreshes = frm->pnlLesson->RefreshCount();
    isTextOut("");
    EXPECT_TRUE(Panel().Image() == before);
    EXPECT_EQ(frm->pnlLesson->RefreshCount(), refreshes + 1);
}

TEST_F(TextOut, OrdinaryTextIsOneRunWithOneRefresh) {
    const int refreshes = frm->pnlLesson->RefreshCount();
    isTextOut(std::string(40, 'x'));
    EXPECT_EQ(frm->pnlLesson->RefreshCount(), refreshes + 1);
}

}  // namespace
