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

}  // namespace plat
