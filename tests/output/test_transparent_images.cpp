#include <gtest/gtest.h>

#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "output/transparent_images.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "resources/picture_holders.h"
#include "tests/output/lesson_fixture.h"

namespace {

constexpr plat::Color kYellow = 0x00FFFF;
constexpr plat::Color kNearWhite = 0xFEFFFF;

class TransparentImages : public geotest::LessonFixture {
  protected:
    void SetUp() override {
        LessonFixture::SetUp();
        res::ResetPictureHolders();
        out::ResetTransparentImages();
    }
    void TearDown() override {
        res::ResetPictureHolders();
        out::ResetTransparentImages();
        LessonFixture::TearDown();
    }
    // Stored picture 2 (150 x 150): a red check mark on white, with one
    // near-white pixel at (5, 5).
    const plat::Canvas& CheckMark() {
        plat::Canvas& pic = res::picGallery(2).image;
        pic.SetPixel(5, 5, kNearWhite);
        return pic;
    }
};

TEST_F(TransparentImages, OnlyPureWhiteIsTransparent) {
    const plat::Canvas& pic = CheckMark();
    Paint(150, 100, 400, 300, kYellow);
    DisplayTransparentImage(2, 7, 12);
    // The corner at the cell of Locate 7, 12: (16 + 16 x 11, 5 + 25 x 5).
    EXPECT_EQ(gTransparentRect, (ImageRect{192, 130, 150, 150}));
    int drawn = 0;
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 150; ++x) {
            const plat::Color p = pic.Pixel(x, y);
            if (p == plat::kWhite) {
                ASSERT_EQ(Px(192 + x, 130 + y), kYellow) << x << "," << y;
            } else {
                ASSERT_EQ(Px(192 + x, 130 + y), p) << x << "," << y;
                ++drawn;
            }
        }
    }
    EXPECT_GT(drawn, 500);
    EXPECT_EQ(Px(197, 135), kNearWhite);
    EXPECT_EQ(Px(191, 130), kYellow);  // nothing outside the rectangle
    EXPECT_EQ(Px(342, 130), kYellow);
}

TEST_F(TransparentImages, RestoreErasesTheImageAndWhatWasPrintedOverIt) {
    CheckMark();
    Paint(150, 100, 400, 300, kYellow);
    Locate(8, 10);
    isPrint("Over and around the mark");
    const QImage before = Panel().Image().copy();

    DisplayTransparentImage(2, 7, 12);
    Locate(9, 13);
    isPrint("printed over the mark and beyond");  // inside the rectangle and past it
    Paint(10, 10, 40, 40, plat::kRed);            // outside it
    const QImage beforeRestore = Panel().Image().copy();
    ASSERT_NE(beforeRestore.copy(192, 130, 150, 150), before.copy(192, 130, 150, 150));
    RestorepnlLesson();

    // Inside the rectangle the panel as it was before the image; outside it
    // nothing changes.
    for (int y = 0; y < Panel().Height(); ++y) {
        for (int x = 0; x < Panel().Width(); ++x) {
            const bool inRect = x >= 192 && x < 342 && y >= 130 && y < 280;
            const QImage& expected = inRect ? before : beforeRestore;
            ASSERT_EQ(Panel().Image().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(Px(20, 20), plat::kRed);
}

TEST_F(TransparentImages, RestoreBeforeAnyImageChangesNothing) {
    Paint(0, 0, 672, 589, kYellow);
    const QImage before = Panel().Image().copy();
    RestorepnlLesson();
    EXPECT_EQ(Panel().Image(), before);
}

TEST_F(TransparentImages, TwoImagesThenRestoreBringsTheFirstBack) {
    CheckMark();
    DisplayTransparentImage(1, 7, 12);
    const QImage withFirst = Panel().Image().copy();
    DisplayTransparentImage(2, 7, 12);
    EXPECT_NE(Panel().Image(), withFirst);
    RestorepnlLesson();
    EXPECT_EQ(Panel().Image(), withFirst);
}

TEST_F(TransparentImages, MaskBlitOnAnySurfacesIsClipped) {
    plat::PictureBox* dest = frm->picGraph2D[1];
    dest->MovePixels(0, 0, 100, 80);
    dest->SetBackColor(plat::kGreen);
    plat::Canvas arrow(30, 20, plat::kWhite);
    arrow.FillRect(10, 5, 20, 15, plat::Brush{false, plat::kRed});

    // Row and column -10 put the picture wholly outside: nothing is drawn.
    DisplayTransparentImageOn(arrow, *dest, 0, -10, -10);
    for (int y = 0; y < 80; y += 5)
        for (int x = 0; x < 100; x += 5) ASSERT_EQ(dest->C().Pixel(x, y), plat::kGreen);

    // Partly outside: the part inside is drawn, white left out.
    DisplayTransparentImageOn(arrow, *dest, 3, 4.5, 5.5);  // corner (88, 67.5 -> 68)
    EXPECT_EQ(gTransparentRect, (ImageRect{88, 68, 30, 20}));
    EXPECT_EQ(dest->C().Pixel(98, 73), plat::kRed);
    EXPECT_EQ(dest->C().Pixel(99, 79), plat::kRed);
    EXPECT_EQ(dest->C().Pixel(89, 70), plat::kGreen);
    EXPECT_EQ(res::picTransparentReference(3).image.Width(), 30);

    // The transparent colour is the caller's: here red is left out.
    plat::Canvas d(4, 1, plat::kBlue), s(4, 1, plat::kRed);
    s.SetPixel(1, 0, plat::kWhite);
    s.SetPixel(2, 0, kNearWhite);
    TransparentBitBlt(d, s, SourceRect{0, 0, 3, 0}, 0, 0, plat::kRed);
    EXPECT_EQ(d.Pixel(0, 0), plat::kBlue);
    EXPECT_EQ(d.Pixel(1, 0), plat::kWhite);
    EXPECT_EQ(d.Pixel(2, 0), kNearWhite);
    EXPECT_EQ(d.Pixel(3, 0), plat::kBlue);
    EXPECT_EQ(s.GetBkColor(), plat::kWhite);  // the source's back colour comes back
}

}  // namespace
