/*
 * Builds the add-student dialog, checks the typed name and hands the result to the caller through
 * two globals that can be read after the dialog unloads. OK succeeds only when the name converts
 * to Windows-1252 and, once trimmed, matches no name in the roster list; otherwise a message is
 * shown and the dialog stays open. Cancel sets the result to 0. ResetAddStudent clears both
 * globals.
 */
#include "records/frm_add_student.h"

#include "platform/dialogs.h"
#include "platform/screen.h"
#include "records/roster_file.h"
#include "records/roster_lines.h"

int gAddStudentOK = 0;
std::string gAddStudentName;

frmAddStudent::frmAddStudent(const plat::ListBox* roster)
    : plat::Form("frmAddStudent"), roster_(roster) {
    SetCaption("Add Student");
    SetControlBox(false);
    SetOuterSizeTwips(6360, 2250);
    QWidget* content = Content();

    Label2 = new plat::Label(content, "Label2");
    Label2->SetWordWrap(true);
    plat::MoveTwips(Label2, 120, 90, 6120, 510);

    txtName = new plat::TextBox(content, "txtName");
    // The 21-byte limit matches the 21-character name field compared in cmdOK_Click.
    txtName->SetMaxLength(21);
    plat::SetControlFont(txtName, {"Arial", 12, true});
    plat::MoveTwips(txtName, 120, 660, 3900, 420);

    Label1 = new plat::Label(content, "Label1");
    Label1->SetCaption("(Max 21 characters)");
    plat::MoveTwips(Label1, 4140, 750, 2100, 300);

    cmdOK = new plat::Button(content, "cmdOK");
    cmdOK->SetCaption("OK");
    cmdOK->onClick = [this] { cmdOK_Click(); };
    plat::MoveTwips(cmdOK, 1650, 1260, 1350, 450);

    cmdCancel = new plat::Button(content, "cmdCancel");
    cmdCancel->SetCaption("Cancel");
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    plat::MoveTwips(cmdCancel, 3360, 1260, 1350, 450);
}

void frmAddStudent::Form_Load() {
    CenterForm(*this);
}

void frmAddStudent::cmdOK_Click() {
    std::string typed;
    if (!txtName->TextBytes(typed)) {
        // Stored as '?', such a name could not be told from others.
        plat::MsgBox(rec::kNameNotStorable, plat::kOkOnly | plat::kExclamation, "");
        return;
    }
    gAddStudentName = rec::Trim(typed);
    // A null roster skips the duplicate check. Names are compared through SameStudentName, so its
    // rules for equal names apply.
    for (int i = 0; roster_ && i < roster_->ListCount(); ++i) {
        if (rec::SameStudentName(rec::LineField(roster_->List(i), 1, 21), gAddStudentName)) {
            plat::MsgBox(rec::DuplicateNameMessage(gAddStudentName),
                         plat::kOkOnly | plat::kExclamation, "");
            return;
        }
    }
    // -1 is the True value that the caller tests; gAddStudentName already holds the trimmed name.
    gAddStudentOK = -1;
    Unload();
}

void frmAddStudent::cmdCancel_Click() {
    gAddStudentOK = 0;
    Unload();
}

namespace rec {

std::string DuplicateNameMessage(const std::string& name) {
    return "Another student already has the name \"" + name + "\".\r\n\r\nPlease try another name.";
}

void ResetAddStudent() {
    gAddStudentOK = 0;
    gAddStudentName.clear();
}

}  // namespace rec
