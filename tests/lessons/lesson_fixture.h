#pragma once
// What every lesson's tests share: the fixture that runs lessons from the
// menu at "Turbo" on the virtual clock, scripted random streams for the
// problem generators, helpers that look at the lesson panel and the figure
// boxes the way a student sees them, and a unit test taken from the menu.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "lessons/common/lesson_frame.h"
#include "lessons/common/question.h"
#include "lessons/register_lessons.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "output/wiper_box.h"
#include "output/word_wrap.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "records/layouts.h"
#include "records/saving.h"
#include "runner/answer_check.h"
#include "runner/dispatch.h"
#include "runner/frm_correct.h"
#include "runner/frm_pr.h"
#include "runner/frm_test_results.h"
#include "runner/frm_unit_test_results.h"
#include "runner/frm_unit_test_start.h"
#include "runner/runner_state.h"
#include "runner/seeds.h"
#include "tests/runner/runner_fixture.h"
#include "tests/support/lesson_robot.h"

namespace geotest {

constexpr plat::Color kBannerColor = plat::Rgb(128, 255, 255);

// The real lessons, registered as at start-up, run from the menu.
class LessonTest : public RunnerFixture {
  protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        cat::ResetCatalogue();
        InitPackageData();
        les::RegisterLessons();
        gAnimSpeed = 3;  // "Turbo"
        gAnimDelayUnit = 0;
    }
    void TearDown() override {
        cat::ResetCatalogue();
        RunnerFixture::TearDown();
    }
};

// --- scripted random streams

// A random sequence written out by a test: each draw takes the next number,
// and a generator that asks for more than the script holds fails the test
// (a loop that never ends shows up as a failure, not a hang).
class ScriptedRandom {
  public:
    explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
    double operator()() {
        if (next_ >= draws_.size())
            throw std::runtime_error("the script of " + std::to_string(draws_.size()) +
                                     " random draws is used up");
        return draws_[next_++];
    }
    bool AllUsed() const { return next_ == draws_.size(); }
    size_t Used() const { return next_; }

  private:
    std::vector<double> draws_;
    size_t next_ = 0;
};

// The draw that makes Int(random x n) + 1 equal k.
constexpr double Pick(int k, int n) {
    return (k - 0.5) / n;
}

// Rand answered from a list: each draw must ask for the range the script
// gives at that point. Running out throws, so that a wrong script cannot
// loop.
class ScriptedRand {
  public:
    struct Draw {
        int lo, hi, value;
    };
    explicit ScriptedRand(std::vector<Draw> draws) : draws_(draws.begin(), draws.end()) {}

    int operator()(int lo, int hi) {
        if (draws_.empty())
            throw std::logic_error("draw Rand(" + std::to_string(lo) + ", " + std::to_string(hi) +
                                   ") past the end of the script");
        const Draw d = draws_.front();
        draws_.pop_front();
        EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(d.lo, d.hi))
            << "draw for the value " << d.value;
        return d.value;
    }
    size_t Left() const { return draws_.size(); }

  private:
    std::deque<Draw> draws_;
};

// ShuffleOrder answered from a list of the orders it gives: each call must
// ask for the n and k the script gives, and running out throws.
class ScriptedShuffle {
  public:
    struct Shuffle {
        int n, k;
        std::vector<int> order;  // entries 1 to k
    };
    explicit ScriptedShuffle(std::vector<Shuffle> shuffles)
        : shuffles_(shuffles.begin(), shuffles.end()) {}

    les::Order operator()(int n, int k) {
        if (shuffles_.empty()) throw std::logic_error("shuffle past the end of the script");
        const Shuffle s = shuffles_.front();
        shuffles_.pop_front();
        EXPECT_EQ(std::make_pair(n, k), std::make_pair(s.n, s.k));
        les::Order order{};
        for (size_t i = 0; i < s.order.size(); ++i) order[i + 1] = s.order[i];
        ++calls;
        return order;
    }
    size_t Left() const { return shuffles_.size(); }
    int calls = 0;

  private:
    std::deque<Shuffle> shuffles_;
};

// The first seed whose problem (made by `problemOfSeed`) `wanted` accepts;
// a search that finds none fails the test.
template <class ProblemOfSeed, class Wanted>
int FirstSeedWhere(ProblemOfSeed problemOfSeed, Wanted wanted) {
    for (int seed = 0; seed < 32767; ++seed)
        if (wanted(problemOfSeed(seed))) return seed;
    ADD_FAILURE() << "no seed gives such a problem";
    return 0;
}

// --- the panel and the figure boxes

inline plat::Color PanelPixel(int x, int y) {
    return out::LessonPanel().C().Pixel(x, y);
}

