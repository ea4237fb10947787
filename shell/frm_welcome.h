#pragma once
// The welcome window of the first start: the local login shows it when the
// roster is empty, before the roster manager.
#include "platform/controls.h"

class frmWelcome : public plat::Form {
    Q_OBJECT
  public:
    frmWelcome();

    plat::Label* Label1 = nullptr;
    plat::PictureBox* Picture1 = nullptr;
    plat::Label* Label2 = nullptr;
    plat::Button* cmdOK = nullptr;

    void cmdOK_Click();

  protected:
    void Form_Load() override;
};

namespace shell {

// The welcome text: five paragraphs, each pair apart by two carriage returns.
std::string WelcomeText();

// Shows a new welcome window modally.
void ShowWelcome();

}  // namespace shell
