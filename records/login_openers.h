#pragma once
// The shell's windows that the logins show: the logo first, and the welcome
// window before the roster manager on first use. The shell sets them before
// the login; one left unset is not shown.
#include <functional>

namespace rec {

struct LoginWindowOpeners {
    std::function<void()> logo;
    std::function<void()> welcome;
};
void SetLoginWindowOpeners(LoginWindowOpeners openers);
void ShowLogo();
void ShowWelcome();

}  // namespace rec
