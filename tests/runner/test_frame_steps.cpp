// The lesson frame's steps as a lesson sees them: the anchor row, the banner
// offsets, the shuffle, a screen list that names the screen that follows,
// and the menu step of a menu screen with its reset of figure box 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "lessons/common/lesson_figures.h"
#include "output/engine_state.h"
#include "output/textgrid.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "runner/answer_boxes.h"
#include "runner/figure_boxes.h"
#include "runner/header.h"
#include "tests/runner/answering_fixture.h"

namespace {

using geotest::LessonRobot;
using FrameSteps = geotest::RunnerFixture;

// The fake lesson with its banners `offset` rows higher or lower.
class OffsetLesson : public geotest::FakeLesson {
  public:
    explicit OffsetLesson(double offset) : FakeLesson({}) {
        info_.title = "Measuring Angles";
        info_.problemBannerOffset = offset;
        info_.explanationBannerOffset = offset;
    }

  protected:
    const les::LessonInfo& Info() const override { return info_; }

  private:
    les::LessonInfo info_;
};

// The top rows of the panel at the practice problem's question.
QImage BannerOf(double offset) {
    run::RegisterTestLesson("OFFSET", [offset] {
        OffsetLesson lesson(offset);
        lesson.Run();
    });
    QImage banner;
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.Then("Answer", [&banner](LessonRobot& r) {
        banner = r.Window().pnlLesson->C().Image().copy(0, 0, 300, 60);
        r.ClickNav(3);
    });
    robot.Run("Offset");
    return banner;
}

TEST_F(FrameSteps, ALessonMovesItsBannerByItsOffset) {
    const QImage normal = BannerOf(0);
    const QImage higher = BannerOf(-0.2);  // five pixels up
    EXPECT_NE(normal, higher);
    EXPECT_EQ(normal.copy(0, 5, 300, 45), higher.copy(0, 0, 300, 45));
}

TEST_F(FrameSteps, TheQuestionWaitsSixRowsBelowItsAnchor) {
    geotest::RegisterFakeLesson({});  // its anchor row is 5
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.Then("Answer", [](LessonRobot& r) {
        EXPECT_EQ(gPrintY, 5 + 25 * (11 - 2));
        EXPECT_EQ(gPrintX, 16);
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
}

// The fake lesson's problem, its answer boxes laid out by the question: one
// column from row 9, column 3, 30 columns wide, 40 pixels high, 10 apart.
class LaidOutLesson : public geotest::FakeLesson {
  public:
    LaidOutLesson() : FakeLesson({}) {}

  protected:
    les::Question Problem() override {
        les::Question q = FakeLesson::Problem();
        q.layout = {.arrangement = 1, .row = 9, .col1 = 3, .width = 30, .height = 40, .gap = 10};
        return q;
    }
};

TEST_F(FrameSteps, TheQuestionLaysOutItsAnswerBoxes) {
    run::RegisterTestLesson("LAID OUT", [] {
        LaidOutLesson lesson;
        lesson.Run();
    });
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.Then("Answer", [](LessonRobot& r) {
        const double left = RowOrColumnInTwips("C", 3), top = RowOrColumnInTwips("R", 9);
        for (int box = 1; box <= 5; ++box) {
            SCOPED_TRACE(box);
            const QWidget* w = r.Window().picAnswer[size_t(box)];
            EXPECT_EQ(plat::LeftTwips(w), left);
            EXPECT_EQ(plat::TopTwips(w), top + 15 * 50 * (box - 1));
        }
        r.ClickNav(3);
    });
    robot.Run("Laid Out");
}

TEST_F(FrameSteps, ShuffleOrderGivesDistinctNumbersOfItsRange) {
    struct Case {
        int n, k;
    };
    for (const Case c : {Case{5, 5}, Case{4, 4}, Case{10, 3}, Case{41, 41}}) {
        SCOPED_TRACE(std::to_string(c.n) + " of " + std::to_string(c.k));
        const les::Order order = les::ShuffleOrder(c.n, c.k);
        EXPECT_EQ(order[0], 0);
        std::set<int> seen;
        for (int i = 1; i <= c.k; ++i) {
            EXPECT_TRUE(order[size_t(i)] >= 1 && order[size_t(i)] <= c.n);
            seen.insert(order[size_t(i)]);
        }
        EXPECT_EQ(int(seen.size()), c.k) << "repeated numbers";
        for (size_t i = size_t(c.k) + 1; i < order.size(); ++i) EXPECT_EQ(order[i], 0);
    }
}

TEST_F(FrameSteps, MoveBlockWithANegativeDistanceMovesTheOtherWay) {
    // One marked cell moved two columns right, then back by a negative
    // distance to the left of where it started.
    geotest::RegisterFakeLesson(geotest::FakeLessonSpec().Screens(1, 1).OnScreen([](int) {
        Locate(5, 10);
        isPrint("X");
        les::MoveBlock({.row = 5,
                        .col = 10,
                        .width = 1,
                        .height = 1,
                        .dir = les::kRight,
                        .dist = 2,
                        .speed = 0,
                        .erase = 1});
        les::MoveBlock({.row = 5,
                        .col = 12,
                        .width = 1,
                        .height = 1,
                        .dir = les::kRight,
                        .dist = -4,
                        .speed = 0,
                        .erase = 1});
    }));
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) {
        auto whiteIn = [&r](int col) {
            const int left = 16 * col, top = 5 + 25 * 3 + 4;
            for (int y = top; y < top + 25; ++y)
                for (int x = left; x < left + 16; ++x)
                    if (r.Window().pnlLesson->C().Pixel(x, y) == plat::kWhite) return true;
            return false;
        };
        EXPECT_TRUE(whiteIn(8)) << "the X at column 8";
        EXPECT_FALSE(whiteIn(10));
        EXPECT_FALSE(whiteIn(12));
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
}

TEST_F(FrameSteps, MoveRowsUpTakesWholeRowsAndClearsWhatTheyPass) {
    // Rows 7 and 8, text across them, moved up 3 rows over row 5's text.
    geotest::RegisterFakeLesson(geotest::FakeLessonSpec().Screens(1, 1).OnScreen([](int) {
        for (int row : {5, 7, 8}) {
            Locate(row, 1);
            isPrint(std::string(40, 'X'));
        }
        les::MoveRowsUp(7, 2, 3, 0);
    }));
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) {
        auto whiteIn = [&r](int row, int col) {
            const int left = 16 * col, top = 5 + 25 * (row - 2) + 4;
            for (int y = top; y < top + 25; ++y)
                for (int x = left; x < left + 16; ++x)
                    if (r.Window().pnlLesson->C().Pixel(x, y) == plat::kWhite) return true;
            return false;
        };
        for (int col : {1, 40}) {
            EXPECT_TRUE(whiteIn(4, col)) << col;
            EXPECT_TRUE(whiteIn(5, col)) << col << ": row 8 over row 5's text";
            for (int row : {6, 7, 8}) EXPECT_FALSE(whiteIn(row, col)) << row << " " << col;
        }
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
}

TEST_F(FrameSteps, WipeToRowSweepsTheTextFromThatRowAndKeepsWhatIsAbove) {
    // Text on rows 3 and 5 to 7; the cursor on row 8, where the fake lesson
    // notes its step after the wipe.
    geotest::RegisterFakeLesson(geotest::FakeLessonSpec().Screens(1, 1).OnScreen([](int) {
        for (int row : {3, 5, 6, 7}) {
            Locate(row, 1);
            isPrint(std::string(40, 'X'));
        }
        les::WipeToRow(5);
    }));
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) {
        auto whiteIn = [&r](int row) {
            for (int y = 5 + 25 * (row - 2) + 4; y < 5 + 25 * (row - 1) + 4; ++y)
                for (int x = 16; x < 656; ++x)
                    if (r.Window().pnlLesson->C().Pixel(x, y) == plat::kWhite) return true;
            return false;
        };
        EXPECT_TRUE(whiteIn(3));
        for (int row : {4, 5, 6, 7}) EXPECT_FALSE(whiteIn(row)) << row;
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
}

TEST_F(FrameSteps, TheReasonSymbolEndsAPauseAndOnlyItsClicksDuringTheWaitCount) {
    // A request left from before the wait must not end it at once.
    geotest::RegisterFakeLesson(geotest::FakeLessonSpec().Screens(1, 3).OnScreen([](int) {
        plat::SetVisible(les::Window().picGeoProof1, true);
        gExplainRequested = 1;
    }));
    std::vector<int> requestsSeen;
    LessonRobot robot;
    robot.Then("Pause", [&](LessonRobot& r) {
        requestsSeen.push_back(gExplainRequested);
        r.ClickReasonSymbol();
    });
    robot.Then("Pause", [&](LessonRobot& r) {
        requestsSeen.push_back(gExplainRequested);
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
    EXPECT_EQ(requestsSeen, (std::vector<int>{0, 0}))
        << "each wait starts with no request, so the symbol ended the first one";
}

// --- screens as a list, and the menu step

// A lesson built around a menu: screen 1 runs on into the menu (screen 2);
// box 1 runs screen 3, which returns to the menu, box 2 the examples, box 3
// leaves. What it did is logged.
std::vector<std::string> menuLog;

class MenuLesson : public les::Lesson<MenuLesson> {
  public:
    static Declaration Declare() {
        return {.title = "Menu Lesson",
                .screens = {&MenuLesson::Intro, &MenuLesson::Menu, {&MenuLesson::Topic, 2}}};
    }

  protected:
    void Explanation() override {
        menuLog.push_back("example");
        les::Pause();
    }

  private:
    void Intro() {
        menuLog.push_back("intro");
        les::Pause();
    }
    void Menu() {
        menuLog.push_back("menu");
        for (int i = 1; i <= 3; ++i) {
            picTrigFunctionsPrepare(i, 8 + 3 * i, 2, 30, 2);
            plat::SetVisible(les::Window().picTrigFunctions[size_t(i)], true);
        }
        ChooseFromMenu({les::ChooseScreen(3), les::kChooseExamples, les::kChooseLeave},
                       [] { menuLog.push_back("chosen"); });
    }
    void Topic() {
        menuLog.push_back("topic");
        les::Pause();
    }
};

class MenuStep : public FrameSteps {
  protected:
    void SetUp() override {
        FrameSteps::SetUp();
        menuLog.clear();
        run::RegisterTestLesson("MENU LESSON", [] { MenuLesson().Run(); });
    }
    // Runs the lesson; at every menu wait the robot does the next action.
    // Gives the concept screens the robot saw.
    std::set<int> Run(std::vector<std::function<void(LessonRobot&)>> atMenu) {
        LessonRobot robot;
        robot.SetPolicy([&atMenu](LessonRobot& r, const std::string& kind) {
            if (kind == "Choice") {
                EXPECT_FALSE(atMenu.empty()) << "an unexpected visit to the menu";
                if (atMenu.empty()) return false;
                auto action = atMenu.front();
                atMenu.erase(atMenu.begin());
                action(r);
                return true;
            }
            if (kind == "Pause" && gLessonMode == 9) {
                r.ClickContinue();
                return true;
            }
            if (kind == "Pause") {
                r.ClickNav(3);
                return true;
            }
            return false;
        });
        robot.AnswerNext(plat::kNo);
        robot.Run("Menu Lesson");
        return robot.ScreensSeen();
    }
};

TEST_F(MenuStep, AChosenScreenReturnsToTheMenuAndLeaveEndsTheLesson) {
    const std::set<int> seen =
        Run({[](LessonRobot& r) { r.ClickChoice(1); }, [](LessonRobot& r) { r.ClickChoice(3); }});
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3})) << "the menu screen, which has no pause, counts";
    EXPECT_EQ(menuLog,
              (std::vector<std::string>{"intro", "menu", "chosen", "topic", "menu", "chosen"}));
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr) << "back at the main menu";
    EXPECT_EQ(gRestartLesson, 0);
}

TEST_F(MenuStep, TheExamplesBoxGoesToTheExamples) {
    Run({[](LessonRobot& r) { r.ClickChoice(2); }});
    ASSERT_GE(menuLog.size(), 4u);
    EXPECT_EQ(menuLog[2], "chosen");
    EXPECT_EQ(menuLog[3], "example");
}

TEST_F(MenuStep, AScreenSquareLeavesTheMenuWithoutAChoice) {
    Run({[](LessonRobot& r) { r.ClickScreenSquare(3); }, [](LessonRobot& r) { r.ClickChoice(3); }});
    EXPECT_EQ(menuLog, (std::vector<std::string>{"intro", "menu", "topic", "menu", "chosen"}));
}

TEST_F(MenuStep, AChoiceOutsideTheMenuEndsTheProgram) {
    EXPECT_THROW(Run({[](LessonRobot&) { gOptionChoice = 4; }}), plat::ProgramEnded);
    EXPECT_EQ(menuLog, (std::vector<std::string>{"intro", "menu"})) << "nothing acted on";
}

// --- the reset of figure box 1 after a menu choice

// Figure box 1's pen and fill.
struct FigurePen {
    int width = 0;
    plat::FillStyle fill = plat::FillStyle::Solid;
    plat::Color color = 0;
    bool operator==(const FigurePen&) const = default;
};

FigurePen PenOf(const plat::Canvas& c) {
    return {c.DrawWidth(), c.GetFillStyle(), c.ForeColor()};
}

const FigurePen kMenuPen{3, plat::FillStyle::Solid, plat::kRed};
const FigurePen kResetPen{1, plat::FillStyle::Transparent, plat::kBlack};
FigurePen topicFound;

// A menu screen that leaves figure box 1 with a wide red pen and a solid
// fill; box 1 opens the topic screen, which notes the pen it finds.
template <bool kResets>
class FigureMenuLesson : public les::Lesson<FigureMenuLesson<kResets>> {
  public:
    static typename les::Lesson<FigureMenuLesson>::Declaration Declare() {
        return {.title = "Menu Lesson",
                .menuResetsFigureBox = kResets,
                .screens = {&FigureMenuLesson::Menu, {&FigureMenuLesson::Topic, 1}}};
    }

