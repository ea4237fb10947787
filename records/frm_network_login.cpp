/*
 * Runs the class-then-student login against files that other workstations share. Form_Load fills
 * the class list. Clicking a class sets gClassNum and gTestPassPercent from its line and reloads
 * the student list with only that class's roster entries. cmdLogin_Click looks the chosen student
 * up again in the roster on disk; a change since the list was read makes it reread instead of
 * logging in. On a match it sets the class and student globals, asks for the password when the
 * roster holds one, and unloads. Class and roster files that cannot be read, or hold too many
 * entries, end the program.
 */
#include "records/frm_network_login.h"

#include <vector>

#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/record_file.h"
#include "platform/screen.h"
#include "records/frm_password.h"
#include "records/layouts.h"
#include "records/login_openers.h"
#include "records/record_keeping.h"
#include "records/roster_file.h"
#include "records/roster_lines.h"
#include "records/shared_files.h"
#include "records/student_changes.h"

namespace {

constexpr plat::Color kClassHintBack = 0x00FFFF80;
constexpr plat::Color kStudentHintBack = 0x0080FFFF;

// Reads every whole record of a file that other workstations and programs
// share, nothing created; a missing file holds no records.
bool ReadShared(const std::string& name, int length, rec::Layout layout,
                rec::CheckedRecords& records) {
    // Open and read errors are truthy, so the result is true only when both succeed. Unlike the
    // local login, the file is never created here.
    plat::RecordFile f(length);
    return !rec::OpenToRead(f, rec::DataFile(name)) && !rec::ReadCheckedRecords(f, layout, records);
}

plat::Label* Heading(QWidget* parent, const char* name, const char* caption, double left) {
    auto* label = new plat::Label(parent, name);
    label->SetCaption(caption);
    plat::SetControlFont(label, {"MS Sans Serif", 9.75, true});
    label->SetAlignment(2);
    // The heading spans 90 to 360 twips, the list below it 390 to 3990 and the hint 4080 to 4590,
    // which keeps the buttons at 4710 clear.
    plat::MoveTwips(label, left, 90, 3975, 270);
    return label;
}

plat::Label* Hint(QWidget* parent, const char* name, const char* caption, plat::Color back,
                  double left) {
    auto* label = new plat::Label(parent, name);
    label->SetCaption(caption);
    label->SetBackColor(back);
    label->SetAlignment(2);
    label->SetWordWrap(true);
    plat::MoveTwips(label, left, 4080, 3975, 510);
    return label;
}

plat::ListBox* List(QWidget* parent, const char* name, double left) {
    auto* list = new plat::ListBox(parent, name);
    list->SetSorted(true);
    list->SetClipLongLines(true);
    plat::SetControlFont(list, {"MS Sans Serif", 9.75, true});
    plat::MoveTwips(list, left, 390, 3975, 3600);
    return list;
}

}  // namespace

frmNetworkLogin::frmNetworkLogin() : plat::Form("frmNetworkLogin") {
    SetCaption("Student Login");
    SetControlBox(false);
    SetOuterSizeTwips(8325, 5655);
    QWidget* content = Content();

    // Two matching columns 3975 twips wide: classes at 120 and students at 4230, leaving 135 twips
    // between them.
    Label3 = Heading(content, "Label3", "CLASSES", 120);
    lstClasses = List(content, "lstClasses", 120);
    lstClasses->onClick = [this] { lstClasses_Click(); };
    Label1 =
        Hint(content, "Label1", "First Select Your Class From The List Above", kClassHintBack, 120);

    Label4 = Heading(content, "Label4", "STUDENTS", 4230);
    lstStudents = List(content, "lstStudents", 4230);
    lstStudents->onClick = [this] { lstStudents_Click(); };
    Label2 = Hint(content, "Label2", "Then Select Your Name in the Student List Above",
                  kStudentHintBack, 4230);

    cmdLogin = new plat::Button(content, "cmdLogin");
    cmdLogin->SetCaption("&Login");
    cmdLogin->SetDefault(true);
    cmdLogin->onClick = [this] { cmdLogin_Click(); };
    plat::MoveTwips(cmdLogin, 2100, 4710, 1800, 450);

    cmdSkip = new plat::Button(content, "cmdSkip");
    cmdSkip->SetCaption("&Skip Login");
    cmdSkip->SetCancel(true);
    cmdSkip->onClick = [this] { cmdSkip_Click(); };
    plat::MoveTwips(cmdSkip, 4425, 4710, 1800, 450);
}

void frmNetworkLogin::Form_Load() {
    CenterForm(*this);
    rec::ShowLogo();
    ReadClasses();
    FillClassList();
    plat::SetEnabled(cmdLogin, false);
}

void frmNetworkLogin::ReadClasses() {
    gClassName.clear();
    gClassNum = 0;
    for (std::string& line : gClassLines) line.clear();
    classCount_ = 0;

    rec::CheckedRecords classes;
    // A class file with more than kMaxClasses records ends the program, just as a failed read
    // does.
    if (!ReadShared("classes.dat", rec::kClassLength, rec::Layout::Classes, classes) ||
        classes.count > rec::kMaxClasses)
        plat::EndProgram(rec::kClassesReadFailed);
    for (const std::string& r : classes.records)
        gClassLines[size_t(++classCount_)] = rec::ClassListLine(r);
    damaged_.Report("CLASSES.DAT", classes.damaged);
}