// Pixels of colour c in `row` between the left edge of col1 and the right
// edge of col2: from 4 pixels below the row's top (where the text band of
// wipes and blanks begins) to the next row's top.
inline int CountInRow(double row, double col1, double col2, plat::Color c) {
    const int top = int(gTopMargin + gRowHeight * (row - 2));
    const int left = int(gLeftMargin + gColWidth * (col1 - 1));
    const int right = int(gLeftMargin + gColWidth * col2);
    int count = 0;
    for (int y = top + 4; y < top + gRowHeight; ++y)
        for (int x = left; x < right; ++x) count += PanelPixel(x, y) == c;
    return count;
}

// The rows from `from` to `to` that show white text, as "3 4 6 ", so that a
// test sees at once where the lines of a screen stand.
inline std::string TextRows(int from = 3, int to = 24) {
    std::string rows;
    for (int row = from; row <= to; ++row)
        if (CountInRow(row, 1, 40, plat::kWhite) > 0) rows += std::to_string(row) + " ";
    return rows;
}

// Whether colour c is within two pixels of the centre of cell (row, col),
// where the figures put their points.
inline bool NearCell(double row, double col, plat::Color c) {
    const int x = int(gLeftMargin + gColWidth * (col - 1) + gColWidth / 2.0);
    const int y = int(gTopMargin + gRowHeight * (row - 2) + gRowHeight / 2.0);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (PanelPixel(x + dx, y + dy) == c) return true;
    return false;
}

// Whether a line from cell (r1, c1) to cell (r2, c2) shows colour c at a
// quarter, half and three quarters of its length.
inline bool LineHasColor(double r1, double c1, double r2, double c2, plat::Color c) {
    for (double t : {0.25, 0.5, 0.75})
        if (!NearCell(r1 + (r2 - r1) * t, c1 + (c2 - c1) * t, c)) return false;
    return true;
}

// Walks the concept screens with CONTINUE, running the check given for
// (screen, n) at the n-th pause of that screen before going on; at the
// first wait outside the concept screens it returns to the menu.
class ConceptWalk {
  public:
    using Checks = std::map<std::pair<int, int>, std::function<void(LessonRobot&)>>;
    ConceptWalk(LessonRobot& robot, Checks checks, int startScreen = 1)
        : state_(std::make_shared<State>()) {
        state_->checks = std::move(checks);
        state_->startScreen = startScreen;
        auto state = state_;
        robot.SetPolicy([state](LessonRobot& r, const std::string& kind) {
            if (kind == "Pause" && gLessonMode == 9) {
                if (state->startScreen > 1) {
                    // Straight to the chosen screen by its square.
                    const int s = state->startScreen;
                    state->startScreen = 1;
                    r.ClickScreenSquare(s);
                    return true;
                }
                if (gScreen != state->screen) {
                    state->screen = gScreen;
                    state->pause = 0;
                }
                ++state->pause;
                state->pauses[gScreen] = state->pause;
                if (auto it = state->checks.find({gScreen, state->pause});
                    it != state->checks.end())
                    it->second(r);
                r.ClickContinue();
                return true;
            }
            state->endedIn = gLessonMode;
            r.ClickNav(3);
            return true;
        });
    }
    // Pauses counted on each screen, and the mode after the concept screens.
    int PausesOn(int screen) const {
        auto it = state_->pauses.find(screen);
        return it == state_->pauses.end() ? 0 : it->second;
    }
    int EndedInMode() const { return state_->endedIn; }

  private:
    struct State {
        Checks checks;
        int startScreen = 1;
        int screen = 0;
        int pause = 0;
        std::map<int, int> pauses;
        int endedIn = 0;
    };
    std::shared_ptr<State> state_;
};

// The band where text of cell (row, col) is painted: 16 x 25 pixels from 4
// below the row's top.
inline QRect CellBand(int row, int col) {
    return QRect(16 + 16 * (col - 1), 5 + 25 * (row - 2) + 4, 16, 25);
}

inline bool CellHas(frmPR& w, int row, int col, plat::Color c) {
    const QRect r = CellBand(row, col);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (w.pnlLesson->C().Pixel(x, y) == c) return true;
    return false;
}

inline bool CellBlank(frmPR& w, int row, int col) {
    const QRect r = CellBand(row, col);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (w.pnlLesson->C().Pixel(x, y) != plat::kBlue) return false;
    return true;
}

// A control's place and size in pixels of the lesson panel.
inline QRect BoxAt(frmPR& w, QWidget& box) {
    auto px = [](double twips) { return int(std::lround(twips / 15)); };
    return QRect(px(plat::LeftTwips(&box) - plat::LeftTwips(w.pnlLesson)),
                 px(plat::TopTwips(&box) - plat::TopTwips(w.pnlLesson)), px(plat::WidthTwips(&box)),
                 px(plat::HeightTwips(&box)));
}

