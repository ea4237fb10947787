#include "lessons/completedproofs/frm_geo_utility.h"

#include <memory>
#include <string>

#include "lessons/completedproofs/utility_printer.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/utilities.h"
#include "platform/units.h"

int gExplainProofNum = 0;
int gExplainStatementNum = 0;
std::string gExplainText;

namespace {

// The inside of a window of 8000 x 3790 twips with a title bar and fixed
// borders at 96 dots per inch, pinned so that the explanation wraps at 30
// columns whatever the window manager's frame.
constexpr int kInsideWidth = 527;
constexpr int kInsideHeight = 223;

}  // namespace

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
    onActivate = [this] { Form_Activate(); };
}

void frmGeoUtility::Form_Load() {
    SetClientSizeTwips(kInsideWidth * plat::kTwipsPerPixel, kInsideHeight * plat::kTwipsPerPixel);
    CenterForm(*this);
    // The picture box fills the window's inside.
    plat::MoveTwips(picUtility, 0, 0, plat::WidthTwips(Content()), plat::HeightTwips(Content()));
    plat::BringToFront(cmdClose);
    out::AttachUtilityPicture(picUtility);
    gpicUtilityBackColor = plat::kWhite;
}

// Every showing prints the heading, its bar and the explanation afresh.
void frmGeoUtility::Form_Activate() {
    picUtility->SetBackColor(plat::kWhite);
    picUtility->C().Cls();
    gpicUtilityColumns = picUtility->C().Width() / gColWidth - 2;
    picUtilityLocate(1, 1);
    picUtilitySetColor(plat::kRed);
    picUtilityWordWrap("Statement #" + std::to_string(gExplainStatementNum) + " - Reason");
    // Columns 1 to 31 whatever the column count: one past the text at 30.
    picUtilityisDrawHorizLine(1.75f, 1, 31, 2);
    picUtilitySetColor(plat::kBlack);
    picUtilityLocate(2.5, 1);
    picUtilityWordWrap(gExplainText);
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
