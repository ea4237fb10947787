// The documentation lesson: its number reader, the topic menu and the
// choices that need no screens, the picture viewer, the special-character
// table, and what topics 2 and 3 leave on the screen.
#include <QImage>
#include <optional>

#include "devdocs/frm_sable_chars_display.h"
#include "devdocs/frm_view_gallery_images.h"
#include "devdocs/number_reader.h"
#include "devdocs/topics.h"
#include "output/comment_boxes.h"
#include "output/lesson_surfaces.h"
#include "output/transparent_images.h"
#include "platform/dialogs.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "resources/gallery_pictures.h"
#include "resources/shell_pictures.h"
#include "runner/runner_state.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using geotest::LessonRobot;

// --- reading typed numbers

TEST(DocumentationNumbers, TheReaderTakesTheNumberAtTheStart) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"25", 25},  {" 7x", 7},     {"2.5", 2.5}, {"-3.5e1", -35}, {"1 6", 16}, {"1e", 1},
        {".5", 0.5}, {"1.2.3", 1.2}, {"1d2", 100}, {"+4", 4},       {"abc", {}}, {"", {}},
        {"-", {}},   {".e3", {}},    {"  ", {}},   {"x25", {}},
    };
    // Reading stops at the first character that cannot continue a number, so "1.2.3" gives 1.2 and
    // " 7x" gives 7. The cases also show that spaces inside the digits are skipped ("1 6" is 16),
    // that d works as an exponent letter ("1d2" is 100), and that a dangling exponent is dropped
    // ("1e" is 1). Text with no number at its start, including empty text, blanks or a lone sign,
    // gives no value.
    for (const Case& c : cases) EXPECT_EQ(docs::ReadNumber(c.text), c.number) << c.text;
}

TEST(DocumentationNumbers, WholeNumbersTakeHalvesToEvenAndTheCounterStaysInSixteenBits) {
    struct Case {
        const char* text;
        int whole;
    };
    const Case cases[] = {
        {"2.5", 2},         {"3.5", 4},           {"-2.5", -2},
        {"25", 25},         {"abc", 0},           {"", 0},
        {"99999", 32767},   {"-99999", -32768},   {"1e400", 32767},
        {"32767.4", 32767}, {"-32768.5", -32768},
    };
    // Halves go to the even whole number, so 2.5 gives 2 and 3.5 gives 4. Results past the 16-bit
    // range clamp to 32767 or -32768, and that includes overflow of the double itself ("1e400").
    // Unreadable text gives 0.
    for (const Case& c : cases) EXPECT_EQ(docs::ReadWhole16(c.text), c.whole) << c.text;
}

TEST(DocumentationNumbers, TheMenuRunsAChoiceOrShowsItselfAgain) {
    struct Case {
        const char* answer;
        std::optional<int> choice;
    };
    const Case cases[] = {
        {"16", 16},  {"0", 0},   {"14", 14},   {"2.5", 2},   {"3.5", 4},  {"0.3", 1},
        {"15.7", 1}, {"0.5", 1}, {"15.5", 1},  {" 3 ", 3},   {"-0", 0},   {"1e1", 10},
        {"17", {}},  {"-1", {}}, {"16.5", {}}, {"-0.2", {}}, {"abc", {}}, {"", {}},
    };
    // The cases fix the mapping. Whole numbers 0 to 16 pick themselves, 2.5 and 3.5 go to the even
    // 2 and 4, and fractions between 0 and 1 and between 15 and 16 all pick 1. Anything below 0 or
    // above 16, and anything unreadable, gives no choice, and the menu is shown again.
    for (const Case& c : cases) EXPECT_EQ(docs::TopicMenuChoice(c.answer), c.choice) << c.answer;
}

// --- the lesson from its menu

class Documentation : public geotest::LessonTest {
  protected:
    // The menu's note label, shown.
    bool MenuShown(LessonRobot& r) {
        // Index 1 of lblNotes and picNotes holds the menu. The caption must start with the menu's
        // heading; rfind from position 0 works as a prefix test.
        plat::Label* label = r.Window().lblNotes[1];
        return plat::IsVisible(r.Window().picNotes[1]) &&
               label->Caption().rfind(" Pick the documentation you want to see\r\r", 0) == 0;
    }
    // The inverted title on row 3: how many columns from column 1 are white
    // at the row's top edge.
    static int TitleColumns() {
        // Samples one pixel into each grid column (column n+1 starts at x 16 + 16n) at y 34, which
        // is four pixels below row 3's top at 30. Counting stops at the first cell that is not
        // white, with 40 columns as the cap.
        int n = 0;
        while (n < 40 && geotest::PanelPixel(16 + 16 * n + 1, 34) == plat::kWhite) ++n;
        return n;
    }
};

TEST_F(Documentation, TheMenuStandsInANoteLabelAndAsksAtItsPlace) {
    LessonRobot robot;
    // Answering 16 at once leaves, so exactly one input box is shown.
    robot.AnswerInputs({"16"});
    robot.RunDocumentation();
    ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
    const plat::DialogShown& asked = geotest::dialogs().shown[0];
    EXPECT_TRUE(asked.inputBox);
    EXPECT_EQ(asked.prompt, "Enter a number from 0 to 16");
    EXPECT_EQ(asked.title, plat::kAppTitle);
    EXPECT_EQ(asked.at, (plat::ScreenTwips{2500, 6200}));
    // Choice 16 unloads the lesson window and brings the robot's menu back.
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr) << "16 leaves";
    EXPECT_TRUE(robot.Menu().shown);
}

