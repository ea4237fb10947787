#pragma once
// The screen header that starts every screen, the navigation buttons of a
// pause, and the release of the shared control reference.
#include <string>

// Clears the panel and every output target, hides every overlay, sets the
// window caption to `title` and shows the screen counter and the speed
// options as the lesson mode says.
void Header(const std::string& title);
// Shows the buttons that a pause in the current lesson mode offers.
void ShowNavigationButtons();
// gCtrl = nothing.
void ReleaseCtrl();

namespace run {

// The output engine's resets of a new screen: each target's default output
// state, the engine's switches, and every overlay hidden.
void ResetOutputTargets();

// Left of screen square i (pixels of picScreenBox) among n squares.
int ScreenSquareLeft(int i, int n);

}  // namespace run
