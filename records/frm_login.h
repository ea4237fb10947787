#pragma once
// The local login of single-user record keeping: the logo, on first use the
// welcome window and the roster manager, then the roster to log in from.
#include "platform/controls.h"

class frmLogin : public plat::Form {
    Q_OBJECT
  public:
    frmLogin();

    plat::PictureBox* picInstructions = nullptr;
    plat::Label* lblInstructions = nullptr;
    plat::ListBox* lstStudents = nullptr;
    plat::Button* cmdLogin = nullptr;
    plat::Button* cmdSkip = nullptr;

    // Fills gStudentLines from the roster; a roster that cannot be read, or
    // holds more than 99 students, ends the program.
    void ReadStudents();
    int StudentCount() const { return studentCount_; }

    void cmdLogin_Click();
    void cmdSkip_Click();
    void lstStudents_Click();

  protected:
    void Form_Load() override;

  private:
    int studentCount_ = 0;
    void FillStudentList();
};

namespace rec {

// Shows a new local login modally.
void ShowLocalLogin();

}  // namespace rec