TEST_F(Documentation, TheMenuLabelListsEveryChoice) {
    LessonRobot robot;
    std::string caption;
    QRect place;
    // The handler reads the label while the input box is up, because by the time RunDocumentation
    // returns, choice 16 has already left the lesson.
    robot.OnInput([&](LessonRobot& r, const plat::DialogShown&) {
        frmPR& frm = r.Window();
        caption = frm.lblNotes[1]->Caption();
        place = geotest::BoxAt(frm, *frm.picNotes[1]);
        EXPECT_TRUE(plat::IsVisible(frm.picNotes[1]));
        EXPECT_EQ(frm.Caption(), "Scientific Notation");
        return std::optional<std::string>("16");
    });
    robot.RunDocumentation();
    // Lines are separated by carriage returns only. Numbers below 10 are padded so that their dots
    // line up with those of 10 to 16.
    EXPECT_EQ(caption,
              " Pick the documentation you want to see\r\r"
              "  0. See new experimental stuff\r"
              "  1. Using lblNotes() - to show comments\r"
              "  2. Displaying images stored on a hidden form\r"
              "  3. Displaying transparent images\r"
              "  4. Printing a shadowed heading\r"
              "  5. Explorations in Printing\r"
              "  6. Using picCommentBox() - to show comments\r"
              "  7. Comparing Ways of Showing Comments\r"
              "  8. Using Print Cells\r"
              "  9. Types of animation\r"
              " 10. Moving controls smoothly\r"
              " 11. Drawing in the lesson window (arrows, etc.)\r"
              " 12. How i Print 4 Special Characters\r"
              " 13. Ways of Printing Exponents\r"
              " 14. View picGallery() images\r"
              " 15. Enter testing counter\r"
              " 16. Leave lesson");
    // Row 2.5, one column right of column 1's left edge.
    EXPECT_EQ(place.topLeft(), QPoint(32, 18));
}

TEST_F(Documentation, AnswersThatAreNoChoiceShowTheMenuAgainWithoutAMessage) {
    LessonRobot robot;
    int menus = 0;
    // The first five answers are no choice, and the empty one is sent as Cancel. Each must bring
    // the menu back; only the sixth, 16, leaves.
    std::vector<std::string> answers = {"abc", "17", "-1", "16.5", "", "16"};
    robot.OnInput([&](LessonRobot& r, const plat::DialogShown&) -> std::optional<std::string> {
        EXPECT_TRUE(MenuShown(r)) << "at answer " << menus;
        // A cleared screen under the label: nothing but the menu.
        EXPECT_TRUE(geotest::CellBlank(r.Window(), 20, 30));
        const std::string answer = answers[size_t(menus++)];
        if (answer.empty()) return std::nullopt;  // Cancel
        return answer;
    });
    robot.RunDocumentation();
    // Six input boxes for six answers, and no message box for any of the wrong ones.
    EXPECT_EQ(menus, 6);
    for (const plat::DialogShown& d : geotest::dialogs().shown) EXPECT_TRUE(d.inputBox) << d.prompt;
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
}

TEST_F(Documentation, ANumberRoundsToItsChoiceAndAHalfToTheEvenOne) {
    struct Case {
        const char* answer;
        int titleColumns;  // the title line of the topic that runs
    };
    // Topic 1's title has 35 columns, topic 2's 17, topic 3's 29, topics 4
    // to 8 27, 24, 40, 34 and 17; topic 0 has none.
    for (const Case c :
         {Case{"0.3", 35}, Case{"15.7", 35}, Case{"2.5", 17}, Case{"3.4", 29}, Case{"0", 0},
          Case{"3.5", 27}, Case{"5", 24}, Case{"6", 40}, Case{"7", 34}, Case{"8", 17}}) {
        // Each answer runs in a fresh robot with the dialog log cleared, so the single-dialog
        // check counts only this run. "0.3" and "15.7" both run topic 1 (35 columns), "2.5" runs
        // topic 2 (17), "3.4" runs topic 3 (29) and "3.5" runs topic 4 (27).
        SCOPED_TRACE(c.answer);
        geotest::dialogs().Clear();
        LessonRobot robot;
        robot.AnswerInputs({c.answer});
        // Stays -1 if no pause was reached, which fails against every expected count, topic 0's 0
        // included.
        int columns = -1;
        // The title is measured at the topic's first pause. Navigation button 3 there ends the
        // whole lesson, so the menu is never asked a second time.
        robot.Then("Pause", [&columns](LessonRobot& r) {
            columns = TitleColumns();
            EXPECT_EQ(r.Window().Caption(), "Scientific Notation");
            r.ClickNav(3);  // Return to Menu ends the whole lesson
        });
        robot.RunDocumentation();
        EXPECT_EQ(columns, c.titleColumns);
        EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
        EXPECT_EQ(geotest::dialogs().shown.size(), 1u) << "no second visit to the menu";
    }
}

TEST_F(Documentation, ARestartAtATopicsPauseStartsOverAtTheMenu) {
    // The restart must return to the menu even when the global screen count is not zero.
    gScreenCount = 4;  // left by an earlier lesson
    LessonRobot robot;
    robot.AnswerInputs({"1", "16"});
    // Section button 3 at topic 1's pause restarts. The second answer, 16, then leaves from the
    // menu shown again, and that menu is the second input box.
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.RunDocumentation();
    ASSERT_EQ(geotest::dialogs().shown.size(), 2u);
    EXPECT_EQ(geotest::dialogs().shown[1].prompt, "Enter a number from 0 to 16");
    EXPECT_EQ(gProbsAttempted, 0);
}

TEST_F(Documentation, TheTestingCounterIsReadClampedAndTheLessonLeaves) {
    struct Case {
        std::optional<std::string> answer;
        int counter;
    };
    const Case cases[] = {{"25", 25},       {"abc", 0},         {std::nullopt, 0}, {" 7x", 7},
                          {"99999", 32767}, {"-70000", -32768}, {"2.5", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("Cancel"));
        // Starting from 11 shows that Cancel and unreadable text set the counter to 0 rather than
        // leaving it unchanged.
        gTestingCounter = 11;
        geotest::dialogs().Clear();
        LessonRobot robot;
        robot.AnswerInputs({"15"});
        // After the menu's 15, the second input box asks for the counter at the same screen place
        // as the menu.
        robot.OnInput([&c](LessonRobot&, const plat::DialogShown& d) {
            EXPECT_EQ(d.prompt, "Enter testing counter (e.g., 25)");
            EXPECT_EQ(d.at, (plat::ScreenTwips{2500, 6200}));
            return c.answer;
        });
        robot.RunDocumentation();
        EXPECT_EQ(gTestingCounter, c.counter);
        // One menu box and one counter box: after the counter is entered, the lesson leaves
        // without showing the menu again.
        EXPECT_EQ(geotest::dialogs().shown.size(), 2u);
        EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
        EXPECT_TRUE(robot.Menu().shown);
    }
    // Reset because a nonzero counter lets practice problems pass unattended in later tests, as
    // the next test shows.
    gTestingCounter = 0;
}

