/*
 * Builds the About window's six labels and OK button in the constructor, and fills their texts
 * from the course globals each time the window loads. The course title, product line, release and
 * rights notice therefore follow whatever values those globals hold at load time. ShowAbout opens
 * a new window on the stack and shows it modally.
 */
#include "shell/frm_about.h"

#include "catalogue/catalogue.h"
#include "output/utilities.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window_size.h"
#include "shell/frm_logo.h"

frmAbout::frmAbout() : plat::Form("frmAbout") {
    SetCaption("About Quillix");
    SetControlBox(false);
    plat::SizeToHold(*this, 5310, 3510, 3000 + 375);  // the OK button's bottom
    QWidget* content = Content();

    // index, top; every label 5055 wide from the left edge, centred.
    const int kTops[] = {240, 1080, 600, 2160, 2520, 1680};
    // Every label first gets the same font, centring and left edge. Labels 1 and 5 are then
    // resized below: label 1 grows to 495 twips high for its 18-point title font, and label 5
    // narrows to 2655 twips wide, starting at 1200.
    for (int i = 0; i <= 5; ++i) {
        auto* label = new plat::Label(content, "Label1(" + std::to_string(i) + ")");
        plat::SetControlFont(label, {"MS Sans Serif", 9.75});
        label->SetAlignment(2);
        label->SetTransparent(true);
        plat::MoveTwips(label, 120, kTops[i], 5055, 255);
        Label1[size_t(i)] = label;
    }
    Label1[0]->SetCaption("Quillix Software Series");
    Label1[2]->SetForeColor(plat::kBlack);
    plat::SetControlFont(Label1[1], {"MS Sans Serif", 18, true});
    Label1[1]->SetForeColor(plat::kBlue);
    plat::MoveTwips(Label1[1], 120, 1080, 5055, 495);
    plat::MoveTwips(Label1[5], 1200, 1680, 2655, 255);
    Label1[4]->SetCaption("All rights reserved.");

    cmdOK = new plat::Button(content, "cmdOK");
    cmdOK->SetCaption("&OK");
    cmdOK->SetDefault(true);
    cmdOK->onClick = [this] { cmdOK_Click(); };
    plat::MoveTwips(cmdOK, 4200, 3000, 975, 375);
}

void frmAbout::Form_Load() {
    CenterForm(*this);
    SetCaption("About Quillix " + gCourseTitle);
    Label1[1]->SetCaption(gCourseTitle);
    Label1[2]->SetCaption(gProductLineCaption);
    Label1[3]->SetCaption(shell::RightsNotice(plat::Today().year));
    Label1[5]->SetCaption(gReleaseCaption);
}

void frmAbout::cmdOK_Click() {
    Unload();
    plat::DoEvents();
}

namespace shell {

void ShowAbout() {
    frmAbout about;
    about.ShowModal();
}

}  // namespace shell
