/*
 * Runs the roster manager window: four indexed buttons and the student list drive add, rename,
 * delete and clear. Each action goes through a File… method that calls the roster operation and
 * turns its outcome into a message. After a change, UpdateStudentList refills the list from the
 * roster and resets the buttons, and edit and delete stay disabled until a line is chosen. Rename
 * and delete carry the number and name the chosen line showed, so the roster operations can refuse
 * when another copy has changed the roster meanwhile. Those refusals send the user back to a
 * refreshed list through ListOutOfDate.
 */
#include "records/frm_students.h"

#include <vector>

#include "platform/dialogs.h"
#include "platform/screen.h"
#include "records/frm_add_student.h"
#include "records/listing.h"
#include "records/roster_file.h"
#include "records/roster_lines.h"
#include "records/student_changes.h"
#include "records/student_list.h"

namespace {

// Gives control names in the indexed form, e.g. Indexed("cmdStudent", 3) gives "cmdStudent(3)".
std::string Indexed(const char* name, int i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}

// The name box's own messages, for a name the roster took meanwhile and
// for one it cannot hold.
void SayNameTaken(std::string_view name) {
    plat::MsgBox(rec::DuplicateNameMessage(rec::Trim(name)), plat::kOkOnly | plat::kExclamation,
                 "");
}
void SayNameUnfit() {
    plat::MsgBox(rec::kNameNotStorable, plat::kOkOnly | plat::kExclamation, "");
}

}  // namespace

frmStudents::frmStudents() : plat::Form("frmStudents") {
    SetCaption("Managing Student Names");
    SetControlBox(false);
    SetBackColor(rec::kStudentListWindowBack);
    SetOuterSizeTwips(8175, 6390);
    QWidget* content = Content();

    const rec::StudentListControls list =
        rec::AddStudentList(content, 5340, [this] { lstStudents_Click(); });
    Label1_1 = list.heading;
    lstStudents = list.list;

    const char* captions[] = {"&Add a Student", "&Edit Selected Student's Name",
                              "&Delete Selected Student", "&Clear List of Student Names"};
    // Buttons are numbered 1 to 4 to match cmdStudent_Click and SetStudentButtons, and element 0
    // of cmdStudent stays null. Each button sits 840 twips below the last, at tops 450, 1290, 2130
    // and 2970.
    for (int i = 1; i <= 4; ++i) {
        auto* b = new plat::Button(content, Indexed("cmdStudent", i));
        b->SetCaption(captions[i - 1]);
        // i is captured by value, so each button passes its own index.
        b->onClick = [this, i] { cmdStudent_Click(i); };
        plat::MoveTwips(b, 4575, 450 + (i - 1) * 840, 3360, 600);
        cmdStudent[size_t(i)] = b;
    }

    cmdMenu = new plat::Button(content, "cmdMenu");
    cmdMenu->SetCaption("&Return to Menu");
    cmdMenu->SetCancel(true);
    cmdMenu->onClick = [this] { cmdMenu_Click(); };
    plat::MoveTwips(cmdMenu, 4575, 5190, 3360, 600);
}

void frmStudents::Form_Load() {
    CenterForm(*this);
    UpdateStudentList();
}

void frmStudents::SetStudentButtons(int add, int edit, int del, int clear) {
    const int states[] = {add, edit, del, clear};
    for (int i = 1; i <= 4; ++i) {
        const int s = states[i - 1];
        if (s == 0 || s == 1) plat::SetEnabled(cmdStudent[size_t(i)], s == 1);
    }
}

void frmStudents::UpdateStudentList() {
    // Edit and delete are turned off because they act on a chosen line; lstStudents_Click turns
    // them back on.
    const long long damaged = rec::FillStudentList(*lstStudents, damaged_);
    // A roster of damaged records alone can still be cleared.
    SetStudentButtons(1, 0, 0, lstStudents->ListCount() > 0 || damaged > 0 ? 1 : 0);
}

void frmStudents::ListOutOfDate() {
    plat::SetFocus(lstStudents);
}

