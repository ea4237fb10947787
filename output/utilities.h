#pragma once
// Small routines every subsystem stands on: number text, swaps, centring a
// window, random whole numbers and picks, rounding, quoting.
#include <string>

namespace plat {
class Form;
}

// Places a window in the middle of the screen (by its outer size). A window
// larger than the screen gets a negative position.
void CenterForm(plat::Form& frm);