// Colour c within one pixel of the point (x, y) of the box's scale.
inline bool BoxPixelNear(plat::PictureBox& box, double x, double y, plat::Color c) {
    const plat::Canvas& k = box.C();
    const int px = k.ToPixelX(x), py = k.ToPixelY(y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (k.Pixel(px + dx, py + dy) == c) return true;
    return false;
}

// Colour c anywhere across the box between the heights yTop and yBottom of
// its scale.
inline bool BoxHasColorInRows(plat::PictureBox& box, double yTop, double yBottom, plat::Color c) {
    const plat::Canvas& k = box.C();
    for (int py = k.ToPixelY(yTop); py <= k.ToPixelY(yBottom); ++py)
        for (int px = 0; px < k.Width(); ++px)
            if (k.Pixel(px, py) == c) return true;
    return false;
}

// Black and white pixels along the horizontal line at height y of the box,
// from x1 to x2 (two pixels in from each end): both in a dotted line.
inline std::pair<int, int> BlackAndWhiteAlong(plat::PictureBox& box, double x1, double x2,
                                              double y) {
    const plat::Canvas& k = box.C();
    int black = 0, white = 0;
    for (int px = k.ToPixelX(x1) + 2; px <= k.ToPixelX(x2) - 2; ++px) {
        black += k.Pixel(px, k.ToPixelY(y)) == plat::kBlack;
        white += k.Pixel(px, k.ToPixelY(y)) == plat::kWhite;
    }
    return {black, white};
}

// Pixels of colour c in the rectangle (x1, y1)-(x2, y2) of the box's scale.
inline int BoxCount(const plat::PictureBox& box, double x1, double y1, double x2, double y2,
                    plat::Color c) {
    const plat::Canvas& k = box.C();
    int count = 0;
    for (int py = std::min(k.ToPixelY(y1), k.ToPixelY(y2));
         py <= std::max(k.ToPixelY(y1), k.ToPixelY(y2)); ++py)
        for (int px = std::min(k.ToPixelX(x1), k.ToPixelX(x2));
             px <= std::max(k.ToPixelX(x1), k.ToPixelX(x2)); ++px)
            count += k.Pixel(px, py) == c;
    return count;
}

// Every pixel of the box, row by row, to hold one drawing against another.
inline std::vector<plat::Color> BoxPixels(const plat::PictureBox& box) {
    const plat::Canvas& k = box.C();
    std::vector<plat::Color> pixels;
    for (int py = 0; py < k.Height(); ++py)
        for (int px = 0; px < k.Width(); ++px) pixels.push_back(k.Pixel(px, py));
    return pixels;
}

// --- text as the student reads it

// A line of lesson text printed at (row, col) in `color`: by WordWrap38 when
// `wrap`, by WordWrap (to column 40, with its mark-up) when `fullWrap`, else
// by isPrint.
struct TextLine {
    double row = 0, col = 1;
    std::string text;
    bool wrap = false;
    plat::Color color = plat::kWhite;
    bool fullWrap = false;
};

// Rows `from` to `to` of the lesson panel as they show now, with the text
// band of the last row.
inline QImage PanelRows(int from, int to) {
    const QImage& panel = out::LessonPanel().C().Image();
    return panel.copy(0, 5 + 25 * (from - 2), panel.width(), 25 * (to - from + 1) + 4);
}

// The same rows of a cleared panel with only `lines` printed on it. The
// panel, the cursor and the text colour are given back as they were, so a
// test can compare at any wait of a lesson.
inline QImage PrintedRows(const std::vector<TextLine>& lines, int from, int to) {
    plat::Canvas& c = out::LessonPanel().C();
    const QImage shown = c.Image().copy();
    const int x = gPrintX, y = gPrintY;
    const plat::Color color = gForeColor;
    c.Cls();
    for (const TextLine& l : lines) {
        SetColor(l.color);
        Locate(l.row, l.col);
        if (l.wrap)
            WordWrap38(l.text);
        else if (l.fullWrap)
            WordWrap(l.text);
        else
            isPrint(l.text);
    }
    QImage printed = PanelRows(from, to);
    c.MutableImage() = shown;
    gPrintX = x;
    gPrintY = y;
    SetColor(color);
    return printed;
}

// Runs the lesson from the menu to pause `pause` (from 1) of concept screen
// `screen`, reached through its screen square, runs `check` there and
// returns to the menu.
inline void ProbeScreen(const std::string& title, int unit, int row, int screen, int pause,
                        const std::function<void(frmPR&)>& check) {
    LessonRobot robot;
    int seen = 0;
    bool checked = false;
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause" || gLessonMode != 9) return false;
        if (gScreen != screen) {
            r.ClickScreenSquare(screen);
            return true;
        }
        if (++seen == pause) {
            check(r.Window());
            checked = true;
            r.ClickNav(3);
            return true;
        }
        r.ClickContinue();
        return true;
    });
    robot.Run(title, unit, row);
    EXPECT_TRUE(checked) << "screen " << screen << " has fewer than " << pause << " pauses";
}

