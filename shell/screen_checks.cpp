/*
 * Runs the screen checks made when the program starts. They read the dots per inch and the screen
 * width, record the system version, and show the DPI instructions or the resolution message when
 * needed. The version is also cleared again for tests.
 */
#include "shell/screen_checks.h"

#include "platform/dialogs.h"
#include "platform/screen.h"
#include "shell/frm_dpi_alert.h"

int GetScreenDPI() {
    return plat::ScreenDpi();
}

int GetScreenWidth() {
    return plat::ScreenWidthPixels();
}

namespace shell {

std::string ResolutionMessage() {
    static const char* const kLines[] = {
        "The screen resolution setting for your monitor",
        "is too low.  Some of the windows in the Quillix lessons",
        "will be cut off.",
        "",
        "To fix this problem:",
        "",
        "   - Click OK below, then leave this program.",
        "   - Use the 'Display' choice in the Windows Control Panel",
        "     to set your screen resolution to 1024 x 768 or higher.",
        "   - Restart your PC, and then restart the Quillix program.",
    };
    std::string text;
    // Lines are joined with CR LF only between them, so there is no leading or trailing break.
    // Each empty entry becomes a blank line.
    for (const char* line : kLines) text += (text.empty() ? "" : "\r\n") + std::string(line);
    return text;
}

void RunScreenChecks() {
    const int dpi = GetScreenDPI();
    // The version is set before the DPI window can open, because that window shows
    // gWindowsVersion.
    GetWindowsVersion();
    // The two checks are independent: a high-DPI narrow screen gets both windows, DPI first.
    if (dpi > 100) ShowDpiAlert();
    if (GetScreenWidth() <= 800) plat::MsgBox(ResolutionMessage(), plat::kOkOnly, kResolutionTitle);
}

void ResetScreenChecks() {
    // Only the version is held between runs, so clearing it is the whole reset.
    gWindowsVersion.clear();
}

}  // namespace shell
