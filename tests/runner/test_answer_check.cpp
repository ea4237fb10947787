// Choices into the boxes, the shuffle from the problem's own random stream,
// and the judging of practice and test answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "runner/answer_boxes.h"
#include "runner/answer_check.h"
#include "runner/frm_correct.h"
#include "tests/runner/runner_fixture.h"

namespace {

using Choices = std::array<std::string, 6>;
using Order = std::array<double, 6>;

// Slot 0 is unused and the choices are 1 to 5, as the box arrays here count from 1.
const Choices kChoices{"", "one", "two", "three", "four", "five"};

class AnswerCheck : public geotest::RunnerFixture {
  protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        // Each test has the lesson window loaded and shown before it starts.
        frm_ = &LoadedWindow();
    }
    // The choices of a problem shown in the most common layout.
    Order Show(int mode, int seed = 11) {
        picAnswerSetParameters(2, 7, 1, 21, 0, 18, 40, 15, "Courier New", 20, -7);
        // Seeding first makes the shuffle repeatable; the letter tests rely on the same seed
        // giving the same order.
        SeedRandom(seed);
        Order order{};
        // Afterwards order[box] holds the number of the choice shown in that box. The tests find
        // the right answer's box by searching for 1.
        picAnswerShowChoices(mode, kChoices, order, 1);
        return order;
    }
    plat::PictureBox* Box(int i) { return frm_->picAnswer[size_t(i)]; }
    frmPR* frm_ = nullptr;
};

TEST_F(AnswerCheck, RandomOrderDrawsOncePerElementWithoutRepeats) {
    SeedRandom(99);
    std::array<int, 11> out{};
    RandomOrder(5, 5, out);
    // This draw is compared with the sixth draw from the same seed, which shows the shuffle of
    // five used exactly five numbers.
    const double next = plat::RandomNext();
    SeedRandom(99);
    for (int i = 0; i < 5; ++i) plat::RandomNext();
    EXPECT_EQ(plat::RandomNext(), next) << "five numbers drawn";
    std::vector<int> five(out.begin() + 1, out.begin() + 6);
    std::sort(five.begin(), five.end());
    EXPECT_EQ(five, (std::vector<int>{1, 2, 3, 4, 5}));

    out = {};
    // The result is three distinct values from 1 to 10; slots past the count stay 0.
    RandomOrder(10, 3, out);
    EXPECT_NE(out[1], out[2]);
    EXPECT_NE(out[1], out[3]);
    EXPECT_NE(out[2], out[3]);
    for (int j = 1; j <= 3; ++j) EXPECT_TRUE(out[size_t(j)] >= 1 && out[size_t(j)] <= 10);
    EXPECT_EQ(out[4], 0);

    // Asking for more values than the range holds ends the program.
    EXPECT_THROW(RandomOrder(3, 4, out), plat::ProgramEnded);
}

TEST_F(AnswerCheck, TheChoiceModeDecidesTheBoxesAndTheShuffle) {
    // Mode 2 shows five boxes with A to D shuffled and E fixed. Mode 1 shows four shuffled boxes,
    // mode 3 five shuffled boxes, and mode 4 works as mode 2. A negative mode shows the same boxes
    // unshuffled.
    struct Case {
        int mode;
        int boxes;
        int shuffled;  // boxes 1..shuffled take a permutation; the others keep i
    } cases[] = {{2, 5, 4}, {-2, 5, 0}, {1, 4, 4}, {-1, 4, 0}, {3, 5, 5}, {-3, 5, 0}, {4, 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // All boxes are hidden first, so the visibility checked is what this call set.
        for (int i = 1; i <= 5; ++i) plat::SetVisible(Box(i), false);
        const Order order = Show(c.mode);
        EXPECT_EQ(gChoiceCount, c.boxes);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(plat::IsVisible(Box(i)), i <= c.boxes) << i;
        std::vector<int> head;
        for (int i = 1; i <= c.shuffled; ++i) head.push_back(int(order[size_t(i)]));
        std::sort(head.begin(), head.end());
        for (int i = 1; i <= c.shuffled; ++i) EXPECT_EQ(head[size_t(i - 1)], i);
        // Boxes past the shuffled ones keep their own choice, so in mode 2 box E holds choice 5.
        for (int i = c.shuffled + 1; i <= 5; ++i) EXPECT_EQ(order[size_t(i)], i);
    }
}

TEST_F(AnswerCheck, ARebuiltProblemShowsTheSameLetters) {
    std::set<std::vector<double>> orders;
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        const Order first = Show(3, seed);
        EXPECT_EQ(Show(3, seed), first) << seed;
        orders.insert(std::vector<double>(first.begin(), first.end()));
    }
    // Across six seeds at least two orders must differ, so the seed does reach the shuffle.
    EXPECT_GT(orders.size(), 1u) << "the seeds shuffle differently";
}

