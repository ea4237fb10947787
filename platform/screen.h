#pragma once
#include <string>

namespace plat {

// Screen queries of the start-up checks; tests inject their values.
int ScreenWidthPixels();
int ScreenHeightPixels();
int ScreenDpi();  // logical dots per inch
// The system version as (major, minor); {0, 0} when unknown.
struct SystemVersion {
    int major = 0, minor = 0;
};
SystemVersion GetSystemVersion();

void InjectScreen(int widthPixels, int heightPixels, int dpi);
void InjectSystemVersion(SystemVersion v);
void ClearScreenInjection();

double ScreenWidthTwips();
double ScreenHeightTwips();

class Form;

}  // namespace plat

// Places a window in the middle of the screen (by its outer size). A window
// larger than the screen gets a negative position.
void CenterForm(plat::Form& frm);