// --- a unit test taken from the menu

// The window caption of the lesson registered under `key`.
inline std::string CaptionOf(const std::string& key) {
    for (const les::DeclaredLesson& lesson : les::DeclaredLessons())
        if (lesson.info.Key() == key) return lesson.info.Caption();
    return "";
}

struct UnitTestItem {
    int number = 0;
    std::string key;  // the dispatch key of the item's lesson
    int seed = 0;
    int answered = 0;  // the box clicked
};

struct UnitTestScript {
    int unit = 0, menuRow = 0;  // the unit and its "Unit Test" row
    // The start window's counts: lessons in the unit, problems offered at
    // three per lesson.
    std::string lessons{}, problems{};
    // The box to click for an item, asked at its answer wait.
    std::function<int(const UnitTestItem&)> answer{};
    // Items reviewed with their explanations, in this order.
    std::vector<int> review{};
    std::function<void(frmChapterTestResults&, const std::map<int, UnitTestItem>&)>
        atFirstResults{};
    std::function<void(int item, int pause)> atExplanationPause{};
    // Called over the review window of each reviewed item.
    std::function<void(int item)> atReview{};
};

struct UnitTestTaken {
    std::map<int, UnitTestItem> items;
    int resultsShown = 0;
    std::map<int, int> explanationPauses;  // by reviewed item

    // The lesson keys of the items, in their order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [n, item] : items) keys.push_back(item.key);
        return keys;
    }
};

// A unit test as a student takes it: three problems per lesson (unit 10
// starts at once, without the start window), every item answered, the
// first results window looked at, the items of the script reviewed with
// their explanations, then Continue.
inline UnitTestTaken TakeUnitTest(LessonRobot& robot, const UnitTestScript& script) {
    UnitTestTaken taken;
    std::vector<int> reviewOrder;
    int reviewing = 0;
    robot.OnModal("frmChapterTestStart", [&](plat::Form& f) {
        auto& w = dynamic_cast<frmChapterTestStart&>(f);
        EXPECT_EQ(w.lblNum1->Caption(), script.lessons) << "lessons in the unit";
        w.optNumProbs[2]->SetValue(true);  // "3"
        EXPECT_EQ(w.lblNum2->Caption(), script.problems) << "problems offered";
        robot.PressIn(f, "cmdStart");
    });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Answer" && gLessonMode == 10) {
            UnitTestItem& item = taken.items[gChapterTestProbNum];
            item.number = gChapterTestProbNum;
            item.key = run::UpperKey(gChapterTestItems[size_t(item.number)][1]);
            item.seed = run::SeedFromText(gChapterTestItems[size_t(item.number)][2]);
            // The unit-10 bank takes its caption from the item's family.
            EXPECT_EQ(gLessonTitle, item.key == "CHAPTER10TEST"
                                        ? gChapterTestItems[size_t(item.number)][5]
                                        : CaptionOf(item.key))
                << "item " << item.number;
            item.answered = script.answer(item);
            r.ClickAnswer(item.answered);
            return true;
        }
        if (kind == "Pause" && gLessonMode == 12) {
            const int pause = ++taken.explanationPauses[reviewing];
            if (script.atExplanationPause) script.atExplanationPause(reviewing, pause);
            r.ClickContinue();
            return true;
        }
        return false;
    });
    robot.OnModal("frmChapterTestResults", [&](plat::Form& f) {
        if (++taken.resultsShown == 1) {
            if (script.atFirstResults)
                script.atFirstResults(dynamic_cast<frmChapterTestResults&>(f), taken.items);
            reviewOrder = script.review;
        }
        if (!reviewOrder.empty()) {
            reviewing = reviewOrder.front();
            reviewOrder.erase(reviewOrder.begin());
            robot.PressIn(f, "cmdReview(" + std::to_string(reviewing) + ")");
        } else {
            robot.PressIn(f, "cmdContinue");
        }
    });
    robot.OnModal("frmTestProbReview", [&](plat::Form& f) {
        EXPECT_EQ(gLessonMode, 11);
        if (script.atReview) script.atReview(reviewing);
        robot.PressIn(f, "cmdExplanation");
    });
    robot.Run("Unit Test", script.unit, script.menuRow);
    return taken;
}

// --- concept screens reached two ways

// What a concept screen shows: the panel and every box over it.
struct ScreenView {
    QImage panel;
    std::vector<std::pair<int, QImage>> boxes;  // shown boxes by a number of their own
    bool operator==(const ScreenView& o) const { return panel == o.panel && boxes == o.boxes; }
};

inline ScreenView ViewOfScreen(frmPR& w) {
    ScreenView v{w.pnlLesson->C().Image(), {}};
    auto add = [&v](int id, plat::PictureBox* box) {
        if (plat::IsVisible(box)) v.boxes.push_back({id, box->C().Image()});
    };
    for (int i = 1; i <= 5; ++i) add(i, w.picGraph2D[size_t(i)]);
    for (int i = 1; i <= 8; ++i) add(10 + i, w.picTrigFunctions[size_t(i)]);
    for (int i = 1; i <= 5; ++i) add(20 + i, w.picCommentBox[size_t(i)]);
    return v;
}

