/*
 * Holds the process-wide dialog and modal tables, the responders that answer from them, and button
 * lookup by name or caption. Both responders record each showing before answering, so a test can
 * read afterwards what was shown and in what order.
 */
#include "tests/support/test_support.h"

#include <stdexcept>

namespace geotest {

// A function-local static, built on first use and shared by every test in the executable.
Dialogs& dialogs() {
    static Dialogs d;
    return d;
}

Modals& modals() {
    static Modals m;
    return m;
}

void InstallDefaultResponders() {
    plat::SetDialogResponder([](const plat::DialogShown& shown, std::string& text) {
        auto& d = dialogs();
        d.shown.push_back(shown);
        if (shown.inputBox) {
            if (d.inputTexts.empty()) return int(plat::kCancel);
            text = d.inputTexts.front();
            d.inputTexts.erase(d.inputTexts.begin());
            return int(plat::kOk);
        }
        if (!d.answers.empty()) {
            int a = d.answers.front();
            d.answers.erase(d.answers.begin());
            return a;
        }
        // The low three bits of the style pick the button set; a box offering Yes is answered Yes,
        // any other OK.
        int buttons = shown.style & 7;
        return buttons == plat::kYesNo || buttons == plat::kYesNoCancel ? int(plat::kYes)
                                                                        : int(plat::kOk);
    });
    plat::SetModalResponder([](plat::Form& form) {
        std::string name = form.objectName().toStdString();
        modals().shown.push_back(name);
        auto it = modals().actions.find(name);
        if (it == modals().actions.end())
            throw std::logic_error("no test action for the modal window \"" + name + "\"");
        // A copy: the action may replace the table's entries.
        auto action = it->second;
        action(form);
    });
}

plat::Button& FindButton(QWidget& window, std::string_view nameOrCaption) {
    // An object name match wins over a caption; captions are compared with their '&' markers
    // removed, so "&Continue" matches "Continue".
    if (auto* b = plat::FindControl<plat::Button>(window, nameOrCaption)) return *b;
    for (plat::Button* b : window.findChildren<plat::Button*>()) {
        std::string caption;
        for (char c : b->Caption())
            if (c != '&') caption += c;
        if (caption == nameOrCaption) return *b;
    }
    throw std::logic_error("no button \"" + std::string(nameOrCaption) + "\" in the window \"" +
                           window.objectName().toStdString() + "\"");
}

void Press(QWidget& window, std::string_view nameOrCaption) {
    FindButton(window, nameOrCaption).Press();
}

}  // namespace geotest
