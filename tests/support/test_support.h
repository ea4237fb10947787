#pragma once
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace geotest {

// The message and input boxes shown since the last Clear, answered by the
// queued answers (kOk / kYes when none is queued).
struct Dialogs {
    std::vector<plat::DialogShown> shown;
    std::vector<int> answers;              // taken from the front
    std::vector<std::string> inputTexts;   // for input boxes, from the front
    void Clear() { shown.clear(); answers.clear(); inputTexts.clear(); }
    std::string LastPrompt() const { return shown.empty() ? "" : shown.back().prompt; }
};
Dialogs& dialogs();

// Installs the dialog responder above; a modal form with no test responder
// fails the test instead of waiting for a user.
void InstallDefaultResponders();

}  // namespace geotest
