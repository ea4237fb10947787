/*
 * Maps the system's major and minor version numbers to a short name in gWindowsVersion. Any pair
 * other than 5.1, 6.0 or 6.1 gives "NOTA".
 */
#include "shell/windows_version.h"

#include "platform/screen.h"

std::string gWindowsVersion;

void GetWindowsVersion() {
    const plat::SystemVersion v = plat::GetSystemVersion();
    if (v.major == 5 && v.minor == 1)
        gWindowsVersion = "XP";
    else if (v.major == 6 && v.minor == 0)
        gWindowsVersion = "VISTA";
    else if (v.major == 6 && v.minor == 1)
        gWindowsVersion = "7";
    else
        gWindowsVersion = "NOTA";
}