TEST_F(Documentation, ACounterOfThreeLetsThreePracticeProblemsPassUnattended) {
    {
        // This robot, kept in its own block, only sets the counter through choice 15, and it is
        // destroyed before the practice run starts.
        LessonRobot robot;
        robot.AnswerInputs({"15", "3"});
        robot.RunDocumentation();
    }
    ASSERT_EQ(gTestingCounter, 3);
    geotest::RegisterFakeLesson(geotest::FakeLessonSpec().Title("Unattended Practice"));
    geotest::FakeEvents().clear();
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    // By the time a problem waits for an answer, the three passed problems have brought the
    // counter to 0.
    robot.Then("Answer", [](LessonRobot& r) {
        EXPECT_EQ(gTestingCounter, 0);
        r.ClickNav(3);
    });
    robot.Run("Unattended Practice");
    int problems = 0;
    // Counts events whose text begins with "problem"; rfind from position 0 is a prefix test.
    for (const std::string& e : geotest::FakeEvents()) problems += e.rfind("problem", 0) == 0;
    EXPECT_EQ(problems, 4) << "three passed unattended, the fourth waits";
    EXPECT_EQ(gTestingCounter, 0);
}

// --- the two stored pictures topics 2 and 3 show

plat::Color ImagePixel(const QImage& img, int x, int y) {
    // Drops the alpha channel, so comparisons use only red, green and blue.
    const QRgb c = img.pixel(x, y);
    return plat::Rgb(qRed(c), qGreen(c), qBlue(c));
}

// Pixels of colour c in the rectangle of the picture.
int CountIn(const QImage& img, const QRect& r, plat::Color c) {
    int n = 0;
    // QRect's right() and bottom() are inclusive, at width - 1 and height - 1 past the corner, so
    // the loops visit exactly width times height pixels.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += ImagePixel(img, x, y) == c;
    return n;
}

TEST(DocumentationPictures, NotEqualMeansAndACheckMarkOnWhite) {
    // 1: a red not-equal sign, "means" in black beside it, the quoted words
    // below.
    const QImage notEqual = res::MakeGalleryPicture(1);
    ASSERT_EQ(notEqual.size(), QSize(134, 49));
    EXPECT_EQ(ImagePixel(notEqual, 0, 0), plat::kWhite);
    EXPECT_EQ(ImagePixel(notEqual, 133, 48), plat::kWhite);
    // The picture's 134 columns are split at x 36: red must appear only in the left 36 and never
    // in the 98 to the right.
    EXPECT_GT(CountIn(notEqual, QRect(0, 0, 36, 28), plat::kRed), 40);
    EXPECT_EQ(CountIn(notEqual, QRect(36, 0, 98, 49), plat::kRed), 0);
    EXPECT_GT(CountIn(notEqual, QRect(38, 0, 96, 26), plat::kBlack), 30) << "means";
    EXPECT_GT(CountIn(notEqual, QRect(0, 28, 134, 21), plat::kBlack), 60) << "the quoted words";
    // 2: a red check mark whose white the transparent blit leaves out.
    const QImage check = res::MakeGalleryPicture(2);
    ASSERT_EQ(check.size(), QSize(150, 150));
    // Over the whole 150 by 150 picture, white and red must add up to 22500, which leaves room for
    // no other colour. White must exceed three quarters, 16875 pixels.
    const int white = CountIn(check, check.rect(), plat::kWhite);
    const int red = CountIn(check, check.rect(), plat::kRed);
    EXPECT_EQ(white + red, 150 * 150) << "nothing but white and red";
    EXPECT_GT(white, 150 * 150 * 3 / 4);
    EXPECT_EQ(ImagePixel(check, 62, 112), plat::kRed) << "the check's corner";
}

// --- the picture viewer

