#pragma once
// The start window of a unit test of units 1 to 9: how many problems each
// lesson gives (2, 3 or 4), then Begin Unit Test or Cancel.
#include <array>

#include "platform/controls.h"

class frmChapterTestStart : public plat::Form {
    Q_OBJECT
  public:
    frmChapterTestStart();

    plat::Label* lblTitle = nullptr;
    plat::Label* lblChapterName = nullptr;
    plat::Label* lblNumberofProbsPerLesson = nullptr;
    plat::Frame* fraNumberOfProbs = nullptr;
    std::array<plat::OptionButton*, 4> optNumProbs{};  // 1..3: "2", "3", "4"
    plat::Label* lblNumberOfLessons = nullptr;
    plat::Label* lblNum1 = nullptr;
    plat::Label* lblNumberOfProbsOnTest = nullptr;
    plat::Label* lblNum2 = nullptr;
    plat::Button* cmdCancel = nullptr;
    plat::Button* cmdStart = nullptr;

    void optNumProbs_Click(int index);
    void cmdStart_Click();
    void cmdCancel_Click();

  protected:
    void Form_Load() override;
};

namespace run {

// Shows a new start window modally.
void ShowUnitTestStart();

}  // namespace run
