#pragma once
// The Technical Support window of the Help menus: where to find help.
#include <array>

#include "platform/controls.h"

class frmTechSupport : public plat::Form {
    Q_OBJECT
  public:
    frmTechSupport();

    std::array<plat::Label*, 4> Label1{};  // 0..3
    plat::Button* cmdOK = nullptr;

    void cmdOK_Click();

  protected:
    void Form_Load() override;
};

namespace shell {

constexpr const char* kSupportWebSite = "www.quillix.example";
constexpr const char* kSupportTelephone = "1-800-555-0199";

// Places a window by the screen's and its own halves (integer twips), moved
// down by `belowCentre` twips.
void PlaceByHalves(plat::Form& form, int belowCentre);

// Shows a new Technical Support window modally; it is gone once closed.
void ShowTechSupport();

}  // namespace shell