  private:
    void Menu() {
        plat::Canvas& c = les::GraphBox(1).C();
        c.SetDrawWidth(kMenuPen.width);
        c.SetFillStyle(kMenuPen.fill);
        c.SetForeColor(kMenuPen.color);
        for (int i = 1; i <= 2; ++i) {
            picTrigFunctionsPrepare(i, 8 + 3 * i, 2, 30, 2);
            plat::SetVisible(&les::ChoiceBox(i), true);
        }
        ShowNavigationButtons();
        this->ChooseFromMenu({les::ChooseScreen(2), les::kChooseLeave});
    }
    void Topic() {
        topicFound = PenOf(les::GraphBox(1).C());
        les::Pause();
    }
};

TEST_F(FrameSteps, AMenuChoiceResetsFigureBox1OnlyWhereTheLessonAsks) {
    struct Case {
        const char* what;
        bool resets;
        bool bySquare;  // the topic reached by its screen square, not by a choice
        FigurePen found;
    };
    const Case cases[] = {
        {"declared, a choice", true, false, kResetPen},
        {"not declared: the box keeps its pen", false, false, kMenuPen},
        {"declared, but a screen square leaves without a choice", true, true, kMenuPen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        topicFound = {};
        run::RegisterTestLesson("MENU LESSON", [resets = c.resets] {
            if (resets)
                FigureMenuLesson<true>().Run();
            else
                FigureMenuLesson<false>().Run();
        });
        LessonRobot robot;
        robot.Then("Choice", [&c](LessonRobot& r) {
            if (c.bySquare)
                r.ClickScreenSquare(2);
            else
                r.ClickChoice(1);
        });
        robot.Then("Pause", [](LessonRobot& r) { r.ClickNav(3); });
        robot.Run("Menu Lesson");
        EXPECT_EQ(topicFound, c.found);
    }
}

// --- a lesson with a menu of its own

// Each pass of its menu logs the lesson mode and the screen state it finds,
// shows one titled screen and pauses; the third pass leaves.
std::vector<std::string> ownLog;

class OwnMenuLesson : public les::Lesson<OwnMenuLesson> {
  public:
    static Declaration Declare() { return {.title = "Own Menu Lesson", .ownMenu = true}; }

  protected:
    void OwnMenu() override {
        ownLog.push_back("mode " + std::to_string(gLessonMode) + " section " +
                         std::to_string(gSection) + " screen " + std::to_string(gScreen) + " of " +
                         std::to_string(gScreenCount));
        if (ownLog.size() == 3) les::LeaveLesson();
        les::NewScreen();
        les::TitleLine("Own Menu");
        les::Pause();
        gLessonMode = 4;  // what a pass leaves, the next pass sets back
    }
};

class OwnMenu : public FrameSteps {
  protected:
    void SetUp() override {
        FrameSteps::SetUp();
        ownLog.clear();
        run::RegisterTestLesson("OWN MENU LESSON", [] { OwnMenuLesson().Run(); });
    }
};

TEST_F(OwnMenu, PassesRunInModeNineWithTheScreenStateAsFound) {
    gScreenCount = 7;  // what the previous lesson left
    plat::RandomSeed(77);
    const double next = plat::RandomNext();
    plat::RandomSeed(77);
    LessonRobot robot;
    robot.SetPolicy([](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        r.ClickContinue();
        return true;
    });
    robot.Run("Own Menu Lesson");
    EXPECT_EQ(ownLog, (std::vector<std::string>{"mode 9 section 0 screen 0 of 7",
                                                "mode 9 section 0 screen 0 of 7",
                                                "mode 9 section 0 screen 0 of 7"}));
    EXPECT_EQ(plat::RandomNext(), next) << "the generator was reseeded";
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
}

TEST_F(OwnMenu, APauseShowsTheSquaresLeftOverNoneRedAndAtMostNine) {
    struct Case {
        int count;
        int shown;
    };
    for (const Case c : {Case{7, 7}, Case{12, 9}, Case{0, 0}}) {
        SCOPED_TRACE(c.count);
        ownLog.clear();
        gScreenCount = c.count;
        LessonRobot robot;
        robot.Then("Pause", [c](LessonRobot& r) {
            frmPR& frm = r.Window();
            int shown = 0;
            for (int i = 1; i <= 9; ++i) {
                plat::PictureBox* square = frm.picScreenNum[size_t(i)];
                if (!plat::IsVisible(square)) continue;
                ++shown;
                EXPECT_EQ(square->C().Pixel(0, 0), plat::kWhite) << "square " << i << " is red";
            }
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(frm.lblScreenNumber->Caption(),
                      "Lesson\rConcept\rScreen\r0 of " + std::to_string(c.count));
            r.ClickNav(3);
        });
        robot.Run("Own Menu Lesson");
        EXPECT_EQ(ownLog.size(), 1u) << "Return to Menu at the pause ends the lesson";
    }
}

TEST_F(OwnMenu, ARestartAtAPauseStartsOverAtTheMenu) {
    gScreenCount = 3;
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(2); });
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(2); });
    robot.Run("Own Menu Lesson");
    // Each restart is a new call, at its menu; what the click chose is
    // left as it is.
    EXPECT_EQ(ownLog, (std::vector<std::string>{"mode 9 section 0 screen 0 of 3",
                                                "mode 9 section 2 screen 1 of 3",
                                                "mode 9 section 1 screen 2 of 3"}));
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
}

TEST_F(OwnMenu, TheTitleLineIsInvertedOverItsOwnColumns) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) {
        const plat::Canvas& c = r.Window().pnlLesson->C();
        // Row 3 spans pixel rows 34 to 58; the inverse box over columns 1
        // to 8 runs from x 16 to x 144.
        for (const int y : {34, 58}) {
            EXPECT_EQ(c.Pixel(16, y), plat::kWhite) << y;
            EXPECT_EQ(c.Pixel(144, y), plat::kWhite) << y;
            EXPECT_EQ(c.Pixel(145, y), plat::kBlue) << y;
            EXPECT_EQ(c.Pixel(15, y), plat::kBlue) << y;
        }
        EXPECT_EQ(c.Pixel(80, 33), plat::kBlue);
        EXPECT_EQ(c.Pixel(80, 59), plat::kBlue);
        r.ClickNav(3);
    });
    robot.Run("Own Menu Lesson");
}

}  // namespace
