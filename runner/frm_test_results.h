#pragma once
// The two windows that close a lesson test: the results of its five problems
// with a review of each, and the review window shown over a problem redrawn
// for review (lesson and unit tests alike). Both only set the test flags and
// close; the lesson acts on the flags afterwards.
#include <array>
#include <string>

#include "platform/controls.h"

class frmLessonTestResults : public plat::Form {
    Q_OBJECT
  public:
    frmLessonTestResults();

    plat::Label* lblTitle = nullptr;
    plat::Label* lblLessonName = nullptr;
    std::array<plat::Label*, 5> Label1{};  // 1..4, the column headings
    plat::PictureBox* picRows = nullptr;
    std::array<plat::Label*, 6> lblTestProbNo{};  // 1..5
    std::array<plat::Label*, 6> lblCorrectAns{};
    std::array<plat::Label*, 6> lblYourAns{};
    std::array<plat::Label*, 6> lblIsCorrect{};
    std::array<plat::Button*, 6> cmdReview{};
    plat::Label* lblPercent = nullptr;
    plat::Button* cmdContinue = nullptr;

    void cmdReview_Click(int index);
    void cmdContinue_Click();

  protected:
    void Form_Load() override;
};

class frmTestProbReview : public plat::Form {
    Q_OBJECT
  public:
    frmTestProbReview();

    plat::Label* lblHeading = nullptr;
    plat::Label* lblTestProbNo1 = nullptr;
    plat::Label* lblTestProbNo2 = nullptr;
    plat::Label* lblCorrectAns1 = nullptr;
    plat::Label* lblCorrectAns2 = nullptr;
    plat::Label* lblYourAns1 = nullptr;
    plat::Label* lblYourAns2 = nullptr;
    plat::Button* cmdExplanation = nullptr;
    plat::Button* cmdContinue = nullptr;

    void cmdExplanation_Click();
    void cmdContinue_Click();

  protected:
    void Form_Load() override;
};

namespace run {

// Each shows a new window of its kind modally and returns when it closed.
void ShowLessonTestResults();
void ShowTestProbReview();

// "Percent Correct: p% (c out of 5)" for c right answers of five.
std::string LessonTestPercentText(int correct);

}  // namespace run