// Walks the concept screens with CONTINUE, then chooses screens 2 to the
// last but one by their squares, in turn, and expects each of their pauses
// to show what it showed on the way: nothing left of another screen, no
// setting of a box that a later screen changed.
inline void ExpectScreensByTheirSquaresAsByContinue(const std::string& title, int unit, int row) {
    std::map<std::pair<int, int>, ScreenView> onTheWay;
    int pause = 0, lastScreen = 0, chosen = 0;
    std::vector<std::string> differing;
    LessonRobot robot;
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause" || gLessonMode != 9) return false;
        if (gScreen != lastScreen) {
            lastScreen = gScreen;
            pause = 0;
        }
        ++pause;
        const ScreenView view = ViewOfScreen(r.Window());
        if (chosen == 0) {
            onTheWay[{gScreen, pause}] = view;
            if (gScreen < gScreenCount) {
                r.ClickContinue();
                return true;
            }
            chosen = 2;
            lastScreen = 0;
            r.ClickScreenSquare(chosen);
            return true;
        }
        const auto seen = onTheWay.find({gScreen, pause});
        if (seen == onTheWay.end() || !(seen->second == view))
            differing.push_back(std::to_string(gScreen) + "." + std::to_string(pause));
        if (gScreen == chosen && onTheWay.count({gScreen, pause + 1}) == 0) {
            // The chosen screen's last pause: the next one by its square.
            if (++chosen == gScreenCount) {
                r.ClickNav(3);
                return true;
            }
            lastScreen = 0;
            r.ClickScreenSquare(chosen);
            return true;
        }
        r.ClickContinue();
        return true;
    });
    robot.Run(title, unit, row);
    EXPECT_EQ(chosen, gScreenCount);
    EXPECT_TRUE(differing.empty()) << "pauses that differ: " << ::testing::PrintToString(differing);
}

// --- one problem in every mode

// What a call shows of its problem at a wait: the panel below the banner,
// and the answer boxes, figure boxes (graph and choice boxes) and wiper box
// that are shown.
struct ProblemView {
    QImage panel;
    std::vector<QImage> answerBoxes;
    std::vector<QImage> figures;
    QImage wiper;
    bool operator==(const ProblemView& o) const {
        return panel == o.panel && answerBoxes == o.answerBoxes && figures == o.figures &&
               wiper == o.wiper;
    }
};

inline ProblemView ViewOf(frmPR& w) {
    ProblemView v;
    const QImage& img = w.pnlLesson->C().Image();
    v.panel = img.copy(0, 50, img.width(), img.height() - 50);
    for (int i = 1; i <= 5; ++i) {
        if (plat::IsVisible(w.picAnswer[size_t(i)]))
            v.answerBoxes.push_back(w.picAnswer[size_t(i)]->C().Image());
        if (plat::IsVisible(w.picGraph2D[size_t(i)]))
            v.figures.push_back(w.picGraph2D[size_t(i)]->C().Image());
    }
    // Choice boxes serve some lessons as figure canvases.
    for (int i = 1; i <= 8; ++i)
        if (plat::IsVisible(w.picTrigFunctions[size_t(i)]))
            v.figures.push_back(w.picTrigFunctions[size_t(i)]->C().Image());
    if (plat::IsVisible(&out::WiperBox())) v.wiper = out::WiperBox().C().Image();
    return v;
}

// The runner's state that asks a lesson call for the problem of a seed in a
// mode: practice again (1) or its explanation (3), the same example (4), a
// lesson-test problem (6), its review (7) or explanation (8), a unit-test
// item (10), its review (11) or explanation (12).
inline void AskForPractice(int seed, bool explanation) {
    gSection = 3;
    gProblemSeed = seed;
    (explanation ? gExplainPractice : gRepeatPractice) = 1;
}
inline void AskForExample(int seed) {
    gSection = 2;
    gRepeatExample = 1;
    gProblemSeed = seed;
}
inline void AskForLessonTest(int seed, int reviewNum, bool explanation) {
    gSection = 4;
    gLessonTestActive = 1;
    gLessonTestProbNum = reviewNum > 0 ? 6 : 1;
    gLessonTestReviewNum = reviewNum;
    gLessonTestReviewExplain = explanation ? 1 : 0;
    gLessonTestSeeds[1] = seed;
    gLessonTestAnswers[1] = {"", "A", "B"};
}
inline void AskForUnitTestItem(const std::string& key, int seed, int reviewNum, bool explanation) {
    gSection = 5;
    gChapterTestActive = 1;
    gChapterTestProbNum = 1;
    gChapterTestReviewNum = reviewNum;
    gChapterTestReviewExplain = explanation ? 1 : 0;
    gChapterTestItems[1] = {"", key, std::to_string(seed), "A", "B", "", "1"};
}

