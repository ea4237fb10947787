#pragma once
// The special-character table: a developer window that shows the lesson
// font's special characters by name in a grid of four columns. No path of
// the program opens it; ShowSpecialCharTable is there for whoever needs it.
#include <vector>

#include "platform/controls.h"

class frmSableCharsDisplay : public plat::Form {
    Q_OBJECT
  public:
    frmSableCharsDisplay();

    plat::PictureBox* Picture1 = nullptr;
    plat::Button* cmdOK = nullptr;

    void cmdOK_Click();

  protected:
    void Form_Load() override;

  private:
    // Draws the grid and the table over what Picture1 shows.
    void DrawTable();
};

namespace docs {

// One row of the table: the character of `code` at `fontSize` points,
// `vOffset` table rows lower than the others (negative: higher).
struct SpecialCharInfo {
    const char* name;
    int code;
    int fontSize;
    double vOffset;
};
// The 67 rows in the table's order: column by column, 17 to a column.
std::vector<SpecialCharInfo> SpecialCharTable();

// Opens the window modally and returns when it is closed.
void ShowSpecialCharTable();

}  // namespace docs
