/*
 * Builds the modal Welcome window: a red centred title, a light-yellow box holding the
 * instructions text, and an OK button that closes it. The constructor sizes the window so that the
 * OK button fits. Form_Load centres it, puts the course title in upper case into the heading and
 * fills the box from WelcomeText. ShowWelcome creates the window on the stack and shows it
 * modally.
 */
#include "shell/frm_welcome.h"

#include "catalogue/catalogue.h"
#include "platform/screen.h"
#include "platform/units.h"
#include "records/roster_lines.h"

namespace {

constexpr plat::Color kLightYellow = 0x00C0FFFF;
constexpr double kOuterWidth = 8355, kOuterHeight = 5430;
// The OK button's bottom edge: the client area must hold it whole.
constexpr double kLowestBottom = 4920 + 375;
constexpr double kBottomMargin = 120;

}  // namespace

frmWelcome::frmWelcome() : plat::Form("frmWelcome") {
    SetCaption("Welcome");
    SetControlBox(false);
    SetBackColor(plat::kGrey);
    // The outer size leaves too little room below the title bar for the OK
    // button placed at 4920; the client area grows to hold it.
    const double client = kOuterHeight - plat::PixelsToTwips(plat::kTitleAndBorderPixels);
    // The 5415 twips needed (button bottom plus margin) exceed the client height whenever the
    // title bar and borders take more than 5430 - 5415 = 15 twips. In that case the client area is
    // set directly; otherwise the outer size is kept.
    if (kLowestBottom + kBottomMargin > client)
        SetClientSizeTwips(kOuterWidth, kLowestBottom + kBottomMargin);
    else
        SetOuterSizeTwips(kOuterWidth, kOuterHeight);

    Label1 = new plat::Label(Content(), "Label1");
    plat::SetControlFont(Label1, {"MS Sans Serif", 12, true});
    Label1->SetForeColor(plat::kRed);
    Label1->SetAlignment(2);
    Label1->SetWordWrap(true);
    Label1->SetTransparent(true);
    plat::MoveTwips(Label1, 600, 400, 6975, 450);

    Picture1 = new plat::PictureBox(Content(), "Picture1");
    plat::MoveTwips(Picture1, 960, 1080, 6375, 3615);
    Picture1->SetBackColor(kLightYellow);

    // Label2 is a child of Picture1, so its bounds are relative to the yellow box. The matching
    // back colour makes it blend into the box.
    Label2 = new plat::Label(Picture1, "Label2");
    plat::SetControlFont(Label2, {"MS Sans Serif", 9.75, true});
    Label2->SetBackColor(kLightYellow);
    Label2->SetWordWrap(true);
    plat::MoveTwips(Label2, 120, 120, 6135, 3375);

    cmdOK = new plat::Button(Content(), "cmdOK");
    cmdOK->SetCaption("OK");
    cmdOK->SetDefault(true);
    cmdOK->onClick = [this] { cmdOK_Click(); };
    plat::MoveTwips(cmdOK, 3600, 4920, 1215, 375);
}

void frmWelcome::Form_Load() {
    // Centring happens at load, after the constructor has fixed the size.
    CenterForm(*this);
    Label1->SetCaption("Welcome to " + rec::UpperCp1252(gCourseTitle));
    Label2->SetCaption(shell::WelcomeText());
}

void frmWelcome::cmdOK_Click() {
    Unload();
}

namespace shell {

std::string WelcomeText() {
    const char* paragraphs[] = {
        "Thank you for purchasing this program.  We sincerely hope you will enjoy using it.",
        "In order to keep records on students, you must add names to the student file (which is "
        "currently empty).",
        "The next screen that appears will allow you to add one or more names to the student "
        "file.",
        "When you are done adding student names, click RETURN TO MENU.",
        "Now, click OK below to proceed to the next screen.",
    };
    std::string text;
    for (const char* p : paragraphs) {
        // Two carriage returns go between paragraphs only, with none before the first or after the
        // last.
        if (!text.empty()) text += "\r\r";
        text += p;
    }
    return text;
}

void ShowWelcome() {
    // The window lives only for this call and is destroyed once the modal display returns.
    frmWelcome welcome;
    welcome.ShowModal();
}

}  // namespace shell