TEST_F(AnswerCheck, BoxEOfModeTwoIsNoneOfTheAbove) {
    // The text of box E as the boxes print it, in Times New Roman 18, from
    // (55, 12) with the layout's offset; afterwards the offset is 0.
    Show(2);
    // This is the area right of the letter, where the choice text is printed.
    const QImage shown = Box(5)->C().Image().copy(50, 0, 240, 38);
    EXPECT_EQ(gAnswerExtraY, 0);
    EXPECT_EQ(Box(5)->C().Font(), (plat::FontSpec{"Courier New", 20, true}));

    picAnswerSetParameters(2, 7, 1, 21, 0, 18, 40, 15);
    gChoiceCount = 5;
    picAnswerPrepare();
    picAnswerSetFont(5, "Times New Roman", true, 18);
    // The layout's offset of −7 is applied by hand to row 12. Printing onto a freshly prepared box
    // E must then reproduce the pixels Show left there.
    picAnswerLocateXY(5, 12 - 7, 55);
    picAnswerPrint(5, "None of the above");
    EXPECT_EQ(Box(5)->C().Image().copy(50, 0, 240, 38), shown);

    // Four boxes keep the layout's offset for the lesson's own printing.
    Show(1);
    EXPECT_EQ(gAnswerExtraY, -7);
}

TEST_F(AnswerCheck, TheWaitEndsWithAClickOrWhenTheStudentLeaves) {
    Show(2);
    gRestartLesson = 0;
    gReturnToMenu = 0;
    // The hook stands in for the wait. It checks that the wait is for an answer and clicks box 4
    // during it.
    plat::SetWaitHook([this](const char* kind) {
        EXPECT_STREQ(kind, "Answer");
        frm_->picAnswer_Click(4);
        return true;
    });
    EXPECT_EQ(WaitForAnswer(2), 4);
    EXPECT_TRUE(plat::IsVisible(frm_->lblSelect));

    plat::SetWaitHook([this](const char*) {
        frm_->picAnswer_Click(2);
        gReturnToMenu = 1;
        return true;
    });
    // A leave during the wait wins over the click on box 2, so the result is 0.
    EXPECT_EQ(WaitForAnswer(2), 0);

    // A leave asked for before the question (Esc during an animation) is
    // not forgotten: the wait ends at once.
    gReturnToMenu = 1;
    // The hook throws if it is called at all, so the 0 must come without any wait.
    plat::SetWaitHook([](const char*) -> bool { throw std::logic_error("waited"); });
    EXPECT_EQ(WaitForAnswer(2), 0);
    plat::SetWaitHook({});
    gReturnToMenu = 0;
}

struct PracticeCase {
    const char* name;
    int mode;         // gLessonMode when the answer is judged
    int chosenValue;  // the choice in the clicked box
    int attempted, correct;
    const char* shown;
    plat::Color colour;
};

