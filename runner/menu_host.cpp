/*
 * Keeps the current menu host and the Help openers in file-local globals; the shell sets them, and
 * the getters hand them back, with the host null until set.
 */
#include "runner/menu_host.h"

namespace run {
namespace {
MenuHost* gHost = nullptr;
HelpOpeners gOpeners;
}  // namespace

void SetMenuHost(MenuHost* host) {
    gHost = host;
}

MenuHost* GetMenuHost() {
    return gHost;
}

void SetHelpOpeners(HelpOpeners openers) {
    gOpeners = std::move(openers);
}

const HelpOpeners& GetHelpOpeners() {
    return gOpeners;
}

}  // namespace run