// One call of the lesson in the state that `setup` leaves, as the
// dispatcher makes it, from a fresh program state: the view at every wait
// (CONTINUE at pauses, Esc at the answer, Continue in the review window)
// and the lesson mode of the call.
struct ModeRun {
    int mode = 0;
    std::vector<ProblemView> views;
};

// A fresh program state with the real lessons registered and the lesson
// window shown, for one call of a lesson at "Turbo".
inline void FreshLessonWindow() {
    ResetProgramState();
    cat::ResetCatalogue();
    InitPackageData();
    les::RegisterLessons();
    gAnimSpeed = 3;
    gAnimDelayUnit = 0;
    run::LessonWindow().Show();
    plat::DoEvents();
}

inline ModeRun RunOnceInMode(const std::string& key, const std::function<void()>& setup) {
    FreshLessonWindow();
    auto run = std::make_shared<ModeRun>();
    LessonRobot robot;
    robot.SetPolicy([run](LessonRobot& r, const std::string& kind) {
        if (run->views.empty()) run->mode = gLessonMode;
        run->views.push_back(ViewOf(r.Window()));
        if (kind == "Answer")
            r.PressEsc();
        else
            r.ClickContinue();
        return true;
    });
    OnModal("frmTestProbReview", [run](plat::Form& f) {
        if (run->views.empty()) run->mode = gLessonMode;
        run->views.push_back(ViewOf(*run::LoadedLessonWindow()));
        Press(f, "cmdContinue");
    });
    OnModal("frmLessonTestResults", [](plat::Form& f) { Press(f, "cmdContinue"); });
    OnModal("frmCorrect", [](plat::Form& f) { Press(f, "cmdOption(4)"); });
    setup();
    run::Dispatch(key);
    return *run;
}

// Runs the problem of a seed in every mode and expects one problem: the
// problem modes show what practice shows, the explanation modes what the
// practice explanation shows, and the explanation starts with the same
// question and figure as the problem; the problem shows `answerBoxes`
// answer boxes, the explanation's start none unless the lesson's
// explanation shows them (`explanationShowsBoxes`).
inline void ExpectOneProblemInEveryMode(const std::string& key, int seed, size_t answerBoxes = 5,
                                        bool explanationShowsBoxes = false) {
    const ModeRun practice = RunOnceInMode(key, [&] { AskForPractice(seed, false); });
    ASSERT_EQ(practice.mode, 1);
    ASSERT_EQ(practice.views.size(), 1u);
    EXPECT_EQ(practice.views[0].answerBoxes.size(), answerBoxes);
    const std::pair<int, std::function<void()>> problemModes[] = {
        {6, [&] { AskForLessonTest(seed, 0, false); }},
        {7, [&] { AskForLessonTest(seed, 1, false); }},
        {10, [&] { AskForUnitTestItem(key, seed, 0, false); }},
        {11, [&] { AskForUnitTestItem(key, seed, 1, false); }},
    };
    for (const auto& [mode, setup] : problemModes) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const ModeRun shown = RunOnceInMode(key, setup);
        EXPECT_EQ(shown.mode, mode);
        ASSERT_EQ(shown.views.size(), 1u);
        EXPECT_TRUE(shown.views[0] == practice.views[0]);
    }

    const ModeRun explanation = RunOnceInMode(key, [&] { AskForPractice(seed, true); });
    ASSERT_EQ(explanation.mode, 3);
    ASSERT_GE(explanation.views.size(), 2u);
    EXPECT_TRUE(explanation.views[0].panel == practice.views[0].panel);
    EXPECT_TRUE(explanation.views[0].figures == practice.views[0].figures);
    EXPECT_EQ(explanation.views[0].answerBoxes.size(), explanationShowsBoxes ? answerBoxes : 0u);
    const std::pair<int, std::function<void()>> explanationModes[] = {
        {4, [&] { AskForExample(seed); }},
        {8, [&] { AskForLessonTest(seed, 1, true); }},
        {12, [&] { AskForUnitTestItem(key, seed, 1, true); }},
    };
    for (const auto& [mode, setup] : explanationModes) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const ModeRun shown = RunOnceInMode(key, setup);
        EXPECT_EQ(shown.mode, mode);
        EXPECT_TRUE(shown.views == explanation.views);
    }
}