TEST_F(AnswerCheck, PracticeAnswersAreCountedAndJudgedAtOnce) {
    const PracticeCase cases[] = {
        {"right", 2, 1, 1, 1, "Correct", plat::kBlue},
        {"wrong", 2, 3, 1, 0, "Incorrect", plat::kRed},
        {"the same problem again: not counted", 1, 1, 0, 0, "Correct", plat::kBlue},
    };
    for (const PracticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        gProbsAttempted = gProbsCorrect = 0;
        gLessonMode = c.mode;
        const Order order = Show(2);
        // The box that holds the choice this case clicks.
        const int box =
            int(std::find(order.begin() + 1, order.end(), c.chosenValue) - order.begin());
        std::string text;
        plat::Color colour = 0;
        bool pictureShown = false, exampleOffered = true;
        geotest::OnModal("frmCorrect", [&](plat::Form& f) {
            auto& w = static_cast<frmCorrect&>(f);
            text = w.lblInfo2->Caption();
            // Only pure blue is read as blue; any other colour is taken as red.
            colour = w.lblInfo2->palette().color(QPalette::WindowText).rgb() == qRgb(0, 0, 255)
                         ? plat::kBlue
                         : plat::kRed;
            pictureShown = plat::IsVisible(w.picResult);
            // The Example option counts as offered if it is either shown or enabled, and practice
            // results must offer neither.
            exampleOffered = plat::IsVisible(w.cmdOption[3]) || plat::IsEnabled(w.cmdOption[3]);
            // Option 4 leaves the lesson, which sets gLessonMode to 5.
            w.cmdOption[4]->Press();
        });
        CheckAnswer(box, 1, order);
        EXPECT_EQ(text, c.shown);
        EXPECT_EQ(colour, c.colour);
        EXPECT_TRUE(pictureShown);
        EXPECT_FALSE(exampleOffered);
        EXPECT_EQ(gLessonMode, 5);  // "Leave Lesson"
        EXPECT_EQ(gProbsAttempted, c.attempted);
        EXPECT_EQ(gProbsCorrect, c.correct);
        // Judging clears the choice count and hides the Select label, whatever the answer.
        EXPECT_EQ(gChoiceCount, 0);
        EXPECT_FALSE(plat::IsVisible(frm_->lblSelect));
    }
    gProbsAttempted = 0;
    gLessonMode = 2;
    const Order order = Show(2);
    const int right = int(std::find(order.begin() + 1, order.end(), 1) - order.begin());
    // Option 1 keeps the lesson mode, and the window shows the running practice totals.
    geotest::OnModal("frmCorrect", geotest::Pressing("cmdOption(1)"));
    CheckAnswer(right, 1, order);
    EXPECT_EQ(frm_->lblPracticeResults->Caption(), " Practice Probs Attempted: 1  Correct: 1 ");
    EXPECT_EQ(gLessonMode, 2);
}

TEST_F(AnswerCheck, TheOptionsAloneAfterAnExplanation) {
    bool resultShown = true;
    // With nothing judged, the result window shows only its prompt and options; option 0 sets
    // gLessonMode to 1.
    geotest::OnModal("frmCorrect", [&](plat::Form& f) {
        auto& w = static_cast<frmCorrect&>(f);
        resultShown = plat::IsVisible(w.picResult) || plat::IsVisible(w.lblInfo1) ||
                      plat::IsVisible(w.lblInfo2);
        EXPECT_EQ(w.lblInfo3->Caption(), "Please select one of the choices to the right");
        w.cmdOption[0]->Press();
    });
    ShowProblemOptions();
    EXPECT_FALSE(resultShown);
    EXPECT_EQ(gLessonMode, 1);
}

