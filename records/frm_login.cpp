/*
 * Runs the single-user login. Form_Load shows the logo and, when the roster is empty or new, the
 * welcome window and the roster manager. ReadStudents then copies the roster into the 1-based
 * gStudentLines and FillStudentList shows them. Login stays disabled until a non-blank line is
 * clicked. cmdLogin_Click checks the chosen line against the roster as it is now: if it changed,
 * the list is reread; otherwise the global class and student are set and the form unloads. Skip
 * turns record keeping off. A roster that cannot be opened or read ends the program.
 */
#include "records/frm_login.h"

#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/record_file.h"
#include "platform/screen.h"
#include "records/frm_students.h"
#include "records/layouts.h"
#include "records/login_openers.h"
#include "records/record_checks.h"
#include "records/record_keeping.h"
#include "records/roster_lines.h"
#include "records/shared_files.h"
#include "records/student_changes.h"

namespace {

constexpr plat::Color kLightCyan = 0x00FFFFC0;

// Opens the roster for reading, under the read lock that waits out another
// program's change. A missing roster is created empty; an existing one is
// only read.
void OpenRoster(plat::RecordFile& f) {
    const std::string path = rec::DataFile("students.dat");
    plat::FileError e = rec::OpenToRead(f, path);
    // A missing roster is opened read-write once so that the file exists, then opened again under
    // the read lock. An error at any of these steps, including the create, ends the program.
    if (!e && f.Missing()) {
        e = f.Open(path, plat::Access::ReadWrite);
        if (!e) e = rec::OpenToRead(f, path);
    }
    if (e) plat::EndProgram(rec::kRosterReadFailed);
}

}  // namespace

frmLogin::frmLogin() : plat::Form("frmLogin") {
    SetCaption("Student Login");
    SetControlBox(false);
    SetOuterSizeTwips(5700, 5010);
    QWidget* content = Content();

    picInstructions = new plat::PictureBox(content, "picInstructions");
    plat::MoveTwips(picInstructions, 120, 120, 5460, 780);
    picInstructions->SetBackColor(kLightCyan);
    lblInstructions = new plat::Label(picInstructions, "lblInstructions");
    plat::SetControlFont(lblInstructions, {"Arial", 9.75, true});
    lblInstructions->SetForeColor(plat::kBlue);
    lblInstructions->SetBackColor(kLightCyan);
    lblInstructions->SetWordWrap(true);
    lblInstructions->SetCaption(
        "In order to keep records for a student, select the student's name and click "
        "\"Login\".");
    plat::MoveTwips(lblInstructions, 90, 60, 5280, 660);

    lstStudents = new plat::ListBox(content, "lstStudents");
    lstStudents->SetSorted(true);
    lstStudents->SetClipLongLines(true);
    plat::SetControlFont(lstStudents, {"MS Sans Serif", 9.75, true});
    lstStudents->onClick = [this] { lstStudents_Click(); };
    plat::MoveTwips(lstStudents, 120, 1020, 5460, 2850);

    cmdLogin = new plat::Button(content, "cmdLogin");
    cmdLogin->SetCaption("&Login");
    cmdLogin->SetDefault(true);
    cmdLogin->onClick = [this] { cmdLogin_Click(); };
    plat::MoveTwips(cmdLogin, 600, 4020, 1950, 450);

    cmdSkip = new plat::Button(content, "cmdSkip");
    cmdSkip->SetCaption("&Skip Login");
    cmdSkip->SetCancel(true);
    cmdSkip->onClick = [this] { cmdSkip_Click(); };
    plat::MoveTwips(cmdSkip, 3150, 4020, 1950, 450);
}

void frmLogin::Form_Load() {
    CenterForm(*this);
    rec::ShowLogo();

    // Only the record count is wanted here. The file is closed before the welcome window or roster
    // manager can open, so the read lock is not held while they are shown.
    plat::RecordFile f(rec::kRosterLength);
    OpenRoster(f);
    const long long count = f.Count();
    f.Close();
    if (count <= 0) {
        // First use: names are entered before anyone can log in.
        rec::ShowWelcome();
        rec::ShowRosterManager();
    }

    ReadStudents();
    FillStudentList();
    plat::SetEnabled(cmdLogin, false);
}

void frmLogin::ReadStudents() {
    // Every slot is cleared, not just those refilled, so a roster that got shorter leaves no old
    // names behind.
    for (std::string& line : gStudentLines) line.clear();
    studentCount_ = 0;

    plat::RecordFile f(rec::kRosterLength);
    OpenRoster(f);
    rec::CheckedRecords roster;
    const bool readFailed = rec::ReadCheckedRecords(f, rec::Layout::Roster, roster) ||
                            f.Count() > rec::kMaxRosterStudents;
    // Closed before the message, which stands until someone clicks OK: the
    // read lock would keep every other copy from changing the roster.
    f.Close();
    if (readFailed) plat::EndProgram(rec::kRosterReadFailed);
    for (const std::string& r : roster.records)
        gStudentLines[size_t(++studentCount_)] = rec::RosterListLine(r);
    rec::DamagedRecordsNotice().Report("STUDENTS.DAT", roster.damaged);
}

void frmLogin::FillStudentList() {
    lstStudents->ClearItems();
    for (int i = 1; i <= studentCount_; ++i) lstStudents->AddItem(gStudentLines[size_t(i)]);
    // No line is current after filling, which is why Login is disabled until a click.
    lstStudents->SetListIndex(-1);
}

void frmLogin::lstStudents_Click() {
    const int i = lstStudents->ListIndex();
    // Clicking a blank line does not enable Login; the button is left as it was.
    if (i >= 0 && !rec::Trim(lstStudents->List(i)).empty()) plat::SetEnabled(cmdLogin, true);
}

void frmLogin::cmdLogin_Click() {
    const int i = lstStudents->ListIndex();
    if (i < 0) {
        plat::MsgBox("Be sure to select a student before clicking the LOGIN button",
                     plat::kOkOnly | plat::kExclamation, "Login Warning");
        return;
    }
    const std::string line = lstStudents->List(i);
    // The list was read when the window opened; the number may since have
    // gone to someone else.
    const rec::RosterCheck check =
        rec::CheckStudentListed(rec::LastTwoNumber(line), rec::LineField(line, 1, 21));
    // The login cannot go on without the roster.
    if (check == rec::RosterCheck::RosterUnread) plat::EndProgram(rec::kRosterReadFailed);
    // True means the roster changed and that was said. The list is reread and the choice cleared
    // instead of logging in.
    if (rec::SayRosterCheck(check)) {
        ReadStudents();
        FillStudentList();
        plat::SetEnabled(cmdLogin, false);
        // Login is disabled: the keyboard's next Down chooses again.
        plat::SetFocus(lstStudents);
        return;
    }
    // A local login belongs to no class list, so it takes fixed class values. The name comes from
    // columns 1 to 21 of the line and the number from its last two characters, as in the roster
    // check above.
    gClassName = "Non-Network";
    gClassNum = 99;
    gStudentName = rec::LineField(line, 1, 21);
    gStudentNum = rec::LastTwoNumber(line);
    // Unloading ends ShowModal in ShowLocalLogin with the globals set.
    Unload();
}

void frmLogin::cmdSkip_Click() {
    // Only record keeping is switched off; the student globals are left as they were.
    gRecordKeepingEnabled = 0;
    Unload();
}

namespace rec {

void ShowLocalLogin() {
    // The form lives on the stack, so each call starts with fresh lists and counts. ShowModal
    // returns only once Login or Skip unloads it.
    frmLogin login;
    login.ShowModal();
}

}  // namespace rec
