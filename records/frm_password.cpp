/*
 * Asks for the network student's password. Form_Load puts the name in the prompt, resets the
 * attempt count and focuses the box, whose key filter admits only capitals and digits, up to six
 * characters. cmdOK_Click compares the trimmed text with gStudentPassword: a match unloads, a miss
 * clears the box for another try, and the last allowed miss ends the program.
 */
#include "records/frm_password.h"

#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/screen.h"
#include "records/record_keeping.h"
#include "records/roster_lines.h"

namespace {

constexpr plat::Color kLightYellow = 0x00C0FFFF;
// The labels keep the form's own font.
const plat::FontSpec kLabelFont{"MS Sans Serif", 8.25};

}  // namespace

frmPassword::frmPassword() : plat::Form("frmPassword") {
    SetCaption("Password");
    SetControlBox(false);
    SetOuterSizeTwips(4095, 2205);
    QWidget* content = Content();

    Label1 = new plat::Label(content, "Label1");
    plat::SetControlFont(Label1, kLabelFont);
    Label1->SetWordWrap(true);
    plat::MoveTwips(Label1, 120, 60, 3840, 420);
    Label1->SetAutoSize(true);

    txtPassword = new plat::TextBox(content, "txtPassword");
    txtPassword->SetPasswordChar('*');
    txtPassword->SetMaxLength(6);
    // A paste would get past the key filter.
    txtPassword->SetAllowPaste(false);
    plat::SetControlFont(txtPassword, {"MS Sans Serif", 12, true});
    txtPassword->onKeyPress = [this](int& k) { txtPassword_KeyPress(k); };
    plat::MoveTwips(txtPassword, 120, 660, 1860, 420);

    Label2 = new plat::Label(content, "Label2");
    plat::SetControlFont(Label2, kLabelFont);
    Label2->SetCaption(" Allowable    password    characters:   A - Z and    0 - 9");
    Label2->SetBackColor(kLightYellow);
    Label2->SetBorder(true);
    Label2->SetWordWrap(true);
    plat::MoveTwips(Label2, 2100, 570, 1875, 660);
    // As tall as its lines, so that the hint shows whole.
    Label2->SetAutoSize(true);

    cmdOK = new plat::Button(content, "cmdOK");
    cmdOK->SetCaption("OK");
    cmdOK->onClick = [this] { cmdOK_Click(); };
    plat::MoveTwips(cmdOK, 1365, 1290, 1350, 420);
}

void frmPassword::Form_Load() {
    CenterForm(*this);
    Label1->SetCaption("Enter Password For:\r" + gStudentName);
    // Reset on every load, so each showing gets the full number of attempts.
    attempts_ = 0;
    plat::SetFocus(txtPassword);
}

void frmPassword::txtPassword_KeyPress(int& KeyAscii) {
    // Backspace trims the text itself. The key then falls through and, being no letter or digit,
    // is set to 0, so the box does not delete a second character.
    if (KeyAscii == 8) {
        std::string text = txtPassword->Text();
        if (!text.empty()) {
            text.pop_back();
            txtPassword->SetText(text);  // leaves the caret at the end
        }
    }
    const int k = KeyAscii;
    // A small letter is raised by subtracting 32: 'a' (97) becomes 'A' (65). Any key that is not a
    // letter or digit becomes 0 and is discarded.
    const bool digit = k >= '0' && k <= '9', capital = k >= 'A' && k <= 'Z',
               small = k >= 'a' && k <= 'z';
    if (!digit && !capital && !small)
        KeyAscii = 0;
    else if (small)
        KeyAscii = k - 32;
}

void frmPassword::cmdOK_Click() {
    ++attempts_;
    if (rec::Trim(txtPassword->Text()) == gStudentPassword) {
        Unload();
        return;
    }
    // With kPasswordAttempts at 3, misses one and two show the message and clear the box, and the
    // third reaches EndProgram.
    if (attempts_ < rec::kPasswordAttempts) {
        plat::MsgBox("Password is incorrect.", plat::kOkOnly, "Password");
        txtPassword->SetText("");
        plat::SetFocus(txtPassword);
        return;
    }
    plat::MsgBox("3 Password attempts have failed.", plat::kOkOnly, "Password");
    plat::EndProgram();
}

namespace rec {

void ShowPassword() {
    frmPassword password;
    password.ShowModal();
}

}  // namespace rec
