// The program tour (reached only when its hidden menu entry is shown): its
// three steps, the navigation box, the arrow of step 2 and the ways back to
// the menu.
#include <algorithm>

#include "platform/units.h"
#include "resources/shell_pictures.h"
#include "shell/frm_tour.h"
#include "tests/shell/shell_fixture.h"

namespace shelltest {
namespace {

plat::Color PictureColour(const QImage& img, int x, int y) {
    const QRgb c = img.pixel(x, y);
    return plat::Rgb(qRed(c), qGreen(c), qBlue(c));
}

struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};
Box PixelBox(QWidget* w) {
    return {w->x(), w->y(), w->width(), w->height()};
}

class TourTest : public ShellTest {
  protected:
    frmTour& OpenTour() {
        menu = &StartSkippingLogin();
        menu->mnuHelpTour_Click();
        plat::DoEvents();
        return *menu->Tour();
    }
    frmMenu* menu = nullptr;
};

TEST_F(TourTest, StepOneShowsTheMenuPictureAndTheWelcomeBox) {
    frmTour& tour = OpenTour();
    Shot(tour, "tour_step1");
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(tour.isVisible());
    EXPECT_EQ(tour.Caption().substr(0, 15), "Program Tour - ");
    EXPECT_EQ(tour.Step(), 1);
    EXPECT_EQ(tour.Content()->width(), 867);
    EXPECT_EQ(tour.Content()->height(), 668);

    EXPECT_EQ(PixelBox(tour.picTourNavBoxOuter), (Box{230, 125, 400, 450}));
    EXPECT_EQ(PixelBox(tour.picTourNavBoxInner), (Box{16, 16, 365, 415}));
    // Three buttons in a row 48 pixels above the inner box's bottom, 8 from
    // its left, with two equal gaps.
    EXPECT_EQ(PixelBox(tour.cmdNav[1]), (Box{8, 367, 83, 33}));
    EXPECT_EQ(PixelBox(tour.cmdNav[2]), (Box{141, 367, 83, 33}));
    EXPECT_EQ(PixelBox(tour.cmdNav[3]), (Box{274, 367, 83, 33}));
    EXPECT_FALSE(plat::IsEnabled(tour.cmdNav[1]));
    EXPECT_EQ(tour.picTourNavBoxOuter->C().Pixel(3, 3), shell::kTourOuter);

    // The background is the first screen whole (the arrow of row and column
    // -10 lies outside it); the inner box carries the welcome text.
    const QImage screen = res::MakeTourScreen(1);
    const QImage text = res::MakeTourText();
    for (auto [x, y] : {std::pair{0, 0}, {5, 5}, {866, 667}, {100, 300}})
        EXPECT_EQ(tour.picTourBkgd->C().Pixel(x, y), PictureColour(screen, x, y));
    EXPECT_EQ(tour.picTourNavBoxInner->C().Pixel(150, 30), PictureColour(text, 150, 30));
}

TEST_F(TourTest, StepTwoLaysTheArrowWithItsWhiteLeftOut) {
    frmTour& tour = OpenTour();
    geotest::Press(tour, "cmdNav(2)");
    Shot(tour, "tour_step2");
    EXPECT_EQ(tour.Step(), 2);
    EXPECT_TRUE(plat::IsEnabled(tour.cmdNav[1]));
    EXPECT_EQ(PixelBox(tour.picTourNavBoxOuter), (Box{10, 200, 330, 385}));
    EXPECT_EQ(PixelBox(tour.cmdNav[2]), (Box{8 + 83 + 15, 302, 83, 33}));

    // Row 18, column 20: the arrow's corner at (320, 405).
    const QImage arrow = res::MakeTourArrow(2);
    const QImage screen = res::MakeTourScreen(2);
    const plat::Canvas& bkgd = tour.picTourBkgd->C();
    int arrowPixels = 0, throughWhite = 0;
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x) {
            const plat::Color a = PictureColour(arrow, x, y);
            const plat::Color shown = bkgd.Pixel(320 + x, 405 + y);
            if (a == plat::kWhite) {
                throughWhite += shown == PictureColour(screen, 320 + x, 405 + y);
            } else {
                arrowPixels += shown == a;
            }
        }
    EXPECT_GT(arrowPixels, 1000);
    EXPECT_EQ(PictureColour(arrow, 0, 0), plat::kWhite);
    EXPECT_EQ(bkgd.Pixel(320, 405), PictureColour(screen, 320, 405)) << "white is transparent";
    EXPECT_GT(throughWhite, 500);
    EXPECT_NE(bkgd.Pixel(320, 405 + 19), PictureColour(screen, 320, 405 + 19));
}

