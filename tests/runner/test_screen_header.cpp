// The screen header and the navigation buttons of a pause.
#include <gtest/gtest.h>

#include "output/figures.h"
#include "output/nonsable_wrap.h"
#include "runner/header.h"
#include "tests/runner/runner_fixture.h"

namespace {

using ScreenHeader = geotest::RunnerFixture;

// For 2 and 5 screens the squares start at 27 and step 40. With 7 the step shrinks to 35. With 8
// it is 32, starting at 20, and with 9 it is 30, starting at 13. More squares therefore sit closer
// together and start further left.
TEST_F(ScreenHeader, SquarePlacesByScreenCount) {
    struct Case {
        int n;
        std::vector<int> lefts;
    };
    const Case cases[] = {
        {5, {27, 67, 107, 147, 187}},
        {2, {27, 67}},
        {7, {27, 62, 97, 132, 167, 202, 237}},
        {8, {20, 52, 84, 116, 148, 180, 212, 244}},
        {9, {13, 43, 73, 103, 133, 163, 193, 223, 253}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<int> lefts;
        for (int i = 1; i <= c.n; ++i) lefts.push_back(run::ScreenSquareLeft(i, c.n));
        EXPECT_EQ(lefts, c.lefts);
    }
}

// Concept mode 9, screen 3 of 5. The screen box and Continue are shown, with Continue at 432
// pixels, and only squares 1 to 5 are visible. The current square is 26 wide and filled red. The
// others are 27 wide, white at the corner, red along the outline at (1,1) and (26,13), and white
// inside at (3,24).
TEST_F(ScreenHeader, ConceptPauseShowsTheSquaresWithTheCurrentOneRed) {
    frmPR& frm = LoadedWindow();
    gLessonMode = 9;
    gScreen = 3;
    gScreenCount = 5;
    Header("Measuring Angles");
    ShowNavigationButtons();

    EXPECT_TRUE(plat::IsVisible(frm.picScreenBox));
    EXPECT_TRUE(plat::IsVisible(frm.cmdNavigate[2]));
    EXPECT_EQ(frm.cmdNavigate[2]->x(), 432);  // 6480 twips
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        plat::PictureBox* sq = frm.picScreenNum[size_t(i)];
        EXPECT_EQ(plat::IsVisible(sq), i <= 5);
        if (i > 5) continue;
        const plat::Canvas& c = sq->C();
        EXPECT_EQ(sq->x(), 27 + 40 * (i - 1));
        EXPECT_EQ(sq->y(), 18);
        if (i == 3) {
            EXPECT_EQ(sq->width(), 26);
            EXPECT_EQ(c.Pixel(1, 1), plat::kRed);
        } else {
            EXPECT_EQ(sq->width(), 27);
            EXPECT_EQ(c.Pixel(0, 0), plat::kWhite);
            EXPECT_EQ(c.Pixel(1, 1), plat::kRed);  // the outline
            EXPECT_EQ(c.Pixel(26, 13), plat::kRed);
            EXPECT_EQ(c.Pixel(3, 24), plat::kWhite);
        }
    }
}

// Pixels of colour c in the square's inside.
int CountIn(const plat::Canvas& c, plat::Color colour) {
    // Scans x and y from 3 to 23, a 21-by-21 area. This skips the outline pixels, so only the
    // square's digit and fill are counted.
    int n = 0;
    for (int y = 3; y < 24; ++y)
        for (int x = 3; x < 24; ++x) n += c.Pixel(x, y) == colour;
    return n;
}

// On screen 2 of 3, square 1 has a red digit on white and the current square 2 has a white digit
// on red. More than 10 pixels of the digit colour shows a digit was drawn.
TEST_F(ScreenHeader, SquaresCarryTheirNumbers) {
    frmPR& frm = LoadedWindow();
    gLessonMode = 9;
    gScreen = 2;
    gScreenCount = 3;
    ShowNavigationButtons();
    EXPECT_GT(CountIn(frm.picScreenNum[1]->C(), plat::kRed), 10);    // red "1" on white
    EXPECT_GT(CountIn(frm.picScreenNum[2]->C(), plat::kWhite), 10);  // white "2" on red
    // A later pause on another screen repaints every square.
    gScreen = 1;
    ShowNavigationButtons();
    EXPECT_EQ(frm.picScreenNum[2]->C().Pixel(1, 1), plat::kRed);
    EXPECT_EQ(frm.picScreenNum[2]->C().Pixel(0, 0), plat::kWhite);
    EXPECT_EQ(frm.picScreenNum[1]->C().Pixel(0, 0), plat::kRed);
}

// For each mode: the buttons shown besides button 3, and Continue's left edge. Mode 9 alone puts
// Continue at 432 and shows the screen box. Modes 2 and 6 show no button besides button 3. Button
// 3 is visible in every mode.
TEST_F(ScreenHeader, PauseButtonsByMode) {
    frmPR& frm = LoadedWindow();
    struct Case {
        int mode;
        std::vector<int> shown;  // navigation buttons besides Return to Menu
        int continueLeft;        // pixels
    };
    const Case cases[] = {
        {3, {2, 6, 9}, 387}, {4, {2, 5, 8}, 387}, {8, {2, 7, 10}, 387}, {12, {2, 7, 10}, 387},
        {2, {}, 387},        {6, {}, 387},        {9, {2}, 432},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        gLessonMode = c.mode;
        gScreen = 1;
        gScreenCount = 4;
        Header("Title");
        ShowNavigationButtons();
        std::vector<int> shown;
        for (int i = 0; i <= 10; ++i)
            if (i != 3 && plat::IsVisible(frm.cmdNavigate[size_t(i)])) shown.push_back(i);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(plat::IsVisible(frm.cmdNavigate[3]));
        EXPECT_EQ(frm.cmdNavigate[2]->x(), c.continueLeft);
        EXPECT_EQ(plat::IsVisible(frm.picScreenBox), c.mode == 9);
    }
}

// Every piece of leftover state from a previous screen is set first. Header must then hide every
// button but 3, hide all figure, rules, wiper and comment boxes, repaint the panel blue and set
// the caption. It must also move the print position from (9,9) to (16,5), zero the drawing and
// answer flags, empty the choice-E settings, clear the non-sable setup flag and leave the panel's
// forecolour white.
TEST_F(ScreenHeader, HeaderHidesWhatTheLastScreenLeftShown) {
    frmPR& frm = LoadedWindow();
    gLessonMode = 4;
    for (int i = 0; i <= 10; ++i) plat::SetVisible(frm.cmdNavigate[size_t(i)], true);
    for (int i = 1; i <= 5; ++i) plat::SetVisible(frm.picGraph2D[size_t(i)], true);
    for (int i = 1; i <= 8; ++i) plat::SetVisible(frm.picTrigFunctions[size_t(i)], true);
    plat::SetVisible(frm.picGeoProof1, true);
    plat::SetVisible(frm.picRules1, true);
    plat::SetVisible(frm.picWiperBox, true);
    plat::SetVisible(frm.picWiperBox2, true);
    for (int i = 1; i <= 5; ++i) plat::SetVisible(frm.picCommentBox[size_t(i)], true);
    frm.pnlLesson->C().SetPixel(40, 40, plat::kRed);
    gDrawTarget = 2;
    gSuppressOutput = 1;
    gExtraLineSpacing = 4;
    gpicUtilityExtraLineSpacing = 6;
    gAnswerParamsSet = 1;
    gChoiceEText = "None";
    gChoiceEFontSize = 14;
    gNonSableSetupDone = -1;
    Locate(9, 9);

    Header("Here's a title");

    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(plat::IsVisible(frm.cmdNavigate[size_t(i)]), i == 3) << i;
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(plat::IsVisible(frm.picGraph2D[size_t(i)]));
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(plat::IsVisible(frm.picTrigFunctions[size_t(i)]));
    EXPECT_FALSE(plat::IsVisible(frm.picGeoProof1));
    EXPECT_FALSE(plat::IsVisible(frm.picRules1));
    EXPECT_FALSE(plat::IsVisible(frm.picWiperBox));
    EXPECT_FALSE(plat::IsVisible(frm.picWiperBox2));
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(plat::IsVisible(frm.picCommentBox[size_t(i)]));
    EXPECT_EQ(frm.pnlLesson->C().Pixel(40, 40), plat::kBlue);
    EXPECT_EQ(frm.Caption(), "Here's a title");
    EXPECT_EQ(gPrintX, 16);
    EXPECT_EQ(gPrintY, 5);
    EXPECT_EQ(gDrawTarget + gSuppressOutput + gExtraLineSpacing + gAnswerParamsSet, 0);
    EXPECT_EQ(gpicUtilityExtraLineSpacing, 0);
    EXPECT_EQ(gChoiceEFontSize, 0);
    EXPECT_EQ(gChoiceEText, "");
    EXPECT_EQ(gNonSableSetupDone, 0);
    EXPECT_EQ(frm.pnlLesson->C().ForeColor(), plat::kWhite);
}

// Lessons rely on a figure's pen, colours and font carrying over to the
// next screen: Header hides the boxes and nothing more.
TEST_F(ScreenHeader, HeaderKeepsTheFigureAndChoiceBoxesDrawingSettings) {
    frmPR& frm = LoadedWindow();
    for (plat::PictureBox* box : {frm.picGraph2D[1], frm.picTrigFunctions[1]}) {
        plat::Canvas& c = box->C();
        // Top-left (-10,6) and bottom-right (10,-6) give a user scale with y growing upward. It
        // must still be a user scale after Header.
        c.SetScale(-10, 6, 10, -6);
        c.SetDrawWidth(2);
        c.SetDrawStyle(plat::DrawStyle::Dot);
        c.SetFillStyle(plat::FillStyle::Solid);
        c.SetForeColor(plat::kRed);
        c.SetFontName("MS Sans Serif");
        c.SetFontSize(12);
    }
    Header("T");
    for (plat::PictureBox* box : {frm.picGraph2D[1], frm.picTrigFunctions[1]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const plat::Canvas& c = box->C();
        EXPECT_FALSE(plat::IsVisible(box));
        EXPECT_TRUE(c.UserScale());
        EXPECT_EQ(c.DrawWidth(), 2);
        EXPECT_EQ(c.GetDrawStyle(), plat::DrawStyle::Dot);
        EXPECT_EQ(c.GetFillStyle(), plat::FillStyle::Solid);
        EXPECT_EQ(c.ForeColor(), plat::kRed);
        EXPECT_EQ(c.Font().name, "MS Sans Serif");
        EXPECT_EQ(c.Font().size, 12);
    }
}

// The speed frame shows in modes 3, 4, 8, 9 and 12. The screen counter shows only in mode 9.
TEST_F(ScreenHeader, CounterSpeedOptionsAndSectionBarByMode) {
    frmPR& frm = LoadedWindow();
    struct Case {
        int mode;
        bool speedShown;
        bool counterShown;
    };
    const Case cases[] = {{1, false, false},  {2, false, false}, {3, true, false},
                          {4, true, false},   {6, false, false}, {7, false, false},
                          {8, true, false},   {9, true, true},   {10, false, false},
                          {11, false, false}, {12, true, false}, {13, false, false}};
    gScreen = 3;
    gScreenCount = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        gLessonMode = c.mode;
        Header("T");
        EXPECT_EQ(plat::IsVisible(frm.fraAnimSpeed), c.speedShown);
        EXPECT_EQ(plat::IsVisible(frm.lblScreenNumber), c.counterShown);
    }
    // The caption still reads 3 of 5 after the loop, and its parts are separated by \r.
    EXPECT_EQ(frm.lblScreenNumber->Caption(), "Lesson\rConcept\rScreen\r3 of 5");

    // gHideNav alone decides the section bar: -1 hides it and 0 shows it again at the next Header.
    gHideNav = -1;
    Header("T");
    EXPECT_FALSE(plat::IsVisible(frm.fraNav));
    gHideNav = 0;
    Header("T");
    EXPECT_TRUE(plat::IsVisible(frm.fraNav));
}

// The rules button appears only in mode 2 with rules both available and shown. Its caption then
// offers to hide them. Mode 3 hides the button even with both flags set.
TEST_F(ScreenHeader, RulesButtonOnlyWhenRulesAreAvailableInPractice) {
    frmPR& frm = LoadedWindow();
    gLessonMode = 2;
    Header("T");
    EXPECT_FALSE(plat::IsVisible(frm.cmdShowRulesandReminders));
    gRulesAvailable = -1;
    gShowRules = -1;
    Header("T");
    EXPECT_TRUE(plat::IsVisible(frm.cmdShowRulesandReminders));
    EXPECT_EQ(frm.cmdShowRulesandReminders->Caption(), "Hide Rules and Reminders");
    gLessonMode = 3;
    Header("T");
    EXPECT_FALSE(plat::IsVisible(frm.cmdShowRulesandReminders));
}

// ReleaseCtrl drops the reference to the current control, leaving gCtrl null.
TEST_F(ScreenHeader, ReleaseCtrlForgetsTheControl) {
    frmPR& frm = LoadedWindow();
    gCtrl = frm.picCommentBox[1];
    ReleaseCtrl();
    EXPECT_EQ(gCtrl, nullptr);
}

}  // namespace
