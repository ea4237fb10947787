#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/dialogs.h"

namespace geotest {

// The message and input boxes shown since the last Clear, answered by the
// queued answers (kOk / kYes when none is queued).
struct Dialogs {
    std::vector<plat::DialogShown> shown;
    std::vector<int> answers;             // taken from the front
    std::vector<std::string> inputTexts;  // for input boxes, from the front
    void Clear() {
        shown.clear();
        answers.clear();
        inputTexts.clear();
    }
    std::string LastPrompt() const { return shown.empty() ? "" : shown.back().prompt; }
};
Dialogs& dialogs();

// Modal windows answered by their object name: the action given for a name
// runs each time a window of that name is shown modally. A modal window with
// no action fails the test, naming the window.
struct Modals {
    std::map<std::string, std::function<void(plat::Form&)>> actions;
    std::vector<std::string> shown;  // names, in the order shown
    void Clear() {
        actions.clear();
        shown.clear();
    }
};
Modals& modals();

// Installs the dialog and modal responders above.
void InstallDefaultResponders();

// The button of that object name, or else of that caption ('&' left out);
// throws naming the window when there is none.
plat::Button& FindButton(QWidget& window, std::string_view nameOrCaption);
// Presses it as a user would.
void Press(QWidget& window, std::string_view nameOrCaption);

}  // namespace geotest
