#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/units.h"

namespace plat {

// Message box styles and answers (the Windows values the program uses).
enum MsgStyle : int {
    kOkOnly = 0,
    kOkCancel = 1,
    kYesNoCancel = 3,
    kYesNo = 4,
    kCritical = 16,
    kQuestion = 32,
    kExclamation = 48,
    kInformation = 64,
};
enum MsgAnswer : int { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

// The application's title; shown by message boxes given no title.
inline constexpr const char* kAppTitle = "Plane Geometry";

// Texts are Windows-1252 bytes. An empty title shows kAppTitle. The box
// wraps long lines, but never inside a run glued by no-break spaces (0xA0).
int MsgBox(std::string_view prompt, int style = kOkOnly, std::string_view title = {});
// The text a message box shows for a prompt, in UTF-8.
std::string MessageBoxText(std::string_view prompt);

// The input box: the text typed, or nothing when cancelled. Without a place
// it opens where the system puts it.
std::optional<std::string> InputBox(std::string_view prompt, std::string_view title = {},
                                    std::string_view defaultText = {},
                                    std::optional<ScreenTwips> at = {});

// A beep of the system.
void Beep();

// What a message or input box showed, for a test responder.
struct DialogShown {
    bool inputBox = false;
    std::string prompt;  // bytes, as given
    std::string title;   // as shown (kAppTitle when none was given)
    int style = 0;
    std::optional<ScreenTwips> at;  // an input box's place, when given
};
// A responder answers message boxes without a screen: for a message box it
// returns the answer; for an input box it returns kOk and sets text, or
// kCancel. Without a responder the real boxes are shown.
using DialogResponder = std::function<int(const DialogShown&, std::string& text)>;
void SetDialogResponder(DialogResponder responder);

}  // namespace plat
