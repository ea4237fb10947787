/*
 * Checks that the geo utility window loads only when something asks for its picture. After
 * les::InstallGeoUtilityWindow, out::LoadedUtilityPicture still reports nullptr, and the first
 * out::UtilityPicture call builds the window hidden and returns its picUtility. SetUp and TearDown
 * both unload the window and reset the lesson surfaces, so each test starts with no window and no
 * opener. Pressing Close unloads the window, and the next request for the picture rebuilds it.
 */
#include <gtest/gtest.h>

#include "lessons/completedproofs/frm_geo_utility.h"
#include "output/lesson_surfaces.h"
#include "platform/controls.h"

namespace {

class GeoUtilityWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        les::UnloadGeoUtilityWindow();
        out::ResetLessonSurfaces();
    }
    void TearDown() override {
        les::UnloadGeoUtilityWindow();
        out::ResetLessonSurfaces();
    }
};

TEST_F(GeoUtilityWindow, TheEngineLoadsItHiddenWhenItAddressesThePicture) {
    EXPECT_EQ(out::UtilityPicture(), nullptr);  // no opener installed
    les::InstallGeoUtilityWindow();
    // LoadedUtilityPicture only reports and never loads, so it stays nullptr until UtilityPicture
    // is called.
    EXPECT_EQ(out::LoadedUtilityPicture(), nullptr);

    plat::PictureBox* pic = out::UtilityPicture();
    ASSERT_NE(pic, nullptr);
    frmGeoUtility& w = les::GeoUtilityWindow();
    EXPECT_EQ(pic, w.picUtility);
    EXPECT_TRUE(w.Loaded());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Caption(), "Reasons - Explanations");
    EXPECT_EQ(pic->C().BackColor(), plat::kWhite);
    EXPECT_EQ(pic->C().ForeColor(), plat::kBlack);
    EXPECT_FALSE(pic->Border());
    EXPECT_EQ(out::UtilityPicture(), pic);  // loaded once
}

TEST_F(GeoUtilityWindow, ThePictureFillsTheWindowAndCloseUnloadsIt) {
    les::InstallGeoUtilityWindow();
    frmGeoUtility& w = les::GeoUtilityWindow();
    // Both sizes are compared in twips against the form's content area, so the picture covers the
    // whole content area.
    EXPECT_EQ(plat::WidthTwips(w.picUtility), plat::WidthTwips(w.Content()));
    EXPECT_EQ(plat::HeightTwips(w.picUtility), plat::HeightTwips(w.Content()));
    EXPECT_EQ(w.cmdClose->Caption(), "Close");

    w.cmdClose->Press();
    EXPECT_FALSE(w.Loaded());
    // After Close, the loaded query is null again while the opener stays installed, so the next
    // UtilityPicture can rebuild the window.
    EXPECT_EQ(out::LoadedUtilityPicture(), nullptr);
    // The next address builds the window afresh.
    plat::PictureBox* again = out::UtilityPicture();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(les::GeoUtilityWindow().Loaded());
}

}  // namespace
