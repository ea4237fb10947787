/*
 * Checks the lesson window: its panel and content geometry, converted from twips to pixels, and
 * the panel's starting drawing state. It also covers the hidden overlay boxes with their colours
 * and fonts, the animation-speed options and the globals they set, and the drawing-list click. The
 * last tests follow how the surfaces registry and the navigation flags track load and unload. Each
 * test starts from the window the LessonFixture exposes as frm. Tests that unload it fetch a fresh
 * window through run::LessonWindow() and call Load on it before checking anything.
 */
#include <gtest/gtest.h>

#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "tests/output/lesson_fixture.h"

namespace {

using geotest::LessonFixture;
using LessonWindow = LessonFixture;

// Lets the expected geometry be written in whole pixels; the rounding is whatever
// plat::TwipsToPixels does.
int Pixels(double twips) {
    return plat::TwipsToPixels(twips);
}

// The panel sits 100 px from the content's left edge and 4 px from its top. It has no border, so
// its canvas is as large as the control itself.
TEST_F(LessonWindow, PanelAndContentGeometry) {
    plat::PictureBox* p = frm->pnlLesson;
    EXPECT_EQ(Pixels(plat::LeftTwips(p)), 100);
    EXPECT_EQ(Pixels(plat::TopTwips(p)), 4);
    EXPECT_EQ(Pixels(plat::WidthTwips(p)), 672);
    EXPECT_EQ(Pixels(plat::HeightTwips(p)), 589);
    EXPECT_FALSE(p->Border());
    EXPECT_EQ(p->C().Width(), 672);  // the whole panel is drawing area
    EXPECT_EQ(p->C().Height(), 589);
    EXPECT_EQ(Pixels(plat::WidthTwips(frm->Content())), 892);
    EXPECT_EQ(Pixels(plat::HeightTwips(frm->Content())), 663);
}

// The panel starts blue, with white bold 20-point Courier New, a one-pixel pen, copy-pen mode,
// transparent fill and transparent text.
TEST_F(LessonWindow, PanelDrawingState) {
    const plat::Canvas& c = frm->pnlLesson->C();
    EXPECT_EQ(c.BackColor(), plat::kBlue);
    // A sampled pixel shows that the back colour has been painted onto the canvas, not only set.
    EXPECT_EQ(c.Pixel(300, 300), plat::kBlue);
    EXPECT_EQ(c.ForeColor(), plat::kWhite);
    EXPECT_EQ(c.Font(), (plat::FontSpec{"Courier New", 20, true}));
    EXPECT_EQ(c.DrawWidth(), 1);
    EXPECT_EQ(c.GetDrawMode(), plat::DrawMode::CopyPen);
    EXPECT_EQ(c.GetFillStyle(), plat::FillStyle::Transparent);
    EXPECT_EQ(c.FillColor(), plat::kBlack);
    EXPECT_TRUE(c.FontTransparent());
}

// Every overlay is collected with its expected back and fore colours, then checked in one loop
// below.
TEST_F(LessonWindow, OverlaysAreHiddenWithTheirColoursAndFonts) {
    struct Box {
        plat::PictureBox* box;
        plat::Color back, fore;
    };
    std::vector<Box> boxes = {{frm->picWiperBox, plat::kWhite, plat::kBlack},
                              {frm->picWiperBox2, plat::kWhite, plat::kBlack},
                              {frm->picPrintCellBox, 0xE0E0E0, plat::kRed}};
    // Comment, answer, notes and 2-D graph boxes are addressed from index 1 to 5.
    for (int i = 1; i <= 5; ++i) {
        boxes.push_back({frm->picCommentBox[i], plat::kWhite, plat::kBlack});
        boxes.push_back({frm->picAnswer[i], 0xFFFF80, plat::kBlack});
        boxes.push_back({frm->picNotes[i], plat::kBlue, plat::kWhite});
        EXPECT_TRUE(frm->picCommentBox[i]->Border());
        EXPECT_FALSE(frm->picNotes[i]->Border());
        EXPECT_EQ(frm->picAnswer[i]->C().Font(), (plat::FontSpec{"Courier New", 20.25, true}));
        ASSERT_NE(frm->lblNotes[i], nullptr);
        // Each notes label must be a child of the notes box with the same index.
        EXPECT_EQ(frm->lblNotes[i]->parentWidget(), frm->picNotes[i]);
        EXPECT_FALSE(plat::IsVisible(frm->picGraph2D[i]));
    }
    // Gallery images start at index 0, and image 0 alone has no border.
    for (int i = 0; i <= 5; ++i) {
        boxes.push_back({frm->picGalleryImage[i], plat::kBlue, plat::kWhite});
        EXPECT_TRUE(frm->picGalleryImage[i]->AutoSize());
        EXPECT_EQ(frm->picGalleryImage[i]->Border(), i != 0);
    }
    // There are twelve print cells, but only six print-cell labels are checked below.
    for (int i = 1; i <= 12; ++i) {
        boxes.push_back({frm->picPrintCell[i], 0xFFFFC0, plat::kBlack});
        EXPECT_EQ(frm->picPrintCell[i]->C().Font(), (plat::FontSpec{"Arial", 14.25, true}));
    }
    for (const auto& b : boxes) {
        // Names the failing box, so one failure among the many boxes can be traced.
        SCOPED_TRACE(b.box->objectName().toStdString());
        EXPECT_FALSE(plat::IsVisible(b.box));
        EXPECT_EQ(b.box->C().BackColor(), b.back);
        EXPECT_EQ(b.box->C().ForeColor(), b.fore);
    }
    for (int i = 1; i <= 6; ++i) ASSERT_NE(frm->lblPrintCell[i], nullptr);
    EXPECT_FALSE(plat::IsVisible(frm->lstDrawingSubs));
}

TEST_F(LessonWindow, AnimationFrameAndItsSpeedOptions) {
    // 100, 7000, 1200 x 1500 twips, on whole pixels.
    EXPECT_EQ(Pixels(plat::LeftTwips(frm->fraAnimSpeed)), 7);
    EXPECT_EQ(Pixels(plat::TopTwips(frm->fraAnimSpeed)), 467);
    EXPECT_EQ(Pixels(plat::WidthTwips(frm->fraAnimSpeed)), 80);
    EXPECT_EQ(Pixels(plat::HeightTwips(frm->fraAnimSpeed)), 100);
    // Option 1 is the one checked when the window loads.
    EXPECT_TRUE(frm->optAnimSpeed[1]->Value());

    struct Case {
        int option;
        double unit;
    };
    // Each option sets gAnimSpeed to its own number and sets a delay unit: 3 gives 0, 2 gives
    // 0.002 and 1 gives 0.005. A higher option number therefore gives a smaller delay unit.
    for (const Case& c : {Case{3, 0.0}, Case{2, 0.002}, Case{1, 0.005}}) {
        frm->optAnimSpeed[c.option]->SetValue(true);
        EXPECT_EQ(gAnimSpeed, c.option);
        EXPECT_DOUBLE_EQ(gAnimDelayUnit, c.unit);
    }
}

// While gDelaying or gAnimating is non-zero, a click leaves the speed at 1 with unit 0.005. Each
// flag is cleared before the next is tried, so both are tested alone.
TEST_F(LessonWindow, SpeedOptionsAreIgnoredWhileBusy) {
    for (int* busy : {&gDelaying, &gAnimating}) {
        *busy = 1;
        frm->optAnimSpeed_Click(3);
        EXPECT_EQ(gAnimSpeed, 1);
        EXPECT_DOUBLE_EQ(gAnimDelayUnit, 0.005);
        *busy = 0;
    }
}

// A speed chosen before an unload is the one shown checked after the next Load, and its globals
// keep option 3's values.
TEST_F(LessonWindow, TheNextLoadShowsTheSpeedInForce) {
    frm->optAnimSpeed_Click(3);
    run::UnloadLessonWindow();
    frmPR& again = run::LessonWindow();
    again.Load();
    EXPECT_TRUE(again.optAnimSpeed[3]->Value());
    EXPECT_EQ(gAnimSpeed, 3);
    EXPECT_DOUBLE_EQ(gAnimDelayUnit, 0.0);
}

TEST_F(LessonWindow, DrawingListClickReportsTheIndexAndContinues) {
    frm->lstDrawingSubs->AddItem("isDrawBox");
    frm->lstDrawingSubs->AddItem("isDrawCircle");
    // Setting the list index acts as a click: the index goes to gDrawingSubChoice and gContinue
    // becomes 1.
    frm->lstDrawingSubs->SetListIndex(1);
    EXPECT_EQ(gDrawingSubChoice, 1);
    EXPECT_EQ(gContinue, 1);
}

// While loaded, out::Surfaces() holds the window's own control pointers, including array elements
// and the index-0 gallery image.
TEST_F(LessonWindow, RegistryFollowsLoadAndUnload) {
    const out::LessonSurfaces& s = out::Surfaces();
    EXPECT_TRUE(out::LessonWindowLoaded());
    EXPECT_EQ(s.frmPR, frm);
    EXPECT_EQ(s.pnlLesson, frm->pnlLesson);
    EXPECT_EQ(s.picAnswer[3], frm->picAnswer[3]);
    EXPECT_EQ(s.picGalleryImage[0], frm->picGalleryImage[0]);
    EXPECT_EQ(s.optAnimSpeed[2], frm->optAnimSpeed[2]);
    EXPECT_EQ(run::LoadedLessonWindow(), frm);

    // After an unload the registry entries are null. Asking for the panel then ends the program
    // with plat::ProgramEnded instead of handing back a dangling control.
    run::UnloadLessonWindow();
    EXPECT_FALSE(out::LessonWindowLoaded());
    EXPECT_EQ(out::Surfaces().picWiperBox, nullptr);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_THROW(out::LessonPanel(), plat::ProgramEnded);
}

TEST_F(LessonWindow, LoadingClearsTheNavigationFlags) {
    run::UnloadLessonWindow();
    // Load must clear all four navigation flags, so a flag left over from an earlier window cannot
    // act on the new one.
    gAnswer = gContinue = gRestartLesson = gReturnToMenu = 1;
    run::LessonWindow().Load();
    EXPECT_EQ(gAnswer + gContinue + gRestartLesson + gReturnToMenu, 0);
}

TEST_F(LessonWindow, AnUnloadedWindowIsReplacedByAFreshOne) {
    // A red pixel drawn on the old panel must not survive. The replacement panel is freshly blue,
    // and the registry points at it.
    frm->pnlLesson->C().SetPixel(10, 10, plat::kRed);
    frm->Unload();
    frmPR& again = run::LessonWindow();
    again.Load();
    EXPECT_EQ(again.pnlLesson->C().Pixel(10, 10), plat::kBlue);
    EXPECT_EQ(out::Surfaces().pnlLesson, again.pnlLesson);
}

}  // namespace
