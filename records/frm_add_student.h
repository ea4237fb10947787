#pragma once
// The small dialog in which the roster manager asks for a new name, for an
// added student or a renamed one.
#include <string>

#include "platform/controls.h"

// The dialog's result: OK with a name that passed the checks, or Cancel.
extern int gAddStudentOK;  // True (-1) or False (0)
extern std::string gAddStudentName;

class frmAddStudent : public plat::Form {
    Q_OBJECT
  public:
    // `roster` is the roster manager's list, which the new name must not
    // repeat.
    explicit frmAddStudent(const plat::ListBox* roster);

    plat::Label* Label2 = nullptr;  // the prompt, set by the caller
    plat::TextBox* txtName = nullptr;
    plat::Label* Label1 = nullptr;
    plat::Button* cmdOK = nullptr;
    plat::Button* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();

  protected:
    void Form_Load() override;

  private:
    const plat::ListBox* roster_;
};

namespace rec {

constexpr const char* kNameNotStorable =
    "The name holds characters that the student list cannot store.\r\n\r\n"
    "Please try another name.";

// The message for a name the roster holds already.
std::string DuplicateNameMessage(const std::string& name);

void ResetAddStudent();

}  // namespace rec
