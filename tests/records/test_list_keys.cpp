// The records windows' lists by the keys alone: with no line chosen, the
// first Down chooses the first name and the first Up the last, and the
// window acts on it as on a click.
#include <QApplication>
#include <functional>

#include "records/frm_add_student.h"
#include "records/student_changes.h"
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

// A keyboard user who pressed a button on a line another copy changed, or
// asked for a name another copy took, is told so, and the list shows the
// roster as it is with the keyboard focus on it, whatever became of the
// button: the next Down chooses its first name.
TEST_F(ListKeysTest, AfterTheListWasFoundOutOfDateDownChoosesItsFirstName) {
    const std::string annAndBob = MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2);
    const std::string annAndDan = MakeStudentRecord("Ann", 1) + MakeStudentRecord("Dan", 2);
    const std::string withZoe = annAndBob + MakeStudentRecord("ZOE", 3);
    const std::string taken = rec::DuplicateNameMessage("zoe");
    struct Case {
        const char* what;
        const char* window;
        std::function<void()> open;
        int downs;                 // choose the line acted on: 0 none, 1 Ann, 2 Bob
        const char* button;        // reached with Tab, pressed with Space
        bool confirmed;            // a Yes to "Are you sure"
        std::string roster;        // another copy's, once the line is chosen
        std::string said;          // the message
        const char* chosenButton;  // enabled by a chosen name
    };
    const Case cases[] = {
        {"Edit", "frmStudents", rec::ShowRosterManager, 2, "cmdStudent(2)", false, annAndDan,
         rec::kRosterChanged, "cmdStudent(2)"},
        {"Delete", "frmStudents", rec::ShowRosterManager, 2, "cmdStudent(3)", true, annAndDan,
         rec::kRosterChanged, "cmdStudent(2)"},
        {"Add of a name taken", "frmStudents", rec::ShowRosterManager, 0, "cmdStudent(1)", false,
         withZoe, taken, "cmdStudent(2)"},
        {"Edit to a name taken", "frmStudents", rec::ShowRosterManager, 1, "cmdStudent(2)", false,
         withZoe, taken, "cmdStudent(2)"},
        {"Display", "frmRecords", rec::ShowRecordsWindow, 2, "cmdSelected(1)", false, annAndDan,
         rec::kRosterChanged, "cmdSelected(1)"},
        {"Print", "frmRecords", rec::ShowRecordsWindow, 2, "cmdSelected(2)", false, annAndDan,
         rec::kRosterChanged, "cmdSelected(1)"},
        {"Erase", "frmRecords", rec::ShowRecordsWindow, 2, "cmdSelected(3)", true, annAndDan,
         rec::kRosterChanged, "cmdSelected(1)"},
        {"Login", "frmLogin", rec::RunLogin, 2, "cmdLogin", false, annAndDan, rec::kRosterChanged,
         "cmdLogin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + ", " + c.what);
        WriteBytes(folder / "STUDENTS.DAT", annAndBob);
        geotest::dialogs().Clear();
        OnModal("frmAddStudent", [](plat::Form& add) {
            geotest::TypeInto(add, "txtName", "zoe");
            geotest::Press(add, "cmdOK");
        });
        std::vector<std::string> said;
        std::string chosen;
        bool enabled = false;
        OnModal(c.window, [&](plat::Form& f) {
            auto& list = Control<plat::ListBox>(f, "lstStudents");
            geotest::Activate(f);
            for (int i = 0; i < c.downs; ++i) geotest::PressKeys(f, {Qt::Key_Down});
            WriteBytes(folder / "STUDENTS.DAT", c.roster);
            QWidget* button = &Control<plat::Button>(f, c.button);
            for (int i = 0; i < 20 && QApplication::focusWidget() != button; ++i)
                geotest::PressKeys(f, {Qt::Key_Tab});
            ASSERT_EQ(QApplication::focusWidget(), button);
            if (c.confirmed) geotest::AnswerNext({plat::kYes});
            geotest::PressKeys(f, {Qt::Key_Space});
            // The window manager gives the window back its activation once
            // the boxes over it have closed.
            geotest::Activate(f);
            for (const std::string& p : geotest::Prompts())
                if (p.rfind("Are you sure", 0) != 0) said.push_back(p);
            geotest::PressKeys(f, {Qt::Key_Down});
            const int i = list.ListIndex();
            chosen = i < 0 ? "" : rec::Trim(list.List(i).substr(0, 21));
            enabled = plat::IsEnabled(&Control<plat::Button>(f, c.chosenButton));
            geotest::PressKeys(f, {Qt::Key_Escape});
        });
        c.open();
        EXPECT_EQ(said, std::vector<std::string>{c.said});
        EXPECT_EQ(chosen, "Ann");
        EXPECT_TRUE(enabled);
    }
}

}  // namespace
}  // namespace rectest