// The letters a unit-test item of the seed records when box `box` is
// clicked: the right one and the chosen one.
inline std::pair<std::string, std::string> UnitTestItemLetters(const std::string& key, int seed,
                                                               int box) {
    FreshLessonWindow();
    LessonRobot robot;
    robot.Then("Answer", [box](LessonRobot& r) { r.ClickAnswer(box); });
    AskForUnitTestItem(key, seed, 0, false);
    gChapterTestItems[1][3] = gChapterTestItems[1][4] = "";
    run::Dispatch(key);
    EXPECT_EQ(gRestartLesson, 1);
    EXPECT_EQ(gChapterTestProbNum, 2);
    return {gChapterTestItems[1][3], gChapterTestItems[1][4]};
}

// After a unit test taken from the menu: the menu shown again, the test
// over, and one record added since `recordsBefore`, for that unit's test row.
inline void ExpectUnitTestRecord(LessonRobot& robot, size_t recordsBefore, int unit, int menuRow,
                                 int attempted, int correct) {
    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(gChapterTestActive, 0);
    ASSERT_EQ(gSessionRecords.size(), recordsBefore + 1) << "one unit-test record";
    const rec::ActivityFields record = rec::ParseActivity(gSessionRecords.back());
    EXPECT_EQ(record.unit, 50 + unit) << "50 marks a unit test";
    EXPECT_EQ(record.lesson, menuRow) << "the Unit Test row";
    EXPECT_EQ(record.attempted, attempted);
    EXPECT_EQ(record.correct, correct);
}

inline int WrongBox(int rightBox) {
    return rightBox == 1 ? 2 : 1;
}

// The box (1 to 5) that shows choice `correct` when boxes A to D are
// shuffled by the next four draws and box E is "None of the above".
inline int RightBoxOfMode2(int correct) {
    std::array<double, 42> order{};
    for (int i = 1; i <= 5; ++i) order[size_t(i)] = i;
    RandomOrder(4, 4, order);
    for (int i = 1; i <= 5; ++i)
        if (int(order[size_t(i)]) == correct) return i;
    return 0;
}

// Answers the practice-result window with "Try problem again", then "See
// Explanation of Problem", then "Leave Lesson", and notes what each showing
// said: "Correct", "Incorrect", or "options" (the option buttons alone).
inline void TryAgainExplainAndLeave(LessonRobot& robot, std::vector<std::string>& shown) {
    robot.OnModal("frmCorrect", [&shown](plat::Form& f) {
        auto& w = dynamic_cast<frmCorrect&>(f);
        shown.push_back(plat::IsVisible(w.lblInfo2) ? w.lblInfo2->Caption() : "options");
        const char* option = shown.size() == 1   ? "cmdOption(0)"   // try again
                             : shown.size() == 2 ? "cmdOption(2)"   // explanation
                                                 : "cmdOption(4)";  // leave
        Press(w, option);
    });
}

inline std::string Letter(int box) {
    return std::string(1, "ABCDE"[box - 1]);
}

// A unit test answered right: each item in the box that `rightBox` gives
// for its lesson key and seed. The first results window must show the
// `items` items right and no more.
inline UnitTestTaken TakeUnitTestAnsweredRight(
    LessonRobot& robot, UnitTestScript script, int items,
    const std::function<int(const std::string& key, int seed)>& rightBox) {
    auto rightBoxes = std::make_shared<std::map<int, int>>();
    script.answer = [=](const UnitTestItem& item) {
        return (*rightBoxes)[item.number] = rightBox(item.key, item.seed);
    };
    script.atFirstResults = [=](frmChapterTestResults& w, const std::map<int, UnitTestItem>&) {
        for (int n = 1; n <= items; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(w.lblCorrectAns[size_t(n)]->Caption(), Letter((*rightBoxes)[n]));
            EXPECT_EQ(w.lblIsCorrect[size_t(n)]->Caption(), "Y");
        }
        EXPECT_FALSE(plat::IsVisible(w.lblLessonDesc[size_t(items + 1)]));
    };
    return TakeUnitTest(robot, script);
}

// --- the lesson test

// A lesson test taken from the first concept screen: problem n answered in
// its right box when `answeredRight(n)`, else in another; problem `review`
// reviewed with its explanation, then back at the concept screens.
struct LessonTestScript {
    std::string title;
    int unit = 0, row = 0;
    std::function<int(int seed)> rightBox{};
    std::function<bool(int n)> answeredRight{};
    int review = 0;
    // Called at problem n's answer wait, before the click.
    std::function<void(int n, LessonRobot&)> atAnswer{};
    // Called over the review window.
    std::function<void()> atReview{};
    std::function<void(int pause)> atExplanationPause{};
};

struct LessonTestTaken {
    std::array<int, 6> seeds{};  // of problems 1 to 5
    int resultsShown = 0;
    int explanationPauses = 0;
};

