#include "tests/support/test_support.h"

namespace geotest {

Dialogs& dialogs() {
    static Dialogs d;
    return d;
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
        int buttons = shown.style & 7;
        return buttons == plat::kYesNo || buttons == plat::kYesNoCancel ? int(plat::kYes)
                                                                         : int(plat::kOk);
    });
}

}  // namespace geotest
