/*
 * Builds the start-up logo window and keeps at most one instance in gLogo. LogoWindow creates and
 * loads it on first use, so the start-up can write its texts before a login shows it. ShowLogo
 * shows it modally and destroys it afterwards, and UnloadLogoWindow unloads and destroys it on
 * demand. Form_Load fills the identity labels from the course globals and centres the window.
 */
#include "shell/frm_logo.h"

#include <memory>

#include "catalogue/catalogue.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "records/roster_lines.h"
#include "resources/logo_picture.h"

namespace {

constexpr plat::Color kLogoBack = 0x00EDD5CF;

// The title's design top; the load step moves it to 630.
constexpr double kTitleDesignTop = 480;

}  // namespace

frmLogo::frmLogo() : plat::Form("frmLogo") {
    // No caption and no control box: a window without a title bar, all of
    // its outer size client area.
    SetControlBox(false);
    SetBackColor(kLogoBack);
    SetOuterSizeTwips(8010, 4695);

    Frame1 = new plat::Frame(Content(), "Frame1");
    Frame1->SetBackColor(kLogoBack);
    plat::MoveTwips(Frame1, 120, 90, 7815, 4455);

    lblProgramName = new plat::Label(Frame1, "lblProgramName");
    plat::SetControlFont(lblProgramName, {"Verdana", 20.25, true});
    lblProgramName->SetAlignment(2);
    lblProgramName->SetTransparent(true);
    plat::MoveTwips(lblProgramName, 3120, kTitleDesignTop, 4575, 975);

    Label2[0] = new plat::Label(Frame1, "Label2(0)");
    plat::SetControlFont(Label2[0], {"MS Sans Serif", 9.75, true});
    Label2[0]->SetForeColor(plat::kBlue);
    Label2[0]->SetAlignment(2);
    Label2[0]->SetTransparent(true);
    plat::MoveTwips(Label2[0], 3600, 1440, 3735, 255);

    Label1 = new plat::Label(Frame1, "Label1");
    plat::SetControlFont(Label1, {"Arial", 9.75, true, true});
    Label1->SetForeColor(plat::kBlue);
    Label1->SetTransparent(true);
    plat::MoveTwips(Label1, 4800, 2760, 1095, 375);

    Label2[1] = new plat::Label(Frame1, "Label2(1)");
    plat::SetControlFont(Label2[1], {"MS Sans Serif", 8.25, true});
    Label2[1]->SetAlignment(2);
    Label2[1]->SetTransparent(true);
    plat::MoveTwips(Label2[1], 3000, 2280, 4695, 255);

    Picture1 = new plat::PictureBox(Frame1, "Picture1");
    plat::MoveTwips(Picture1, 240, 1080, 2055, 1935);
    Picture1->SetPicture(res::MakeLogoPicture());

    Command1 = new plat::Button(Frame1, "Command1");
    Command1->SetCaption("Click to Continue");
    Command1->onClick = [this] { Command1_Click(); };
    plat::MoveTwips(Command1, 4440, 3720, 1815, 495);
}

void frmLogo::Form_Load() {
    // The identity texts, which the start-up may write again before the
    // window is shown.
    lblProgramName->SetCaption(gCourseTitle);
    // The product line is shown uppercased here, while the About window shows it as given.
    Label2[0]->SetCaption(rec::UpperCp1252(gProductLineCaption));
    Label1->SetCaption(gReleaseCaption);
    Label2[1]->SetCaption(shell::RightsNotice(plat::Today().year));
    CenterForm(*this);
    // Only the top changes: the left edge is read back so this call keeps it, moving the title 150
    // twips down from its design top.
    plat::MoveTwips(lblProgramName, plat::LeftTwips(lblProgramName), 630);
}

void frmLogo::Command1_Click() {
    Unload();
}

namespace shell {
namespace {
std::unique_ptr<frmLogo> gLogo;
}

std::string RightsNotice(int year) {
    return "\xA9 Copyright 1994-" + std::to_string(year) + " Quillix Software, Inc.";
}

frmLogo& LogoWindow() {
    // A window is created only when none exists; Load is called on every request, whether the
    // window is new or kept from an earlier call.
    if (!gLogo) gLogo = std::make_unique<frmLogo>();
    gLogo->Load();
    return *gLogo;
}

void ShowLogo() {
    frmLogo& logo = LogoWindow();
    // Forgotten even when the end of the program leaves the modal call.
    struct Forget {
        // Resetting here means the next LogoWindow call builds a new window instead of reusing one
        // that has already been shown.
        ~Forget() { gLogo.reset(); }
    } forget;
    logo.ShowModal();
}

void UnloadLogoWindow() {
    // Unload is called only for a window that is still loaded; the pointer is reset either way.
    if (gLogo && gLogo->Loaded()) gLogo->Unload();
    gLogo.reset();
}

}  // namespace shell