// Whether pic1 shows the picture from its top-left corner, cut at its edges,
// and its back colour beyond the picture.
::testing::AssertionResult ShowsPicture(frmViewpicGalleryImages& v, const QImage& picture) {
    // Samples every seventh pixel each way. Inside the picture's size the pixel must match the
    // picture, and outside it must be the viewer's back colour. A null QImage has size 0, so it
    // expects the back colour everywhere.
    const plat::Canvas& c = v.pic1->C();
    for (int y = 0; y < c.Height(); y += 7)
        for (int x = 0; x < c.Width(); x += 7) {
            const bool in = x < picture.width() && y < picture.height();
            const plat::Color want = in ? ImagePixel(picture, x, y) : plat::Color(0xC0FFFF);
            if (c.Pixel(x, y) != want) return ::testing::AssertionFailure() << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

void Display(frmViewpicGalleryImages& v, int source, const std::string& number) {
    // optSource is indexed by source number, 1 to 4. The button press reads both the option and
    // the text.
    v.optSource[size_t(source)]->SetValue(true);
    v.txtImageNumber->SetText(number);
    geotest::Press(v, "Display Image");
}

TEST_F(Documentation, ChoiceFourteenOpensAFreshViewerEachTimeAndComesBackToTheMenu) {
    LessonRobot robot;
    robot.AnswerInputs({"14", "14", "16"});
    int opened = 0;
    // The viewer opens as a modal form for each 14, and its empty state is checked on every
    // opening. The picture and caption from the first visit therefore must not carry over to the
    // second.
    robot.OnModal("frmViewpicGalleryImages", [&](plat::Form& form) {
        auto& v = static_cast<frmViewpicGalleryImages&>(form);
        ++opened;
        EXPECT_EQ(v.Caption(), "Form1");
        EXPECT_TRUE(v.optSource[1]->Value());
        EXPECT_EQ(v.lblImageInfo->Caption(), "");
        EXPECT_EQ(v.txtImageNumber->Text(), "");
        EXPECT_TRUE(ShowsPicture(v, QImage())) << "an empty picture area";
        if (opened == 1) {
            // A picture is shown only on the first visit, so the second visit's empty state proves
            // that the viewer was made anew.
            Display(v, 2, "1");
            EXPECT_EQ(v.lblImageInfo->Caption(), "866, 667");
        }
        // The first viewer leaves by its Exit button and the second by a close request; both must
        // lead back to the menu.
        if (opened == 1)
            robot.PressIn(v, "Exit");
        else
            EXPECT_TRUE(geotest::RequestClose(v)) << "its close box closes it too";
    });
    robot.RunDocumentation();
    EXPECT_EQ(opened, 2);
    // Three input boxes: the menu before each 14 and before the final 16.
    EXPECT_EQ(geotest::dialogs().shown.size(), 3u) << "the menu after each viewer";
}

class PictureViewer : public Documentation {
  protected:
    void SetUp() override {
        Documentation::SetUp();
        // The viewer is shown outside any lesson, and DoEvents lets it finish showing before a
        // test presses its button.
        viewer = std::make_unique<frmViewpicGalleryImages>();
        viewer->Show();
        plat::DoEvents();
    }
    void TearDown() override {
        // The viewer is destroyed before the base teardown runs.
        viewer.reset();
        Documentation::TearDown();
    }
    std::unique_ptr<frmViewpicGalleryImages> viewer;
};

TEST_F(PictureViewer, EachSourceShowsItsPictureWithItsApproximateSize) {
    using res::TourHolder;
    struct Case {
        int source;
        const char* text;
        QImage picture;
    };
    // The number text is read with the same halves to even, so "2.5" shows picture 2, "3.5" shows
    // picture 4, and "abc" reads as 0, a valid gallery number. The last case follows a larger
    // picture, so the back colour must replace everything the larger one covered.
    const Case cases[] = {
        {1, "1", res::MakeGalleryPicture(1)},
        {1, "2.5", res::MakeGalleryPicture(2)},
        {1, "3.5", res::MakeGalleryPicture(4)},
        {1, "abc", res::MakeGalleryPicture(0)},
        {1, "35", res::MakeGalleryPicture(35)},
        {2, "5", res::MakeTourHolderPicture(TourHolder::kScreen, 5)},
        {3, "4", res::MakeTourHolderPicture(TourHolder::kArrow, 4)},
        {3, "3", res::MakeTourHolderPicture(TourHolder::kArrow, 3)},
        {4, "abc", res::MakeTourHolderPicture(TourHolder::kText, 0)},
        {1, "2", res::MakeGalleryPicture(2)},  // a smaller one after a larger
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " " + c.text);
        Display(*viewer, c.source, c.text);
        EXPECT_TRUE(ShowsPicture(*viewer, c.picture));
        // The caption gives the width and height, each passed through ApproxPixels.
        EXPECT_EQ(viewer->lblImageInfo->Caption(),
                  std::to_string(docs::ApproxPixels(c.picture.width())) + ", " +
                      std::to_string(docs::ApproxPixels(c.picture.height())));
    }
    // No message box appears for any number that names a picture.
    EXPECT_TRUE(geotest::dialogs().shown.empty());
}

TEST_F(PictureViewer, TheSizeIsReckonedInHundredthsOfAMillimetreAndCutDown) {
    struct Case {
        int pixels, shown;
    };
    // The size goes through hundredths of a millimetre and is cut down, so some sizes lose a
    // pixel. 134 shows as 133 and 49 as 48, while 150, 300 and 32 come back whole and 1 becomes 0.
    for (const Case c :
         {Case{134, 133}, {49, 48}, {150, 150}, {300, 300}, {116, 115}, {38, 37}, {32, 32}, {1, 0}})
        EXPECT_EQ(docs::ApproxPixels(c.pixels), c.shown) << c.pixels;
}

TEST_F(PictureViewer, ANumberWithoutAPictureNamesTheSourcesNumbersAndChangesNothing) {
    // Picture 1 is shown first so that the checks can prove a rejected number leaves both the
    // picture and its 133, 48 caption as they were.
    Display(*viewer, 1, "1");
    const QImage shown = viewer->pic1->C().Image();
    struct Case {
        int source;
        const char* text;
        const char* range;
    };
    // The message must name the chosen option's text and its range: 0 to 35 for source 1, 1 to 10
    // for source 2, 1 to 4 for source 3 and 0 to 4 for source 4. "10.6" is rejected, so it is not
    // cut down to 10.
    const Case cases[] = {
        {1, "36", "0 to 35"},   {1, "-1", "0 to 35"}, {1, "99999", "0 to 35"}, {2, "0", "1 to 10"},
        {2, "10.6", "1 to 10"}, {3, "5", "1 to 4"},   {4, "5", "0 to 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " " + c.text);
        geotest::dialogs().Clear();
        Display(*viewer, c.source, c.text);
        ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
        const std::string& message = geotest::dialogs().shown[0].prompt;
        EXPECT_NE(message.find(viewer->optSource[size_t(c.source)]->text().toStdString()),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(c.range), std::string::npos) << message;
        EXPECT_EQ(viewer->pic1->C().Image(), shown);
        EXPECT_EQ(viewer->lblImageInfo->Caption(), "133, 48");
    }
}

TEST_F(PictureViewer, NoSourceChosenAsksForOne) {
    Display(*viewer, 1, "1");
    // With no option set, the press must stop at the source check and never show picture 2.
    viewer->optSource[1]->SetValue(false);
    viewer->txtImageNumber->SetText("2");
    geotest::dialogs().Clear();
    geotest::Press(*viewer, "Display Image");
    ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
    EXPECT_EQ(geotest::dialogs().shown[0].prompt, "Select a source");
    EXPECT_EQ(viewer->lblImageInfo->Caption(), "133, 48");
}

// --- the special-character table

TEST(SpecialCharTable, SixtySevenRowsInTheirOrder) {
    const std::vector<docs::SpecialCharInfo> table = docs::SpecialCharTable();
    // The codes must rise strictly, so none repeats. Every font size lies from 12 to 20, and
    // exactly 11 of the 67 rows carry a vertical offset.
    ASSERT_EQ(table.size(), 67u);
    EXPECT_STREQ(table[0].name, "Delta");
    EXPECT_EQ(table[51].code, 216);
    EXPECT_STREQ(table[51].name, "Right arrow") << "the name it has always had";
    EXPECT_EQ(table[66].code, 253);
    int previous = 0, offsets = 0;
    for (const docs::SpecialCharInfo& row : table) {
        EXPECT_GT(row.code, previous) << row.name;
        previous = row.code;
        EXPECT_TRUE(row.fontSize >= 12 && row.fontSize <= 20) << row.name;
        offsets += row.vOffset != 0;
    }
    EXPECT_EQ(offsets, 11);
}

class SpecialCharWindow : public Documentation {};

TEST_F(SpecialCharWindow, TheGridHoldsTheTableAndEveryActivationDrawsItAgain) {
    int shown = 0;
    // ShowSpecialCharTable opens the table window as a modal form, and shown counts how often it
    // opens.
    geotest::OnModal("frmSableCharsDisplay", [&shown](plat::Form& form) {
        auto& w = static_cast<frmSableCharsDisplay&>(form);
        ++shown;
        EXPECT_EQ(w.Caption(), "Brackwell Sable Math Symbols");
        // Centred on the screen.
        EXPECT_NEAR(w.FormLeftTwips() + w.FormWidthTwips() / 2, plat::ScreenWidthTwips() / 2, 15);
        EXPECT_NEAR(w.FormTopTwips() + w.FormHeightTwips() / 2, plat::ScreenHeightTwips() / 2, 15);
        // Grid lines are probed at x 25, halfway across the 50-unit column 1, on each row boundary
        // from 1 to 16, which gives the grid 17 rows.
        const plat::Canvas& c = w.Picture1->C();
        // Grid lines: rows 1 to 16 across, columns at 50, 100 and 150.
        for (int j = 1; j <= 16; ++j)
            EXPECT_EQ(c.Pixel(c.ToPixelX(25), c.ToPixelY(j)), plat::kBlack);
        EXPECT_EQ(c.Pixel(c.ToPixelX(150), c.ToPixelY(16.5)), plat::kBlack);
        // Something printed in every cell but the last of column 4.
        auto inked = [&c](int i, int j) {
            int n = 0;
            for (int py = c.ToPixelY(j - 1) + 2; py < c.ToPixelY(j) - 1; ++py)
                for (int px = c.ToPixelX((i - 1) * 50) + 2; px < c.ToPixelX(i * 50) - 1; ++px)
                    n += c.Pixel(px, py) == plat::kBlack;
            return n;
        };
        // inked counts black pixels inside cell (i, j), two pixels in from its grid lines. Four
        // columns of 17 rows make 68 cells for 67 rows, so the last cell of column 4 is the only
        // empty one.
        EXPECT_GT(inked(1, 1), 10);
        EXPECT_GT(inked(4, 16), 10);
        EXPECT_EQ(inked(4, 17), 0) << "the 68th cell stays empty";
        const QImage once = c.Image();
        // Activating again redraws the table over itself, and the image must come out identical.
        w.onActivate();  // activated again: the same table over itself
        EXPECT_EQ(c.Image(), once);
        // Closing from inside the handler lets ShowSpecialCharTable return, so shown is checked
        // after exactly one opening.
        geotest::Press(w, "Close");
    });
    docs::ShowSpecialCharTable();
    EXPECT_EQ(shown, 1);
}

// --- what topics 0, 2 and 3 leave on the screen

// Runs the topic of `answer` with CONTINUE, running check(n) at its n-th
// pause, then leaves from the topic menu.
void RunTopic(const std::string& answer, const std::function<void(int, LessonRobot&)>& check) {
    LessonRobot robot;
    // The topic's answer first, then 16 at the menu the topic returns to.
    robot.AnswerInputs({answer, "16"});
    int n = 0;
    // Only pauses are handled here; returning false leaves every other kind to the robot. n counts
    // pauses from 1, and each pause is passed with Continue after its check.
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        check(++n, r);
        r.ClickContinue();
        return true;
    });
    robot.RunDocumentation();
}

