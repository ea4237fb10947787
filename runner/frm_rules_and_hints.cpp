/*
 * Builds the hints window as a white, auto-sizing picture with a Close button below it, and keeps
 * at most one instance alive in gHints. While the window is loaded, its picture is attached to the
 * output engine as the hints surface. Form_Unload detaches that picture and marks the instance
 * unloaded, and HintsWindow then replaces such an instance with a new one on its next use.
 */
#include "runner/frm_rules_and_hints.h"

#include <memory>

#include "output/lesson_surfaces.h"

frmRulesAndHints::frmRulesAndHints(QWidget* owner) : plat::Form("frmRulesAndHints", owner) {
    SetControlBox(false);
    SetCaption("Hints");
    SetBackColor(plat::kWhite);
    picRulesAndHints = new plat::PictureBox(Content(), "picRulesAndHints");
    picRulesAndHints->SetBorder(false);
    picRulesAndHints->SetAutoSize(true);
    picRulesAndHints->SetBackColor(plat::kWhite);
    picRulesAndHints->MovePixels(0, 0, 100, 100);
    cmdClose = new plat::Button(Content(), "cmdClose");
    cmdClose->SetCaption("Close");
    plat::MoveTwips(cmdClose, 0, 0, 1200, 400);
    // Unload runs before onClose, so the callback runs after Form_Unload has detached the picture
    // and set the unloaded flag.
    cmdClose->onClick = [this] {
        Unload();
        if (onClose) onClose();
    };
}

void frmRulesAndHints::FitToPicture() {
    const double width = plat::WidthTwips(picRulesAndHints);
    // For example, a picture 3000 twips high gives an outer height of 3900, with Close placed at
    // top 3100.
    const double height = plat::HeightTwips(picRulesAndHints) + 900;
    SetOuterSizeTwips(width, height);
    plat::MoveTwips(cmdClose, (width - plat::WidthTwips(cmdClose)) / 2, height - 800);
}

void frmRulesAndHints::Form_Load() {
    out::AttachHintsPicture(picRulesAndHints);
}

void frmRulesAndHints::Form_Unload() {
    unloaded_ = true;
    out::DetachHintsPicture();
}

namespace run {

namespace {
std::unique_ptr<frmRulesAndHints> gHints;
}

frmRulesAndHints& HintsWindow() {
    // An instance whose Form_Unload has run is dropped, so a later load builds its controls afresh
    // rather than reusing detached ones.
    if (gHints && gHints->Unloaded()) gHints.reset();
    if (!gHints) gHints = std::make_unique<frmRulesAndHints>(nullptr);
    return *gHints;
}

void UnloadHintsWindow() {
    if (!gHints) return;
    // Unloading first lets Form_Unload detach the picture before the object is destroyed.
    if (gHints->Loaded()) gHints->Unload();
    gHints.reset();
}

}  // namespace run