// Takes the lesson test of the script; the first results window must show
// each problem's right letter, the letter clicked and whether it was right.
inline LessonTestTaken TakeLessonTest(LessonRobot& robot, const LessonTestScript& script) {
    auto taken = std::make_shared<LessonTestTaken>();
    auto rightBoxes = std::make_shared<std::array<int, 6>>();
    auto clicked = std::make_shared<std::array<int, 6>>();
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(4); });
    for (int n = 1; n <= 5; ++n) {
        robot.Then("Answer", [=](LessonRobot& r) {
            ASSERT_EQ(gLessonTestProbNum, n);
            const int seed = taken->seeds[size_t(n)] = gLessonTestSeeds[size_t(n)];
            if (script.atAnswer) script.atAnswer(n, r);
            const int right = (*rightBoxes)[size_t(n)] = script.rightBox(seed);
            r.ClickAnswer((*clicked)[size_t(n)] =
                              script.answeredRight(n) ? right : WrongBox(right));
        });
    }
    robot.OnModal("frmLessonTestResults", [=](plat::Form& f) {
        auto& w = dynamic_cast<frmLessonTestResults&>(f);
        if (++taken->resultsShown == 1) {
            for (int n = 1; n <= 5; ++n) {
                SCOPED_TRACE(n);
                EXPECT_EQ(w.lblCorrectAns[size_t(n)]->Caption(), Letter((*rightBoxes)[size_t(n)]));
                EXPECT_EQ(w.lblYourAns[size_t(n)]->Caption(), Letter((*clicked)[size_t(n)]));
                EXPECT_EQ(w.lblIsCorrect[size_t(n)]->Caption(),
                          script.answeredRight(n) ? "Yes" : "No");
            }
            Press(w, "cmdReview(" + std::to_string(script.review) + ")");
        } else {
            Press(w, "cmdContinue");
        }
    });
    robot.OnModal("frmTestProbReview", [=](plat::Form& f) {
        if (script.atReview) script.atReview();
        Press(f, "cmdExplanation");
    });
    robot.SetPolicy([=](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        if (gLessonMode == 8) {
            ++taken->explanationPauses;
            if (script.atExplanationPause) script.atExplanationPause(taken->explanationPauses);
            r.ClickContinue();
        } else {
            r.ClickNav(3);  // the test is over: back at the concept screens
        }
        return true;
    });
    robot.Run(script.title, script.unit, script.row);
    return *taken;
}

// One lesson-test record added since `recordsBefore`, of five problems.
inline void ExpectLessonTestRecord(size_t recordsBefore, int unit, int row, int correct) {
    ASSERT_EQ(gSessionRecords.size(), recordsBefore + 1);
    const rec::ActivityFields record = rec::ParseActivity(gSessionRecords.back());
    EXPECT_EQ(record.unit, unit);
    EXPECT_EQ(record.lesson, 50 + row) << "50 marks a lesson test";
    EXPECT_EQ(record.attempted, 5);
    EXPECT_EQ(record.correct, correct);
}

// --- one problem of a chosen seed

// A practice problem taken from the first concept screen, of `seed` (a new
// one when negative): `atAnswer` looks at it and gives the box to click.
// Gives what the result windows showed ("Correct", "Incorrect").
inline std::vector<std::string> AnswerPracticeProblem(
    const std::string& title, int unit, int row, int seed,
    const std::function<int(LessonRobot&)>& atAnswer) {
    LessonRobot robot;
    std::vector<std::string> results;
    robot.OnModal("frmCorrect", [&](plat::Form& f) {
        auto& w = dynamic_cast<frmCorrect&>(f);
        results.push_back(plat::IsVisible(w.lblInfo2) ? w.lblInfo2->Caption() : "options");
        Press(w, "cmdOption(4)");
    });
    robot.Then("Pause", [seed](LessonRobot& r) {
        if (seed >= 0) {
            gProblemSeed = seed;
            gRepeatPractice = 1;  // this seed for the problem
        }
        r.ClickSection(3);
    });
    robot.Then("Answer", [&](LessonRobot& r) { r.ClickAnswer(atAnswer(r)); });
    robot.Run(title, unit, row);
    return results;
}

// An example of `seed` taken from the first concept screen and CONTINUEd
// to its end: `atPause` is told each pause's number (from 1) while the panel
// shows it, `atEnd` runs at "Would you like to see another example?"
// (answered No). Gives the number of pauses.
inline int WorkExample(const std::string& title, int unit, int row, int seed,
                       const std::function<void(int pause)>& atPause,
                       const std::function<void()>& atEnd = {}) {
    LessonRobot robot;
    int pauses = 0;
    robot.Then("Pause", [seed](LessonRobot& r) {
        gProblemSeed = seed;
        gRepeatExample = 1;  // this seed for the example
        r.ClickSection(2);
    });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Pause" && gLessonMode == 4) {
            atPause(++pauses);
            r.ClickContinue();
            return true;
        }
        r.ClickNav(3);
        return true;
    });
    robot.OnMessage("Would you like to see another example?", [&] {
        if (atEnd) atEnd();
        return int(plat::kNo);
    });
    robot.Run(title, unit, row);
    return pauses;
}

}  // namespace geotest
