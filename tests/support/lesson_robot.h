#pragma once
// The lesson robot: drives a real RunLesson headless on the virtual clock, the
// way a student does. It acts at every flag wait of the lesson (a pause, an
// answer, a choice): the next scripted step if there is one, else its policy
// (the every-lesson walk, say). Before every action it moves the clock past
// the 0.1 s guard of the navigation buttons. A wait it cannot act on fails at
// once, naming the wait, the lesson and the screen. It answers message boxes
// (queued answers, then rules by prompt, then Yes / OK) and modal windows by
// name (OnModal).
//
// Needs geo_runner linked into the test executable. When GEO_ROBOT_SHOTS
// names a folder, a PNG of the lesson window is saved there at every action.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "runner/frm_pr.h"
#include "runner/menu_host.h"
#include "tests/support/window_driver.h"

namespace geotest {

// A stand-in for the main menu: its selection and whether it is shown.
class FakeMenu : public run::MenuHost {
  public:
    int unitIndex = -1;
    int lessonIndex = -1;
    std::string title;
    bool shown = true;
    int hides = 0;
    int shows = 0;
    std::vector<int> markedUnits;  // the units whose marks were drawn

    int SelectedUnitIndex() const override { return unitIndex; }
    int SelectedLessonIndex() const override { return lessonIndex; }
    std::string SelectedLessonTitle() const override { return title; }
    void HideMenu() override {
        shown = false;
        ++hides;
    }
    void ShowMenu() override {
        shown = true;
        ++shows;
    }
    void DrawProgressMarks(int unit) override { markedUnits.push_back(unit); }
};

class LessonRobot {
  public:
    // Installs itself: the wait hook, the wait context, the message boxes,
    // and the fake menu as the runner's menu. The virtual clock must be on.
    explicit LessonRobot(int maxActions = 3000);
    ~LessonRobot();
    LessonRobot(const LessonRobot&) = delete;
    LessonRobot& operator=(const LessonRobot&) = delete;

    // Runs the lesson of that menu title as line `lessonRow` (from 1) of unit
    // `unit` (from 1; 0 for none), and returns when the run is over.
    void Run(const std::string& menuTitle, int unit = 0, int lessonRow = 0);
    // Runs the hidden documentation lesson as the main menu's key 254 does.
    void RunDocumentation();

    // --- what to do at the coming waits
    using Step = std::function<void(LessonRobot&)>;
    // The next wait, whatever its kind, runs the step.
    LessonRobot& Then(Step step);
    // The next wait must be of that kind ("Pause", "Answer", "Choice").
    LessonRobot& Then(std::string kind, Step step);
    // At a wait with no scripted step: true when it acted.
    using Policy = std::function<bool(LessonRobot&, const std::string& kind)>;
    void SetPolicy(Policy policy);
    // The walk of the concept screens and the examples: CONTINUE through the
    // concept screens (choice boxes clicked in turn), the first example
    // CONTINUEd to its end and "Yes" to another one, the second ended with
    // END EXAMPLE and "No"; at the practice problem back to the menu. A
    // shown reason symbol is clicked once before CONTINUE, and an explanation
    // window it opens is closed.
    void UseConceptAndExampleWalk();
    // The same walk on into the practice problems: answer C, "See
    // Explanation of Problem", CONTINUE through it, then "Leave Lesson".
    void UsePracticeWalk();
    // A lesson test from the first concept screen: five answers C, a review
    // of each problem (the first one with its explanation), Continue, and
    // back to the menu from the concept screen that follows.
    void UseLessonTestWalk();
    // A unit test from its start window, where it has one: "2" per lesson,
    // Begin, answer C to every item (B where only two boxes show), review
    // item 1, Continue.
    void UseUnitTestWalk();
    // At every wait, before acting: the lesson window as the screen shows it
    // must equal a fresh render of its widgets, or the run fails naming the
    // lesson, the step and the widget.
    void CheckScreenAtEveryWait() { checkScreen_ = true; }

