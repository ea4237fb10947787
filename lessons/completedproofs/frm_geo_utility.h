#pragma once
// The "Reasons - Explanations" window: a picture box that the completed-proofs
// viewer prints an explanation into, and a Close button.
#include <string>

#include "platform/controls.h"

// What the window shows, set by the reason symbol beside a highlighted reason.
extern int gExplainProofNum;      // 1 to 7, or 0 for no reason
extern int gExplainStatementNum;  // 1 to 10, or 0
extern std::string gExplainText;  // the explanation; "" for 0, 0

class frmGeoUtility : public plat::Form {
    Q_OBJECT
  public:
    frmGeoUtility();

    plat::PictureBox* picUtility = nullptr;
    plat::Button* cmdClose = nullptr;

    bool Unloaded() const { return unloaded_; }

  protected:
    void Form_Load() override;
    void Form_Unload() override;
    // Runs at every showing.
    void Form_Activate();

  private:
    bool unloaded_ = false;
};

namespace les {

// The one utility window, loaded (hidden) when it was not; an unloaded one is
// replaced by a new window.
frmGeoUtility& GeoUtilityWindow();
void UnloadGeoUtilityWindow();
// Lets the output engine load the window when it addresses its picture box.
void InstallGeoUtilityWindow();

}  // namespace les
