// Topics 9 to 13 of the documentation lesson: where the animations end, the
// comment box moved, the drawing browser's showings, the four characters
// printed both ways and the exponent listings.
#include <QImage>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "output/delay_anim.h"
#include "output/engine_state.h"
#include "output/figures.h"
#include "output/textgrid.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using geotest::CountInRow;
using geotest::LessonRobot;
using plat::kBlack;
using plat::kBlue;
using plat::kCyan;
using plat::kRed;
using plat::kWhite;

// The text band of row r, columns c1 to c2, as the panel shows it.
QImage Cells(double r, int c1, int c2) {
    return out::LessonPanel().C().Image().copy(
        QRect(16 * c1, int(25 * r - 41), 16 * (c2 - c1 + 1), 25));
}

int CountIn(const plat::Canvas& c, const QRect& r, plat::Color colr) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += c.Pixel(x, y) == colr;
    return n;
}

int CountInBox(plat::PictureBox& box, plat::Color colr) {
    return CountIn(box.C(), QRect(0, 0, box.C().Width(), box.C().Height()), colr);
}

// Every cell of rows r1 to r2, columns c1 to c2, blue.
bool Blank(int r1, int r2, int c1, int c2, frmPR& w) {
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            if (!geotest::CellBlank(w, r, c)) return false;
    return true;
}

// The inverted title on row 3: how many columns from column 1 are white at
// the row's top edge.
int TitleColumns() {
    int n = 0;
    while (n < 40 && geotest::PanelPixel(16 + 16 * n + 1, 34) == kWhite) ++n;
    return n;
}

class DocumentationTopics : public geotest::LessonTest {
  protected:
    using Checks = std::map<int, std::function<void(LessonRobot&)>>;
    // Runs the topic of that menu answer to its end, running checks[k] at its
    // k-th pause (from 1) before CONTINUE, then leaves at the menu; gives the
    // number of pauses.
    static int RunTopic(const std::string& answer, const Checks& checks,
                        const std::function<void(LessonRobot&)>& atEveryPause = {}) {
        LessonRobot robot;
        robot.AnswerInputs({answer, "16"});
        int pause = 0;
        robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
            if (kind != "Pause") return false;
            ++pause;
            if (atEveryPause) atEveryPause(r);
            if (auto it = checks.find(pause); it != checks.end()) it->second(r);
            r.ClickContinue();
            return true;
        });
        robot.RunDocumentation();
        EXPECT_EQ(geotest::dialogs().shown.size(), 2u) << "the menu after the topic";
        EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
        return pause;
    }
};

TEST_F(DocumentationTopics, EveryScreenOpensWithItsTitleAndTheTopicEndsAtTheMenu) {
    struct Case {
        const char* answer;
        int titleColumns, pauses;
    };
    for (const Case c :
         {Case{"9", 18, 35}, Case{"10", 24, 11}, Case{"12", 32, 9}, Case{"13", 26, 20}}) {
        SCOPED_TRACE(c.answer);
        geotest::dialogs().Clear();
        const int pauses = RunTopic(c.answer, {}, [&c](LessonRobot& r) {
            EXPECT_EQ(TitleColumns(), c.titleColumns);
            EXPECT_EQ(r.Window().Caption(), "Scientific Notation");
        });
        EXPECT_EQ(pauses, c.pauses);
    }
}

