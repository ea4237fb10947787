// The documentation lesson: its number reader, the topic menu and the
// choices that need no screens, the picture viewer, the special-character
// table, and what topics 2 and 3 leave on the screen.
#include <QImage>
#include <optional>

#include "devdocs/frm_sable_chars_display.h"
#include "devdocs/frm_view_gallery_images.h"
#include "devdocs/number_reader.h"
#include "devdocs/topics.h"
#include "output/transparent_images.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "resources/gallery_pictures.h"
#include "resources/shell_pictures.h"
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
    for (const Case& c : cases) EXPECT_EQ(docs::TopicMenuChoice(c.answer), c.choice) << c.answer;
}

// --- the lesson from its menu

class Documentation : public geotest::LessonTest {
  protected:
    // The menu's note label, shown.
    bool MenuShown(LessonRobot& r) {
        plat::Label* label = r.Window().lblNotes[1];
        return plat::IsVisible(r.Window().picNotes[1]) &&
               label->Caption().rfind(" Pick the documentation you want to see\r\r", 0) == 0;
    }
    // The inverted title on row 3: how many columns from column 1 are white
    // at the row's top edge.
    static int TitleColumns() {
        int n = 0;
        while (n < 40 && geotest::PanelPixel(16 + 16 * n + 1, 34) == plat::kWhite) ++n;
        return n;
    }
};

TEST_F(Documentation, TheMenuStandsInANoteLabelAndAsksAtItsPlace) {
    LessonRobot robot;
    robot.AnswerInputs({"16"});
    robot.RunDocumentation();
    ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
    const plat::DialogShown& asked = geotest::dialogs().shown[0];
    EXPECT_TRUE(asked.inputBox);
    EXPECT_EQ(asked.prompt, "Enter a number from 0 to 16");
    EXPECT_EQ(asked.title, plat::kAppTitle);
    EXPECT_EQ(asked.at, (plat::ScreenTwips{2500, 6200}));
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr) << "16 leaves";
    EXPECT_TRUE(robot.Menu().shown);
}

TEST_F(Documentation, TheMenuLabelListsEveryChoice) {
    LessonRobot robot;
    std::string caption;
    QRect place;
    robot.OnInput([&](LessonRobot& r, const plat::DialogShown&) {
        frmPR& frm = r.Window();
        caption = frm.lblNotes[1]->Caption();
        place = geotest::BoxAt(frm, *frm.picNotes[1]);
        EXPECT_TRUE(plat::IsVisible(frm.picNotes[1]));
        EXPECT_EQ(frm.Caption(), "Scientific Notation");
        return std::optional<std::string>("16");
    });
    robot.RunDocumentation();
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
    EXPECT_EQ(menus, 6);
    for (const plat::DialogShown& d : geotest::dialogs().shown) EXPECT_TRUE(d.inputBox) << d.prompt;
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
}

TEST_F(Documentation, ANumberRoundsToItsChoiceAndAHalfToTheEvenOne) {
    struct Case {
        const char* answer;
        int titleColumns;  // the title line of the topic that runs
    };
    // Topic 1's title has 35 columns, topic 2's 17, topic 3's 29; topic 0
    // has none.
    for (const Case c :
         {Case{"0.3", 35}, Case{"15.7", 35}, Case{"2.5", 17}, Case{"3.4", 29}, Case{"0", 0}}) {
        SCOPED_TRACE(c.answer);
        geotest::dialogs().Clear();
        LessonRobot robot;
        robot.AnswerInputs({c.answer});
        int columns = -1;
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
    gScreenCount = 4;  // left by an earlier lesson
    LessonRobot robot;
    robot.AnswerInputs({"1", "16"});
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
        gTestingCounter = 11;
        geotest::dialogs().Clear();
        LessonRobot robot;
        robot.AnswerInputs({"15"});
        robot.OnInput([&c](LessonRobot&, const plat::DialogShown& d) {
            EXPECT_EQ(d.prompt, "Enter testing counter (e.g., 25)");
            EXPECT_EQ(d.at, (plat::ScreenTwips{2500, 6200}));
            return c.answer;
        });
        robot.RunDocumentation();
        EXPECT_EQ(gTestingCounter, c.counter);
        EXPECT_EQ(geotest::dialogs().shown.size(), 2u);
        EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
        EXPECT_TRUE(robot.Menu().shown);
    }
    gTestingCounter = 0;
}

TEST_F(Documentation, ACounterOfThreeLetsThreePracticeProblemsPassUnattended) {
    {
        LessonRobot robot;
        robot.AnswerInputs({"15", "3"});
        robot.RunDocumentation();
    }
    ASSERT_EQ(gTestingCounter, 3);
    geotest::RegisterFakeLesson(geotest::FakeLessonSpec().Title("Unattended Practice"));
    geotest::FakeEvents().clear();
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.Then("Answer", [](LessonRobot& r) {
        EXPECT_EQ(gTestingCounter, 0);
        r.ClickNav(3);
    });
    robot.Run("Unattended Practice");
    int problems = 0;
    for (const std::string& e : geotest::FakeEvents()) problems += e.rfind("problem", 0) == 0;
    EXPECT_EQ(problems, 4) << "three passed unattended, the fourth waits";
    EXPECT_EQ(gTestingCounter, 0);
}

// --- the two stored pictures topics 2 and 3 show

plat::Color ImagePixel(const QImage& img, int x, int y) {
    const QRgb c = img.pixel(x, y);
    return plat::Rgb(qRed(c), qGreen(c), qBlue(c));
}

