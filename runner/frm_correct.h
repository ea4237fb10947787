#pragma once
// The practice result window: "Correct" or "Incorrect" with its picture, and
// the student's next step. A button stores its PracticeChoice (index + 1) in
// gLessonMode and closes the window; there is no other way to close it.
#include <array>

#include "platform/controls.h"

class frmCorrect : public plat::Form {
    Q_OBJECT
  public:
    frmCorrect();

    plat::PictureBox* picResult = nullptr;
    plat::Label* lblInfo1 = nullptr;
    plat::Label* lblInfo2 = nullptr;
    plat::Label* lblInfo3 = nullptr;
    std::array<plat::Button*, 5> cmdOption{};  // 0..4; 3 is never shown
    std::array<plat::Label*, 2> linGroove{};   // the white and the grey line

    void cmdOption_Click(int index);

  protected:
    void Form_Load() override;
};

namespace run {

// Shows the result window modally: with the result ("Correct" or
// "Incorrect" and its picture) or, without it, the choices alone. Returns
// after the student's choice, which is then in gLessonMode.
void ShowResultWindow(bool withResult, bool right);

}  // namespace run
