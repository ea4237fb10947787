#include "resources/gallery_pictures.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"
#include "resources/glyph_sheet.h"

namespace res {
namespace {

using plat::Canvas;
using plat::Color;
using plat::FontSpec;

constexpr Color kLightYellow = 0xC0FFFF;

void Text(Canvas& c, int x, int y, const std::string& s, const FontSpec& font, Color colr) {
    c.SetFont(font);
    c.SetForeColor(colr);
    c.TextOut(x, y, s);
}

void Stroke(Canvas& c, double x1, double y1, double x2, double y2, int width, Color colr) {
    c.SetDrawWidth(width);
    c.Line(x1, y1, x2, y2, colr);
    c.SetDrawWidth(1);
}

void Dot(Canvas& c, int x, int y, Color colr) {
    c.SetFillStyle(plat::FillStyle::Solid);
    c.SetFillColor(colr);
    c.Circle(x, y, 2, colr);
    c.SetFillStyle(plat::FillStyle::Transparent);
}

// Lines of text no wider than `width` pixels, broken at blanks.
std::vector<std::string> Wrap(const std::string& text, const FontSpec& font, int width) {
    std::vector<std::string> lines;
    std::string line;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(pos, end - pos);
        const std::string trial = line.empty() ? word : line + " " + word;
        if (!line.empty() && plat::FontTextWidth(font, trial) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = trial;
        }
        pos = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// 1: what the not-equal sign means.
QImage NotEqualPicture() {
    Canvas c(134, 49, plat::kWhite);
    const Color red = plat::kRed;
    Stroke(c, 6, 10, 30, 10, 3, red);
    Stroke(c, 6, 18, 30, 18, 3, red);
    Stroke(c, 24, 3, 12, 26, 3, red);
    Text(c, 40, 4, "means", FontSpec{"Arial", 12, true}, plat::kBlack);
    Text(c, 6, 30, "\"is not equal to\"", FontSpec{"Arial", 9.75, true}, plat::kBlack);
    return c.Image();
}

// 2: a red check mark.
QImage CheckMarkPicture() {
    Canvas c(150, 150, plat::kWhite);
    c.SetDrawWidth(14);
    c.Line(28, 78, 62, 118, plat::kRed);
    c.Line(62, 118, 124, 30, plat::kRed);
    return c.Image();
}

// 4: the order of operations, a red heading in italics over the four steps.
QImage OrderOfOperations() {
    Canvas c(221, 88, plat::kWhite);
    const FontSpec heading{"Times New Roman", 12, true, true};
    const FontSpec steps{"Arial", 9, false};
    const std::string title = "Order of Operations";
    Text(c, (221 - plat::FontTextWidth(heading, title)) / 2, 2, title, heading, plat::kRed);
    int y = 4 + plat::FontTextHeight(heading);
    const int lineHeight = (88 - 2 - y) / 4;
    for (const char* step :
         {"First do: () and []", "Next do: Exponents", "Next do: Multiplication and Division",
          "Last do: Addition and Subtraction"}) {
        Text(c, 8, y, step, steps, plat::kBlack);
        y += lineHeight;
    }
    return c.Image();
}

// 5: a cheerful man with a bright idea: a lit light bulb beside his head.
QImage BrightIdea() {
    Canvas c(125, 125, plat::kWhite);
    const Color ink = plat::kBlack;
    const Color skin = 0x99CCFF;  // blue-green-red: a light orange
    const Color light = plat::kYellow;
    auto disc = [&c](double x, double y, double r, Color fill, Color edge) {
        c.SetFillStyle(plat::FillStyle::Solid);
        c.SetFillColor(fill);
        c.Circle(x, y, r, edge);
        c.SetFillStyle(plat::FillStyle::Transparent);
    };
    // Shoulders and head.
    disc(48, 140, 44, 0xCC6633, ink);
    disc(48, 72, 30, skin, ink);
    // Hair, eyes, eyebrows raised, a wide smile.
    Stroke(c, 26, 52, 36, 44, 3, ink);
    Stroke(c, 36, 44, 52, 42, 3, ink);
    Stroke(c, 52, 42, 68, 50, 3, ink);
    disc(38, 68, 3, ink, ink);
    disc(58, 68, 3, ink, ink);
    Stroke(c, 32, 59, 42, 57, 2, ink);
    Stroke(c, 54, 57, 64, 59, 2, ink);
    c.SetDrawWidth(2);
    c.Circle(48, 78, 13, ink, 3.5, 5.9);
    c.SetDrawWidth(1);
    // The bulb, lit, with its rays and its screw base.
    disc(100, 30, 14, light, ink);
    c.BoxFill(94, 44, 106, 54, 0x808080);
    Stroke(c, 94, 48, 106, 48, 1, ink);
    Stroke(c, 94, 51, 106, 51, 1, ink);
    for (const auto& [dx, dy] : std::initializer_list<std::pair<double, double>>{
             {0, -1}, {-0.7, -0.7}, {0.7, -0.7}, {-1, 0}, {1, 0}, {-0.7, 0.7}, {0.7, 0.7}})
        Stroke(c, 100 + dx * 18, 30 + dy * 18, 100 + dx * 24, 30 + dy * 24, 2, 0x00C0FF);
    return c.Image();
}

// 22: four lines and twelve points. l is perpendicular to n at V, m to o at
// F; l, n and o pass through V; m runs I, C, F, D, H from the lower left.
QImage PerpendicularLinesFigure() {
    const PerpendicularFigureDrawing& d = PerpendicularFigure();
    Canvas c(d.kWidth, d.kHeight, plat::kWhite);
    const Color ink = plat::kBlack;
    const FontSpec letters{"Arial", 10, true};
    const FontSpec names{"Times New Roman", 12, false, true};

    for (const FigureLine& l : d.lines) Stroke(c, l.x1, l.y1, l.x2, l.y2, 1, ink);
    // Each line's name stands at one end.
    const int nameAt[4][2] = {{494, 70}, {204, 4}, {280, 222}, {470, 0}};
    for (size_t i = 0; i < d.lines.size(); ++i)
        Text(c, nameAt[i][0], nameAt[i][1], std::string(1, d.lines[i].name), names, ink);
    for (const FigureMark& m : d.rightAngles) {
        c.Line(m.x1, m.y1, m.x2, m.y2, ink);
        c.Line(m.x2, m.y2, m.x3, m.y3, ink);
    }
    for (const FigurePoint& p : d.points) {
        Dot(c, p.x, p.y, ink);
        Text(c, p.x + p.labelDx, p.y + p.labelDy, std::string(1, p.name), letters, ink);
    }
    return c.Image();
}

// The lesson's special characters of picture 23, drawn in a cell of the
// fixed-pitch font (w x h pixels).
void SpecialInCell(Canvas& c, int code, int x, int y, int w, int h, const FontSpec& font) {
    const Color ink = plat::kBlack;
    const double base = y + h * 0.75;
    switch (code) {
        case 127:  // triangle
            Stroke(c, x + w / 2.0, y + h * 0.25, x + 1, base, 2, ink);
            Stroke(c, x + 1, base, x + w - 1, base, 2, ink);
            Stroke(c, x + w - 1, base, x + w / 2.0, y + h * 0.25, 2, ink);
            break;
        case 162:  // a with a bar
        case 163:  // b with a bar
            Text(c, x, y, code == 162 ? "a" : "b", font, ink);
            Stroke(c, x + 1, y + 2, x + w, y + 2, 1, ink);
            break;
        case 217:  // angle
            Stroke(c, x + w - 1, y + h * 0.3, x + 1, base, 2, ink);
            Stroke(c, x + 1, base, x + w - 1, base, 2, ink);
            break;
        case 168:  // congruent
            Stroke(c, x + 1, y + h * 0.35, x + w / 3.0, y + h * 0.28, 1, ink);
            Stroke(c, x + w / 3.0, y + h * 0.28, x + 2 * w / 3.0, y + h * 0.38, 1, ink);
            Stroke(c, x + 2 * w / 3.0, y + h * 0.38, x + w - 1, y + h * 0.3, 1, ink);
            Stroke(c, x + 1, y + h * 0.5, x + w - 1, y + h * 0.5, 2, ink);
            Stroke(c, x + 1, y + h * 0.65, x + w - 1, y + h * 0.65, 2, ink);
            break;
    }
}

// 23: the statement of proof 3 in three lines of fixed-pitch type, "In"
// underlined, within rows 8 to 63; the rows below stay empty (the menu box
// that shows it cuts them off). The text starts where the other boxes'
// captions start once the picture stands at (3, 3) of its box.
QImage ProofThreeStatement() {
    Canvas c(286, 114, kLightYellow);
    const FontSpec font{"Courier New", 14, true};
    const int w = std::max(1, plat::FixedPitchAdvance(font));
    const int h = plat::FontTextHeight(font);
    const std::string lines[] = {
        "In " + std::string(1, char(127)) + "abc with d and e on",
        std::string{char(162), char(163)} + ", if " + char(217) + "ace " + char(168) + " " +
            char(217) + "dcb, then",
        std::string(1, char(217)) + "acd " + char(168) + " " + char(217) + "bce.",
    };
    constexpr int kLineHeight = 20;  // as the other boxes' captions
    int y = 5;
    for (const std::string& line : lines) {
        int x = 12;
        for (char ch : line) {
            const int code = static_cast<unsigned char>(ch);
            if (code >= 127) {
                SpecialInCell(c, code, x, y, w, h, font);
            } else {
                Text(c, x, y, std::string(1, ch), font, plat::kBlack);
            }
            x += w;
        }
        if (y == 5) {  // "In", underlined in one stroke
            const int under = y + plat::FontAscent(font) + 3;
            Stroke(c, 12, under, 12 + 2 * w, under, 1, plat::kBlack);
        }
        y += kLineHeight;
    }
    return c.Image();
}

// 26: the note shown by the first unit-10 lessons.
QImage UnitTenNote() {
    Canvas c(434, 293, plat::kWhite);
    const FontSpec heading{"Arial", 14, true};
    const FontSpec body{"Arial", 12, true};
    const FontSpec small{"Arial", 9.75, true};
    const int lineHeight = plat::FontTextHeight(body) + 2;
    Text(c, 16, 14, "NOTE:", heading, plat::kBlack);
    int y = 14 + plat::FontTextHeight(heading) + 12;
    for (const char* paragraph :
         {"The lessons in this unit do not contain practice problems or tests.",
          "However, the Unit Test will cover the material taught in all of the lessons of this "
          "unit."}) {
        for (const std::string& line : Wrap(paragraph, body, 434 - 32)) {
            Text(c, 16, y, line, body, plat::kBlack);
            y += lineHeight;
        }
        y += lineHeight / 2 + 6;
    }
    const std::string click = "[ Click Continue to Proceed ]";
    Text(c, (434 - plat::FontTextWidth(small, click)) / 2, 293 - 40, click, small, plat::kBlack);
    return c.Image();
}

// A picture that no lesson names: a framed card with its number.
QImage StandIn(int index) {
    Canvas c(120, 80, plat::kWhite);
    c.Box(0, 0, 119, 79, plat::kBlack);
    c.SetDrawWidth(2);
    c.Line(20, 62, 60, 16, 0x008000);
    c.Line(60, 16, 100, 62, 0x008000);
    c.Line(100, 62, 20, 62, 0x008000);
    c.SetDrawWidth(1);
    Text(c, 52, 34, std::to_string(index), FontSpec{"Arial", 10, true}, plat::kBlack);
    return c.Image();
}

}  // namespace

const PerpendicularFigureDrawing& PerpendicularFigure() {
    static const PerpendicularFigureDrawing drawing{
        .lines = {{
            {'l', 40, 80, 490, 80},
            {'n', 200, 12, 200, 232},
            {'o', 166, 12, 276, 232},  // y = 80 + 2 (x - 200)
            {'m', 64, 208, 466, 7},    // y = 80 - (x - 320) / 2
        }},
        .points = {{
            {'B', 80, 80, -4, -20},
            {'V', 200, 80, -16, -20},
            {'D', 320, 80, 4, 2},
            {'J', 440, 80, -3, -20},
            {'A', 200, 30, 6, -8},
            {'C', 200, 140, -16, -4},
            {'K', 200, 200, 6, -4},
            {'E', 180, 40, -15, -10},
            {'F', 224, 128, 6, 2},
            {'G', 260, 200, 8, -6},
            {'I', 120, 180, -6, 4},
            {'H', 400, 40, 2, -20},
        }},
        // At V in the upper right angle of l and n; at F between F-D and F-G.
        .rightAngles = {{
            {200, 72, 208, 72, 208, 80},
            {231.2, 124.4, 234.8, 131.6, 227.6, 135.2},
        }},
    };
    return drawing;
}

QImage MakeGalleryPicture(int index) {
    switch (index) {
        case 1:
            return NotEqualPicture();
        case 2:
            return CheckMarkPicture();
        case 4:
            return OrderOfOperations();
        case 5:
            return BrightIdea();
        case 19:
            return MakeGlyphSheet();
        case 22:
            return PerpendicularLinesFigure();
        case 23:
            return ProofThreeStatement();
        case 26:
            return UnitTenNote();
        case 34:
        case 35:
            return Canvas(32, 32, plat::kWhite).Image();  // empty boxes
    }
    if (index < 0 || index >= kGalleryPictureCount) return QImage();
    return StandIn(index);
}

QImage MakeRulesPicture(int index) {
    if (index < 1 || index > kRulesPictureCount) return QImage();
    Canvas c(480, 300, plat::kWhite);
    const FontSpec heading{"Arial", 14, true};
    const FontSpec body{"Arial", 10, true};
    if (index != 1) {
        Text(c, 20, 16, "Hints " + std::to_string(index), heading, plat::kBlack);
        return c.Image();
    }
    Text(c, 20, 14, "Hints", heading, 0x800000);
    const char* hints[] = {
        "Vertical angles are congruent.",
        "Two angles that form a linear pair are supplementary: their measures add up to 180.",
        "Complementary angles have measures that add up to 90.",
        "The measures of the angles of a triangle add up to 180.",
        "Perpendicular lines meet to form four right angles.",
        "When parallel lines are cut by a transversal, alternate interior angles are congruent.",
    };
    const int lineHeight = plat::FontTextHeight(body) + 2;
    int y = 14 + plat::FontTextHeight(heading) + 12;
    for (const char* hint : hints) {
        bool first = true;
        for (const std::string& line : Wrap(hint, body, 480 - 56)) {
            if (first) Dot(c, 28, y + lineHeight / 2, plat::kBlack);
            Text(c, 38, y, line, body, plat::kBlack);
            y += lineHeight;
            first = false;
        }
        y += 6;
    }
    return c.Image();
}

}  // namespace res
