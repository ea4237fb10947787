#pragma once
// The logo window shown by both logins at start-up: the course title, the
// product line, the release, the rights notice and the maker's logo.
#include <array>
#include <string>

#include "platform/controls.h"

class frmLogo : public plat::Form {
    Q_OBJECT
  public:
    frmLogo();

    plat::Frame* Frame1 = nullptr;
    plat::Label* lblProgramName = nullptr;
    std::array<plat::Label*, 2> Label2{};  // 0 product line, 1 rights notice
    plat::Label* Label1 = nullptr;         // release
    plat::PictureBox* Picture1 = nullptr;
    plat::Button* Command1 = nullptr;

    void Command1_Click();

  protected:
    void Form_Load() override;
};

namespace shell {

// The rights notice, its range of years ending with `year`.
std::string RightsNotice(int year);

// The logo window: the one already loaded, or a new one loaded now, so that
// the start-up may write its texts before a login shows it.
frmLogo& LogoWindow();
// Shows the logo window modally; it is gone once closed.
void ShowLogo();
// Forgets the logo window (tests).
void UnloadLogoWindow();

}  // namespace shell
