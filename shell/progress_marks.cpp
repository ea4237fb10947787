/*
 * Draws the student's progress marks for a chosen unit into two picture boxes. The marks come from
 * rec::ProgressOf: one mark per lesson of the unit and one summary mark per unit. Both boxes are
 * cleared first. The lessons column is drawn and refreshed, then the units column. Each mark sits
 * in its own row of the box's scale.
 */
#include "shell/progress_marks.h"

#include "platform/color.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "records/lesson_status.h"

namespace shell {
namespace {

constexpr plat::Color kCheckColor = plat::Rgb(0, 0, 255);
constexpr plat::Color kLetterColor = plat::Rgb(255, 0, 0);

// A check is two strokes that meet at the middle point (x2, y2). So the first pair of coordinates
// starts the short stroke and the third ends the long one.
void DrawCheck(plat::Canvas& c, double x1, double y1, double x2, double y2, double x3, double y3) {
    c.Line(x1, y1, x2, y2, kCheckColor);
    c.Line(x2, y2, x3, y3, kCheckColor);
}

// The canvas's fore colour is saved and restored around the print, so the caller's text colour is
// not left red.
void DrawLetter(plat::Canvas& c, const char* letter, double x, double y) {
    plat::Color fore = c.ForeColor();
    c.SetForeColor(kLetterColor);
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print(letter);
    c.SetForeColor(fore);
}

}  // namespace

void DrawProgressMarks(int unit, plat::PictureBox& units, plat::PictureBox& lessons) {
    using rec::Mark;
    const rec::ProgressMarks marks = rec::ProgressOf(unit);
    lessons.C().Cls();
    units.C().Cls();

    plat::Canvas& c = lessons.C();
    for (size_t i = 0; i < marks.lessons.size(); ++i) {
        // Row l covers scale heights l-1 to l. For i = 0, l = 1: a passed check runs (0.1, 0.5) to
        // (0.25, 0.9) to (0.55, 0.2), and a letter prints from height 0.
        const double l = double(i + 1);
        switch (marks.lessons[i]) {
            case Mark::Passed:
                DrawCheck(c, 0.1, l - 0.5, 0.25, l - 0.1, 0.55, l - 0.8);
                break;
            case Mark::NotPassed:
                DrawLetter(c, "T", 0.15, l - 1);
                break;
            case Mark::Worked:
                DrawLetter(c, "W", 0, l - 1);
                break;
            // No mark leaves the row blank, which the Cls above already made it.
            case Mark::None:
                break;
        }
    }
    lessons.Refresh();

    // A unit's summary is passed, worked or nothing; never "T".
    plat::Canvas& u = units.C();
    for (size_t i = 0; i < marks.units.size(); ++i) {
        const double row = double(i + 1);
        // A "not passed" summary fails this check, since the units column has no "T" to draw.
        plat::Check(marks.units[i] != Mark::NotPassed);
        if (marks.units[i] == Mark::Passed)
            DrawCheck(u, 0.2, row - 0.5, 0.4, row - 0.1, 0.8, row - 0.9);
        else if (marks.units[i] == Mark::Worked)
            DrawLetter(u, "W", 0, row - 1);
    }
    units.Refresh();
}

}  // namespace shell
