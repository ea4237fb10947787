#include "output/utilities.h"

#include "platform/controls.h"
#include "platform/screen.h"
#include "platform/units.h"

void CenterForm(plat::Form& frm) {
    // Each half is truncated on its own before the difference, so odd sizes
    // land one twip further right than half the difference would.
    const long long screenW = plat::RoundHalfEven(plat::ScreenWidthTwips());
    const long long screenH = plat::RoundHalfEven(plat::ScreenHeightTwips());
    const long long formW = plat::RoundHalfEven(frm.FormWidthTwips());
    const long long formH = plat::RoundHalfEven(frm.FormHeightTwips());
    const long long left = screenW / 2 - formW / 2;
    const long long top = screenH / 2 - formH / 2;
    frm.MoveFormTwips(double(left), double(top));
}
