#include "records/frm_records.h"

#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/screen.h"
#include "records/frm_display.h"
#include "records/listing.h"
#include "records/printing.h"
#include "records/record_keeping.h"
#include "records/roster_lines.h"
#include "records/student_changes.h"
#include "records/student_list.h"

namespace {

constexpr plat::Color kLightYellow = 0x00C0FFFF;

std::string Indexed(const char* name, int i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}

// Shows the record list window, filled by FillRecordList, under a caption.
void ShowRecordList(const std::string& caption) {
    frmDisplay& display = rec::DisplayWindow();
    display.SetCaption(caption);
    struct Forget {
        ~Forget() { rec::UnloadDisplayWindow(); }
    } forget;
    display.ShowModal();
}

}  // namespace

frmRecords::frmRecords() : plat::Form("frmRecords") {
    SetCaption("Managing Student Records");
    SetControlBox(false);
    SetBackColor(rec::kStudentListWindowBack);
    SetOuterSizeTwips(8805, 8340);
    QWidget* content = Content();

    const rec::StudentListControls list =
        rec::AddStudentList(content, 7290, [this] { lstStudents_Click(); });
    Label1_1 = list.heading;
    lstStudents = list.list;

    const char* allCaptions[] = {"&Display Records for All Students",
                                 "&Print Records for All Students",
                                 "&Erase Records for All Students"};
    const char* selectedCaptions[] = {"D&isplay Records for Selected Student",
                                      "Pri&nt Records for Selected Student",
                                      "Er&ase Records for Selected Student"};
    for (int i = 1; i <= 3; ++i) {
        auto* all = new plat::Button(content, Indexed("cmdAll", i));
        all->SetCaption(allCaptions[i - 1]);
        all->onClick = [this, i] { cmdAll_Click(i); };
        plat::MoveTwips(all, 4575, 450 + (i - 1) * 690, 3990, 540);
        cmdAll[size_t(i)] = all;

        auto* sel = new plat::Button(content, Indexed("cmdSelected", i));
        sel->SetCaption(selectedCaptions[i - 1]);
        sel->onClick = [this, i] { cmdSelected_Click(i); };
        plat::MoveTwips(sel, 4575, 2670 + (i - 1) * 690, 3990, 540);
        cmdSelected[size_t(i)] = sel;
    }

    fraPercent = new plat::Frame(content, "fraPercent");
    fraPercent->SetCaption("Test Passing Percent");
    fraPercent->SetBackColor(kLightYellow);
    plat::MoveTwips(fraPercent, 4575, 4860, 3990, 1890);
    const char* percentCaptions[] = {"60 %", "70 %", "80 %", "90 %", "100 %"};
    for (int i = 1; i <= 5; ++i) {
        auto* opt = new plat::OptionButton(fraPercent, Indexed("optTestPassingPercent", i));
        opt->SetCaption(percentCaptions[i - 1]);
        plat::MoveTwips(opt, 360, 330 + (i - 1) * 300, 1500, 285);
        optTestPassingPercent[size_t(i)] = opt;
    }
    // The design's selection, made before the handlers are connected.
    optTestPassingPercent[1]->SetValue(true);
    for (int i = 1; i <= 5; ++i)
        optTestPassingPercent[size_t(i)]->onClick = [this, i] { optTestPassingPercent_Click(i); };

    cmdMenu = new plat::Button(content, "cmdMenu");
    cmdMenu->SetCaption("&Return to Menu");
    cmdMenu->SetCancel(true);
    cmdMenu->onClick = [this] { cmdMenu_Click(); };
    plat::MoveTwips(cmdMenu, 4575, 7020, 3990, 600);
}

void frmRecords::Form_Load() {
    CenterForm(*this);
    UpdateStudentList();
    SetRecordButtons(1, 1, 1, 0, 0, 0);
    gRecordSortKey = 1;
    gRecordSortDirection = 1;
    for (int i = 1; i <= 5; ++i) {
        if (!optTestPassingPercent[size_t(i)]->Value()) continue;
        // Through the hook, so that the menu's label shows the percent now
        // in force rather than the one chosen before.
        rec::SetTestPassPercent(rec::PassPercentOfOption(i));
        break;
    }
    plat::SetFocus(lstStudents);
}

