// The explanation window's character output: a line of text put on its
// picture box cell by cell, the special characters of the lesson font drawn
// by recipes of their own. Unlike the lesson window's recipes, several leave
// the pen wider than they found it, and a later character that draws at "the
// current width" inherits that width.
#include <map>
#include <vector>

#include "lessons/completedproofs/utility_printer.h"
#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/textout.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "resources/glyph_sheet.h"

namespace {

// One step of a recipe; points are relative to the cell's left edge and the
// line's top.
struct Step {
    // How each kind uses a, b, c and d: Pen sets the width to a; Line draws from (a,b) to (c,d);
    // Then continues from the canvas's last point to (a,b), so it only makes sense after a Line or
    // another Then. Text draws text at (a,b); Outline and Fill draw the box (a,b)-(c,d), open or
    // filled; Dot sets one point; Circle has centre (a,b) and radius c; FontSize sets size a;
    // Image ignores all four.
    enum Kind { Pen, Line, Then, Text, Outline, Fill, Dot, Circle, Image, FontSize } kind;
    // Fields that a step's helper leaves out stay 0.
    int a = 0, b = 0, c = 0, d = 0;
    const char* text = nullptr;
};

Step PenWidth(int w) {
    return {Step::Pen, w};
}
Step LineOf(int a, int b, int c, int d) {
    return {Step::Line, a, b, c, d};
}
Step ThenTo(int a, int b) {
    return {Step::Then, a, b};
}
Step TextAt(int a, int b, const char* text) {
    return {Step::Text, a, b, 0, 0, text};
}
// A letter with a bar 3 pixels thick over it, across the whole cell; the
// pen stays 3 pixels wide.
std::vector<Step> Barred(const char* letter) {
    // The bar runs from x 0 to x 15 at y 3, above the letter drawn at the cell's corner.
    return {TextAt(0, 0, letter), PenWidth(3), LineOf(0, 3, 15, 3)};
}

using Recipes = std::map<int, std::vector<Step>>;

// The table is built once, on the first call, and is keyed by character code. Recipe 216 sets size
// 14 and then size 20 by number, not back to the size it found. Recipes 218, 226, 230, 231 and 249
// copy their images from the glyph sheet.
const Recipes& RecipeTable() {
    static const Recipes table = {
        {127, {PenWidth(2), LineOf(2, 22, 8, 7), ThenTo(14, 22), ThenTo(2, 22), PenWidth(1)}},
        {129, {TextAt(0, 0, "0"), PenWidth(3), LineOf(4, 14, 12, 14), PenWidth(1)}},
        {130, {LineOf(5, 10, 13, 10), LineOf(5, 11, 13, 11)}},
        {131, {PenWidth(3), LineOf(1, 5, 13, 11), LineOf(1, 17, 13, 11), LineOf(1, 21, 13, 21)}},
        {132, {PenWidth(3), LineOf(1, 11, 13, 5), LineOf(1, 11, 13, 17), LineOf(1, 21, 13, 21)}},
        {133, {PenWidth(3), LineOf(1, 10, 4, 8), ThenTo(9, 22), ThenTo(15, 0)}},
        {134,
         {LineOf(2, 14, 14, 14), LineOf(2, 15, 14, 15), LineOf(2, 16, 14, 16), LineOf(7, 8, 10, 8),
          LineOf(7, 9, 10, 9), LineOf(7, 10, 10, 10), LineOf(7, 21, 10, 21), LineOf(7, 22, 10, 22),
          LineOf(7, 23, 10, 23)}},
        {141, {PenWidth(3), LineOf(3, 11, 12, 19), LineOf(3, 19, 12, 11)}},
        {157,
         {LineOf(5, 10, 13, 10), LineOf(5, 11, 13, 11), LineOf(8, 6, 8, 15), LineOf(9, 6, 9, 15)}},
        {161, {PenWidth(2), {Step::Dot, 8, 15}, {Step::Circle, 8, 15, 6}, PenWidth(1)}},
        {162, Barred("a")},
        {163, Barred("b")},
        {164, Barred("c")},
        {165, Barred("d")},
        {166, Barred("e")},
        {167, Barred("o")},
        {168, {TextAt(0, -6, "~"), PenWidth(2), LineOf(1, 16, 13, 16), LineOf(1, 20, 13, 20)}},
        {169, {PenWidth(3), LineOf(5, 4, 5, 24), LineOf(10, 4, 10, 24)}},
        {170, {PenWidth(3), LineOf(7, 7, 7, 21), LineOf(1, 21, 13, 21)}},
        {171,
         {PenWidth(2), LineOf(7, 8, 14, 8), ThenTo(9, 22), ThenTo(2, 22), ThenTo(7, 8), PenWidth(1),
          LineOf(6, 7, 14, 7), LineOf(2, 22, 11, 22)}},
        {173, {PenWidth(2), {Step::Outline, 4, 8, 12, 22}, PenWidth(1)}},
        {174,
         {PenWidth(2), LineOf(5, 11, 11, 11), ThenTo(14, 22), ThenTo(2, 22), ThenTo(5, 11),
          PenWidth(1), LineOf(5, 10, 11, 10)}},
        {176, Barred("p")},
        {177, {TextAt(0, 0, "~")}},
        {191, {PenWidth(3), LineOf(1, 12, 13, 12), LineOf(7, 5, 7, 21), LineOf(1, 21, 13, 21)}},
        {216, {{Step::FontSize, 14}, TextAt(2, -3, "o"), {Step::FontSize, 20}}},
        {217, {PenWidth(3), LineOf(1, 21, 12, 5), LineOf(1, 21, 12, 21)}},
        {218, {{Step::Image}}},
        {219, {LineOf(7, 5, 7, 26), LineOf(8, 5, 8, 26), LineOf(9, 5, 9, 26)}},
        {221,
         {PenWidth(3), LineOf(11, 5, 3, 22), LineOf(1, 11, 13, 11), LineOf(1, 16, 13, 16),
          PenWidth(1)}},
        {226, {{Step::Image}}},
        {230, {{Step::Image}}},
        {231, {{Step::Image}}},
        {248,
         {LineOf(5, 14, 9, 14), LineOf(5, 15, 9, 15), LineOf(5, 16, 9, 16), LineOf(5, 17, 9, 17)}},
        {249, {{Step::Image}}},
        {253, {{Step::Fill, 4, 12, 11, 19}}},
        {255, {TextAt(0, 0, " ")}},
    };
    return table;
}

// Only a code with a recipe is special; any other code goes out as ordinary text.
bool IsUtilitySpecial(int code) {
    return RecipeTable().contains(code);
}

// The window prints black on white, as the wiper box does: its images.
constexpr int kGlyphTarget = 2;

// map::at throws std::out_of_range for a code that has no recipe.
void DrawSpecial(plat::Canvas& c, int code, int x, int y) {
    for (const Step& s : RecipeTable().at(code)) {
        // The step's two points in the box.
        const int x1 = x + s.a, y1 = y + s.b, x2 = x + s.c, y2 = y + s.d;
        switch (s.kind) {
            case Step::Pen:
                // The width stays on the canvas after the recipe ends.
                c.SetDrawWidth(s.a);
                break;
            case Step::Line:
                c.Line(x1, y1, x2, y2);
                break;
            case Step::Then:
                c.LineTo(x1, y1);
                break;
            case Step::Text:
                c.TextOut(x1, y1, s.text);
                break;
            case Step::Outline:
                c.Box(x1, y1, x2, y2);
                break;
            case Step::Fill:
                c.BoxFill(x1, y1, x2, y2);
                break;
            case Step::Dot:
                c.PSet(x1, y1);
                break;
            case Step::Circle:
                c.Circle(x1, y1, s.c);
                break;
            case Step::FontSize:
                // This changes the picture box's font size, and the change outlasts the step.
                picUtilitySetFontSize(s.a);
                break;
            case Step::Image:
                // The image sits 4 pixels below the line's top, level with the erased strip. Its
                // source cell comes from the code and from the black-on-white row kGlyphTarget.
                plat::Canvas::BitBlt(c, x, y + 4, res::kGlyphWidth, res::kGlyphHeight,
                                     out::GlyphSheet(), res::GlyphCellX(code),
                                     res::GlyphCellY(kGlyphTarget, code), plat::Rop::SrcCopy);
                break;
        }
    }
}

}  // namespace

void picUtilityisTextOut(const std::string& s) {
    plat::PictureBox* pic = out::UtilityPicture();
    plat::Check(pic != nullptr);
    plat::Canvas& c = pic->C();
    const int x0 = gpicUtilityPrintX, y = gpicUtilityPrintY;
    const int len = int(s.size());

    gBrush = plat::Brush{false, gpicUtilityBackColor};
    // Erases one cell for each byte of s, starting 4 pixels below the line's top: three bytes with
    // 15-pixel cells erase a strip 45 pixels wide and gRowHeight high.
    c.FillRect(x0, y + 4, x0 + len * gColWidth, y + 4 + gRowHeight, gBrush);
    // gBrush goes back to a default Brush, so no later drawing finds the back colour in it.
    gBrush = plat::Brush{};

    // DrawTextRuns chooses the x of each special character's cell, and the lambda gives every
    // recipe the line's top y.
    out::DrawTextRuns(*pic, s, x0, y, IsUtilitySpecial,
                      [&c, y](int code, int x) { DrawSpecial(c, code, x, y); });
}