TEST_F(DocumentationTopics, TheAnimationsEndWhereTheyShould) {
    const Checks checks = {
        // A downward move with erase flag 0 leaves the equation and a copy.
        {7,
         [](LessonRobot&) {
             EXPECT_GT(CountInRow(15, 14, 27, kWhite), 100);
             EXPECT_EQ(Cells(15, 14, 27), Cells(17, 14, 27));
         }},
        {24, [](LessonRobot&) { EXPECT_GT(CountInRow(8, 1, 7, kCyan), 0) << "- Anim3"; }},
        // Three moves of two blocks at once swap the letters: the row reads
        // as "b + a" printed there, within the blocks' band (6 pixels below
        // the row's top; the font's tallest letters reach a pixel higher).
        {26,
         [](LessonRobot&) {
             const QImage moved = Cells(21, 18, 22).copy(0, 2, 80, 23);
             Locate(21, 18);
             isPrint("b + a");
             EXPECT_EQ(moved, Cells(21, 18, 22).copy(0, 2, 80, 23));
         }},
        // The highlight jumps over the routines the system does not have.
        {28,
         [](LessonRobot&) {
             EXPECT_EQ(CountInRow(8, 1, 7, kCyan), 0);
             EXPECT_EQ(CountInRow(9, 1, 7, kCyan), 0) << "- Anim4";
             EXPECT_GT(CountInRow(10, 1, 11, kCyan), 0) << "- MultiAnim";
         }},
        // Up 2, right 5, down 2: five columns on, nothing left behind.
        {30,
         [](LessonRobot& r) {
             EXPECT_GT(CountInRow(22, 23, 27, kWhite), 50);
             EXPECT_TRUE(Blank(20, 22, 18, 22, r.Window()));
             EXPECT_TRUE(Blank(20, 21, 23, 27, r.Window()));
         }},
        {31, [](LessonRobot&) { EXPECT_GT(CountInRow(12, 1, 14, kCyan), 0) << "- WipeAndErase"; }},
        // The white line wiped everything up to the list's rule.
        {35, [](LessonRobot& r) { EXPECT_TRUE(Blank(14, 22, 1, 40, r.Window())); }},
    };
    EXPECT_EQ(RunTopic("9", checks), 35);
}

TEST_F(DocumentationTopics, TheCommentBoxGlidesRightThenDown) {
    std::vector<QPoint> places;
    const Checks checks = {
        {6,
         [&places](LessonRobot& r) {
             EXPECT_EQ(geotest::BoxAt(r.Window(), *r.Window().picCommentBox[1]).topLeft(),
                       QPoint(160, 405));
             out::SetDelayObserver([&places, &r](double) {
                 places.push_back(
                     geotest::BoxAt(r.Window(), *r.Window().picCommentBox[1]).topLeft());
             });
         }},
        {7,
         [](LessonRobot& r) {
             out::SetDelayObserver({});
             EXPECT_EQ(geotest::BoxAt(r.Window(), *r.Window().picCommentBox[1]).topLeft(),
                       QPoint(240, 455));
         }},
    };
    EXPECT_EQ(RunTopic("10", checks), 11);
    // A pixel a step: 5 columns across first, then 2 rows down.
    ASSERT_EQ(places.size(), 130u);
    EXPECT_EQ(places[0], QPoint(161, 405));
    EXPECT_EQ(places[79], QPoint(240, 405));
    EXPECT_EQ(places[80], QPoint(240, 406));
    EXPECT_EQ(places[129], QPoint(240, 455));
}

// --- the drawing browser

class DrawingBrowser : public DocumentationTopics {
  protected:
    // Chooses the browser and runs the steps at its pauses in turn; the last
    // step must leave.
    void Browse(std::vector<std::function<void(LessonRobot&)>> steps) {
        LessonRobot robot;
        robot.AnswerInputs({"11"});
        for (auto& step : steps) robot.Then("Pause", step);
        robot.RunDocumentation();
        EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
        EXPECT_EQ(geotest::dialogs().shown.size(), 1u) << "never back to the topic menu";
    }
    static plat::PictureBox& CommentBox(LessonRobot& r, int k) {
        return *r.Window().picCommentBox[size_t(k)];
    }
    static QRect ExampleBox(LessonRobot& r) { return geotest::BoxAt(r.Window(), CommentBox(r, 3)); }
    // The demonstration area right of the example box, untouched.
    static bool NothingDrawn(LessonRobot& r) { return Blank(18, 23, 22, 40, r.Window()); }
};

