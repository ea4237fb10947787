#include "output/utility_resets.h"

#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"

int gwb2DontEraseBackground = 0;
plat::Color gwb2ForeColor = plat::kBlack;

namespace {

plat::PictureBox& WiperBox2() {
    plat::PictureBox* box = out::Surfaces().picWiperBox2;
    plat::Check(box != nullptr);
    return *box;
}

// The default font of both targets, in the order the lesson window's own
// reset sets it; the text colour is black.
void SableFont(plat::Canvas& c, plat::Color& foreColor) {
    c.SetFontName("Courier New");
    c.SetFontBold(true);
    c.SetFontItalic(false);
    c.SetFontSize(20);
    foreColor = plat::kBlack;
    c.SetForeColor(foreColor);
    c.SetFontUnderline(false);
    c.SetFontStrikethrough(false);
}

}  // namespace

void picUtilityRestoreEraseBackground() {
    gpicUtilityDontEraseBackground = 0;
}

void picUtilityRestoreSableFont() {
    if (plat::PictureBox* pic = out::UtilityPicture()) {
        SableFont(pic->C(), gpicUtilityForeColor);
    } else {
        // No utility window in this program (tests of other parts).
        gpicUtilityForeColor = plat::kBlack;
    }
}

void wb2Hide() {
    plat::SetVisible(&WiperBox2(), false);
}

void wb2RestoreEraseBackground() {
    gwb2DontEraseBackground = 0;
}

void wb2RestoreSableFont() {
    SableFont(WiperBox2().C(), gwb2ForeColor);
}

namespace out {

void ResetUtilityResets() {
    gwb2DontEraseBackground = 0;
    gwb2ForeColor = plat::kBlack;
}

}  // namespace out
