/*
 * Builds and shows the Technical Support window: four labels laid out from a table of text, size,
 * alignment, colour and twip bounds, plus an OK button that closes the window. Form_Load centres
 * the window through PlaceByHalves, which converts the screen and window sizes to whole twips and
 * centres using integer halves. ShowTechSupport creates the window on the stack and shows it
 * modally, so it is destroyed once it closes.
 */
#include "shell/frm_tech_support.h"

#include "platform/events.h"
#include "platform/screen.h"
#include "platform/units.h"
#include "platform/window_size.h"

frmTechSupport::frmTechSupport() : plat::Form("frmTechSupport") {
    SetCaption("Technical Support");
    SetControlBox(false);
    // The 3375 is the bottom edge of cmdOK, which is placed at top 3000 with height 375 further
    // down. Moving or resizing the button means changing this figure as well.
    plat::SizeToHold(*this, 5490, 3510, 3000 + 375);  // the OK button's bottom
    QWidget* content = Content();

    struct Spec {
        const char* text;
        double size;
        bool centred;
        plat::Color colour;
        int left, top, width, height;
    };
    const Spec kLabels[] = {
        {"If you are experiencing problems using your Quillix software, please visit our web "
         "site for support hints and tips:",
         9.75, false, plat::kBlack, 480, 240, 4455, 735},
        {shell::kSupportWebSite, 13.5, true, plat::kBlue, 840, 1200, 3615, 375},
        {"Alternatively, you can call our technical support telephone number:", 9.75, false,
         plat::kBlack, 480, 1800, 4335, 495},
        {shell::kSupportTelephone, 13.5, true, plat::kBlack, 1200, 2400, 2895, 375},
    };
    // The bound 3 matches the four entries in kLabels and the four slots in Label1. Adding a label
    // means changing all three.
    for (int i = 0; i <= 3; ++i) {
        const Spec& s = kLabels[i];
        auto* label = new plat::Label(content, "Label1(" + std::to_string(i) + ")");
        plat::SetControlFont(label, {"MS Sans Serif", s.size, true});
        label->SetCaption(s.text);
        label->SetForeColor(s.colour);
        // Centred entries get alignment 2, the others get 0.
        label->SetAlignment(s.centred ? 2 : 0);
        label->SetWordWrap(true);
        label->SetTransparent(true);
        plat::MoveTwips(label, s.left, s.top, s.width, s.height);
        Label1[size_t(i)] = label;
    }

    cmdOK = new plat::Button(content, "cmdOK");
    cmdOK->SetCaption("&OK");
    cmdOK->SetDefault(true);
    cmdOK->onClick = [this] { cmdOK_Click(); };
    plat::MoveTwips(cmdOK, 4320, 3000, 975, 375);
}

void frmTechSupport::Form_Load() {
    shell::PlaceByHalves(*this, 0);
}

void frmTechSupport::cmdOK_Click() {
    Unload();
    // Pending events are processed right after the unload, before the click handler returns.
    plat::DoEvents();
}

namespace shell {

// Each size is rounded half-even to whole twips, then halved with integer division, which drops
// the half. Example: a 19200-twip screen and a 5491-twip window give a left edge of 9600 - 2745 =
// 6855.
void PlaceByHalves(plat::Form& form, int belowCentre) {
    const long long screenW = plat::RoundHalfEven(plat::ScreenWidthTwips());
    const long long screenH = plat::RoundHalfEven(plat::ScreenHeightTwips());
    const long long formW = plat::RoundHalfEven(form.FormWidthTwips());
    const long long formH = plat::RoundHalfEven(form.FormHeightTwips());
    form.MoveFormTwips(double(screenW / 2 - formW / 2),
                       double(screenH / 2 - formH / 2 + belowCentre));
}

void ShowTechSupport() {
    frmTechSupport support;
    support.ShowModal();
}

}  // namespace shell