TEST_F(AnswerCheck, TheResultWindowClosesOnlyByItsButtons) {
    frmCorrect w;
    w.Show();
    plat::DoEvents();
    // Neither Escape nor a close request closes the window or changes gLessonMode.
    geotest::PressKey(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(geotest::RequestClose(w));
    EXPECT_EQ(gLessonMode, 0);
    w.Unload();
}

TEST_F(AnswerCheck, TestAnswersAreKeptAsLetters) {
    gLessonTestActive = 1;
    gLessonTestProbNum = 1;
    const Order order = Show(2);  // the right choice 1 is in some box
    const int right = int(std::find(order.begin() + 1, order.end(), 1) - order.begin());
    // Box E is chosen. The test keeps both letters, the right one in column 1 and the chosen one
    // in column 2, and moves on to the next problem.
    CheckAnswer(5, 1, order);
    EXPECT_EQ(gLessonTestAnswers[1][1], run::AnswerLetter(right));
    EXPECT_EQ(gLessonTestAnswers[1][2], "E");
    EXPECT_EQ(gLessonTestProbNum, 2);
    EXPECT_TRUE(geotest::modals().shown.empty()) << "no result window in a test";

    // A right answer nowhere in the boxes is a programming error.
    EXPECT_THROW(CheckAnswer(1, 9, order), plat::ProgramEnded);
}

TEST_F(AnswerCheck, TheFifthLessonTestAnswerSavesTheRecord) {
    gLessonTestActive = 1;
    gUnitNum = 1;
    gLessonNum = 4;
    const bool rightAnswers[] = {true, false, true, true, false};
    for (int n = 1; n <= 5; ++n) {
        gLessonTestProbNum = n;
        const Order order = Show(2, n);
        const int right = int(std::find(order.begin() + 1, order.end(), 1) - order.begin());
        // right % 5 + 1 always gives another box from 1 to 5: 2 gives 3, and 5 gives 1.
        CheckAnswer(rightAnswers[n - 1] ? right : right % 5 + 1, 1, order);
        // The record is added only after the fifth answer.
        EXPECT_EQ(gSessionRecords.size(), n == 5 ? 1u : 0u) << n;
    }
    EXPECT_EQ(gLessonTestProbNum, 6);
    ASSERT_EQ(gSessionRecords.size(), 1u);
    EXPECT_EQ(gSessionRecords[0].substr(12, 10), "0154005003");  // unit, lesson + 50, 5, 3
}

TEST_F(AnswerCheck, TheLastUnitTestItemEndsTheTest) {
    gChapterTestActive = 1;
    gChapterTestProbCount = 2;
    gUnitNum = 2;
    gLessonNum = 4;
    for (int n = 1; n <= 2; ++n) {
        gChapterTestProbNum = n;
        // Mode −2 does not shuffle, so box n holds choice n: box 1 is right and box 2 is wrong.
        const Order order = Show(-2);
        CheckAnswer(n == 1 ? 1 : 2, 1, order);
    }
    // For a unit test, column 3 keeps the right letter and column 4 the chosen one.
    EXPECT_EQ(gChapterTestItems[1][3], "A");
    EXPECT_EQ(gChapterTestItems[1][4], "A");
    EXPECT_EQ(gChapterTestItems[2][4], "B");
    // After the last item the status is 3. The record has unit 2 + 50 and lesson 4, with 2
    // attempted and 1 right.
    EXPECT_EQ(gChapterTestStatus, 3);
    EXPECT_EQ(gChapterTestProbNum, 3);
    ASSERT_EQ(gSessionRecords.size(), 1u);
    EXPECT_EQ(gSessionRecords[0].substr(12, 10), "5204002001");
}

TEST_F(AnswerCheck, TheDiagnosticKeepsItsLettersTheOtherWayRound) {
    gDiagTestActive = 1;
    gDiagTestItemCount = 2;
    for (int n = 1; n <= 2; ++n) {
        gDiagTestProbNum = n;
        const Order order = Show(-2);
        // Box 3 is never right, so each item stores C as chosen against A as right.
        CheckAnswer(3, 1, order);
    }
    EXPECT_EQ(gDiagTestItems[1][4], "A");  // correct
    EXPECT_EQ(gDiagTestItems[1][3], "C");  // chosen
    EXPECT_EQ(gDiagTestProbNum, 3);
    // After the last item, the problem number is one past the count and the status is 2.
    EXPECT_EQ(gDiagTestStatus, 2);
}

TEST_F(AnswerCheck, UnattendedPracticeMovesOnWithoutAnAnswer) {
    Show(2);
    // With the counter above 0, the wait returns 0 without calling the hook. It also takes one off
    // the counter and sets section 3 and a restart.
    gTestingCounter = 2;
    plat::SetWaitHook([](const char*) -> bool { throw std::logic_error("waited for a click"); });
    EXPECT_EQ(WaitForAnswer(2), 0);
    plat::SetWaitHook({});
    EXPECT_EQ(gTestingCounter, 1);
    EXPECT_EQ(gSection, 3);
    EXPECT_EQ(gRestartLesson, 1);
}

TEST_F(AnswerCheck, TwoTestsAtOnceEndTheProgram) {
    // The choices are shown before either flag is set, so only the judging meets the conflict.
    const Order order = Show(2);
    gLessonTestActive = 1;
    gChapterTestActive = 1;
    try {
        CheckAnswer(1, 1, order);
        ADD_FAILURE() << "the answer was judged";
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message, "Not clear if you are doing a test or not");
    }
}

TEST_F(AnswerCheck, ALetterFromTheKeyboardIsAskedForUntilOneFits) {
    // The answers are taken in turn. E is past D and the empty string fits nothing, so the third
    // answer, a lower-case c, gives 3 after three prompts.
    geotest::dialogs().inputTexts = {"E", "", "c"};
    EXPECT_EQ(InputLetter(4), 3);
    ASSERT_EQ(geotest::dialogs().shown.size(), 3u);
    EXPECT_EQ(geotest::dialogs().shown[0].prompt, "Enter a letter from A to D");
    geotest::dialogs().Clear();
    geotest::dialogs().inputTexts = {"a"};
    // A negative count still accepts a, which gives 1.
    EXPECT_EQ(InputLetter(-5), 1);
}

}  // namespace
