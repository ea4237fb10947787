#pragma once
// A small lesson on the real frame, for the runner's tests and the walk: a
// few concept screens of numbered steps, examples that print numbers drawn
// from their seed, and a practice problem. What it does is logged.
#include <functional>
#include <string>
#include <vector>

#include "lessons/common/lesson_frame.h"
#include "output/textgrid.h"
#include "platform/random.h"
#include "runner/dispatch.h"
#include "runner/frm_pr.h"
#include "runner/runner_state.h"

namespace geotest {

struct FakeLessonSpec {
    std::string title = "Measuring Angles";
    int screens = 5;
    int stepsPerScreen = 2;  // pauses per concept screen
    int examplePauses = 3;
    bool examples = true;  // false: the last screen returns to the menu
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
    FakeLessonSpec& OnScreen(std::function<void(int)> f) {
        onScreen = std::move(f);
        return *this;
    }
};

// What the fake lessons did, in order: "call section=S mode=M screen=X",
// "screen N", "example D1 D2 D3", "problem D1 D2 D3".
inline std::vector<std::string>& FakeEvents() {
    static std::vector<std::string> events;
    return events;
}

class FakeLesson : public les::LessonFrame {
  public:
    explicit FakeLesson(FakeLessonSpec spec) : spec_(std::move(spec)) {}

  protected:
    std::string Title() const override { return spec_.title; }
    int ScreenCount() const override { return spec_.screens; }
    void EntryAfterSeed() override {
        FakeEvents().push_back("call section=" + std::to_string(gSection));
    }
    void Screen(int s) override {
        FakeEvents().push_back("screen " + std::to_string(s));
        if (spec_.onScreen) spec_.onScreen(s);
        for (int step = 1; step <= spec_.stepsPerScreen; ++step) {
            isPrint("Screen " + std::to_string(s) + ", step " + std::to_string(step));
            Pause();
        }
    }
    void AfterLastScreen() override {
        if (spec_.examples) {
            LessonFrame::AfterLastScreen();
        }
        Window().cmdNavigate_Click(3);
        LeaveLesson();
    }
    void Problem() override {
        FakeEvents().push_back("problem " + Draws());
        row = 5;
    }
    void Explanation() override {
        FakeEvents().push_back("example " + Draws());
        Locate(4, 1);  // below the banner
        for (int step = 1; step <= spec_.examplePauses; ++step) {
            isPrint("Example step " + std::to_string(step));
            Pause();
        }
    }

  private:
    FakeLessonSpec spec_;
    static std::string Draws() {
        std::string s;
        for (int i = 0; i < 3; ++i)
            s += (i ? " " : "") + std::to_string(int(plat::RandomNext() * 1000));
        return s;
    }
};

// Registers a fake lesson under its title's upper case.
inline void RegisterFakeLesson(FakeLessonSpec spec) {
    const std::string key = run::UpperKey(spec.title);
    run::RegisterLesson(key, [spec] {
        FakeLesson lesson(spec);
        lesson.Run();
    });
}

}  // namespace geotest
