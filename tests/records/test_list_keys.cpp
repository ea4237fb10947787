// The records windows' lists by the keys alone: with no line chosen, the
// first Down chooses the first name and the first Up the last, and the
// window acts on it as on a click.
#include <QApplication>
#include <functional>

#include "tests/records/login_fixture.h"

namespace rectest {
namespace {

using geotest::Control;
using geotest::OnModal;

using ListKeysTest = LoginWindowsTest;

TEST_F(ListKeysTest, DownChoosesTheFirstNameAndUpTheLastInEveryWindow) {
    WriteRoster({{"Bob", 1}, {"Ann", 2}, {"Cy", 3}});
    struct Window {
        const char* name;
        std::function<void()> open;
        const char* chosenButton;  // enabled by a click on a name
    };
    const Window windows[] = {
        {"frmLogin", rec::RunLogin, "cmdLogin"},
        {"frmStudents", rec::ShowRosterManager, "cmdStudent(2)"},
        {"frmRecords", rec::ShowRecordsWindow, "cmdSelected(1)"},
    };
    struct Key {
        int key;
        const char* chosen;
    };
    for (const Window& w : windows) {
        for (const Key k : {Key{Qt::Key_Down, "Ann"}, Key{Qt::Key_Up, "Cy"}}) {
            SCOPED_TRACE(std::string(w.name) + (k.key == Qt::Key_Down ? " Down" : " Up"));
            std::string chosen;
            bool enabledBefore = true, enabledAfter = false;
            OnModal(w.name, [&](plat::Form& f) {
                auto& list = Control<plat::ListBox>(f, "lstStudents");
                auto& button = Control<plat::Button>(f, w.chosenButton);
                geotest::Activate(f);
                ASSERT_EQ(QApplication::focusWidget(), &list);
                enabledBefore = plat::IsEnabled(&button);
                geotest::PressKeys(f, {k.key});
                const int i = list.ListIndex();
                chosen = i < 0 ? "" : rec::Trim(list.List(i).substr(0, 21));
                enabledAfter = plat::IsEnabled(&button);
                // Esc: Skip Login or Return to Menu.
                geotest::PressKeys(f, {Qt::Key_Escape});
            });
            w.open();
            EXPECT_EQ(chosen, k.chosen);
            EXPECT_FALSE(enabledBefore);
            EXPECT_TRUE(enabledAfter);
        }
    }
}

}  // namespace
}  // namespace rectest
