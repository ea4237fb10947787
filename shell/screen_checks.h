#pragma once
// The screen checks of the main menu's first activation: the dots per inch
// (more than 100 opens the screen-DPI instructions) and the width (800
// pixels or less shows the resolution message).
#include <string>

#include "shell/windows_version.h"

// The screen's horizontal logical dots per inch.
int GetScreenDPI();
// The primary screen's width in pixels.
int GetScreenWidth();

namespace shell {

constexpr const char* kResolutionTitle = "Screen Resolution Problem";
// The resolution message: its ten lines joined by CR LF.
std::string ResolutionMessage();

// The checks, in order: the version, the screen-DPI window when the dots
// per inch exceed 100, the message when the width is 800 or less.
void RunScreenChecks();

void ResetScreenChecks();

}  // namespace shell