TEST_F(TourTest, StepThreeReplacesThePictureAndNextGoesNoFurther) {
    frmTour& tour = OpenTour();
    geotest::Press(tour, "cmdNav(2)");
    geotest::Press(tour, "cmdNav(2)");
    Shot(tour, "tour_step3");
    const QImage lesson = res::MakeTourScreen(5);
    // The arrow went with the old picture.
    EXPECT_EQ(tour.picTourBkgd->C().Pixel(330, 424), PictureColour(lesson, 330, 424));
    const QImage step3 = tour.picTourBkgd->C().Image();

    geotest::Press(tour, "cmdNav(2)");
    EXPECT_EQ(tour.Step(), 4);
    EXPECT_EQ(tour.picTourBkgd->C().Image(), step3);
    EXPECT_EQ(PixelBox(tour.picTourNavBoxOuter), (Box{10, 200, 330, 385}));

    geotest::Press(tour, "cmdNav(1)");
    EXPECT_EQ(tour.Step(), 1);
    EXPECT_FALSE(plat::IsEnabled(tour.cmdNav[1]));
    EXPECT_EQ(PixelBox(tour.picTourNavBoxOuter), (Box{230, 125, 400, 450}));
}

TEST_F(TourTest, EndTourAndTheCloseBoxBothBringTheMenuBack) {
    frmTour& tour = OpenTour();
    geotest::Press(tour, "cmdNav(3)");
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(tour.Unloaded());
    EXPECT_FALSE(tour.isVisible());

    // A second tour starts at step 1 again; closing it by its title bar
    // does what End Tour does, so the menu is never left hidden.
    menu->mnuHelpTour_Click();
    frmTour& again = *menu->Tour();
    EXPECT_EQ(again.Step(), 1);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(geotest::RequestClose(again));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(plat::HasPendingEnd());
}

bool OneColour(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != img.pixel(0, 0)) return false;
    return true;
}

// The holder element by element, as the picture viewer reads it: the tour's
// own pictures where it has them, blank boxes elsewhere, nothing outside.
TEST(TourHolder, EveryElementHasAPictureOrABlankBoxAndNothingLiesOutside) {
    using res::TourHolder;
    struct Case {
        TourHolder holder;
        int first, last;
        std::vector<int> drawn;  // the elements that hold a picture
    };
    const Case cases[] = {
        {TourHolder::kScreen, 1, 10, {1, 2, 5}},
        {TourHolder::kArrow, 1, 4, {1, 2, 3}},
        {TourHolder::kText, 0, 4, {1}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(res::MakeTourHolderPicture(c.holder, c.first - 1).isNull());
        EXPECT_TRUE(res::MakeTourHolderPicture(c.holder, c.last + 1).isNull());
        for (int i = c.first; i <= c.last; ++i) {
            SCOPED_TRACE(std::to_string(int(c.holder)) + " element " + std::to_string(i));
            const QImage img = res::MakeTourHolderPicture(c.holder, i);
            ASSERT_FALSE(img.isNull());
            const bool drawn = std::find(c.drawn.begin(), c.drawn.end(), i) != c.drawn.end();
            EXPECT_EQ(OneColour(img), !drawn);
        }
    }
    // The third arrow is one of ours, drawn like the first two.
    const QImage arrow = res::MakeTourHolderPicture(TourHolder::kArrow, 3);
    EXPECT_EQ(arrow.size(), QSize(96, 38));
    EXPECT_EQ(PictureColour(arrow, 0, 0), plat::kWhite);
    EXPECT_NE(PictureColour(arrow, 40, 19), plat::kWhite);
    EXPECT_EQ(PictureColour(res::MakeTourHolderPicture(TourHolder::kText, 0), 5, 5),
              plat::Rgb(0xC0, 0xFF, 0xFF));
}

}  // namespace
}  // namespace shelltest
