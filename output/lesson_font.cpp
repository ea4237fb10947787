/*
 * Sets the lesson panel's font through its canvas: name, bold and size together, the size alone,
 * size 20 again, or the whole lesson font, which also sets the fore colour and gForeColor to
 * white.
 */
#include "output/lesson_font.h"

#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "platform/controls.h"

namespace {

plat::Canvas& Panel() {
    return out::LessonPanel().C();
}

}  // namespace

void pnlLessonSetFont(const std::string& fontName, bool bold, int size) {
    plat::Canvas& c = Panel();
    c.SetFontName(fontName);
    c.SetFontBold(bold);
    c.SetFontSize(size);
}

void SetFontSize(int size) {
    Panel().SetFontSize(size);
}

void RestoreFontSize() {
    Panel().SetFontSize(20);
}

void RestoreSableFont() {
    plat::Canvas& c = Panel();
    c.SetFontName("Courier New");
    c.SetFontBold(true);
    c.SetFontItalic(false);
    c.SetFontSize(20);
    c.SetForeColor(plat::kWhite);
    c.SetFontUnderline(false);
    c.SetFontStrikethrough(false);
    gForeColor = plat::kWhite;
}