// Pixels of colour c in the rectangle of the picture.
int CountIn(const QImage& img, const QRect& r, plat::Color c) {
    int n = 0;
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
    EXPECT_GT(CountIn(notEqual, QRect(0, 0, 36, 28), plat::kRed), 40);
    EXPECT_EQ(CountIn(notEqual, QRect(36, 0, 98, 49), plat::kRed), 0);
    EXPECT_GT(CountIn(notEqual, QRect(38, 0, 96, 26), plat::kBlack), 30) << "means";
    EXPECT_GT(CountIn(notEqual, QRect(0, 28, 134, 21), plat::kBlack), 60) << "the quoted words";
    // 2: a red check mark whose white the transparent blit leaves out.
    const QImage check = res::MakeGalleryPicture(2);
    ASSERT_EQ(check.size(), QSize(150, 150));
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
    v.optSource[size_t(source)]->SetValue(true);
    v.txtImageNumber->SetText(number);
    geotest::Press(v, "Display Image");
}

TEST_F(Documentation, ChoiceFourteenOpensAFreshViewerEachTimeAndComesBackToTheMenu) {
    LessonRobot robot;
    robot.AnswerInputs({"14", "14", "16"});
    int opened = 0;
    robot.OnModal("frmViewpicGalleryImages", [&](plat::Form& form) {
        auto& v = static_cast<frmViewpicGalleryImages&>(form);
        ++opened;
        EXPECT_EQ(v.Caption(), "Form1");
        EXPECT_TRUE(v.optSource[1]->Value());
        EXPECT_EQ(v.lblImageInfo->Caption(), "");
        EXPECT_EQ(v.txtImageNumber->Text(), "");
        EXPECT_TRUE(ShowsPicture(v, QImage())) << "an empty picture area";
        if (opened == 1) {
            Display(v, 2, "1");
            EXPECT_EQ(v.lblImageInfo->Caption(), "866, 667");
        }
        if (opened == 1)
            robot.PressIn(v, "Exit");
        else
            EXPECT_TRUE(geotest::RequestClose(v)) << "its close box closes it too";
    });
    robot.RunDocumentation();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(geotest::dialogs().shown.size(), 3u) << "the menu after each viewer";
}

class PictureViewer : public Documentation {
  protected:
    void SetUp() override {
        Documentation::SetUp();
        viewer = std::make_unique<frmViewpicGalleryImages>();
        viewer->Show();
        plat::DoEvents();
    }
    void TearDown() override {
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
        EXPECT_EQ(viewer->lblImageInfo->Caption(),
                  std::to_string(docs::ApproxPixels(c.picture.width())) + ", " +
                      std::to_string(docs::ApproxPixels(c.picture.height())));
    }
    EXPECT_TRUE(geotest::dialogs().shown.empty());
}

TEST_F(PictureViewer, TheSizeIsReckonedInHundredthsOfAMillimetreAndCutDown) {
    struct Case {
        int pixels, shown;
    };
    for (const Case c :
         {Case{134, 133}, {49, 48}, {150, 150}, {300, 300}, {116, 115}, {38, 37}, {32, 32}, {1, 0}})
        EXPECT_EQ(docs::ApproxPixels(c.pixels), c.shown) << c.pixels;
}

TEST_F(PictureViewer, ANumberWithoutAPictureNamesTheSourcesNumbersAndChangesNothing) {
    Display(*viewer, 1, "1");
    const QImage shown = viewer->pic1->C().Image();
    struct Case {
        int source;
        const char* text;
        const char* range;
    };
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
    geotest::OnModal("frmSableCharsDisplay", [&shown](plat::Form& form) {
        auto& w = static_cast<frmSableCharsDisplay&>(form);
        ++shown;
        EXPECT_EQ(w.Caption(), "Brackwell Sable Math Symbols");
        // Centred on the screen.
        EXPECT_NEAR(w.FormLeftTwips() + w.FormWidthTwips() / 2, plat::ScreenWidthTwips() / 2, 15);
        EXPECT_NEAR(w.FormTopTwips() + w.FormHeightTwips() / 2, plat::ScreenHeightTwips() / 2, 15);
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
        EXPECT_GT(inked(1, 1), 10);
        EXPECT_GT(inked(4, 16), 10);
        EXPECT_EQ(inked(4, 17), 0) << "the 68th cell stays empty";
        const QImage once = c.Image();
        w.onActivate();  // activated again: the same table over itself
        EXPECT_EQ(c.Image(), once);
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
    robot.AnswerInputs({answer, "16"});
    int n = 0;
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        check(++n, r);
        r.ClickContinue();
        return true;
    });
    robot.RunDocumentation();
}

TEST_F(Documentation, ThePrintIntoTheHiddenFigureBoxLeavesTheScreenAsItWas) {
    QImage before;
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
        if (n != 9 && n != 12) return;
        frmPR& w = r.Window();
        for (int i : {1, 2}) {
            SCOPED_TRACE(i);
            plat::PictureBox& image = *w.picGalleryImage[size_t(i)];
            EXPECT_TRUE(plat::IsVisible(&image));
            EXPECT_EQ(image.Border(), i == 1);
            // One column right of column 25, at the top of row 15 or 19.
            EXPECT_EQ(geotest::BoxAt(w, image).topLeft(), QPoint(416, i == 1 ? 330 : 430));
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
