/*
 * Keeps the shell's openers in one file-local store; each Show call runs its opener only when one
 * was set.
 */
#include "records/login_openers.h"

namespace rec {
namespace {
LoginWindowOpeners gOpeners;
}

void SetLoginWindowOpeners(LoginWindowOpeners openers) {
    gOpeners = std::move(openers);
}

void ShowLogo() {
    if (gOpeners.logo) gOpeners.logo();
}

void ShowWelcome() {
    if (gOpeners.welcome) gOpeners.welcome();
}

}  // namespace rec