// --- what topics 4 to 8 leave on the screen

// The bounding box of colour c in a rectangle of the surface, or in all of
// it.
QRect InkIn(const plat::Canvas& k, plat::Color c, QRect area = {}) {
    // A null area means the whole canvas. The union of one-pixel rectangles grows into the
    // bounding box, and it stays empty if colour c never appears.
    if (area.isNull()) area = QRect(0, 0, k.Width(), k.Height());
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (k.Pixel(x, y) == c) ink |= QRect(x, y, 1, 1);
    return ink;
}

QRect InkIn(const QRect& area, plat::Color c) {
    // The same search, on the lesson panel's canvas.
    return InkIn(out::LessonPanel().C(), c, area);
}

// The top of grid row r in panel pixels; column c's left edge.
constexpr int RowTop(double r) {
    // Rows are 25 pixels high, so row 9 starts at 180 and row 14 at 305. int() cuts fractions, so
    // row 13.5 gives 292.
    return int(25 * r - 45);
}
constexpr int ColLeft(double c) {
    return int(16 * c);
}

// Inside the light cyan box of topic 5 drawn from `row` over columns 5 to
// 35 and four rows down, two pixels in from its edges.
QRect InsideBox(int row) {
    // Columns 5 to 35 are 31 columns, or 496 pixels, and four rows are 100 pixels. For row 8 this
    // gives x 82, y 161 and a size of 492 by 90.
    return QRect(ColLeft(5) + 2, RowTop(row) + 6, ColLeft(31) - 4, 4 * 25 - 10);
}

