#pragma once
// The hints window of the lesson window: a picture of rules and hints with a
// Close button. Nothing in the program shows its button, so it stays
// dormant; every screen header unloads it.
#include <functional>

#include "platform/controls.h"

class frmRulesAndHints : public plat::Form {
    Q_OBJECT
  public:
    explicit frmRulesAndHints(QWidget* owner);

    plat::PictureBox* picRulesAndHints = nullptr;
    plat::Button* cmdClose = nullptr;
    // Run after Close unloads the window: the lesson window gives its Show
    // Hints button back here.
    std::function<void()> onClose;

    // As wide as its picture and 900 twips taller, Close 800 twips above the
    // bottom edge, centred.
    void FitToPicture();
    bool Unloaded() const { return unloaded_; }

  protected:
    void Form_Load() override;
    void Form_Unload() override;

  private:
    bool unloaded_ = false;
};

namespace run {

// The hints window, made on first use. It is no Qt child of the lesson
// window: each is destroyed by its own owner, never twice.
frmRulesAndHints& HintsWindow();
// Unloads and destroys it when there is one.
void UnloadHintsWindow();

}  // namespace run
