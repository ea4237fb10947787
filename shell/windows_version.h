#pragma once
// The version of the other system the screen-DPI instructions are written
// for, read once by the screen checks and shown by the instructions window.
#include <string>

// "XP", "VISTA", "7" or "NOTA"; set by GetWindowsVersion.
extern std::string gWindowsVersion;

// Sets gWindowsVersion from the system's version number.
void GetWindowsVersion();