// Whether some row of the box is colour c from edge to edge.
bool HasRuleAcross(plat::PictureBox& box, plat::Color c) {
    const plat::Canvas& k = box.C();
    // A row counts only when the scan covers the whole width in colour c without a break.
    for (int y = 0; y < k.Height(); ++y) {
        int x = 0;
        while (x < k.Width() && k.Pixel(x, y) == c) ++x;
        if (x == k.Width()) return true;
    }
    return false;
}

TEST_F(Documentation, TopicsFourToEightShowWhatTheirCallsDraw) {
    struct Check {
        const char* topic;
        int pause;
        const char* what;
        std::function<void(frmPR&)> check;
    };
    const plat::FontSpec headingFont{"Times New Roman", 24, true};
    // Set at topic 6's pause 3 and read at its pause 4, so that pair depends on pauses running in
    // order.
    QRect drawnBox;  // comment box 1 of topic 6 before its move
    // Each check names a topic and a pause number. RunTopic calls every check whose pair matches,
    // and ran confirms at the end that none went unmatched.
    const std::vector<Check> checks = {
        {"4", 1, "the heading box: the measured heading plus 8 pixels each way, centred",
         [&](frmPR& w) {
             const QRect box = geotest::BoxAt(w, *w.picCommentBox[1]);
             EXPECT_TRUE(plat::IsVisible(w.picCommentBox[1]));
             EXPECT_NEAR(box.width(), plat::FontTextWidth(headingFont, "Solving Equations") + 16,
                         1);
             EXPECT_NEAR(box.height(), plat::FontTextHeight(headingFont) + 16, 1);
             EXPECT_EQ(box.top(), RowTop(9));
             // Centred on the overlays' columns, one column right of the grid's.
             EXPECT_NEAR(box.left() + box.width() / 2.0, ColLeft(1) + 41 * 8, 1);
         }},
        {"4", 2, "the heading without a box: red layers first, each one up and right of the next",
         [](frmPR&) {
             const QRect area(0, RowTop(13.5), 672, 3 * 25);
             const QRect red = InkIn(area, plat::kRed), white = InkIn(area, plat::kWhite);
             ASSERT_FALSE(red.isEmpty());
             ASSERT_FALSE(white.isEmpty());
             // The red ink's bounds reach 2 pixels further right and 2 pixels higher than the
             // white's.
             EXPECT_EQ(red.right() - white.right(), 2);
             EXPECT_EQ(white.top() - red.top(), 2);
         }},
        {"4", 15, "after each heading in box 1 its own red at size 15 comes back",
         [](frmPR& w) {
             const plat::Canvas& c = w.picCommentBox[1]->C();
             EXPECT_EQ(c.ForeColor(), plat::kRed);
             EXPECT_EQ(c.Font().size, 15);
             EXPECT_TRUE(
                 geotest::BoxHasColorInRows(*w.picCommentBox[1], 0, c.Height() - 1, plat::kRed))
                 << "the rule printed in red";
         }},
        {"4", 16, "the wipe clears the window's rows; box 1 slides up nine rows; a rule in box 2",
         [](frmPR& w) {
             EXPECT_TRUE(geotest::CellBlank(w, 5, 2)) << "Extra! Extra! wiped";
             EXPECT_TRUE(geotest::CellBlank(w, 8, 2));
             EXPECT_EQ(geotest::BoxAt(w, *w.picCommentBox[1]).top(), RowTop(5));
             EXPECT_TRUE(geotest::BoxHasColorInRows(*w.picCommentBox[1], 0, 60, plat::kBlack))
                 << "box 1 keeps its heading";
             EXPECT_TRUE(HasRuleAcross(*w.picCommentBox[2], plat::kBlack));
         }},
        {"5", 16, "a line in red and a colour code last one line or piece; the fore colour stays",
         [](frmPR& w) {
             EXPECT_TRUE(geotest::CellHas(w, 9, 1, plat::kWhite));
             EXPECT_TRUE(geotest::CellHas(w, 10, 1, plat::kCyan));
             EXPECT_TRUE(geotest::CellHas(w, 11, 1, plat::kRed));
             EXPECT_FALSE(geotest::CellHas(w, 11, 1, plat::kCyan));
             EXPECT_TRUE(geotest::CellHas(w, 12, 1, plat::kCyan));
             EXPECT_TRUE(geotest::CellHas(w, 13, 1, plat::kCyan));
             EXPECT_TRUE(geotest::CellHas(w, 13, 6, plat::kYellow));
             EXPECT_TRUE(geotest::CellHas(w, 13, 28, plat::kCyan)) << "\"are OK\" cyan again";
             EXPECT_TRUE(geotest::CellHas(w, 15, 1, plat::kWhite));
         }},
        {"5", 19, "text over the drawn box stands in blue bands",
         [](frmPR&) {
             const QRect inside = InsideBox(8);
             EXPECT_FALSE(InkIn(inside, plat::kBlue).isEmpty());
             EXPECT_FALSE(InkIn(inside, plat::kBlack).isEmpty());
         }},
        {"5", 23, "after SetDontEraseBackground the text stands on the box itself",
         [](frmPR&) {
             const QRect inside = InsideBox(11);
             EXPECT_TRUE(InkIn(inside, plat::kBlue).isEmpty());
             EXPECT_FALSE(InkIn(inside, plat::kBlack).isEmpty());
         }},
        {"6", 3, "what was drawn through gCtrl while box 1 was hidden shows when it is shown",
         [&drawnBox](frmPR& w) {
             drawnBox = geotest::BoxAt(w, *w.picCommentBox[1]);
             EXPECT_EQ(gCtrl, w.picCommentBox[1]);
             EXPECT_TRUE(plat::IsVisible(w.picCommentBox[1]));
             EXPECT_TRUE(geotest::BoxPixelNear(*w.picCommentBox[1], 27, 10, plat::kRed));
             EXPECT_TRUE(geotest::BoxPixelNear(*w.picCommentBox[1], 27, 14, plat::kRed));
             EXPECT_TRUE(geotest::BoxHasColorInRows(*w.picCommentBox[1], 30, 45, plat::kBlack));
         }},
        {"6", 4, "box 1 up ten rows, then right 25 columns",
         [&drawnBox](frmPR& w) {
             // 25 columns of 16 pixels is 400 to the right, and 10 rows of 25 pixels is 250 up.
             EXPECT_EQ(geotest::BoxAt(w, *w.picCommentBox[1]).topLeft() - drawnBox.topLeft(),
                       QPoint(25 * 16, -10 * 25));
         }},
        {"6", 20, "the box shrunk to its text and the one at its prepared size",
         [](frmPR& w) {
             // 15 columns make 240 pixels across.
             EXPECT_EQ(geotest::BoxAt(w, *w.picCommentBox[1]).size(), QSize(15 * 16, 112));
             const QRect shrunk = geotest::BoxAt(w, *w.picCommentBox[2]);
             // The shrunk box is its printed extent plus 9 pixels across and 11 down, and it must
             // be narrower than 15 columns and lower than six rows.
             EXPECT_EQ(shrunk.width(), gpicCommentBoxPrintInfo(2, PrintInfoColumn::MaxX) + 9);
             EXPECT_EQ(shrunk.height(), gpicCommentBoxPrintInfo(2, PrintInfoColumn::MaxY) + 11);
             EXPECT_LT(shrunk.width(), 15 * 16);
             EXPECT_LT(shrunk.height(), 6 * 25);
         }},
        {"6", 26, "the title band half a row higher",
         [](frmPR&) {
             // RowTop(2.5) is 17 and row 3 starts at 30, so y 24 lies only in the raised band.
             for (int n = 0; n < 40; ++n) {
                 // Inside row 2.5's band and above where row 3's begins.
                 EXPECT_EQ(geotest::PanelPixel(ColLeft(n + 1) + 1, 24), plat::kWhite) << n;
             }
         }},
        {"7", 13, "gallery images 1 and 2 show stored pictures 4 and 5",
         [](frmPR& w) {
             for (int i : {1, 2}) {
                 SCOPED_TRACE(i);
                 plat::PictureBox& image = *w.picGalleryImage[size_t(i)];
                 const QImage picture = res::MakeGalleryPicture(i + 3);
                 EXPECT_TRUE(plat::IsVisible(&image));
                 EXPECT_TRUE(image.Border());
                 // Converting to the stored picture's format keeps a mere format difference from
                 // failing the comparison.
                 EXPECT_EQ(image.C().Image().convertToFormat(picture.format()), picture);
             }
         }},
        {"8", 2, "the mixture table with its top at row 14",
         [](frmPR& w) {
             EXPECT_TRUE(plat::IsVisible(w.picPrintCellBox));
             // RowTop(14) is 305.
             EXPECT_EQ(geotest::BoxAt(w, *w.picPrintCellBox).top(), RowTop(14));
         }},
        {"8", 11, "the strip cleared the code line; only the last entry of the list is cyan",
         [](frmPR& w) {
             // RowTop(21) is 480, and the three rows from there must hold no yellow.
             EXPECT_TRUE(InkIn(QRect(0, RowTop(21), 672, 3 * 25), plat::kYellow).isEmpty());
             // Rows 9 to 15 hold the list. Each row's cell at column 3 is cyan or white, and only
             // row 15 is cyan.
             for (int row = 9; row <= 15; ++row) {
                 EXPECT_EQ(geotest::CellHas(w, row, 3, plat::kCyan), row == 15) << row;
                 EXPECT_TRUE(geotest::CellHas(w, row, 3, plat::kCyan) ||
                             geotest::CellHas(w, row, 3, plat::kWhite))
                     << row;
             }
         }},
        {"8", 12, "the two values centred in the first two cells",
         [](frmPR& w) {
             for (int i : {1, 2}) {
                 SCOPED_TRACE(i);
                 const plat::Canvas& c = w.picPrintCell[size_t(i)]->C();
                 const QRect ink = InkIn(c, plat::kBlack);
                 ASSERT_FALSE(ink.isEmpty());
                 // Centred within 2 pixels: the middle of the black ink is compared with half the
                 // cell's width.
                 EXPECT_NEAR(ink.center().x(), c.Width() / 2.0, 2);
             }
             EXPECT_TRUE(InkIn(w.picPrintCell[3]->C(), plat::kBlack).isEmpty()) << "cell 3 empty";
         }},
        {"8", 13, "the table moved down 2.5 rows: 62 pixels, the half to even",
         [](frmPR& w) { EXPECT_EQ(geotest::BoxAt(w, *w.picPrintCellBox).top(), RowTop(14) + 62); }},
    };
    int ran = 0;
    for (const char* topic : {"4", "5", "6", "7", "8"}) {
        RunTopic(topic, [&](int n, LessonRobot& r) {
            for (const Check& c : checks)
                if (c.topic == std::string(topic) && c.pause == n) {
                    SCOPED_TRACE(std::string("topic ") + topic + ": " + c.what);
                    c.check(r.Window());
                    ++ran;
                }
        });
        // Once each topic's lesson ends, gCtrl must be released, whatever the topic pointed it at.
        EXPECT_EQ(gCtrl, nullptr) << "released when the lesson is left";
    }
    EXPECT_EQ(ran, int(checks.size())) << "every check met its pause";
}

