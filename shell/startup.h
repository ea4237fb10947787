#pragma once
// The program's start: what is set up once before the start-up window, and
// the start-up window itself, the main menu.
#include <string>

class frmMenu;

namespace shell {

// Once per run, before the menu loads: the lessons registered with the
// runner, the utility window of the proofs, the Help openers of the lesson
// window, the launcher's folder, and the record-keeping mode detected from
// the program's folder (network when its parent holds CLASSES.DAT).
void PrepareProgram(const std::string& programFolder);

// Creates the main menu and shows it: its load step runs the start-up, the
// login included, before it appears. The menu lives until the program ends
// (or CloseMainMenu).
frmMenu& ShowMainMenu(const std::string& programFolder);

// Destroys the menu without ending the program (tests and benchmarks).
void CloseMainMenu();

// The shell's state back to the program's start (tests).
void ResetShell();

}  // namespace shell
