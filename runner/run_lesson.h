#pragma once
// The one entry into the lesson runner: a lesson run from the menu's click
// to the menu's return.

// Shows the lesson window, hides the menu, resets the run's state and calls
// the procedure of the chosen title again and again while it asks for it
// (gRestartLesson = 1); then saves the practice record, redraws the unit's
// progress marks, shows the menu and unloads the window.
void RunLesson();