TEST(DocumentationPictures, TheOrderOfOperationsAndABrightIdea) {
    // 4: a red heading over four black lines, on white.
    const QImage order = res::MakeGalleryPicture(4);
    ASSERT_EQ(order.size(), QSize(221, 88));
    EXPECT_EQ(ImagePixel(order, 0, 0), plat::kWhite);
    EXPECT_EQ(ImagePixel(order, 220, 87), plat::kWhite);
    EXPECT_GT(CountIn(order, QRect(0, 0, 221, 22), plat::kRed), 80);
    EXPECT_EQ(CountIn(order, QRect(0, 24, 221, 64), plat::kRed), 0);
    EXPECT_EQ(CountIn(order, QRect(0, 0, 221, 22), plat::kBlack), 0);
    // Each line of black in a band of its own.
    int bands = 0;
    bool inBand = false;
    // Counts the rows below the 22-row heading where black begins right after a row without black.
    for (int y = 22; y < 88; ++y) {
        const bool black = CountIn(order, QRect(0, y, 221, 1), plat::kBlack) > 0;
        bands += black && !inBand;
        inBand = black;
    }
    EXPECT_EQ(bands, 4);
    // 5: the bulb beside the head is lit.
    const QImage idea = res::MakeGalleryPicture(5);
    ASSERT_EQ(idea.size(), QSize(125, 125));
    // The bulb's square is 29 by 29, or 841 pixels, and more than 400 of them must be yellow.
    EXPECT_GT(CountIn(idea, QRect(86, 16, 29, 29), plat::kYellow), 400) << "the bulb's light";
    EXPECT_EQ(CountIn(idea, QRect(0, 40, 80, 60), plat::kYellow), 0) << "none on the man";
}

