/*
 * Shows the multiple-choice answers, waits for a pick and scores it. ShowChoices sets
 * gChoiceCount, prepares the boxes, fills order (entries 1 to 5) with the choice number each box
 * shows, shuffling unless the mode is negative, and prints the choices. WaitForAnswer shows the
 * select label and waits for gAnswer or a request to leave. CheckAnswer maps the chosen box
 * through order. It then either counts practice or writes letters into the unit, lesson or
 * diagnostic items, and saves the record after the last item. The templates serve both double and
 * int order arrays.
 */
#include "runner/answer_check.h"

#include <cmath>
#include <vector>

#include "output/delay_anim.h"
#include "output/engine_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "platform/units.h"
#include "records/record_keeping.h"
#include "runner/activity.h"
#include "runner/answer_boxes.h"
#include "runner/answer_text.h"
#include "runner/frm_correct.h"
#include "runner/frm_pr.h"
#include "runner/lesson_mode.h"
#include "runner/runner_state.h"

// Rows 1 to 5 stand for the lesson test's problems, with the correct letter in [1] and the chosen
// letter in [2]. Row 0 and column 0 are unused.
std::array<std::array<std::string, 3>, 6> gLessonTestAnswers;

namespace {

constexpr const char* kLetters = "ABCDE";

frmPR& Window() {
    frmPR* frm = run::LoadedLessonWindow();
    plat::Check(frm != nullptr);
    return *frm;
}

// Draws k distinct values from 1 to n into out[1..k]; out[0] is unused, hence the size check. Each
// draw takes pool index p in 0 to m-1 and removes it. For example, with pool {1,2,3,4} and a
// random 0.6, p is 2, which takes 3 and leaves {1,2,4}.
template <class T>
void RandomOrderOf(int n, int k, std::span<T> out) {
    plat::Check(k <= n && k >= 0 && n >= 0 && size_t(k) < out.size());
    std::vector<T> pool;
    for (int v = 1; v <= n; ++v) pool.push_back(T(v));
    for (int j = 1; j <= k; ++j) {
        const int m = n - j + 1;
        const int p = int(plat::RandomNext() * m);  // from 0: the pool's index p + 1
        out[size_t(j)] = pool[size_t(p)];
        pool.erase(pool.begin() + p);
    }
}

// When the layout's font is the default, the font that picAnswerPrepare already set is left as it
// is.
bool FontIsBoxDefault() {
    return gpicAnswerFontName == "Courier New" && gpicAnswerFontSize == 20;
}

// Choice text printed from the box's text start, exponents at size 14.
void PrintChoice(int box, const std::string& text) {
    picAnswerisPrintExponentExpression(box, ExponentCharsToCarets(text), 14);
}

template <class T>
void ShowChoices(int choiceMode, std::span<const std::string> choices, std::span<T> order) {
    // Modes ±1 show four choices, all others five. A non-negative mode shuffles: mode 3 shuffles
    // all five, and other modes shuffle the first four while box E keeps choice 5.
    gChoiceCount = std::abs(choiceMode) == 1 ? 4 : 5;
    if (gAnswerParamsSet != 1) plat::EndProgram("SUB picAnswerSetParameters was not called");
    plat::Check(order.size() >= 6);
    picAnswerPrepare();
    for (int i = 1; i <= 5; ++i) order[size_t(i)] = T(i);
    if (choiceMode >= 0) {
        const int m = choiceMode == 3 ? 5 : 4;
        RandomOrderOf(m, m, order);
    }
    // choices is indexed by the box's choice number; a number past its end gives empty text.
    auto choice = [&](int box) {
        const auto index = size_t(order[size_t(box)]);
        return index < choices.size() ? choices[index] : std::string();
    };

    // The offset is rounded once and applied only while locating each box. It is zeroed for
    // printing so the text is not shifted twice, and the rounded value is left stored afterwards.
    const int d = int(plat::RoundHalfEven(gAnswerExtraY));
    for (int i = 1; i <= 4; ++i) {
        gAnswerExtraY = d;
        if (!FontIsBoxDefault()) picAnswerSetFont(i, gpicAnswerFontName, true, gpicAnswerFontSize);
        picAnswerLocateXY(i, 12, 55);
        gAnswerExtraY = 0;
        PrintChoice(i, choice(i));
    }
    gAnswerExtraY = d;
    if (std::abs(choiceMode) == 1) return;

    picAnswerLocateXY(5, 12, 55);
    gAnswerExtraY = 0;
    // Modes ±2 give E fixed text in its own font instead of a choice. Empty or all-space text
    // prints "None of the above", and the box's font is restored after printing.
    if (std::abs(choiceMode) == 2) {
        picAnswerSetFont(5, "Times New Roman", true, 18);
        if (gChoiceEFontSize != 0) picAnswerSetFontSize(5, gChoiceEFontSize);
        std::string text = gChoiceEText;
        if (text.find_first_not_of(' ') == std::string::npos) text = "None of the above";
        picAnswerPrint(5, text);
        picAnswerRestoreFont(5);
    } else {
        if (!FontIsBoxDefault()) picAnswerSetFont(5, gpicAnswerFontName, true, gpicAnswerFontSize);
        if (gChoiceEFontSize != 0) picAnswerSetFontSize(5, gChoiceEFontSize);
        PrintChoice(5, choice(5));
    }
}

// The test letters: the first box that holds the right choice, the chosen box.
template <class T>
std::string CorrectLetter(int correct, std::span<const T> order) {
    for (int i = 1; i <= 5; ++i)
        if (order[size_t(i)] == T(correct)) return run::AnswerLetter(i);
    plat::EndProgram();
}

void EndAnswer() {
    gChoiceCount = 0;
    plat::SetVisible(Window().lblSelect, false);
}

template <class T>
void Check(int chosen, int correct, std::span<const T> order) {
    // More than one active test ends the program; none active means practice.
    const int tests = (gChapterTestActive == 1) + (gLessonTestActive == 1) + (gDiagTestActive == 1);
    if (tests > 1) plat::EndProgram("Not clear if you are doing a test or not");
    plat::Check(chosen >= 1 && chosen <= 5 && order.size() >= 6);
    const bool right = order[size_t(chosen)] == T(correct);

    if (tests == 0) {
        // Practice is counted only when gLessonMode is not 1, and gPracticeNoCount records that
        // choice.
        gPracticeNoCount = gLessonMode == 1 ? 1 : 0;
        if (gPracticeNoCount == 0) {
            if (right) ++gProbsCorrect;
            ++gProbsAttempted;
            Window().lblPracticeResults->SetCaption(
                run::PracticeResultsText(gProbsAttempted, gProbsCorrect));
        }
        run::ShowResultWindow(true, right);
        EndAnswer();
        return;
    }

    const std::string correctLetter = CorrectLetter(correct, order);
    const std::string chosenLetter = run::AnswerLetter(chosen);
    if (gChapterTestActive == 1) {
        plat::Check(gChapterTestProbNum >= 1 && gChapterTestProbNum <= kChapterTestItems);
        auto& item = gChapterTestItems[size_t(gChapterTestProbNum)];
        item[3] = correctLetter;
        item[4] = chosenLetter;
        EndAnswer();
        ++gChapterTestProbNum;
        // After the last problem, attempted becomes the problem count and correct becomes the
        // number of items whose two letters match, then the test is saved.
        if (gChapterTestProbNum > gChapterTestProbCount) {
            gProbsAttempted = gChapterTestProbCount;
            gChapterTestStatus = 3;
            int matches = 0;
            for (int n = 1; n <= gChapterTestProbCount && n <= kChapterTestItems; ++n)
                matches += gChapterTestItems[size_t(n)][3] == gChapterTestItems[size_t(n)][4];
            gProbsCorrect = matches;
            SaveTestRecord();
        }
    } else if (gLessonTestActive == 1) {
        plat::Check(gLessonTestProbNum >= 1 && gLessonTestProbNum <= 5);
        auto& row = gLessonTestAnswers[size_t(gLessonTestProbNum)];
        row[1] = correctLetter;
        row[2] = chosenLetter;
        EndAnswer();
        ++gLessonTestProbNum;
        if (gLessonTestProbNum == 6) {
            gProbsAttempted = 5;
            int matches = 0;
            for (int n = 1; n <= 5; ++n)
                matches += gLessonTestAnswers[size_t(n)][1] == gLessonTestAnswers[size_t(n)][2];
            gProbsCorrect = matches;
            SaveTestRecord();
        }
    } else {
        plat::Check(gDiagTestProbNum >= 1 && gDiagTestProbNum <= 30);
        auto& item = gDiagTestItems[size_t(gDiagTestProbNum)];
        // Diagnostic items keep the chosen letter in [3] and the correct letter in [4], the
        // reverse of the unit-test columns; CurrentActivity reads them in this order.
        item[4] = correctLetter;
        item[3] = chosenLetter;
        EndAnswer();
        ++gDiagTestProbNum;
        if (gDiagTestProbNum > gDiagTestItemCount) {
            gDiagTestStatus = 2;
            SaveDiagnosticRecord(gDiagRecordNum);
        }
    }
}

}  // namespace