    // --- the runner's modal windows (each a robot action)
    // Every showing of the practice result window presses the option that
    // `choose` returns (0 try again, 1 a different problem, 2 explanation,
    // 4 leave); it is told whether the answer was right, and false for right
    // when only the options are shown.
    void OnResultWindow(std::function<int(bool withResult, bool right)> choose);
    // Presses a button of a modal window as a student does.
    void PressIn(plat::Form& window, const std::string& button);

    // --- message and input boxes
    void AnswerNext(int answer);
    // Input boxes take these texts in turn (each an action); with none left
    // the robot presses Cancel, which counts as an action too, so a lesson
    // that asks again and again meets the action limit instead of hanging.
    void AnswerInputs(std::vector<std::string> texts);
    // With no text queued, input boxes are answered by `answer` (nothing:
    // Cancel); it may look at the lesson window while the box is open.
    using InputAnswer =
        std::function<std::optional<std::string>(LessonRobot&, const plat::DialogShown&)>;
    void OnInput(InputAnswer answer);
    void OnMessage(const std::string& prompt, std::function<int()> answer);
    // Modal windows by object name: every showing runs the action.
    void OnModal(const std::string& name, std::function<void(plat::Form&)> action);

    // --- actions (each one counts, after moving the clock 0.11 s on)
    void ClickContinue() { ClickNav(2); }
    void ClickNav(int index);  // cmdNavigate(index), as shown
    void ClickPanel();
    void ClickScreenSquare(int k);
    void ClickSection(int i);  // picNav(i)
    void ClickAnswer(int i);   // picAnswer(i)
    void ClickChoice(int i);   // picTrigFunctions(i)
    void ClickReasonSymbol();  // picGeoProof1, as shown
    void PressEsc();
    void FileMenu(const std::string& itemName);  // "mnuFileRestart", ...
    void PickSpeed(int i);                       // optAnimSpeed(i)
    // Line `row` (from 0) of the drawing list lstDrawingSubs, by the mouse.
    void ClickDrawingSub(int row);

    // --- what happened
    frmPR& Window() const;
    FakeMenu& Menu() { return menu_; }
    int Actions() const { return actions_; }
    const std::vector<std::string>& Log() const { return log_; }
    // The concept screens at whose pauses or menus the robot acted.
    const std::set<int>& ScreensSeen() const { return screensSeen_; }
    // Calls of the lesson in example mode, and the example questions.
    int ExamplePauses() const { return examplePauses_; }
    int ExampleQuestions() const { return exampleQuestions_; }
    // What the practice result windows showed, in order: "Correct",
    // "Incorrect" or "Options".
    const std::vector<std::string>& Results() const { return results_; }
    // Answers given, lesson-test results windows, review windows and worked
    // explanations of test problems seen by the walks.
    int AnswersGiven() const { return answersGiven_; }
    int TestResultsShown() const { return testResultsShown_; }
    int ReviewsShown() const { return reviewsShown_; }
    int TestExplanationPauses() const { return testExplanationPauses_; }
    // The lesson, section, mode and screen, for messages.
    static std::string Where();

  private:
    struct Scripted {
        std::string kind;  // "" any
        Step step;
    };
    int maxActions_;
    int actions_ = 0;
    FakeMenu menu_;
    std::vector<Scripted> script_;
    Policy policy_;
    std::vector<int> answers_;
    std::vector<std::string> inputs_;
    InputAnswer inputAnswer_;
    std::map<std::string, std::function<int()>> messageRules_;
    std::vector<std::string> log_;
    std::set<int> screensSeen_;
    int examplePauses_ = 0;
    int exampleQuestions_ = 0;
    std::vector<std::string> results_;
    int answersGiven_ = 0;
    int testResultsShown_ = 0;
    int reviewsShown_ = 0;
    int testExplanationPauses_ = 0;
    std::string shotsFolder_;
    std::string runTitle_;
    std::string walkName_;  // in the screenshots' names
    bool checkScreen_ = false;

    bool act(const std::string& kind);
    void checkScreen(const std::string& kind);
    void beforeAction(const std::string& what);
    void screenshot(QWidget* window = nullptr);
    int answerBox(const plat::DialogShown& shown);
};

}  // namespace geotest
