// The program: the application, then the main menu as the start-up window;
// the menu's load step is the start-up, the login included.
#include <QApplication>

#include "platform/application.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    auto app = plat::StartApplication(argc, argv);
    const std::string folder = plat::ProgramFolder();
    shell::PrepareProgram(folder);
    shell::ShowMainMenu(folder);
    return plat::RunEventLoop();
}
