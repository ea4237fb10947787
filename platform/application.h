#pragma once
#include <memory>
#include <string>

class QApplication;

namespace plat {

// Creates the application (title "Plane Geometry"), pins the font
// substitutes and checks that the fonts are installed; a missing font is
// reported by package name and ends the program.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// Runs the event loop until the program ends.
int RunEventLoop();

// The folder that holds the program (the data folder's base).
std::string ProgramFolder();

}  // namespace plat
