#pragma once
// The results window of a unit test: every item with its lesson, the two
// letters and whether they match, a review of each, and the percent. It sits
// at a fixed place over the lesson window.
#include <array>
#include <string>

#include "platform/controls.h"

class frmChapterTestResults : public plat::Form {
    Q_OBJECT
  public:
    frmChapterTestResults();

    static constexpr int kRows = 20;

    plat::Label* lblTitle = nullptr;
    plat::Label* lblChapterName = nullptr;
    std::array<plat::Label*, 11> lblHeading{};  // 1..10: five over each half
    plat::PictureBox* picLeft = nullptr;        // rows 1..10
    plat::PictureBox* picRight = nullptr;       // rows 11..20
    std::array<plat::Label*, kRows + 1> lblTestProbNo{};
    std::array<plat::Label*, kRows + 1> lblLessonDesc{};
    std::array<plat::Label*, kRows + 1> lblCorrectAns{};
    std::array<plat::Label*, kRows + 1> lblYourAns{};
    std::array<plat::Label*, kRows + 1> lblIsCorrect{};
    std::array<plat::Button*, kRows + 1> cmdReview{};
    plat::Label* lblPercent = nullptr;
    plat::Button* cmdContinue = nullptr;

    void cmdReview_Click(int index);
    void cmdContinue_Click();

  protected:
    void Form_Load() override;

  private:
    void showRow(int n, bool visible);
};

namespace run {

// The window's place from the lesson window's top-left corner, twips.
constexpr double kUnitResultsRight = 1585;
constexpr double kUnitResultsDown = 745;

// Shows a new results window modally.
void ShowUnitTestResults();

// " Percent Correct: p% (c out of n)", p rounded with halves up.
std::string UnitTestPercentText(int correct, int count);

}  // namespace run