void picAnswerShowChoices(int choiceMode, std::span<const std::string> choices,
                          std::span<double> order, int) {
    ShowChoices(choiceMode, choices, order);
}

void picAnswerShowChoices(int choiceMode, std::span<const std::string> choices,
                          std::span<int> order, int) {
    ShowChoices(choiceMode, choices, order);
}

void RandomOrder(int n, int k, std::span<double> out) {
    RandomOrderOf(n, k, out);
}

void RandomOrder(int n, int k, std::span<int> out) {
    RandomOrderOf(n, k, out);
}

int WaitForAnswer(int choiceMode) {
    if (gChoiceCount == 0) gChoiceCount = std::abs(choiceMode) == 1 ? 4 : 5;
    frmPR& frm = Window();
    plat::SetVisible(frm.lblSelect, true);
    // A leave asked for while the lesson was still drawing (Esc during an
    // animation) is kept: the wait ends at once and the lesson leaves.
    gAnswer = 0;
    // In testing runs, each wait clicks navigation button 3 after half a second and uses up one
    // count.
    if (gTestingCounter > 0) {
        Delay(0.5);
        --gTestingCounter;
        frm.picNav_Click(3);
    }
    plat::WaitUntil([] { return gAnswer != 0 || gRestartLesson != 0 || gReturnToMenu != 0; }, -1,
                    "Answer");
    // A restart or a return to the menu returns 0 instead of a box number.
    if (gRestartLesson != 0 || gReturnToMenu != 0) return 0;
    return gAnswer;
}

void CheckAnswer(int chosen, int correct, std::span<const double> order) {
    Check(chosen, correct, order);
}

void CheckAnswer(int chosen, int correct, std::span<const int> order) {
    Check(chosen, correct, order);
}

void ShowProblemOptions() {
    run::ShowResultWindow(false, false);
}

// The sign of n is ignored, and n sets the last letter: 4 allows A to D, so a reply of "c" gives
// 3. An empty or cancelled reply beeps and asks again.
int InputLetter(int n) {
    const int count = std::abs(n);
    plat::Check(count >= 1 && count <= 26);
    const std::string last(1, char(64 + count));
    for (;;) {
        std::optional<std::string> reply =
            plat::InputBox("Enter a letter from A to " + last, "", "");
        std::string upper = reply.value_or("");
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (!upper.empty() && upper >= "A" && upper <= last)
            return static_cast<unsigned char>(upper[0]) - 64;
        plat::Beep();
    }
}

namespace run {

// Boxes 1 to 5 map to letters A to E.
std::string AnswerLetter(int box) {
    plat::Check(box >= 1 && box <= 5);
    return std::string(1, kLetters[box - 1]);
}

void ResetAnswerCheck() {
    for (auto& row : gLessonTestAnswers) row = {};
}

}  // namespace run
