#pragma once
// The program as it starts: a program folder of its own in a temporary
// folder, every subsystem's state as at start, the screen 1024 x 768 at 96
// dots per inch, the logo clicked away, and the login acted on by the test.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "catalogue/catalogue.h"
#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "records/lesson_status.h"
#include "records/listing.h"
#include "records/login.h"
#include "records/record_keeping.h"
#include "records/saving.h"
#include "records/session.h"
#include "runner/dispatch.h"
#include "runner/frm_pr.h"
#include "runner/menu_host.h"
#include "runner/runner_reset.h"
#include "runner/runner_state.h"
#include "runner/seeds.h"
#include "shell/frm_menu.h"
#include "shell/startup.h"
#include "tests/records/login_fixture.h"
#include "tests/support/window_driver.h"

namespace shelltest {

using rectest::TempFolder;

inline void ResetProgram() {
    shell::ResetShell();
    run::UnloadLessonWindow();
    out::ResetEngineState();
    out::ResetLessonSurfaces();
    out::ResetSpecialChars();
    run::ResetRunnerState();
    run::ResetSeeds();
    run::ResetDispatch();
    run::SetMenuHost(nullptr);
    run::SetHelpOpeners({});
    run::SetProgramFolderForLauncher("");
    rec::ResetLoginWindows();
    shell::UnloadLogoWindow();
    rec::UnloadSessionWindow();
    rec::ResetRecordKeeping();
    rec::ResetSaving();
    rec::ResetLessonStatus();
    rec::ResetListing();
    cat::ResetCatalogue();
    geotest::dialogs().Clear();
    geotest::modals().Clear();
    plat::ClearScreenInjection();
    plat::InjectScreen(1024, 768, 96);
}

// When GEO_SHELL_SHOTS names a folder, a window's picture is saved there for
// a person to look at.
inline void Shot(QWidget& window, const std::string& name) {
    const char* folder = std::getenv("GEO_SHELL_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    window.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::UseVirtualClock(true, 36000.0, {2026, 1, 5});
        ResetProgram();
        std::filesystem::create_directory(program);
        plat::SetPrinterPdfFolder(root / "Documents");
        geotest::OnModal("frmLogo", geotest::Pressing("Command1"));
    }
    void TearDown() override {
        ResetProgram();
        plat::SetPrinterPdfFolder({});
        plat::InjectPrinterFault(0, 0);
        plat::UseVirtualClock(false);
        // An end left pending by a handler must not leak into the next test.
        try {
            plat::RethrowPendingEnd();
        } catch (...) {
        }
    }

    // Starts the program: the menu's load step runs the login, which `login`
    // acts on (frmLogin or frmNetworkLogin), then the first activation.
    frmMenu& Start(std::function<void(plat::Form&)> login) {
        shell::PrepareProgram(program);
        geotest::OnModal(gversion == kNetwork ? "frmNetworkLogin" : "frmLogin", std::move(login));
        frmMenu& menu = shell::ShowMainMenu(program);
        plat::DoEvents();
        return menu;
    }
    // A roster of these names, numbered from 1.
    void WriteRoster(const std::vector<std::string>& names) {
        std::string bytes;
        for (size_t i = 0; i < names.size(); ++i) bytes += MakeStudentRecord(names[i], int(i) + 1);
        rectest::WriteBytes(program + "/STUDENTS.DAT", bytes);
    }
    // Skip Login on a roster that is not empty (an empty one welcomes first).
    frmMenu& StartSkippingLogin() {
        WriteRoster({"Pat"});
        return Start(geotest::Pressing("cmdSkip"));
    }
    // The login of `name` from a roster of these names.
    frmMenu& StartLoggedIn(const std::vector<std::string>& roster, const std::string& name) {
        WriteRoster(roster);
        return Start([name](plat::Form& f) {
            geotest::ClickLineText(f, "lstStudents", name);
            geotest::Press(f, "cmdLogin");
        });
    }

    TempFolder root;
    const std::string program = root / "prog";
};

}  // namespace shelltest
