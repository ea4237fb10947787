#pragma once
// The screen-DPI instructions: why the lessons need 96 dots per inch, the
// steps that set it for three versions of the other system, and a printout
// of those steps.
#include <array>
#include <string>
#include <vector>

#include "platform/controls.h"

class frmDPIAlert : public plat::Form {
    Q_OBJECT
  public:
    frmDPIAlert();

    plat::PictureBox* picAlert = nullptr;
    plat::Label* lblTop = nullptr;
    plat::Label* lblWinVersion = nullptr;
    plat::Frame* frmWinVersion = nullptr;
    std::array<plat::OptionButton*, 4> optWinVersion{};  // 1 XP, 2 Vista, 3 Windows 7
    plat::PictureBox* picInstructions = nullptr;
    plat::PictureBox* picWinXP = nullptr;
    plat::PictureBox* picWinVista = nullptr;
    plat::PictureBox* picWin7 = nullptr;
    plat::Button* cmdPrint = nullptr;
    plat::Button* cmdClose = nullptr;

    // Builds the three instruction texts, and the text shown while no
    // version is chosen (version 0).
    void InitStuff();
    // The instruction text of version 0 to 3 ("" before InitStuff).
    const std::string& InstructionText(int version) const;
    // The option chosen, 0 when none.
    int SelectedVersion() const;

    void optWinVersion_Click(int index);
    void cmdPrint_Click();
    void cmdClose_Click();

  protected:
    void Form_Load() override;

  private:
    std::array<std::string, 4> texts_;
};

namespace shell {

constexpr const char* kPrintTitle = "Change DPI Setting";

// The printed lines of version 1 (XP), 2 (Vista) or 3 (Windows 7), the
// title first; an empty line is an empty string.
std::vector<std::string> DpiPrintLines(int version);

// Shows the window modally; it is gone once closed.
void ShowDpiAlert();

}  // namespace shell
