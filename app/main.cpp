// The program: the application, then the main menu as the start-up window;
// the menu's load step is the start-up, the login included.
#include <QApplication>
#include <cstdlib>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "shell/frm_menu.h"
#include "shell/startup.h"

namespace {

// GEO_BENCH_QUIT_AT_MENU is read by the start-up benchmark's harness only:
// the windows of the start (logo, welcome, roster, login, screen warnings)
// are answered at once and the program ends when the menu's first activation
// is over, so that the time from start to menu can be taken as a whole
// process.
bool BenchQuitAtMenu() {
    const char* v = std::getenv("GEO_BENCH_QUIT_AT_MENU");
    return v && *v && *v != '0';
}

void AnswerStartWindowsAtOnce() {
    plat::SetModalResponder([](plat::Form& f) {
        for (const char* button : {"cmdSkip", "Command1", "cmdOK", "cmdMenu", "cmdClose"})
            if (auto* b = plat::FindControl<plat::Button>(f, button); b && b->isEnabled())
                return b->Press();
    });
    plat::SetDialogResponder([](const plat::DialogShown&, std::string&) { return int(plat::kOk); });
}

}  // namespace

int main(int argc, char** argv) {
    auto app = plat::StartApplication(argc, argv);
    const std::string folder = plat::ProgramFolder();
    const bool bench = BenchQuitAtMenu();
    if (bench) AnswerStartWindowsAtOnce();
    shell::PrepareProgram(folder);
    frmMenu& menu = shell::ShowMainMenu(folder);
    if (bench) {
        plat::WaitUntil([&menu] { return menu.ScreenChecksDone(); }, 10, "first activation");
        const bool shown = menu.ScreenChecksDone();
        shell::CloseMainMenu();
        return shown ? 0 : 1;
    }
    const int rc = plat::RunEventLoop();
    shell::CloseMainMenu();  // before the application goes
    return rc;
}
