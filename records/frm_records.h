#pragma once
// The records window of single-user record keeping: display, print or erase
// the records of all students or of the selected one, and the test passing
// percent.
#include <array>

#include "platform/controls.h"
#include "records/record_checks.h"

class frmRecords : public plat::Form {
    Q_OBJECT
  public:
    frmRecords();

    plat::Label* Label1_1 = nullptr;  // "Student List"
    plat::ListBox* lstStudents = nullptr;
    std::array<plat::Button*, 4> cmdAll{};       // 1..3: display, print, erase
    std::array<plat::Button*, 4> cmdSelected{};  // 1..3: display, print, erase
    plat::Frame* fraPercent = nullptr;
    std::array<plat::OptionButton*, 6> optTestPassingPercent{};  // 1..5: 60 .. 100
    plat::Button* cmdMenu = nullptr;

    void DisplayAll();
    void DisplayRecords();
    void EraseAll();
    void EraseRecords();
    void lstStudents_Click();
    void PrintAll();
    void PrintRecords();
    void UpdateStudentList();

    void cmdAll_Click(int index);
    void cmdSelected_Click(int index);
    void optTestPassingPercent_Click(int index);
    void cmdMenu_Click();

  protected:
    void Form_Load() override;

  private:
    // Per button, cmdAll(1..3) then cmdSelected(1..3): 0 disables, 1
    // enables, any other value leaves it as it is.
    void SetRecordButtons(int all1, int all2, int all3, int sel1, int sel2, int sel3);
    // The selected line's student: number and name without trailing blanks.
    bool SelectedStudent(int& number, std::string& name) const;
    // Another copy changed the roster under the list: shown as it is now.
    void ShowRosterAsItIs();
    rec::DamagedRecordsNotice damaged_;
};

namespace rec {

// The percent of option 1 to 5: 60, 70, 80, 90, 100.
constexpr int PassPercentOfOption(int index) {
    return 50 + 10 * index;
}

// Shows a new records window modally.
void ShowRecordsWindow();

}  // namespace rec
