/*
 * Provides a developer window that shows the lesson font's special characters beside their names.
 * SpecialCharTable supplies the rows. The constructor lays out a bordered picture and a Close
 * button and hooks DrawTable to the window's activation, so the table is drawn again each time the
 * window is activated. ShowSpecialCharTable opens a window on the stack modally.
 */
#include "devdocs/frm_sable_chars_display.h"

#include <string>

#include "output/utilities.h"
#include "platform/events.h"
#include "platform/window_size.h"

namespace docs {

// Each code is printed as a single character in the font. A name may appear twice, as with "Right
// arrow" and "Raised minus", because different codes are kept as separate rows.
std::vector<SpecialCharInfo> SpecialCharTable() {
    return {
        {"Delta", 127, 16, 0},
        {"Theta", 129, 16, 0},
        {"Raised minus", 130, 18, 0},
        {"Greater than or equal", 131, 16, 0},
        {"Less than or equal", 132, 16, 0},
        {"Square root", 133, 16, 0},
        {"Division", 134, 16, 0},
        {"Left arrow", 135, 20, 0},
        {"Right arrow", 136, 20, 0},
        {"Down arrow", 137, 18, 0},
        {"Up arrow", 138, 18, 0},
        {"Multiplication", 141, 18, 0},
        {"Exponent 0", 143, 18, 0},
        {"Exponent 1", 144, 18, 0},
        {"Exponent 2", 145, 20, 0},
        {"Exponent 3", 146, 20, 0},
        {"Exponent 4", 147, 20, 0},
        {"Exponent 5", 148, 20, 0},
        {"Exponent 6", 149, 20, 0},
        {"Exponent 7", 150, 20, 0},
        {"Exponent 8", 151, 20, 0},
        {"Exponent 9", 152, 20, 0},
        {"Exponent m", 153, 18, 0},
        {"Exponent n", 154, 18, 0},
        {"Exponent p", 155, 18, 0},
        {"Raised dot", 156, 18, 0},
        {"Raised +", 157, 18, 0},
        {"Circle with dot", 161, 20, -0.15},
        {"a bar", 162, 16, 0},
        {"b bar", 163, 16, 0},
        {"c bar", 164, 16, 0},
        {"d bar", 165, 16, 0},
        {"e bar", 166, 16, 0},
        {"o bar", 167, 16, 0},
        {"Congruent", 168, 16, 0},
        {"Parallel", 169, 16, 0},
        {"Perpendicular", 170, 16, 0},
        {"Parallelogram", 171, 18, -0.05},
        {"Circle", 172, 18, -0.1},
        {"Square", 173, 18, -0.1},
        {"Trapezoid", 174, 18, -0.1},
        {"p bar", 176, 14, 0},
        {"Similar", 177, 16, 0},
        {"Raised (", 179, 18, 0},
        {"Raised )", 180, 18, 0},
        {"Plus or minus", 191, 16, 0},
        {"One half", 192, 16, 0},
        {"Diagonal arrow 1", 212, 16, 0},
        {"Diagonal arrow 2", 213, 16, 0},
        {"Diagonal arrow 3", 214, 16, 0},
        {"Diagonal arrow 4", 215, 16, 0},
        {"Right arrow", 216, 16, -0.3},
        {"Angle", 217, 16, 0},
        {"Infinity", 218, 16, 0},
        {"Vertical bar", 219, 12, 0.1},
        {"Raised x", 220, 16, 0},
        {"Not equal", 221, 16, 0},
        {"Apostrophe", 223, 18, 0},
        {"Top loop", 224, 16, -0.3},
        {"Bottom loop", 225, 16, 0.1},
        {"Approximately", 226, 16, 0},
        {"Raised minus", 247, 16, 0},
        {"Dot", 248, 20, -0.2},
        {"Pi", 249, 16, 0},
        {"Underline", 251, 16, -0.3},
        {"Fraction bar", 252, 16, 0},
        {"Filled box", 253, 16, 0},
    };
}

// The window is a local, so it is destroyed once ShowModal returns.
void ShowSpecialCharTable() {
    frmSableCharsDisplay table;
    table.ShowModal();
}

}  // namespace docs

frmSableCharsDisplay::frmSableCharsDisplay() : plat::Form("frmSableCharsDisplay") {
    SetCaption("Brackwell Sable Math Symbols");
    // The last number is the lowest control's bottom edge: the picture's top of 840 plus its
    // height of 5295 gives 6135.
    plat::SizeToHold(*this, 8985, 6330, 840 + 5295);
    QWidget* content = Content();

    Picture1 = new plat::PictureBox(content, "Picture1");
    Picture1->SetBorder(true);
    plat::MoveTwips(Picture1, 410, 840, 8175, 5295);
    Picture1->SetBackColor(0xFFFFC0);

    cmdOK = new plat::Button(content, "cmdOK");
    cmdOK->SetCaption("Close");
    cmdOK->onClick = [this] { cmdOK_Click(); };
    plat::MoveTwips(cmdOK, 7800, 240, 855, 375);

    // Set to run on activation, not once, so the table is drawn again whenever the window is
    // activated.
    onActivate = [this] { DrawTable(); };
}

void frmSableCharsDisplay::Form_Load() {
    CenterForm(*this);
}

void frmSableCharsDisplay::cmdOK_Click() {
    Unload();
    plat::DoEvents();
}

void frmSableCharsDisplay::DrawTable() {
    const std::vector<docs::SpecialCharInfo> table = docs::SpecialCharTable();
    plat::Canvas& c = Picture1->C();
    // The scale runs x from 0 to 200 and y from 0 to 17, making four columns 50 units wide and 17
    // rows one unit tall. The column lines reach 0.2 past the top and bottom edges.
    c.SetScale(0, 0, 200, 17);
    for (int y = 1; y <= 16; ++y) c.Line(0, y, 200, y);
    for (int x = 50; x <= 150; x += 50) c.Line(x, -0.2, x, 17.2);
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 17; ++j) {
            // Numbers the rows from 1, column by column: column i, row j gives (i - 1) * 17 + j.
            // Column 4, row 16 gives 67, the last row, and row 17 gives 68, which is past the end,
            // so the break stops that column.
            const size_t k = size_t((i - 1) * 17 + j);
            if (k > table.size()) break;
            const docs::SpecialCharInfo& row = table[k - 1];
            // Set again for every row because printing the symbol changes the font name and size.
            c.SetFont(plat::FontSpec{"MS Sans Serif", 9, false});
            c.SetCurrentX((i - 1) * 50 + 2);
            // A name sits 0.3 below the top of its row, which spans j - 1 to j.
            c.SetCurrentY(j - 0.7);
            c.Print(row.name);
            // The font's own character of the code: the table shows what the
            // lesson font holds, not the engine's drawings.
            c.SetFontName("Courier New");
            // The symbol is printed 40 units to the right of its name. It starts 0.1 above the
            // row's top, plus the row's vOffset: an offset of -0.3 puts it at j - 1.4.
            c.SetCurrentX((i - 1) * 50 + 42);
            c.SetCurrentY(j - 1.1 + row.vOffset);
            c.SetFontSize(row.fontSize);
            c.Print(std::string(1, char(row.code)));
        }
    }
    Picture1->Refresh();
}
