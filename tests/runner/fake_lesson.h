#pragma once
// A small lesson on the real frame, for the runner's tests and the walk: a
// few concept screens of numbered steps, examples that print numbers drawn
// from their seed, and a problem with a known generator: three draws, the
// sum of the first two (0..49 each) as choice 1 and the next three sums as
// the wrong choices. What it does is logged.
#include <functional>
#include <string>
#include <vector>

#include "lessons/common/lesson_frame.h"
#include "output/textgrid.h"
#include "platform/random.h"
#include "runner/answer_boxes.h"
#include "runner/answer_check.h"
#include "runner/answer_text.h"
#include "runner/dispatch.h"
#include "runner/frm_pr.h"
#include "runner/runner_state.h"
#include "runner/seeds.h"

namespace geotest {

struct FakeLessonSpec {
    std::string title = "Measuring Angles";
    int screens = 5;
    int stepsPerScreen = 2;  // pauses per concept screen
    int examplePauses = 3;
    bool examples = true;     // false: the last screen returns to the menu
    int choiceMode = 2;       // as picAnswerShowChoices takes it
    bool fillsBoxes = false;  // the problem fills the answer boxes itself
    bool conceptOnly = false;
    // Runs inside concept screen s before its first pause (tests' hooks).
    std::function<void(int screen)> onScreen;

    FakeLessonSpec& Title(std::string t) {
        title = std::move(t);
        return *this;
    }
    FakeLessonSpec& Screens(int n, int steps = 2) {
        screens = n;
        stepsPerScreen = steps;
        return *this;
    }
    FakeLessonSpec& ExamplePauses(int n) {
        examplePauses = n;
        return *this;
    }
    FakeLessonSpec& NoExamples() {
        examples = false;
        return *this;
    }
    FakeLessonSpec& ChoiceMode(int mode) {
        choiceMode = mode;
        return *this;
    }
    FakeLessonSpec& FillsBoxes() {
        fillsBoxes = true;
        return *this;
    }
    FakeLessonSpec& ConceptOnly() {
        conceptOnly = true;
        return *this;
    }
    FakeLessonSpec& OnScreen(std::function<void(int)> f) {
        onScreen = std::move(f);
        return *this;
    }
};

// What the fake lessons did, in order: "call section=S", "screen N",
// "example D1 D2 D3" (mode 4), "explanation D1 D2 D3" (modes 3, 8, 12),
// "problem D1 D2 D3".
inline std::vector<std::string>& FakeEvents() {
    static std::vector<std::string> events;
    return events;
}

class FakeLesson : public les::LessonFrame {
  public:
    explicit FakeLesson(FakeLessonSpec setup)
        : spec_(std::move(setup)), info_{.title = spec_.title, .conceptOnly = spec_.conceptOnly} {}

  protected:
    const les::LessonInfo& Info() const override { return info_; }
    int ScreenCount() const override { return spec_.screens; }
    void EntryAfterSeed() override {
        FakeEvents().push_back("call section=" + std::to_string(gSection));
    }
    void ShowScreen(int s) override {
        FakeEvents().push_back("screen " + std::to_string(s));
        if (spec_.onScreen) spec_.onScreen(s);
        for (int step = 1; step <= spec_.stepsPerScreen; ++step) {
            isPrint("Screen " + std::to_string(s) + ", step " + std::to_string(step));
            les::Pause();
        }
    }
    void AfterLastScreen() override {
        if (spec_.examples) LessonFrame::AfterLastScreen();
        les::Window().cmdNavigate_Click(3);
        les::LeaveLesson();
    }
    les::Question Problem() override {
        int d[3];
        FakeEvents().push_back("problem " + Draws(d));
        const int sum = d[0] % 50 + d[1] % 50;
        Locate(4, 1);
        isPrint("What is " + std::to_string(d[0] % 50) + " + " + std::to_string(d[1] % 50) + "?");
        les::Question q{.row = 5, .choiceMode = spec_.choiceMode, .correctChoice = 1};
        for (int i = 1; i <= 5; ++i) q.choices[size_t(i)] = std::to_string(sum + i - 1);
        picAnswerSetParameters(2, 7, 1, 21, 0, 18, 40, 15, "Courier New", 20, -7);
        if (spec_.fillsBoxes) {
            // The boxes in the lesson's own order, printed by the lesson.
            gChoiceCount = 5;
            picAnswerPrepare();
            for (int i = 1; i <= 5; ++i) {
                q.order[size_t(i)] = i;
                picAnswerLocateXY(i, 12, 55);
                picAnswerPrint(i, q.choices[size_t(i)]);
            }
            q.boxesFilled = true;
        }
        return q;
    }
    void Explanation() override {
        int d[3];
        FakeEvents().push_back((gLessonMode == 4 ? "example " : "explanation ") + Draws(d));
        Locate(4, 1);  // below the banner
        for (int step = 1; step <= spec_.examplePauses; ++step) {
            isPrint("Example step " + std::to_string(step));
            les::Pause();
        }
    }

  private:
    FakeLessonSpec spec_;
    les::LessonInfo info_;
    static std::string Draws(int (&d)[3]) {
        std::string s;
        for (int i = 0; i < 3; ++i) {
            d[i] = int(plat::RandomNext() * 1000);
            s += (i ? " " : "") + std::to_string(d[i]);
        }
        return s;
    }
};

// The seed of the problem the lesson is on, by the lesson mode.
inline int FakeProblemSeed() {
    switch (gLessonMode) {
        case 6:
            return gLessonTestSeeds[size_t(gLessonTestProbNum)];
        case 7:
        case 8:
            return gLessonTestSeeds[size_t(gLessonTestReviewNum)];
        case 10:
            return run::SeedFromText(gChapterTestItems[size_t(gChapterTestProbNum)][2]);
        case 11:
        case 12:
            return run::SeedFromText(gChapterTestItems[size_t(gChapterTestReviewNum)][2]);
        default:
            return gProblemSeed;
    }
}

// The box that shows the right answer of the fake problem of `seed`: its
// three draws, then the shuffle of the answer boxes. It uses the random
// generator, so call it only where the lesson has drawn everything (at the
// wait for an answer).
inline int FakeCorrectBox(int seed, int choiceMode = 2) {
    SeedRandom(seed);
    for (int i = 0; i < 3; ++i) plat::RandomNext();
    std::array<int, 6> order{0, 1, 2, 3, 4, 5};
    if (choiceMode >= 0) RandomOrder(choiceMode == 3 ? 5 : 4, choiceMode == 3 ? 5 : 4, order);
    for (int i = 1; i <= 5; ++i)
        if (order[size_t(i)] == 1) return i;
    return 0;
}

// Registers a fake lesson under its title's upper case.
inline void RegisterFakeLesson(FakeLessonSpec setup) {
    const std::string key = run::UpperKey(setup.title);
    run::RegisterTestLesson(key, [setup] {
        FakeLesson lesson(setup);
        lesson.Run();
    });
}

}  // namespace geotest