TEST_F(DrawingBrowser, TheFirstRoutineShowsAtOnceAndContinueDrawsItAfresh) {
    QRect standard;
    Browse({
        [&standard](LessonRobot& r) {
            const std::vector<std::string> names = geotest::Lines(r.Window(), "lstDrawingSubs");
            ASSERT_EQ(names.size(), 26u);
            EXPECT_EQ(names.front(), "Bracket");
            EXPECT_EQ(names[16], "isDrawRay");
            EXPECT_EQ(names.back(), "PaintGraph");
            EXPECT_TRUE(plat::IsVisible(r.Window().lstDrawingSubs));
            EXPECT_EQ(r.Window().lstDrawingSubs->ListIndex(), 0);
            EXPECT_EQ(TitleColumns(), 28);
            standard = ExampleBox(r);
            EXPECT_EQ(standard.size(), QSize(320, 138));
            EXPECT_GT(CountInRow(19, 28, 32, kWhite), 0) << "the first bracket";
            isDrawBoxFilled(14, 22, 23, 40, kRed);
            r.ClickContinue();
        },
        [&standard](LessonRobot& r) {
            EXPECT_EQ(CountInRow(20, 22, 40, kRed), 0) << "rows 14 to 23 cleared";
            EXPECT_GT(CountInRow(19, 28, 32, kWhite), 0) << "and the bracket drawn again";
            EXPECT_EQ(ExampleBox(r), standard);
            r.ClickDrawingSub(6);
        },
        [&standard](LessonRobot& r) {
            EXPECT_EQ(gDrawingSubChoice, 6);
            EXPECT_EQ(ExampleBox(r).size(), QSize(27 * 16, 138));
            EXPECT_EQ(CountInRow(19, 28, 32, kWhite), 0) << "the brackets are gone";
            r.ClickDrawingSub(8);
        },
        [&standard](LessonRobot& r) {
            EXPECT_EQ(ExampleBox(r), standard) << "back to the standard size";
            r.ClickDrawingSub(8);  // the routine already chosen
        },
        [](LessonRobot& r) {
            EXPECT_EQ(gDrawingSubChoice, 8);
            r.ClickNav(3);
        },
    });
}

TEST_F(DrawingBrowser, RoutinesWithoutADrawingShowTheirTextsAndDrawNothing) {
    // Each with its signature and description; the example box holds text
    // but for the routine that does not exist.
    auto textsOnly = [](bool example) {
        return [example](LessonRobot& r) {
            EXPECT_GT(CountInBox(CommentBox(r, 1), kBlack), 0);
            EXPECT_GT(CountInBox(CommentBox(r, 2), kBlack), 0);
            EXPECT_EQ(CountInBox(CommentBox(r, 3), kBlack) > 0, example);
            EXPECT_TRUE(NothingDrawn(r));
        };
    };
    Browse({
        [](LessonRobot& r) { r.ClickDrawingSub(16); },
        [&](LessonRobot& r) {
            textsOnly(true)(r);
            r.ClickDrawingSub(17);
        },
        [&](LessonRobot& r) {
            textsOnly(true)(r);
            r.ClickDrawingSub(25);
        },
        [&](LessonRobot& r) {
            textsOnly(false)(r);
            gDrawingSubChoice = 26;  // no routine of the list
            r.ClickContinue();
        },
        [](LessonRobot& r) {
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(CountInBox(CommentBox(r, k), kBlack), 0) << k;
            EXPECT_TRUE(NothingDrawn(r));
            r.ClickNav(3);
        },
    });
}

