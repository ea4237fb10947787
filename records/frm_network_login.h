#pragma once
// The network login: a class from the class list, then the own name from
// that class's students, and the password where the roster holds one.
#include "platform/controls.h"
#include "records/record_checks.h"

class frmNetworkLogin : public plat::Form {
    Q_OBJECT
  public:
    frmNetworkLogin();

    plat::Label* Label3 = nullptr;  // "CLASSES"
    plat::ListBox* lstClasses = nullptr;
    plat::Label* Label1 = nullptr;
    plat::Label* Label4 = nullptr;  // "STUDENTS"
    plat::ListBox* lstStudents = nullptr;
    plat::Label* Label2 = nullptr;
    plat::Button* cmdLogin = nullptr;
    plat::Button* cmdSkip = nullptr;

    // Clears the chosen class and fills gClassLines from the class list.
    void ReadClasses();
    // Clears the chosen student and fills gStudentLines with class cid's
    // students, in roster order.
    void ReadStudents(int cid);
    int ClassCount() const { return classCount_; }
    int RosterCount() const { return rosterCount_; }
    int StudentCount() const { return studentCount_; }

    void lstClasses_Click();
    void lstStudents_Click();
    void cmdLogin_Click();
    void cmdSkip_Click();

  protected:
    void Form_Load() override;

  private:
    int classCount_ = 0;
    int rosterCount_ = 0;
    int studentCount_ = 0;
    rec::DamagedRecordsNotice damaged_;
    void FillClassList();
    void FillStudentList();
    // The chosen student's line as the roster gives it now (their password
    // may have changed); false when the roster no longer holds them in the
    // class under that number and name.
    bool CurrentRosterLine(int cid, const std::string& line, std::string& current);
};

namespace rec {

constexpr const char* kClassesReadFailed = "Failed in attempt to read file CLASSES.DAT";

// Shows a new network login modally.
void ShowNetworkLogin();

}  // namespace rec