void frmStudents::lstStudents_Click() {
    // The list reports a click also when it only moves its current line
    // (as it takes the focus); buttons follow a chosen line alone.
    if (lstStudents->ListIndex() < 0) return;
    // Any chosen line enables all four, and edit and delete read that line again when pressed.
    SetStudentButtons(1, 1, 1, 1);
}

void frmStudents::cmdStudent_Click(int index) {
    switch (index) {
        case 1:
            AddStudent();
            break;
        case 2:
            EditStudent();
            break;
        case 3:
            DeleteStudent();
            break;
        case 4:
            EraseAllStudents();
            break;
        default:
            break;
    }
}

void frmStudents::cmdMenu_Click() {
    Unload();
}

void frmStudents::AddStudent() {
    // Refused before a name is asked for: a 100th student has no number.
    std::vector<std::string> records;
    // This check runs before the dialog opens; the append still reports RosterFull if the roster
    // fills in between, and FileAddStudent shows the same message.
    if (!rec::ReadRoster(records) && rec::FreeStudentNumber(records) == 0) {
        plat::MsgBox(rec::kRosterFull, plat::kOkOnly | plat::kExclamation, "");
        return;
    }
    frmAddStudent dialog(lstStudents);
    dialog.SetCaption("Add Student");
    dialog.Label2->SetCaption("In the box below, enter name of student to add");
    // Cleared before the dialog so that a value left by an earlier dialog cannot file a name; a
    // name of blanks alone is ignored as well.
    gAddStudentOK = 0;
    dialog.ShowModal();
    if (gAddStudentOK == 0 || rec::LTrim(gAddStudentName).empty()) return;
    FileAddStudent(gAddStudentName);
    UpdateStudentList();
    // Applied whether or not the add succeeded: Clear is enabled, and edit and delete wait for a
    // new choice.
    SetStudentButtons(1, 0, 0, 1);
}

void frmStudents::EditStudent() {
    const int i = lstStudents->ListIndex();
    if (i < 0) {
        plat::MsgBox("You must select a student from the class roster.", plat::kOkOnly);
        return;
    }
    const std::string line = lstStudents->List(i);
    // The trimmed name is what the roster is checked against and what the prompt shows; the number
    // comes from the same list line.
    const std::string name = rec::Trim(rec::LineField(line, 1, 21));
    const int number = rec::LastTwoNumber(line);
    // Asked before the new name is typed, so that no typing goes for a line
    // another copy has changed; the rename asks again as it writes.
    if (const rec::RosterCheck check = rec::CheckStudentListed(number, name);
        check != rec::RosterCheck::Listed) {
        // SayRosterCheck shows the message for the outcome; when it returns true, the list is
        // refocused and refilled so the user chooses again from the current roster.
        if (rec::SayRosterCheck(check)) {
            ListOutOfDate();
            UpdateStudentList();
        }
        return;
    }

    frmAddStudent dialog(lstStudents);
    dialog.SetCaption("Edit Student Name");
    dialog.Label2->SetCaption("In the box below, enter new name of student: " + name);
    gAddStudentOK = 0;
    dialog.ShowModal();
    if (gAddStudentOK == 0 || rec::LTrim(gAddStudentName).empty()) return;
    // The old name goes along so the rename can check the roster again as it writes.
    FileEditStudent(number, gAddStudentName, name);
    UpdateStudentList();
}

void frmStudents::DeleteStudent() {
    const int i = lstStudents->ListIndex();
    if (i < 0) {
        plat::MsgBox("You must select a student to delete from the class roster.", plat::kOkOnly);
        return;
    }
    const std::string line = lstStudents->List(i);
    const int number = rec::LastTwoNumber(line);
    // The untrimmed 21-character field is shown in the question and passed to the delete, which
    // acts only while the roster still holds this number under it.
    const std::string nameField = rec::LineField(line, 1, 21);
    const int answer =
        plat::MsgBox("Are you sure you want to delete this student?\r\n\r\n" + nameField,
                     plat::kYesNo | plat::kExclamation, "");
    if (answer != plat::kYes) {
        // A No drops the selection, so edit and delete stay disabled until a line is chosen again.
        lstStudents->SetListIndex(-1);
        SetStudentButtons(1, 0, 0, 1);
        return;
    }
    FileDeleteStudent(number, 1, nameField);
    UpdateStudentList();
}

