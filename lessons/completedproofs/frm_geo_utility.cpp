#include "lessons/completedproofs/frm_geo_utility.h"

#include <memory>

#include "output/lesson_surfaces.h"
#include "output/utilities.h"

frmGeoUtility::frmGeoUtility() : plat::Form("frmGeoUtility") {
    SetCaption("Reasons - Explanations");
    SetControlBox(false);
    picUtility = new plat::PictureBox(Content(), "picUtility");
    picUtility->SetBorder(false);
    picUtility->SetBackColor(plat::kWhite);
    picUtility->C().SetForeColor(plat::kBlack);
    picUtility->C().SetFont(plat::FontSpec{"Courier New", 20.25, true});

    cmdClose = new plat::Button(Content(), "cmdClose");
    cmdClose->SetCaption("Close");
    plat::SetControlFont(cmdClose, plat::FontSpec{"Arial", 9.75, true});
    plat::MoveTwips(cmdClose, 6600, 120, 1095, 375);
    plat::BringToFront(cmdClose);
    cmdClose->onClick = [this] { Unload(); };
}

void frmGeoUtility::Form_Load() {
    SetOuterSizeTwips(8000, 3790);
    CenterForm(*this);
    // The picture box fills the window's inside.
    plat::MoveTwips(picUtility, 0, 0, plat::WidthTwips(Content()), plat::HeightTwips(Content()));
    plat::BringToFront(cmdClose);
    out::AttachUtilityPicture(picUtility);
}

void frmGeoUtility::Form_Unload() {
    unloaded_ = true;
    out::DetachUtilityPicture();
}

namespace les {

namespace {
std::unique_ptr<frmGeoUtility> gInstance;
}

frmGeoUtility& GeoUtilityWindow() {
    if (gInstance && gInstance->Unloaded()) gInstance.reset();
    if (!gInstance) gInstance = std::make_unique<frmGeoUtility>();
    if (!gInstance->Loaded()) gInstance->Load();
    return *gInstance;
}

void UnloadGeoUtilityWindow() {
    if (!gInstance) return;
    if (gInstance->Loaded()) gInstance->Unload();
    gInstance.reset();
}

void InstallGeoUtilityWindow() {
    out::SetUtilityWindowOpener([] { return GeoUtilityWindow().picUtility; });
}

}  // namespace les
