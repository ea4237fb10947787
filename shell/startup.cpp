/*
 * Sets up the program once before the main menu and owns that menu for the rest of the run.
 * PrepareProgram wires lessons, Help openers, the launcher folder and record keeping. ShowMainMenu
 * then creates and shows the menu. ResetShell undoes the menu, the menu state and the screen
 * checks for tests.
 */
#include "shell/startup.h"

#include <memory>

#include "lessons/completedproofs/frm_geo_utility.h"
#include "lessons/register_lessons.h"
#include "records/record_keeping.h"
#include "runner/frm_pr.h"
#include "runner/menu_host.h"
#include "shell/frm_about.h"
#include "shell/frm_help.h"
#include "shell/frm_menu.h"
#include "shell/frm_tech_support.h"
#include "shell/screen_checks.h"

namespace shell {
namespace {
// The only owner of the main menu; it stays alive until reset or until static destruction at exit.
std::unique_ptr<frmMenu> gMainMenu;
}

void PrepareProgram(const std::string& programFolder) {
    les::InstallGeoUtilityWindow();
    les::RegisterLessons();
    run::SetHelpOpeners({ShowProgramOverview, ShowTechSupport, ShowAbout});
    run::SetProgramFolderForLauncher(programFolder);
    rec::SetRecordKeepingMode(rec::DetectRecordKeepingMode(programFolder), programFolder);
}

frmMenu& ShowMainMenu(const std::string& programFolder) {
    // Assigning a new menu destroys any earlier one first.
    gMainMenu = std::make_unique<frmMenu>(programFolder);
    gMainMenu->Show();
    return *gMainMenu;
}

void CloseMainMenu() {
    gMainMenu.reset();
}

// The menu is destroyed before its state is reset.
void ResetShell() {
    CloseMainMenu();
    ResetMenuState();
    ResetScreenChecks();
}

}  // namespace shell
