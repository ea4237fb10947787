#pragma once
// The password dialog of the network login: three attempts, then the end of
// the program. The typed password shows as '*' and is never written out.
#include "platform/controls.h"

class frmPassword : public plat::Form {
    Q_OBJECT
  public:
    frmPassword();

    plat::Label* Label1 = nullptr;  // "Enter Password For:" and the name
    plat::TextBox* txtPassword = nullptr;
    plat::Label* Label2 = nullptr;  // the allowed characters
    plat::Button* cmdOK = nullptr;

    // The key filter: capitals and digits pass (small letters become
    // capitals); Backspace removes the last character wherever the caret
    // is; every other key is discarded.
    void txtPassword_KeyPress(int& KeyAscii);
    void cmdOK_Click();
    int Attempts() const { return attempts_; }

  protected:
    void Form_Load() override;

  private:
    int attempts_ = 0;
};

namespace rec {

constexpr int kPasswordAttempts = 3;

// Shows a new password dialog modally; it returns only after the right
// password, since three wrong ones end the program.
void ShowPassword();

}  // namespace rec
