/*
 * Drives a lesson through its waits as a student would, for tests that run on the virtual clock.
 * The constructor installs hooks so that each wait the lesson enters calls act. act first checks
 * the screen against its widgets, then takes the next scripted step, or else asks the policy;
 * message and input boxes are answered from queues, prompt rules or defaults. Every click passes
 * through beforeAction, which counts it against the limit, advances the clock, logs it and may
 * take a screenshot. The Use…Walk methods install a policy and modal handlers for a whole kind of
 * walk, and the destructor removes the hooks.
 */
#include "tests/support/lesson_robot.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "output/engine_state.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "runner/frm_correct.h"
#include "runner/run_lesson.h"
#include "runner/runner_state.h"
#include "tests/support/screen_check.h"
#include "tests/support/test_support.h"

namespace geotest {
namespace {

const char* const kAnotherExample = "Would you like to see another example?";

// Every failure is thrown as a logic_error with the lesson's position appended, so the test report
// says where the robot stopped.
void Fail(const std::string& what) {
    throw std::logic_error(what + " (" + LessonRobot::Where() + ")");
}

// A click with the mouse, through the application as a real one travels.
void ClickWidget(QWidget* target) {
    // Aims at the widget's centre. Press and release carry the same point, so a widget that checks
    // where the release lands treats it as a click inside.
    const QPoint at(target->width() / 2, target->height() / 2);
    const QPointF local(at), global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers synchronously, so the widget's click handlers have run by the time
    // ClickWidget returns.
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// A control counts as offered only if it exists, would be visible once its window is shown, and is
// enabled. A null pointer gives false rather than a crash.
bool Shown(QWidget* w, QWidget& window) {
    return w && w->isVisibleTo(&window) && w->isEnabled();
}

// Every byte that is not a letter or digit becomes an underscore; for example, "Unit 1: Lines"
// gives "Unit_1__Lines". The cast keeps isalnum defined for bytes above 127.
std::string FileSafe(const std::string& s) {
    std::string out;
    for (char c : s) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

}  // namespace

LessonRobot::LessonRobot(int maxActions) : maxActions_(maxActions) {
    // The virtual clock is required because beforeAction advances it on every action.
    if (!plat::VirtualClock()) throw std::logic_error("the lesson robot needs the virtual clock");
    // Screenshots are taken only when GEO_ROBOT_SHOTS names a non-empty folder; mkpath creates it
    // along with any missing parents.
    if (const char* shots = std::getenv("GEO_ROBOT_SHOTS"); shots && *shots) {
        shotsFolder_ = shots;
        QDir().mkpath(QString::fromStdString(shotsFolder_));
    }
    run::SetMenuHost(&menu_);
    // Each wait calls act with the wait's kind, and a null kind becomes "?". The hook's result
    // reports whether the robot acted.
    plat::SetWaitHook([this](const char* kind) { return act(kind ? kind : "?"); });
    plat::SetWaitContext([] { return Where(); });
    // Every dialog is first recorded in dialogs().shown. Input boxes are answered here; all other
    // boxes go to answerBox.
    plat::SetDialogResponder([this](const plat::DialogShown& shown, std::string& text) {
        dialogs().shown.push_back(shown);
        if (shown.inputBox) {
            // A real box opens its own event loop, which repaints the window
            // behind it before the student types: the window must then stand
            // as the student sees it.
            if (checkScreen_) {
                // Handles pending events and then posted events, so the repaint has landed before
                // the screen is compared.
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                QCoreApplication::sendPostedEvents(nullptr, 0);
                checkScreen("InputBox");
            }
            std::optional<std::string> answer;
            // Texts given to AnswerInputs are used before those queued on dialogs(). The OnInput
            // callback decides only when both queues are empty; with no callback either, the box
            // is cancelled.
            auto& texts = !inputs_.empty() ? inputs_ : dialogs().inputTexts;
            if (!texts.empty()) {
                answer = texts.front();
                texts.erase(texts.begin());
            } else if (inputAnswer_) {
                answer = inputAnswer_(*this, shown);
            }
            // The answer counts as an action. A missing answer is logged as Cancel and returns
            // kCancel without touching text.
            beforeAction("InputBox(" + shown.prompt + ") " + answer.value_or("Cancel"));
            if (!answer) return int(plat::kCancel);
            text = *answer;
            return int(plat::kOk);
        }
        return answerBox(shown);
    });
}

// Clears the hooks so a later test never calls into a destroyed robot. The menu host is cleared
// only while it is still this robot's menu, so a host set since then survives.
LessonRobot::~LessonRobot() {
    plat::SetWaitHook({});
    plat::SetWaitContext({});
    if (run::GetMenuHost() == &menu_) run::SetMenuHost(nullptr);
    InstallDefaultResponders();
}

// Unit and row are 1-based here and stored as 0-based indices: unit 2, row 3 becomes 1 and 2.
void LessonRobot::Run(const std::string& menuTitle, int unit, int lessonRow) {
    menu_.title = menuTitle;
    menu_.unitIndex = unit - 1;
    menu_.lessonIndex = lessonRow - 1;
    runTitle_ = menuTitle;
    RunLesson();
}

void LessonRobot::RunDocumentation() {
    runTitle_ = "OurDocumentation";
    // The guard's destructor sets gRunDocs back to 0 even when RunLesson throws, for example from
    // Fail.
    gRunDocs = -1;
    struct Back {
        ~Back() { gRunDocs = 0; }
    } back;
    RunLesson();
}

// Appends, so texts from several calls are used in the order they were given.
void LessonRobot::AnswerInputs(std::vector<std::string> texts) {
    inputs_.insert(inputs_.end(), texts.begin(), texts.end());
}

void LessonRobot::OnInput(InputAnswer answer) {
    inputAnswer_ = std::move(answer);
}

// A step without a kind runs at whatever wait comes next.
LessonRobot& LessonRobot::Then(Step step) {
    script_.push_back({"", std::move(step)});
    return *this;
}

// With a kind, act fails if the lesson waits at a different kind.
LessonRobot& LessonRobot::Then(std::string kind, Step step) {
    script_.push_back({std::move(kind), std::move(step)});
    return *this;
}

void LessonRobot::SetPolicy(Policy policy) {
    policy_ = std::move(policy);
}

void LessonRobot::AnswerNext(int answer) {
    answers_.push_back(answer);
}

// A second rule for the same prompt replaces the first.
void LessonRobot::OnMessage(const std::string& prompt, std::function<int()> answer) {
    messageRules_[prompt] = std::move(answer);
}

void LessonRobot::OnModal(const std::string& name, std::function<void(plat::Form&)> action) {
    geotest::OnModal(name, std::move(action));
}

// Order of answers: the robot's own queue, then the queue on dialogs(), then a rule for the
// prompt. Otherwise the low three bits of the style select the button set: Yes for the yes/no
// sets, OK for any other.
int LessonRobot::answerBox(const plat::DialogShown& shown) {
    if (!answers_.empty()) {
        int a = answers_.front();
        answers_.erase(answers_.begin());
        return a;
    }
    if (auto& queued = dialogs().answers; !queued.empty()) {
        int a = queued.front();
        queued.erase(queued.begin());
        return a;
    }
    if (auto it = messageRules_.find(shown.prompt); it != messageRules_.end()) return it->second();
    const int buttons = shown.style & 7;
    return buttons == plat::kYesNo || buttons == plat::kYesNoCancel ? int(plat::kYes)
                                                                    : int(plat::kOk);
}

bool LessonRobot::act(const std::string& kind) {
    // The screen is checked at every wait, before the robot acts on it.
    if (checkScreen_) checkScreen(kind);
    // A menu screen waits for a choice box instead of pausing.
    if ((kind == "Pause" || kind == "Choice") && gLessonMode == 9) screensSeen_.insert(gScreen);
    if (kind == "Pause" && gLessonMode == 4) ++examplePauses_;
    // Scripted steps take precedence over the policy, one per wait. With an empty script and no
    // policy, act returns false.
    if (!script_.empty()) {
        Scripted next = std::move(script_.front());
        script_.erase(script_.begin());
        if (!next.kind.empty() && next.kind != kind)
            Fail("the script expected a \"" + next.kind + "\" wait, the lesson waits at \"" + kind +
                 "\"");
        next.step(*this);
        return true;
    }
    return policy_ && policy_(*this, kind);
}

void LessonRobot::checkScreen(const std::string& kind) {
    // With no lesson window loaded there is nothing to compare, so the check passes.
    frmPR* frm = run::LoadedLessonWindow();
    if (!frm) return;
    const std::string differs = ScreenDiffersFromWidgets(*frm);
    if (differs.empty()) return;
    // log_ is non-empty whenever actions_ is above 0, because beforeAction counts and logs
    // together.
    const std::string step =
        actions_ == 0 ? "before the first action"
                      : "after action " + std::to_string(actions_) + " (" + log_.back() + ")";
    Fail("at the wait \"" + kind + "\" " + step + ", " + differs);
}

void LessonRobot::beforeAction(const std::string& what) {
    // The count rises before the test, so with a limit of 200 the 201st action fails.
    if (++actions_ > maxActions_)
        Fail("more than " + std::to_string(maxActions_) + " robot actions");
    plat::AdvanceClock(0.11);  // past the 0.1 s guard of the navigation buttons
    log_.push_back(what);
    // The screenshot is taken before the action runs, so the file shows the screen the robot is
    // about to act on.
    screenshot();
}

// The lesson window, or the modal window the robot acts in.
void LessonRobot::screenshot(QWidget* window) {
    if (shotsFolder_.empty()) return;
    if (!window) window = run::LoadedLessonWindow();
    if (!window) return;
    char name[32];
    // Pads the action count to four digits; for example, 7 gives "_0007", so the files sort in
    // action order.
    std::snprintf(name, sizeof name, "_%04d", actions_);
    // The walk's name keeps one walk of a lesson from overwriting another's.
    std::string path = shotsFolder_ + "/" + FileSafe(runTitle_) +
                       (walkName_.empty() ? "" : "_" + walkName_) + name;
    // A modal window's shot gets the window's name added, so it does not overwrite the lesson
    // window's shot with the same number.
    if (window != run::LoadedLessonWindow()) path += "_" + window->objectName().toStdString();
    window->grab().save(QString::fromStdString(path + ".png"));
}

frmPR& LessonRobot::Window() const {
    frmPR* frm = run::LoadedLessonWindow();
    // Fail throws, so the dereference below is reached only when a window is loaded.
    if (!frm) Fail("the lesson window is not loaded");
    return *frm;
}

void LessonRobot::ClickNav(int index) {
    // at() throws out_of_range for an index beyond the array instead of reading past it.
    plat::Button* b = Window().cmdNavigate.at(size_t(index));
    if (!Shown(b, Window())) Fail("cmdNavigate(" + std::to_string(index) + ") is not shown");
    beforeAction("cmdNavigate(" + std::to_string(index) + ")");
    b->Press();
}

void LessonRobot::ClickPanel() {
    // Unlike the other clicks, the panel is clicked without first checking that it is shown.
    beforeAction("pnlLesson");
    ClickWidget(Window().pnlLesson);
}

void LessonRobot::ClickScreenSquare(int k) {
    plat::PictureBox* square = Window().picScreenNum.at(size_t(k));
    if (!Shown(square, Window())) Fail("screen square " + std::to_string(k) + " is not shown");
    beforeAction("picScreenNum(" + std::to_string(k) + ")");
    ClickWidget(square);
}

void LessonRobot::ClickSection(int i) {
    plat::PictureBox* nav = Window().picNav.at(size_t(i));
    if (!Shown(nav, Window())) Fail("section picture " + std::to_string(i) + " is not shown");
    beforeAction("picNav(" + std::to_string(i) + ")");
    ClickWidget(nav);
}

void LessonRobot::ClickAnswer(int i) {
    plat::PictureBox* box = Window().picAnswer.at(size_t(i));
    if (!Shown(box, Window())) Fail("answer box " + std::to_string(i) + " is not shown");
    beforeAction("picAnswer(" + std::to_string(i) + ")");
    // Counted only after beforeAction has accepted the action.
    ++answersGiven_;
    ClickWidget(box);
}

void LessonRobot::PressIn(plat::Form& window, const std::string& button) {
    plat::Button& b = FindButton(window, button);
    if (!b.isVisibleTo(&window) || !b.isEnabled())
        Fail(button + " is not offered in " + window.objectName().toStdString());
    beforeAction(window.objectName().toStdString() + "." + button);
    // Adds a shot of the modal window itself to the lesson-window shot that beforeAction takes.
    screenshot(&window);
    b.Press();
}

void LessonRobot::OnResultWindow(std::function<int(bool withResult, bool right)> choose) {
    OnModal("frmCorrect", [this, choose](plat::Form& form) {
        auto& window = static_cast<frmCorrect&>(form);
        // With the result picture hidden, the window offers only options and is logged as
        // "Options"; choose's return value selects the cmdOption index.
        const bool withResult = window.picResult->isVisibleTo(&window);
        const bool right = withResult && window.lblInfo2->Caption() == "Correct";
        results_.push_back(!withResult ? "Options" : right ? "Correct" : "Incorrect");
        PressIn(window, "cmdOption(" + std::to_string(choose(withResult, right)) + ")");
    });
}

void LessonRobot::ClickChoice(int i) {
    plat::PictureBox* box = Window().picTrigFunctions.at(size_t(i));
    if (!Shown(box, Window())) Fail("choice box " + std::to_string(i) + " is not shown");
    beforeAction("picTrigFunctions(" + std::to_string(i) + ")");
    ClickWidget(box);
}

void LessonRobot::ClickReasonSymbol() {
    plat::PictureBox* symbol = Window().picGeoProof1;
    if (!Shown(symbol, Window())) Fail("the reason symbol is not shown");
    beforeAction("picGeoProof1");
    ClickWidget(symbol);
}

void LessonRobot::ClickDrawingSub(int row) {
    plat::ListBox* list = Window().lstDrawingSubs;
    if (!Shown(list, Window())) Fail("the drawing list is not shown");
    beforeAction("lstDrawingSubs(" + std::to_string(row) + ")");
    ClickLine(Window(), "lstDrawingSubs", row);
}

void LessonRobot::PressEsc() {
    beforeAction("Esc");
    frmPR& frm = Window();
    QWidget* target = QApplication::focusWidget();
    // The key goes to the focused widget only if it belongs to the lesson window; otherwise it
    // goes to the window itself.
    if (!target || target->window() != &frm) target = &frm;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QCoreApplication::sendEvent(target, &release);
}

void LessonRobot::FileMenu(const std::string& itemName) {
    QAction* item = plat::FindMenuItem(Window(), itemName);
    if (!item || !item->isVisible() || !item->isEnabled())
        Fail("the menu entry " + itemName + " is not there");
    beforeAction(itemName);
    plat::ClickMenuItem(item);
}

void LessonRobot::PickSpeed(int i) {
    plat::OptionButton* opt = Window().optAnimSpeed.at(size_t(i));
    if (!Shown(opt, Window())) Fail("speed option " + std::to_string(i) + " is not shown");
    beforeAction("optAnimSpeed(" + std::to_string(i) + ")");
    ClickWidget(opt);
}

// Static, so the wait context can call it without a robot. " of N" is added only when the screen
// count is positive.
std::string LessonRobot::Where() {
    std::string s = "lesson \"" + gLessonTitle + "\" (key \"" + gLessonKey + "\"), section " +
                    std::to_string(gSection) + ", mode " + std::to_string(gLessonMode) +
                    ", screen " + std::to_string(gScreen);
    if (gScreenCount > 0) s += " of " + std::to_string(gScreenCount);
    return s;
}

void LessonRobot::UseConceptAndExampleWalk() {
    walkName_ = "concept";
    struct Walk {
        bool endPressed = false;
        int lastChoice = 0;
        bool symbolClicked = false;  // at the wait just before
    };
    // Shared so the policy lambda and its copies all see one walk state.
    auto walk = std::make_shared<Walk>();
    // The explanation of every highlighted reason is opened once, read and
    // closed.
    OnModal("frmGeoUtility", [this](plat::Form& form) { PressIn(form, "Close"); });
    OnMessage(kAnotherExample, [this] {
        // The first example is walked to its end and followed by another;
        // the second is cut short with END EXAMPLE and leads to practice.
        return ++exampleQuestions_ == 1 ? int(plat::kYes) : int(plat::kNo);
    });
    SetPolicy([walk](LessonRobot& r, const std::string& kind) {
        if (kind == "Pause") {
            // Once the first example question has been answered, the next pause in mode 4 presses
            // END EXAMPLE, and it does so only once.
            if (gLessonMode == 4 && r.exampleQuestions_ >= 1 && !walk->endPressed) {
                walk->endPressed = true;
                r.ClickNav(5);
                return true;
            }
            // Alternates between pauses: the symbol is clicked at one pause and Continue at the
            // next, so a symbol that stays shown cannot stall the walk.
            if (!walk->symbolClicked && Shown(r.Window().picGeoProof1, r.Window())) {
                walk->symbolClicked = true;
                r.ClickReasonSymbol();
                return true;
            }
            walk->symbolClicked = false;
            r.ClickContinue();
            return true;
        }
        if (kind == "Answer") {  // the practice problem: the walk ends here
            r.ClickNav(3);
            return true;
        }
        if (kind == "Choice") {
            frmPR& frm = r.Window();
            for (int step = 1; step <= 8; ++step) {
                // Round robin from the choice after the last one, wrapping within 1 to 8. With
                // lastChoice 7, step 1 gives 8 and step 2 gives 1. If none is shown, the walk
                // declines.
                const int i = (walk->lastChoice + step - 1) % 8 + 1;
                if (Shown(frm.picTrigFunctions[size_t(i)], frm)) {
                    walk->lastChoice = i;
                    r.ClickChoice(i);
                    return true;
                }
            }
        }
        return false;
    });
}

void LessonRobot::UsePracticeWalk() {
    UseConceptAndExampleWalk();
    walkName_ = "practice";
    // The concept walk's policy is captured so it handles every wait this policy does not.
    Policy examples = policy_;
    // Picks option 2 when the window shows a result and option 4 when it shows only options.
    OnResultWindow([](bool withResult, bool) { return withResult ? 2 : 4; });
    SetPolicy([examples](LessonRobot& r, const std::string& kind) {
        // Every practice answer is box 3.
        if (kind == "Answer" && (gLessonMode == 1 || gLessonMode == 2)) {
            r.ClickAnswer(3);
            return true;
        }
        if (kind == "Pause" && gLessonMode == 3) {
            r.ClickContinue();
            return true;
        }
        return examples(r, kind);
    });
}

void LessonRobot::UseLessonTestWalk() {
    walkName_ = "lesson_test";
    struct Walk {
        bool started = false;
        int nextReview = 1;
        bool explained = false;
    };
    auto walk = std::make_shared<Walk>();
    OnModal("frmLessonTestResults", [this, walk](plat::Form& form) {
        ++testResultsShown_;
        // Opens reviews 1 through 5 one per results window, then continues.
        if (walk->nextReview <= 5)
            PressIn(form, "cmdReview(" + std::to_string(walk->nextReview++) + ")");
        else
            PressIn(form, "cmdContinue");
    });
    OnModal("frmTestProbReview", [this, walk](plat::Form& form) {
        ++reviewsShown_;
        // Only the first review opens its explanation; every later one continues.
        if (!walk->explained) {
            walk->explained = true;
            PressIn(form, "cmdExplanation");
        } else {
            PressIn(form, "cmdContinue");
        }
    });
    SetPolicy([walk](LessonRobot& r, const std::string& kind) {
        // The first mode-9 pause opens section 4, and the next one, after the test, returns to the
        // menu.
        if (kind == "Pause" && gLessonMode == 9) {
            if (walk->started) {
                r.ClickNav(3);  // the test is over: back to the menu
            } else {
                walk->started = true;
                r.ClickSection(4);
            }
            return true;
        }
        if (kind == "Answer" && gLessonMode == 6) {
            r.ClickAnswer(3);
            return true;
        }
        if (kind == "Pause" && gLessonMode == 8) {
            ++r.testExplanationPauses_;
            r.ClickContinue();
            return true;
        }
        // Must stay after the mode-specific checks above, or it would take their pauses.
        if (kind == "Pause") {  // a problem that pauses before its question
            r.ClickContinue();
            return true;
        }
        return false;
    });
}

void LessonRobot::UseUnitTestWalk() {
    walkName_ = "unit_test";
    // Shared between the results handler's copies, so only the first results window opens a
    // review.
    auto reviewed = std::make_shared<bool>(false);
    OnModal("frmChapterTestStart", [this](plat::Form& form) {
        // Counted by hand, because setting the option directly does not pass through PressIn.
        beforeAction("frmChapterTestStart.optNumProbs(1)");
        plat::FindControl<plat::OptionButton>(form, "optNumProbs(1)")->SetValue(true);
        PressIn(form, "cmdStart");
    });
    OnModal("frmChapterTestResults", [this, reviewed](plat::Form& form) {
        ++testResultsShown_;
        if (!*reviewed) {
            *reviewed = true;
            PressIn(form, "cmdReview(1)");
        } else {
            PressIn(form, "cmdContinue");
        }
    });
    OnModal("frmTestProbReview", [this](plat::Form& form) {
        ++reviewsShown_;
        PressIn(form, "cmdContinue");
    });
    SetPolicy([](LessonRobot& r, const std::string& kind) {
        // Every unit-test answer goes through this rule, regardless of the problem.
        if (kind == "Answer" && gLessonMode == 10) {
            // C, or B where a problem shows two boxes only.
            r.ClickAnswer(Shown(r.Window().picAnswer[3], r.Window()) ? 3 : 2);
            return true;
        }
        if (kind == "Pause") {
            r.ClickContinue();
            return true;
        }
        return false;
    });
}

}  // namespace geotest
