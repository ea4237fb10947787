#pragma once
// The roster manager of single-user record keeping: adding, renaming and
// deleting students (with their records) and clearing the whole roster.
#include <array>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "records/record_checks.h"

class frmStudents : public plat::Form {
    Q_OBJECT
  public:
    frmStudents();

    plat::Label* Label1_1 = nullptr;  // "Student List"
    plat::ListBox* lstStudents = nullptr;
    std::array<plat::Button*, 5> cmdStudent{};  // 1..4: Add, Edit, Delete, Clear
    plat::Button* cmdMenu = nullptr;

    void AddStudent();
    void DeleteStudent();
    void EditStudent();
    void EraseAllStudents();
    // The roster's file operations; each reports its own failure and leaves
    // the roster as it was. They return whether the roster was changed.
    // A delete (case 1: the student with their records; case 2: everyone and
    // every record) and a rename act only while the roster still holds the
    // number under the name the list showed.
    bool FileAddStudent(std::string_view studentnam);
    bool FileDeleteStudent(int studentnum, int deletecase, std::string_view studentnam = {});
    bool FileEditStudent(int studentnum, std::string_view Newstudentnam,
                         std::string_view studentnam);
    void lstStudents_Click();
    void UpdateStudentList();

    void cmdStudent_Click(int index);
    void cmdMenu_Click();

  protected:
    void Form_Load() override;

  private:
    // After a message that the list is out of date (the roster changed, or
    // gave the name to someone): the caller lists the roster as it is, and
    // the keyboard's next Down chooses from it, whichever button was pressed.
    void ListOutOfDate();
    // Per button: 0 disables, 1 enables, any other value leaves it as it is.
    void SetStudentButtons(int add, int edit, int del, int clear);
    rec::DamagedRecordsNotice damaged_;
};

namespace rec {

constexpr const char* kRosterWriteFailed = "Failed in attempt to write file STUDENTS.DAT";
constexpr const char* kRosterFull =
    "The student list is full: it can hold no more than 99 students.";

// Shows a new roster manager modally.
void ShowRosterManager();

}  // namespace rec
