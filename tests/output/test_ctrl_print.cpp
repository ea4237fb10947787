#include <gtest/gtest.h>

#include <cmath>

#include "output/ctrl_print.h"
#include "output/engine_state.h"
#include "output/textgrid.h"
#include "output/wiper_box.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "tests/output/lesson_fixture.h"

namespace {

constexpr plat::Color kYellow = 0x00FFFF;

class CtrlPrint : public geotest::LessonFixture {
  protected:
    void SetUp() override {
        LessonFixture::SetUp();
        out::ResetWiperBox();
        box = frm->picGraph2D[1];
        box->MovePixels(0, 0, 300, 100);
        box->SetBackColor(plat::kWhite);
        c().SetForeColor(plat::kBlack);
        c().SetFont(plat::FontSpec{"Arial", 12, true});
    }
    void TearDown() override {
        out::ResetWiperBox();
        LessonFixture::TearDown();
    }
    plat::Canvas& c() { return box->C(); }
    // The bounding box of the pixels that are not white.
    QRect Ink(int left = 0, int top = 0, int right = 300, int bottom = 100) {
        QRect r;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (c().Pixel(x, y) != plat::kWhite) r |= QRect(x, y, 1, 1);
        return r;
    }
    plat::PictureBox* box = nullptr;
};

TEST_F(CtrlPrint, OrdinaryCharactersAdvanceByTheirWidths) {
    double x = 10;
    ctrlPrint(*box, "AB", x, 5);
    EXPECT_DOUBLE_EQ(x, 10 + c().TextWidth("A") + c().TextWidth("B"));
    const QRect ink = Ink();
    EXPECT_GE(ink.left(), 10);
    EXPECT_GE(ink.top(), 5);
    // A value works as well as a variable.
    ctrlPrint(*box, "C", 200.0, 5);
    EXPECT_FALSE(Ink(200, 0, 300, 100).isEmpty());
}

TEST_F(CtrlPrint, PiIsThreeStrokesAndTheLineWidthComesBack) {
    c().SetDrawWidth(3);
    const double w = c().TextWidth("A"), h = std::abs(c().TextHeight("A"));
    double x = 20;
    ctrlPrint(*box, std::string(1, char(249)), x, 60, plat::kRed);
    EXPECT_DOUBLE_EQ(x, 20 + 1.1 * w);
    EXPECT_EQ(c().DrawWidth(), 3);
    EXPECT_EQ(c().ForeColor(), plat::kBlack);
    // In this downward scale the strokes stand above y: bar at y - 0.3 h,
    // legs up to y - 0.75 h.
    const int bar = int(std::lround(60 - 0.3 * h));
    EXPECT_EQ(c().Pixel(int(20 + 0.5 * w), bar), plat::kRed);
    EXPECT_EQ(c().Pixel(int(std::lround(20 + 0.35 * w)), int(std::lround(60 - 0.6 * h))),
              plat::kRed);
    EXPECT_EQ(c().Pixel(int(std::lround(20 + 0.7 * w)), int(std::lround(60 - 0.6 * h))),
              plat::kRed);
    EXPECT_TRUE(Ink(0, 61, 300, 100).isEmpty());
}

TEST_F(CtrlPrint, RaisedDigitIsThreePointsSmaller) {
    c().SetFontSize(14);
    const double w = c().TextWidth("A");
    double x = 30;
    ctrlPrint(*box, std::string(1, char(145)), x, 10);
    EXPECT_DOUBLE_EQ(x, 30 + 0.9 * w);
    plat::Canvas ref(c().Width(), c().Height(), plat::kWhite);
    ref.SetFont(plat::FontSpec{"Arial", 11, true});
    ref.SetCurrentX(30 + 0.05 * w);
    ref.SetCurrentY(10);
    ref.Print("2");
    EXPECT_EQ(c().Image(), ref.Image());
    EXPECT_EQ(c().Font().size, 14);
}

TEST_F(CtrlPrint, SizeAndColourHoldForTheCallOnly) {
    c().SetFontSize(8.25);
    double x = 0;
    ctrlPrint(*box, "Ab", x, 0, plat::kRed, 10);
    EXPECT_EQ(c().Font().size, 8);  // the whole number of the size found
    EXPECT_EQ(c().ForeColor(), plat::kBlack);
    c().SetFontSize(8.25);
    ctrlPrint(*box, "Ab" + std::string(1, char(150)), x, 0);
    EXPECT_EQ(c().Font().size, 8);  // a raised digit leaves the whole number too
}

TEST_F(CtrlPrint, FigureBoxWithAnUpwardAxis) {
    // x from 0 to 30, y from 10 at the top down to 0 at the bottom.
    c().SetScale(0, 10, 30, 0);
    const double h = std::abs(c().TextHeight("A"));
    double x = 3;
    ctrlPrint(*box, "A" + std::string(1, char(217)), x, 8);
    // The letter hangs from y = 8 downwards on the screen.
    const int top = c().ToPixelY(8);
    const QRect ink = Ink();
    EXPECT_GE(ink.top(), top);
    EXPECT_LE(ink.top(), top + 6);
    // The angle's base is 0.75 heights below y.
    const double base = 8 - 0.75 * h;
    EXPECT_EQ(c().PointAt(x - c().TextWidth("A") * 0.4, base), plat::kBlack);
    EXPECT_EQ(c().DrawWidth(), 1);
}

TEST_F(CtrlPrint, WordWrapStartsLaterLinesAtWrapX) {
    std::string s = "one  two three four five six seven eight nine ten";
    double x = 10, y = 5;
    ctrlWordWrap(*box, s, x, y, 40, 25, 30, 0, 0);
    EXPECT_EQ(s, "one two three four five six seven eight nine ten");
    EXPECT_TRUE(Ink(0, 35, 25, 100).isEmpty());    // nothing left of wrapX below line 1
    EXPECT_FALSE(Ink(25, 35, 300, 60).isEmpty());  // line 2
    EXPECT_TRUE(Ink(261, 0, 300, 100).isEmpty());  // nothing past the limit
    // The lesson window's cursor holds the end point.
    EXPECT_EQ((gPrintY - 5) % 30, 0);
    EXPECT_GT(gPrintY, 5);
    EXPECT_DOUBLE_EQ(gPrintX, std::round(c().CurrentX()));
}

TEST_F(CtrlPrint, LineBreakWordsInBothWraps) {
    double x = 10, y = 5;
    ctrlWordWrap(*box, "one \r two", x, y, 0, 40, 30, 0, 0);
    EXPECT_FALSE(Ink(40, 35, 300, 65).isEmpty());
    EXPECT_TRUE(Ink(0, 35, 40, 100).isEmpty());
    EXPECT_EQ(gPrintY, 35);

    box->SetBackColor(plat::kWhite);
    std::string s = "one\rtwo";
    x = 10;
    y = 5;
    ctrlWordWrapFont(*box, s, x, y, 0, 40, 30, 0, 0, plat::kRed, "Arial", -1, 12);
    EXPECT_EQ(s, "one \r two");
    EXPECT_FALSE(Ink(40, 35, 300, 65).isEmpty());
    EXPECT_EQ(gPrintY, 35);
}

TEST_F(CtrlPrint, CentredModeMeasuresWithoutMarkingTheDrawing) {
    box->MovePixels(0, 0, 120, 100);
    box->SetBackColor(plat::kWhite);
    // A figure under the place where the measuring pass starts.
    c().FillRect(0, 0, 120, 20, plat::Brush{false, kYellow});
    gPrintX = 7;
    gPrintY = 9;
    double x = 5, y = 0;
    // Two lines of 25 in a box 100 high: the visible pass starts at y = 25.
    ctrlWordWrap(*box, "alpha beta gamma delta", x, y, 0, 5, 25, -1, 0);
    for (int py = 0; py < 20; ++py)
        for (int px = 0; px < 120; ++px) ASSERT_EQ(c().Pixel(px, py), kYellow);
    const QRect ink = Ink(0, 20, 120, 100);
    EXPECT_GE(ink.top(), 25);
    EXPECT_LT(ink.bottom(), 75);
    EXPECT_FALSE(Ink(0, 50, 120, 75).isEmpty());
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(gPrintX, 7);
    EXPECT_EQ(gPrintY, 9);
}

TEST_F(CtrlPrint, CursorOfTheLessonWindowAsStartAndEnd) {
    Locate(5, 3);
    double x = -1, y = -1;
    ctrlWordWrap(*frm->pnlLesson, "Hello", x, y, 0, 16, 25, 0, 0);
    EXPECT_EQ(x, 48);
    EXPECT_EQ(y, 80);
    // The point after the blank that follows the last word.
    plat::Canvas& p = frm->pnlLesson->C();
    EXPECT_EQ(gPrintX, int(std::round(48 + p.TextWidth("Hello "))));
    EXPECT_EQ(gPrintY, 80);
}

TEST_F(CtrlPrint, PrintLinesNeverWraps) {
    std::string s = "a very long line that runs well past the right edge of the box\rnext";
    double x = 0, y = 0;
    ctrlPrintLines(*box, s, x, y, 250, 12, 30, 0, 0);
    EXPECT_FALSE(Ink(0, 0, 300, 25).isEmpty());
    EXPECT_FALSE(Ink(12, 30, 60, 55).isEmpty());  // only "next" on line 2
    EXPECT_TRUE(Ink(80, 30, 300, 100).isEmpty());
    EXPECT_EQ(x, 0);
}

TEST_F(CtrlPrint, WordWrapFontContinuesBelowAndRestores) {
    c().SetFont(plat::FontSpec{"Times New Roman", 9.75, false});
    c().SetForeColor(plat::kGreen);
    double x = 10, y = 5;
    ctrlWordWrapFont(*box, "first", x, y, 0, 20, 20.7, 0, 0, plat::kRed, "Arial", -1, 12);
    const double endY = c().CurrentY();
    x = -2;
    y = -1;
    ctrlWordWrapFont(*box, "second", x, y, 0, 20, 20.7, 0, 0, plat::kRed, "Arial", -1, 12);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, endY + 20);
    EXPECT_EQ(c().Font(), (plat::FontSpec{"Times New Roman", 10, false}));
    EXPECT_EQ(c().ForeColor(), plat::kGreen);

    // x = y = -1: the wiper box's cursor on the wiper box, an error elsewhere.
    int wd = 20;
    wbPrepare(10, wd, 4, plat::kWhite, plat::kBlack);
    wbLocate(2, 3);
    x = y = -1;
    ctrlWordWrapFont(*frm->picWiperBox, "wb", x, y, 0, 16, 25, 0, 0, plat::kBlue, "Arial", 0, 12);
    EXPECT_EQ(x, 48);
    EXPECT_EQ(y, 30);
    x = y = -1;
    EXPECT_THROW(ctrlWordWrapFont(*box, "no", x, y, 0, 16, 25, 0, 0, plat::kBlue, "Arial", 0, 12),
                 plat::ProgramEnded);
}

}  // namespace
