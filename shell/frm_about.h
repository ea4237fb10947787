#pragma once
// The About window of the Help menus: the series, the course, the release
// and the rights notice with the current year.
#include <array>

#include "platform/controls.h"

class frmAbout : public plat::Form {
    Q_OBJECT
  public:
    frmAbout();

    std::array<plat::Label*, 6> Label1{};  // 0..5
    plat::Button* cmdOK = nullptr;

    void cmdOK_Click();

  protected:
    void Form_Load() override;
};

namespace shell {

// Shows a new About window modally; it is gone once closed.
void ShowAbout();

}  // namespace shell