void frmStudents::EraseAllStudents() {
    const int answer = plat::MsgBox("Are you sure you want to clear ALL student names?",
                                    plat::kYesNo | plat::kExclamation, "");
    if (answer != plat::kYes) return;
    // Case 2 clears every student and every record; the list is emptied only when that succeeded,
    // leaving Add as the only enabled action.
    if (!FileDeleteStudent(0, 2)) return;
    lstStudents->ClearItems();
    SetStudentButtons(1, 0, 0, 0);
}

bool frmStudents::FileAddStudent(std::string_view studentnam) {
    using Outcome = rec::StudentAdd::Outcome;
    // Each outcome gets its own message, and Failed falls out of the switch to the write-failure
    // message below.
    switch (rec::AppendRosterStudent(studentnam).outcome) {
        case Outcome::Added:
            return true;
        case Outcome::NameTaken:
            SayNameTaken(studentnam);
            // The roster gained this name after the list was filled, so the list is treated as out
            // of date.
            ListOutOfDate();
            return false;
        case Outcome::NameUnfit:
            SayNameUnfit();
            return false;
        case Outcome::RosterFull:
            plat::MsgBox(rec::kRosterFull, plat::kOkOnly | plat::kExclamation, "");
            return false;
        case Outcome::Failed:
            break;
    }
    plat::MsgBox(rec::kRosterWriteFailed, plat::kOkOnly);
    return false;
}

bool frmStudents::FileDeleteStudent(int studentnum, int deletecase, std::string_view studentnam) {
    rec::StudentChange done;
    // Any deletecase other than 1 or 2 does nothing and reports no change.
    if (deletecase == 1)
        done = rec::DeleteStudent(studentnum, studentnam);
    else if (deletecase == 2)
        done = rec::ClearStudents();
    else
        return false;
    switch (done) {
        case rec::StudentChange::Done:
            return true;
        case rec::StudentChange::NotListed:
            rec::SayRosterChanged();
            ListOutOfDate();
            return false;
        case rec::StudentChange::RecordsFailed:
            plat::MsgBox(rec::kRecordsWriteFailed, plat::kOkOnly);
            return false;
        case rec::StudentChange::RosterFailed:
            plat::MsgBox(rec::kRosterWriteFailed, plat::kOkOnly);
            return false;
        case rec::StudentChange::NameTaken:  // no delete names anyone
        case rec::StudentChange::NameUnfit:
        case rec::StudentChange::RecordsRemain:
            // Records left behind would pass to the next student given this
            // number: the student stays on the roster until they are gone.
            return false;
    }
    // Reached only for a value outside the listed outcomes.
    return false;
}

bool frmStudents::FileEditStudent(int studentnum, std::string_view Newstudentnam,
                                  std::string_view studentnam) {
    switch (rec::RenameStudent(studentnum, studentnam, Newstudentnam)) {
        case rec::StudentChange::Done:
            return true;
        case rec::StudentChange::NotListed:
            rec::SayRosterChanged();
            ListOutOfDate();
            return false;
        case rec::StudentChange::NameTaken:
            SayNameTaken(Newstudentnam);
            ListOutOfDate();
            return false;
        case rec::StudentChange::NameUnfit:
            SayNameUnfit();
            return false;
        // Covers both write failures and RecordsRemain, all shown as a roster write failure.
        default:
            plat::MsgBox(rec::kRosterWriteFailed, plat::kOkOnly);
            return false;
    }
}

namespace rec {

void ShowRosterManager() {
    // The window lives on this stack frame and is destroyed when ShowModal returns.
    frmStudents roster;
    roster.ShowModal();
}

}  // namespace rec