TEST_F(Documentation, ThePrintIntoTheHiddenFigureBoxLeavesTheScreenAsItWas) {
    QImage before;
    // Pause 2 snapshots the panel and pause 3 compares against the snapshot. The print into the
    // hidden picGraph2D[1] between the two must therefore leave the panel untouched.
    RunTopic("0", [&before](int n, LessonRobot& r) {
        if (n == 2) before = r.Window().pnlLesson->C().Image();
        if (n == 3) {
            EXPECT_EQ(r.Window().pnlLesson->C().Image(), before);
            EXPECT_FALSE(plat::IsVisible(r.Window().picGraph2D[1]));
        }
    });
}

TEST_F(Documentation, GalleryImagesWithAndWithoutABorderOutlastTheWipes) {
    const QImage notEqual = res::MakeGalleryPicture(1);
    RunTopic("2", [&notEqual](int n, LessonRobot& r) {
        // Only pauses 9 and 12 are checked, after the wipes.
        if (n != 9 && n != 12) return;
        frmPR& w = r.Window();
        for (int i : {1, 2}) {
            SCOPED_TRACE(i);
            plat::PictureBox& image = *w.picGalleryImage[size_t(i)];
            EXPECT_TRUE(plat::IsVisible(&image));
            EXPECT_EQ(image.Border(), i == 1);
            // One column right of column 25, at the top of row 15 or 19.
            EXPECT_EQ(geotest::BoxAt(w, image).topLeft(), QPoint(416, i == 1 ? 330 : 430));
            // One pixel and the width are compared to confirm that both images hold picture 1.
            EXPECT_EQ(ImagePixel(image.C().Image(), 10, 10), ImagePixel(notEqual, 10, 10));
            EXPECT_EQ(image.C().Width(), notEqual.width());
        }
        if (n == 12) {
            // The last remark, in five rows from row 19, and nothing below.
            EXPECT_TRUE(geotest::CellHas(w, 19, 1, plat::kWhite));
            EXPECT_TRUE(geotest::CellHas(w, 23, 1, plat::kWhite));
            EXPECT_TRUE(geotest::CellBlank(w, 24, 1));
        }
    });
}

TEST_F(Documentation, TheTransparentImageLetsTheTextThroughAndItsRectangleIsRestored) {
    const QImage check = res::MakeGalleryPicture(2);
    QImage before;
    RunTopic("3", [&](int n, LessonRobot& r) {
        frmPR& w = r.Window();
        const QImage now = w.pnlLesson->C().Image();
        // Row 7, column 12: from x 192, y 130, 150 pixels square.
        const QRect rect(192, 130, 150, 150);
        if (n == 1) before = now;
        if (n == 2) {
            EXPECT_EQ(gTransparentRect, (ImageRect{192, 130, 150, 150}));
            int through = 0, red = 0, wrong = 0;
            // Every third pixel of the 672 by 589 panel is checked. Outside the rectangle, and
            // under the picture's white, the pixel must be as it was at pause 1; elsewhere inside,
            // it must be the picture's own pixel. through counts white text showing through, and
            // red counts the check mark.
            for (int y = 0; y < 589; y += 3)
                for (int x = 0; x < 672; x += 3) {
                    const bool in = rect.contains(x, y);
                    const bool white =
                        in && ImagePixel(check, x - rect.x(), y - rect.y()) == plat::kWhite;
                    const plat::Color want = !in || white
                                                 ? ImagePixel(before, x, y)
                                                 : ImagePixel(check, x - rect.x(), y - rect.y());
                    wrong += ImagePixel(now, x, y) != want;
                    through += white && ImagePixel(now, x, y) == plat::kWhite;
                    red += ImagePixel(now, x, y) == plat::kRed;
                }
            EXPECT_EQ(wrong, 0);
            EXPECT_GT(through, 20) << "the text shows through the white";
            EXPECT_GT(red, 100);
        }
        // By pause 11 the rectangle is restored exactly, while the text around it and the bordered
        // gallery image remain.
        if (n == 11) {
            EXPECT_EQ(now.copy(rect), before.copy(rect)) << "the rectangle as it was";
            EXPECT_TRUE(geotest::CellHas(w, 14, 15, plat::kWhite)) << "Hello stays";
            EXPECT_TRUE(geotest::CellHas(w, 16, 1, plat::kWhite)) << "the explanation stays";
            EXPECT_TRUE(plat::IsVisible(w.picGalleryImage[1]));
            EXPECT_TRUE(w.picGalleryImage[1]->Border());
        }
    });
}

}  // namespace