void frmNetworkLogin::ReadStudents(int cid) {
    gStudentName.clear();
    gStudentNum = 0;
    for (std::string& line : gStudentLines) line.clear();
    studentCount_ = 0;

    rec::CheckedRecords roster;
    if (!ReadShared("students.dat", rec::kNetworkRosterLength, rec::Layout::NetworkRoster, roster))
        plat::EndProgram(rec::kRosterReadFailed);
    // rosterCount_ counts the whole roster with every class included, while studentCount_ counts
    // only class cid's students.
    rosterCount_ = int(roster.count);
    damaged_.Report("STUDENTS.DAT", roster.damaged);
    for (const std::string& r : roster.records) {
        // Columns 24 and 25 of a roster record hold its class number; records of other classes are
        // skipped.
        if (rec::LineNumber(r, 24, 2) != cid) continue;
        // The limit is checked before each add. The program therefore ends on the first student
        // past kMaxRosterStudents within this class, however large the whole roster is.
        if (studentCount_ == rec::kMaxRosterStudents) plat::EndProgram(rec::kRosterReadFailed);
        gStudentLines[size_t(++studentCount_)] = rec::NetworkRosterListLine(r);
    }
}

bool frmNetworkLogin::CurrentRosterLine(int cid, const std::string& line, std::string& current) {
    rec::CheckedRecords roster;
    if (!ReadShared("students.dat", rec::kNetworkRosterLength, rec::Layout::NetworkRoster, roster))
        plat::EndProgram(rec::kRosterReadFailed);
    // A match needs the same class, the same student number in columns 22 and 23, and a name that
    // SameStudentName accepts against the listed line's columns 1 to 21.
    const int number = rec::NetworkLineStudentNumber(line);
    for (const std::string& r : roster.records) {
        if (rec::LineNumber(r, 24, 2) != cid || rec::LineNumber(r, 22, 2) != number ||
            !rec::SameStudentName(rec::LineField(r, 1, 21), rec::LineField(line, 1, 21)))
            continue;
        // The fresh record is returned rather than the listed line, so a password changed since
        // the list was read is the one asked for.
        current = rec::NetworkRosterListLine(r);
        return true;
    }
    return false;
}

void frmNetworkLogin::FillClassList() {
    lstClasses->ClearItems();
    for (int i = 1; i <= classCount_; ++i) lstClasses->AddItem(gClassLines[size_t(i)]);
    lstClasses->SetListIndex(-1);
}

void frmNetworkLogin::FillStudentList() {
    lstStudents->ClearItems();
    for (int i = 1; i <= studentCount_; ++i) lstStudents->AddItem(gStudentLines[size_t(i)]);
    lstStudents->SetListIndex(-1);
}

void frmNetworkLogin::lstClasses_Click() {
    // A current line taken with the focus alone is no choice of a class.
    const int i = lstClasses->ListIndex();
    if (i < 0) return;
    const std::string line = lstClasses->List(i);
    gClassNum = rec::LastTwoNumber(line);
    double percent = 60;
    // The class line's percent is used when ClassLinePercent can read it; otherwise 60 stands.
    gTestPassPercent = rec::ClassLinePercent(line, percent) ? percent : 60;
    // ReadStudents clears gStudentName and gStudentNum, so choosing a new class drops any student
    // chosen before.
    ReadStudents(gClassNum);
    FillStudentList();
}

void frmNetworkLogin::lstStudents_Click() {
    const int i = lstStudents->ListIndex();
    if (i >= 0 && !rec::Trim(lstStudents->List(i)).empty()) plat::SetEnabled(cmdLogin, true);
}

void frmNetworkLogin::cmdLogin_Click() {
    const int s = lstStudents->ListIndex(), c = lstClasses->ListIndex();
    const std::string studentLine = s >= 0 ? lstStudents->List(s) : std::string();
    // A blank student line counts as no choice, the same as no current line.
    if (rec::Trim(studentLine).empty() || c < 0) {
        plat::MsgBox("You must first select a class and then\rselect your name", plat::kOkOnly);
        return;
    }
    const std::string classLine = lstClasses->List(c);
    // The class number is taken again from the list's current class line, and the roster lookup
    // uses that number.
    const int classNum = rec::LastTwoNumber(classLine);
    // The list was read when the class was chosen; the roster, made outside
    // the program, may since have lost the student or given the number to
    // someone else.
    std::string current;
    if (!CurrentRosterLine(classNum, studentLine, current)) {
        rec::SayRosterChanged();
        ReadStudents(classNum);
        FillStudentList();
        plat::SetEnabled(cmdLogin, false);
        // Login is disabled: the keyboard's next Down chooses again.
        plat::SetFocus(lstStudents);
        return;
    }
    gClassName = rec::LineField(classLine, 1, 25);
    gClassNum = classNum;
    gStudentName = rec::LineField(current, 1, 21);
    gStudentNum = rec::NetworkLineStudentNumber(current);
    // The password sits in columns 124 to 129 of the fresh line. An empty decoded password logs in
    // without the dialog, which otherwise returns only after the right password.
    gStudentPassword = DecodePassword(rec::LineField(current, 124, 6));
    if (!gStudentPassword.empty()) rec::ShowPassword();
    Unload();
}

void frmNetworkLogin::cmdSkip_Click() {
    gClassName.clear();
    gStudentName.clear();
    gClassNum = 0;
    gStudentNum = 0;
    // Skipping clears every class and student global and switches record keeping off.
    gRecordKeepingEnabled = 0;
    Unload();
}

namespace rec {

void ShowNetworkLogin() {
    // A stack form, so every call reads the class list afresh. ShowModal returns once Login or
    // Skip unloads it.
    frmNetworkLogin login;
    login.ShowModal();
}

}  // namespace rec
