/*
 * Tests the platform dialog helpers against the recording responder from geotest::dialogs(), which
 * logs each dialog shown and hands back queued answers and input texts. Message and input boxes
 * are checked for the answer returned and for the prompt, title, style and position recorded. Real
 * widgets from MakeMessageBox and MakeInputBox are shown to check their width against their title.
 * Screen tests rely on the test main injecting 1024x768 at 96 dpi and restore those values before
 * they end.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/application.h"
#include "platform/dialog_boxes.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "tests/support/test_support.h"

namespace {

class DialogsTest : public ::testing::Test {
  protected:
    // Clearing both before and after each test keeps queued answers and recorded dialogs from
    // leaking into other tests, including those outside this fixture.
    void SetUp() override { geotest::dialogs().Clear(); }
    void TearDown() override { geotest::dialogs().Clear(); }
};

TEST_F(DialogsTest, MessageBoxWithoutTitleShowsTheApplicationTitle) {
    struct Case {
        const char* prompt;
        int style;
        const char* title;
        const char* shownTitle;
        int answer;
    };
    // With nothing queued, the answer is the default for the style: kYes for kYesNo, kOk for
    // kOkOnly and kOkCancel. An empty title is shown as "Plane Geometry", and the style is
    // recorded with its icon flags intact.
    const Case cases[] = {
        {"Erase all records?", plat::kYesNo | plat::kExclamation, "", "Plane Geometry", plat::kYes},
        {"Would you like to see another example?", plat::kYesNo, "", "Plane Geometry", plat::kYes},
        {"Ten lines of text", plat::kOkOnly, "Screen Resolution Problem",
         "Screen Resolution Problem", plat::kOk},
        {"caf\xE9", plat::kOkCancel | plat::kCritical, "", "Plane Geometry", plat::kOk},
    };
    for (const Case& c : cases) {
        // Each case clears the log so that shown[0] is this case's dialog.
        geotest::dialogs().Clear();
        EXPECT_EQ(plat::MsgBox(c.prompt, c.style, c.title), c.answer) << c.prompt;
        ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
        const plat::DialogShown& s = geotest::dialogs().shown[0];
        EXPECT_FALSE(s.inputBox);
        EXPECT_EQ(s.prompt, c.prompt);
        EXPECT_EQ(s.title, c.shownTitle);
        EXPECT_EQ(s.style, c.style);
    }
}

TEST_F(DialogsTest, QueuedAnswersAreGivenInOrder) {
    // Answers are taken front first. The third call finds the queue empty and gets the default
    // kYes.
    geotest::dialogs().answers = {plat::kNo, plat::kYes};
    EXPECT_EQ(plat::MsgBox("first?", plat::kYesNo), plat::kNo);
    EXPECT_EQ(plat::MsgBox("second?", plat::kYesNo), plat::kYes);
    EXPECT_EQ(plat::MsgBox("third?", plat::kYesNo), plat::kYes);
    EXPECT_EQ(geotest::dialogs().LastPrompt(), "third?");
}

TEST_F(DialogsTest, InputBoxGivesTheTextOrNothingWhenCancelled) {
    geotest::dialogs().inputTexts = {"Smith"};
    EXPECT_EQ(plat::InputBox("Name?", "Add"), std::optional<std::string>("Smith"));
    // With inputTexts used up, the box gives nullopt, the same as a cancel. It also takes the
    // default title and records no position.
    EXPECT_EQ(plat::InputBox("Name?"), std::nullopt);
    ASSERT_EQ(geotest::dialogs().shown.size(), 2u);
    EXPECT_TRUE(geotest::dialogs().shown[1].inputBox);
    EXPECT_EQ(geotest::dialogs().shown[1].title, "Plane Geometry");
    EXPECT_FALSE(geotest::dialogs().shown[1].at.has_value());
}

TEST_F(DialogsTest, InputBoxTellsTheResponderWhereItOpens) {
    geotest::dialogs().inputTexts = {"7"};
    // The position is given in twips and must reach the responder unchanged.
    EXPECT_EQ(plat::InputBox("Enter a number", "", "", plat::ScreenTwips{2500, 6200}),
              std::optional<std::string>("7"));
    ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
    EXPECT_EQ(geotest::dialogs().shown[0].at, (plat::ScreenTwips{2500, 6200}));
}

// A window manager cuts a title that its bar cannot hold ("Printing...
// ecords"): every box is at least as wide as its title in the title bar's
// (bold) font, with room beside it for the bar's icon and three buttons.
TEST_F(DialogsTest, BoxesAreAtLeastAsWideAsTheirTitles) {
    // The width is measured in the bold title font, because that is how the bar draws the title.
    QFont barFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    barFont.setBold(true);
    const QFontMetrics bar(barFont);
    struct Case {
        bool inputBox;
        const char* prompt;
        const char* title;
        const char* shownTitle;
    };
    const Case cases[] = {
        {false, "Turn printer on, then click OK", "Printing Student Records",
         "Printing Student Records"},
        {false, "Turn printer on, then click OK", "Change DPI Setting", "Change DPI Setting"},
        {false, "Password is incorrect.", "Password", "Password"},
        {false, "OK", "", "Plane Geometry"},
        {true, "Enter a number from 0 to 16", "", "Plane Geometry"},
        {true, "Enter a letter from A to E", "", "Plane Geometry"},
        {true, "?", "Printing Student Records", "Printing Student Records"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prompt) + " / " + c.shownTitle);
        // A real widget is built here, not recorded, so its actual geometry can be measured.
        std::unique_ptr<QWidget> box;
        if (c.inputBox)
            box = plat::MakeInputBox(c.prompt, c.title, {}, std::nullopt);
        else
            box = plat::MakeMessageBox(c.prompt, plat::kOkOnly, c.title);
        box->show();
        // Processing events lets the box lay itself out before its width is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(box->windowTitle().toStdString(), c.shownTitle);
        // For example, a box titled "Printing Student Records" must be at least that text's
        // advance plus kTitleBarButtonsPixels wide.
        EXPECT_GE(box->width(), bar.horizontalAdvance(QString::fromUtf8(c.shownTitle)) +
                                    plat::kTitleBarButtonsPixels);
        box->hide();
    }
}

TEST(ScreenTest, InjectedScreenAndUnknownSystemVersion) {
    EXPECT_EQ(plat::ScreenWidthPixels(), 1024);  // set by the test main
    EXPECT_EQ(plat::ScreenHeightPixels(), 768);
    EXPECT_EQ(plat::ScreenDpi(), 96);
    // At 96 dpi one pixel is 1440/96 = 15 twips, so 1024 pixels is 15360 twips.
    EXPECT_EQ(plat::ScreenWidthTwips(), 15360);
    EXPECT_EQ(plat::GetSystemVersion().major, 0);
    plat::InjectScreen(800, 600, 120);
    plat::InjectSystemVersion({6, 1});
    EXPECT_EQ(plat::ScreenWidthPixels(), 800);
    EXPECT_EQ(plat::ScreenDpi(), 120);
    EXPECT_EQ(plat::GetSystemVersion().minor, 1);
    // Once the injection is cleared, values come from the offscreen platform screen. Only their
    // being positive is checked, and the version reverts to 0.
    plat::ClearScreenInjection();
    EXPECT_GT(plat::ScreenWidthPixels(), 0);  // the offscreen screen
    EXPECT_GT(plat::ScreenDpi(), 0);
    EXPECT_EQ(plat::GetSystemVersion().major, 0);
    // This restores the test main's screen so later tests see 1024x768 at 96 dpi.
    plat::InjectScreen(1024, 768, 96);
}

TEST(ApplicationTest, ProgramFolderIsTheExecutablesFolder) {
    std::string folder = plat::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    // The test executable's folder path is expected to contain "tests", with no trailing slash.
    EXPECT_NE(folder.find("tests"), std::string::npos) << folder;
}

}  // namespace