TEST_F(DrawingBrowser, ThePolygonCornersStayAndTheFillsStayInBounds) {
    gPoly.Clear();
    auto cornersSet = [] {
        EXPECT_EQ(gPoly(1, 1), 19);
        EXPECT_EQ(gPoly(1, 2), 38);
        EXPECT_EQ(gPoly(2, 1), 20);
        EXPECT_EQ(gPoly(2, 2), 31);
        EXPECT_EQ(gPoly(3, 1), 21);
        EXPECT_EQ(gPoly(3, 2), 36);
    };
    Browse({
        [](LessonRobot& r) { r.ClickDrawingSub(15); },
        [](LessonRobot& r) { r.ClickDrawingSub(25); },
        [&](LessonRobot& r) {
            cornersSet();
            r.ClickDrawingSub(24);
        },
        // Paint2 from inside the triangle fills the triangle only.
        [&](LessonRobot& r) {
            cornersSet();
            EXPECT_TRUE(geotest::NearCell(20, 35, kRed));
            EXPECT_EQ(geotest::PanelPixel(2, 2), kBlue);
            r.ClickDrawingSub(23);
        },
        // isPaint starts outside it: the panel is painted up to the yellow
        // sides, the triangle's inside stays as it was.
        [&](LessonRobot& r) {
            cornersSet();
            EXPECT_EQ(geotest::PanelPixel(2, 2), kRed);
            const plat::Canvas& panel = out::LessonPanel().C();
            EXPECT_EQ(geotest::PanelPixel(panel.Width() - 1, panel.Height() - 1), kRed);
            EXPECT_TRUE(geotest::NearCell(20, 35, kBlue));
            r.ClickDrawingSub(0);
        },
        // Later showings clear rows 14 to 23 only.
        [](LessonRobot& r) {
            EXPECT_EQ(geotest::PanelPixel(2, 2), kRed);
            EXPECT_EQ(CountInRow(20, 22, 40, kRed), 0);
            r.ClickNav(3);
        },
    });
}

TEST_F(DrawingBrowser, ASecondVisitListsEachRoutineOnce) {
    LessonRobot robot;
    robot.AnswerInputs({"11", "11"});
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });  // starts over
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(r.Window().lstDrawingSubs->ListCount(), 26);
        EXPECT_EQ(r.Window().lstDrawingSubs->ListIndex(), 0);
        r.ClickNav(3);
    });
    robot.RunDocumentation();
    EXPECT_EQ(geotest::dialogs().shown.size(), 2u);
}

// --- the four characters and the exponents

TEST_F(DocumentationTopics, TheFourCharactersStandBothWaysEachAfterItsLabel) {
    // "Old way: " on row 18 with the font's own glyphs after it; "New way: "
    // on row 19 with the engine's drawings: both there, and not alike.
    const Checks checks = {{8, [](LessonRobot&) {
                                EXPECT_GT(CountInRow(18, 10, 16, kWhite), 10);
                                EXPECT_GT(CountInRow(19, 10, 16, kWhite), 10);
                                EXPECT_NE(Cells(18, 10, 16), Cells(19, 10, 16));
                                EXPECT_EQ(CountInRow(18, 17, 40, kWhite), 0);
                            }}};
    EXPECT_EQ(RunTopic("12", checks), 9);
}

TEST_F(DocumentationTopics, TheExponentListingsShowTheirMarkUpAndTheTwoSizesStandSideBySide) {
    // The raised "23" after each x of row 10: white pixels of the
    // exponent's columns, from half a row above the row to its foot.
    auto exponentPixels = [](int col) {
        return CountIn(out::LessonPanel().C(), QRect(16 * col, 25 * 10 - 45 - 12, 32, 37), kWhite);
    };
    const Checks checks = {
        {5,
         [&](LessonRobot&) {
             const int size12 = exponentPixels(7), size10 = exponentPixels(15);
             EXPECT_GT(size10, 0);
             EXPECT_GT(size12, size10 + size10 / 5);
         }},
        // The expression takes the colour code; the listing shows it as text.
        {10,
         [](LessonRobot&) {
             EXPECT_GT(CountInRow(10, 1, 20, kRed), 0);
             EXPECT_EQ(CountInRow(16, 1, 40, kRed) + CountInRow(17, 1, 40, kRed), 0);
             EXPECT_GT(CountInRow(16, 1, 40, kBlack), 0);
         }},
    };
    EXPECT_EQ(RunTopic("13", checks), 20);
}

}  // namespace
