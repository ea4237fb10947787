#pragma once
// The records windows under test: a data folder of their own, the modal
// windows and message boxes scripted through the window driver, and a menu
// label that the "pass percent changed" hook keeps up to date.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "records/login.h"
#include "records/roster_lines.h"
#include "shell/frm_logo.h"
#include "shell/frm_welcome.h"
#include "tests/records/records_fixture.h"
#include "tests/support/window_driver.h"

namespace rectest {

class LoginWindowsTest : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        geotest::modals().Clear();
        rec::ResetLoginWindows();
        shell::UnloadLogoWindow();
        // The shell's logo and welcome windows, as the start-up sets them.
        rec::SetLoginWindowOpeners({shell::ShowLogo, shell::ShowWelcome});
        geotest::OnModal("frmLogo", geotest::Pressing("Command1"));
        rec::SetPassPercentChangedHook(
            [this] { menuLabel = "Test Passing Percent: " + rec::PassPercentText() + "%"; });
    }
    void TearDown() override {
        geotest::modals().Clear();
        rec::ResetLoginWindows();
        shell::UnloadLogoWindow();
        rec::SetLoginWindowOpeners({});
        RecordsTest::TearDown();
    }

    // The names shown by a list whose lines begin with a name field.
    static std::vector<std::string> Names(plat::Form& f, const char* list = "lstStudents") {
        return geotest::VisibleLines(f, list, 21);
    }
    // Opens a window through `open` and gives the names its list shows once
    // it is up; the button `close` then closes it.
    static std::vector<std::string> NamesListed(const char* window, const char* list,
                                                const char* close,
                                                const std::function<void()>& open) {
        std::vector<std::string> shown;
        geotest::OnModal(window, [&](plat::Form& f) {
            shown = Names(f, list);
            geotest::Press(f, close);
        });
        open();
        return shown;
    }
    // The students the local login lists, and the classes the network login
    // lists; Skip Login closes either.
    static std::vector<std::string> ShownAtTheLogin() {
        return NamesListed("frmLogin", "lstStudents", "cmdSkip", rec::RunLogin);
    }
    static std::vector<std::string> ClassesAtTheNetworkLogin() {
        return NamesListed("frmNetworkLogin", "lstClasses", "cmdSkip", rec::RunLogin);
    }

    std::string menuLabel;
};

// A class record: name (25), two unread characters, percent (3), number.
inline std::string ClassRecord(const std::string& name, const std::string& percent, int number) {
    return PadRight(name, 25) + "  " + PadRight(percent, 3) + rec::ZeroPadded(number, 2);
}

// A network roster record with the password scrambled as stored.
inline std::string NetworkStudent(const std::string& name, int number, int cls,
                                  const std::string& password = "") {
    std::string scrambled;
    for (char c : password) scrambled += char(static_cast<unsigned char>(c) + 10);
    return PadRight(name, 21) + PadRight(std::to_string(number), 2) + rec::ZeroPadded(cls, 2) +
           PadRight(scrambled, 6);
}

}  // namespace rectest