void frmRecords::UpdateStudentList() {
    rec::FillStudentList(*lstStudents, damaged_);
}

void frmRecords::SetRecordButtons(int all1, int all2, int all3, int sel1, int sel2, int sel3) {
    const int states[] = {all1, all2, all3, sel1, sel2, sel3};
    for (int i = 0; i < 6; ++i) {
        plat::Button* b = i < 3 ? cmdAll[size_t(i + 1)] : cmdSelected[size_t(i - 2)];
        if (states[i] == 0 || states[i] == 1) plat::SetEnabled(b, states[i] == 1);
    }
}

void frmRecords::lstStudents_Click() {
    // A current line taken with the focus alone is no choice of a student.
    if (lstStudents->ListIndex() < 0) return;
    SetRecordButtons(1, 1, 1, 1, 1, 1);
}

bool frmRecords::SelectedStudent(int& number, std::string& name) const {
    const int i = lstStudents->ListIndex();
    if (i < 0) return false;
    const std::string line = lstStudents->List(i);
    number = rec::LastTwoNumber(line);
    name = rec::RTrim(rec::LineField(line, 1, 21));
    return true;
}

void frmRecords::cmdAll_Click(int index) {
    switch (index) {
        case 1:
            DisplayAll();
            break;
        case 2:
            PrintAll();
            break;
        case 3:
            EraseAll();
            break;
        default:
            break;
    }
}

void frmRecords::cmdSelected_Click(int index) {
    switch (index) {
        case 1:
            DisplayRecords();
            break;
        case 2:
            PrintRecords();
            break;
        case 3:
            EraseRecords();
            break;
        default:
            break;
    }
}

void frmRecords::DisplayAll() {
    FillRecordList(-1);
    // Shown also when nothing was found, after the message, with no lines.
    ShowRecordList(rec::StudentRecordsCaption());
}

void frmRecords::DisplayRecords() {
    int number = 0;
    std::string name;
    if (!SelectedStudent(number, name)) return;
    gRecordSortKey = 1;
    // A listing that fails to read the file leaves the count of an earlier one.
    gRecordLineCount = 0;
    FillRecordList(number, name);
    // Captioned with the name the records were checked under, which another
    // copy may have written in other letters since the list was read.
    if (gRecordLineCount > 0) ShowRecordList(rec::StudentRecordsCaption());
    // Also when the student went while their records were shown and sorted.
    if (rec::ListedStudentGone()) ShowRosterAsItIs();
}

void frmRecords::PrintAll() {
    PrintStudentRecords(-1, &damaged_);
}

void frmRecords::PrintRecords() {
    int number = 0;
    std::string name;
    if (SelectedStudent(number, name) && !PrintStudentRecords(number, &damaged_, name))
        ShowRosterAsItIs();
}

void frmRecords::EraseAll() {
    if (plat::MsgBox("Are you sure you want to erase the records for ALL students?",
                     plat::kYesNo | plat::kExclamation, "") == plat::kYes)
        EraseStudentRecords(0, 2);
}

void frmRecords::EraseRecords() {
    int number = 0;
    std::string name;
    if (!SelectedStudent(number, name)) return;
    if (plat::MsgBox("Are you sure you want to erase this student's records?\r\n\r\n" + name,
                     plat::kYesNo | plat::kExclamation, "") != plat::kYes)
        return;
    if (EraseStudentRecords(number, 1, name) == rec::StudentChange::NotListed) ShowRosterAsItIs();
}

void frmRecords::ShowRosterAsItIs() {
    UpdateStudentList();
    SetRecordButtons(1, 1, 1, 0, 0, 0);
    // The button pressed may be disabled now: the keyboard's next Down
    // chooses from the roster as it is.
    plat::SetFocus(lstStudents);
}

void frmRecords::optTestPassingPercent_Click(int index) {
    if (index < 1 || index > 5) return;
    // The hook rewrites the menu's label: "Test Passing Percent: 80%".
    rec::SetTestPassPercent(rec::PassPercentOfOption(index));
}

void frmRecords::cmdMenu_Click() {
    Unload();
}

namespace rec {

void ShowRecordsWindow() {
    frmRecords records;
    records.ShowModal();
}

}  // namespace rec
