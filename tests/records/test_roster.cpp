// The roster manager: adding with the smallest free number, renaming,
// deleting with the student's records, clearing, the duplicate-name check,
// the button states, and failures that leave the files as they were.
#include <filesystem>

#include "records/frm_add_student.h"
#include "records/frm_students.h"
#include "records/roster_file.h"
#include "records/student_changes.h"
#include "tests/records/login_fixture.h"

namespace rectest {
namespace {

using geotest::ClickLineText;
using geotest::Control;
using geotest::OnModal;

// Drives the roster manager and the records layer beneath it. Manage queues a handler on the modal
// roster window and presses Return to Menu after it, and NextName queues the typing for the next
// add or edit dialog. Answers to confirmations are queued with AnswerNext before the press that
// asks. The tests compare the bytes of STUDENTS.DAT and RECORDS.DAT with what MakeStudentRecord
// and Activity build; each roster record is 25 bytes, with the name padded to 21. Failures are
// produced by a file fault hook or by a second program holding the roster.
class RosterTest : public LoginWindowsTest {
  protected:
    // Runs the roster manager; `act` acts on it, and Return to Menu closes it.
    void Manage(std::function<void(plat::Form&)> act) {
        OnModal("frmStudents", [act](plat::Form& f) {
            act(f);
            geotest::Press(f, "cmdMenu");
        });
        rec::ShowRosterManager();
    }

    // Types a name into the add dialog the next button opens, then OK.
    static void NextName(const std::string& name) {
        // The handler is queued before the button press, because the dialog is modal and opens
        // inside that press.
        OnModal("frmAddStudent", [name](plat::Form& add) {
            geotest::TypeInto(add, "txtName", name);
            geotest::Press(add, "cmdOK");
        });
    }
    static void Add(plat::Form& roster, const std::string& name) {
        NextName(name);
        geotest::Press(roster, "cmdStudent(1)");
    }

    // Add, Edit, Delete, Clear: enabled or not.
    static std::vector<bool> Buttons(plat::Form& f) {
        std::vector<bool> states;
        for (int i = 1; i <= 4; ++i)
            states.push_back(plat::IsEnabled(
                &Control<plat::Button>(f, "cmdStudent(" + std::to_string(i) + ")")));
        return states;
    }

    std::string Roster() { return RecordsBytes("STUDENTS.DAT"); }

    // Every rewrite's scratch copy meets a full disk.
    static void FailScratchCopies() {
        // Returns ENOSPC when a path ending in .TMP is opened and 0, meaning no fault, for
        // everything else. The size check keeps the suffix test off paths of four characters or
        // fewer.
        plat::SetFileFaultHook([](const char* operation, const std::string& path) {
            const bool scratch = path.size() > 4 && path.compare(path.size() - 4, 4, ".TMP") == 0;
            return std::string(operation) == "open" && scratch ? ENOSPC : 0;
        });
    }
};

TEST_F(RosterTest, AStudentGetsTheSmallestFreeNumberBehindTheLastRecord) {
    Manage([&](plat::Form& f) {
        EXPECT_EQ(f.Caption(), "Managing Student Names");
        EXPECT_EQ(f.FormWidthTwips(), 8175);
        EXPECT_EQ(f.FormHeightTwips(), 6390);
        EXPECT_FALSE(geotest::RequestClose(f));
        Add(f, "One");
        // The first student on an empty roster gets number 1.
        EXPECT_EQ(Roster(), "One" + std::string(18, ' ') + "1 99");
        Add(f, "Two");
        Add(f, "Three");
        // Yes answers the delete confirmation that follows.
        geotest::AnswerNext({plat::kYes});
        ClickLineText(f, "lstStudents", "Two");
        geotest::Press(f, "cmdStudent(3)");
        // Two was deleted, so Dan gets 2, the smallest free number, but his record still goes at
        // the end of the file, behind Three.
        Add(f, "Dan");
    });
    EXPECT_EQ(Roster(), MakeStudentRecord("One", 1) + MakeStudentRecord("Three", 3) +
                            MakeStudentRecord("Dan", 2));
    ASSERT_EQ(geotest::dialogs().shown.size(), 1u);
    const plat::DialogShown& box = geotest::dialogs().shown[0];
    EXPECT_EQ(box.prompt,
              "Are you sure you want to delete this student?\r\n\r\n" + PadRight("Two", 21));
    EXPECT_EQ(box.style, plat::kYesNo | plat::kExclamation);
}

TEST_F(RosterTest, TheAddDialogAsksForANameOfAtMost21Characters) {
    Manage([](plat::Form& f) {
        OnModal("frmAddStudent", [](plat::Form& add) {
            EXPECT_EQ(add.Caption(), "Add Student");
            EXPECT_EQ(add.FormWidthTwips(), 6360);
            EXPECT_EQ(add.FormHeightTwips(), 2250);
            EXPECT_FALSE(geotest::RequestClose(add));
            EXPECT_EQ(Control<plat::Label>(add, "Label2").Caption(),
                      "In the box below, enter name of student to add");
            EXPECT_EQ(Control<plat::Label>(add, "Label1").Caption(), "(Max 21 characters)");
            // Twenty-six letters are typed, and the box keeps the first 21.
            geotest::TypeInto(add, "txtName", "Abcdefghijklmnopqrstuvwxyz");
            EXPECT_EQ(Control<plat::TextBox>(add, "txtName").Text(), "Abcdefghijklmnopqrstu");
            geotest::Press(add, "cmdOK");
        });
        geotest::Press(f, "cmdStudent(1)");
    });
    EXPECT_EQ(Roster(), MakeStudentRecord("Abcdefghijklmnopqrstu", 1));
}

TEST_F(RosterTest, ANameTheRosterHoldsAlreadyIsRefused) {
    WriteRoster({{"Bob", 1}, {"Ann Lee", 2}, {"Jos\xE9", 3}});
    const std::string before = Roster();
    struct Case {
        std::string typed, shown;
    };
    // Each typed name matches a stored one once case and end blanks are set aside. The message
    // shows the name trimmed but in the case it was typed. The \xC9 name matches the stored \xE9
    // one.
    const std::vector<Case> cases = {
        {"bob", "bob"}, {"  Bob ", "Bob"}, {"ANN LEE", "ANN LEE"}, {"JOS\xC9", "JOS\xC9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        geotest::dialogs().Clear();
        Manage([&](plat::Form& f) {
            OnModal("frmAddStudent", [&](plat::Form& add) {
                geotest::TypeInto(add, "txtName", c.typed);
                geotest::Press(add, "cmdOK");
                // After the refusal, the dialog stays open with the typed text, end blanks
                // included, ready for another try.
                EXPECT_TRUE(add.isVisible());
                EXPECT_EQ(Control<plat::TextBox>(add, "txtName").Text(), c.typed);
                geotest::Press(add, "cmdCancel");
            });
            geotest::Press(f, "cmdStudent(1)");
        });
        EXPECT_EQ(geotest::Prompts(),
                  (std::vector<std::string>{"Another student already has the name \"" + c.shown +
                                            "\".\r\n\r\nPlease try another name."}));
        EXPECT_EQ(geotest::dialogs().shown[0].style, plat::kOkOnly | plat::kExclamation);
        EXPECT_EQ(Roster(), before);
    }
}

TEST_F(RosterTest, RenamingToTheOwnNameInCapitalsIsRefused) {
    WriteRoster({{"Bob", 1}, {"Ann", 2}});
    const std::string before = Roster();
    Manage([](plat::Form& f) {
        ClickLineText(f, "lstStudents", "Bob");
        OnModal("frmAddStudent", [](plat::Form& add) {
            EXPECT_EQ(add.Caption(), "Edit Student Name");
            EXPECT_EQ(Control<plat::Label>(add, "Label2").Caption(),
                      "In the box below, enter new name of student: Bob");
            // The edit box starts empty; the current name appears only in the label.
            EXPECT_EQ(Control<plat::TextBox>(add, "txtName").Text(), "");
            // The student's own name in another case counts as taken as well.
            geotest::TypeInto(add, "txtName", "BOB");
            geotest::Press(add, "cmdOK");
            geotest::Press(add, "cmdCancel");
        });
        geotest::Press(f, "cmdStudent(2)");
    });
    EXPECT_EQ(geotest::Prompts(), (std::vector<std::string>{rec::DuplicateNameMessage("BOB")}));
    EXPECT_EQ(Roster(), before);
}

TEST_F(RosterTest, ANameWithCharactersTheFileCannotHoldIsRefused) {
    Manage([](plat::Form& f) {
        OnModal("frmAddStudent", [](plat::Form& add) {
            // A name with letters the file's code page cannot hold is refused, and the dialog
            // stays open.
            geotest::TypeUnicode(add, "txtName", "Иван");
            geotest::Press(add, "cmdOK");
            EXPECT_TRUE(add.isVisible());
            geotest::Press(add, "cmdCancel");
        });
        geotest::Press(f, "cmdStudent(1)");
        // Letters the code page holds are welcome.
        Add(f, "Zo\xEB");
    });
    EXPECT_EQ(geotest::Prompts(), (std::vector<std::string>{rec::kNameNotStorable}));
    EXPECT_EQ(Roster(), MakeStudentRecord("Zo\xEB", 1));
}

TEST_F(RosterTest, BlankNamesAndCancelChangeNothing) {
    WriteRoster({{"Bob", 1}});
    const std::string before = Roster();
    Manage([](plat::Form& f) {
        // A blank name and an empty one both add nothing and show no message.
        Add(f, "   ");
        Add(f, "");
        OnModal("frmAddStudent", [](plat::Form& add) {
            geotest::TypeInto(add, "txtName", "Carl");
            geotest::Press(add, "cmdCancel");
        });
        geotest::Press(f, "cmdStudent(1)");
        ClickLineText(f, "lstStudents", "Bob");
        // Bob is renamed to blanks only.
        NextName("  ");
        geotest::Press(f, "cmdStudent(2)");
        // A rename that changes nothing keeps the selection and the buttons.
        EXPECT_EQ(Control<plat::ListBox>(f, "lstStudents").ListIndex(), 0);
        EXPECT_EQ(Buttons(f), (std::vector<bool>{true, true, true, true}));
    });
    EXPECT_TRUE(geotest::dialogs().shown.empty());
    EXPECT_EQ(Roster(), before);
}

TEST_F(RosterTest, ARenameKeepsTheNumberAndThePlace) {
    WriteRoster({{"Bob", 1}, {"Ann", 2}, {"Cy", 3}});
    Manage([](plat::Form& f) {
        ClickLineText(f, "lstStudents", "Ann");
        // The leading blank is dropped before the name is stored.
        NextName(" Zelda");
        geotest::Press(f, "cmdStudent(2)");
        // The list is sorted by name, so Zelda moves to the end. In the file she keeps Ann's
        // number 2 and Ann's place.
        EXPECT_EQ(Names(f), (std::vector<std::string>{"Bob", "Cy", "Zelda"}));
        // The rename clears the choice, so Edit and Delete turn off.
        EXPECT_EQ(Buttons(f), (std::vector<bool>{true, false, false, true}));
    });
    EXPECT_EQ(Roster(), MakeStudentRecord("Bob", 1) + MakeStudentRecord("Zelda", 2) +
                            MakeStudentRecord("Cy", 3));
}

TEST_F(RosterTest, DeletingAStudentRemovesTheStudentsRecordsFirst) {
    WriteRoster({{"Bob", 1}, {"Ann", 2}, {"Cy", 3}});
    WriteRecords({Activity(99, 1, 1, 1, 5, 4), Activity(99, 2, 1, 2, 5, 5),
                  Activity(99, 1, 2, 1, 3, 3), Activity(99, 3, 1, 1, 5, 1),
                  Activity(99, 2, 3, 1, 5, 2)});
    geotest::AnswerNext({plat::kYes});
    Manage([](plat::Form& f) {
        ClickLineText(f, "lstStudents", "Ann");
        geotest::Press(f, "cmdStudent(3)");
        EXPECT_EQ(Names(f), (std::vector<std::string>{"Bob", "Cy"}));
        EXPECT_EQ(Buttons(f), (std::vector<bool>{true, false, false, true}));
    });
    // Every record of student 2 is gone wherever it stood, and the others keep their order.
    EXPECT_EQ(RecordsBytes(), Join({Activity(99, 1, 1, 1, 5, 4), Activity(99, 1, 2, 1, 3, 3),
                                    Activity(99, 3, 1, 1, 5, 1)}));
    EXPECT_EQ(Roster(), MakeStudentRecord("Bob", 1) + MakeStudentRecord("Cy", 3));
    // No scratch copy is left behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "STUDENTS.TMP"));
}

TEST_F(RosterTest, NoInTheDeleteConfirmationLeavesNothingSelected) {
    WriteRoster({{"Bob", 1}, {"Ann", 2}});
    WriteRecords({Activity(99, 2, 1, 1, 5, 4)});
    geotest::AnswerNext({plat::kNo});
    Manage([](plat::Form& f) {
        ClickLineText(f, "lstStudents", "Ann");
        geotest::Press(f, "cmdStudent(3)");
        // No clears the choice, even though nothing is deleted.
        EXPECT_EQ(Control<plat::ListBox>(f, "lstStudents").ListIndex(), -1);
        EXPECT_EQ(Buttons(f), (std::vector<bool>{true, false, false, true}));
    });
    EXPECT_EQ(Roster(), MakeStudentRecord("Bob", 1) + MakeStudentRecord("Ann", 2));
    EXPECT_EQ(RecordsBytes(), Activity(99, 2, 1, 1, 5, 4));
}

TEST_F(RosterTest, ClearingTheRosterEmptiesBothFiles) {
    WriteRoster({{"Bob", 1}, {"Ann", 2}});
    // The second record belongs to student 7, who is not on the roster, and Clear empties it as
    // well.
    WriteRecords({Activity(99, 2, 1, 1, 5, 4), Activity(12, 7, 1, 1, 5, 4, 5, "010526", "Q7")});
    // No comes first and must change nothing; then Yes runs against the same files.
    for (int answer : {plat::kNo, plat::kYes}) {
        SCOPED_TRACE(answer == plat::kYes ? "Yes" : "No");
        geotest::dialogs().Clear();
        geotest::AnswerNext({answer});
        Manage([&](plat::Form& f) {
            geotest::Press(f, "cmdStudent(4)");
            if (answer == plat::kYes) {
                EXPECT_TRUE(Names(f).empty());
                EXPECT_EQ(Buttons(f), (std::vector<bool>{true, false, false, false}));
            } else {
                EXPECT_EQ(Names(f).size(), 2u);
            }
        });
        EXPECT_EQ(geotest::Prompts(),
                  (std::vector<std::string>{"Are you sure you want to clear ALL student names?"}));
    }
    EXPECT_EQ(Roster(), "");
    EXPECT_EQ(RecordsBytes(), "");
}

TEST_F(RosterTest, TheButtonsFollowTheRosterAndTheChoice) {
    Manage([](plat::Form& f) {
        // An empty roster offers only Add.
        EXPECT_EQ(Buttons(f), (std::vector<bool>{true, false, false, false}));
        Add(f, "Bob");
        // Clear needs at least one student, while Edit and Delete need a choice.
        EXPECT_EQ(Buttons(f), (std::vector<bool>{true, false, false, true}));
        geotest::ClickEmptySpace(f, "lstStudents");
        EXPECT_EQ(Buttons(f), (std::vector<bool>{true, false, false, true}));
        ClickLineText(f, "lstStudents", "Bob");
        EXPECT_EQ(Buttons(f), (std::vector<bool>{true, true, true, true}));
        Add(f, "Al");
        // Adding a student clears the choice.
        EXPECT_EQ(Buttons(f), (std::vector<bool>{true, false, false, true}));
        EXPECT_EQ(Control<plat::ListBox>(f, "lstStudents").ListIndex(), -1);
    });
}

TEST_F(RosterTest, EditAndDeleteWithoutAChoiceAskForOne) {
    WriteRoster({{"Bob", 1}});
    const std::string before = Roster();
    Manage([](plat::Form& f) {
        // With no choice the buttons are off, so the handlers are called directly.
        auto& roster = static_cast<frmStudents&>(f);
        roster.EditStudent();
        roster.DeleteStudent();
    });
    EXPECT_EQ(geotest::Prompts(),
              (std::vector<std::string>{"You must select a student from the class roster.",
                                        "You must select a student to delete from the class "
                                        "roster."}));
    for (const plat::DialogShown& box : geotest::dialogs().shown) {
        EXPECT_EQ(box.style, plat::kOkOnly);
        EXPECT_EQ(box.title, plat::kAppTitle);
    }
    EXPECT_EQ(Roster(), before);
}

TEST_F(RosterTest, NinetyNineStudentsFillTheRoster) {
    std::vector<std::pair<std::string, int>> students;
    // Numbers 1 to 99 without 50 make 98 students, which leaves one place and one free number.
    for (int n = 1; n <= 99; ++n)
        if (n != 50) students.push_back({"S" + std::to_string(n), n});
    WriteRoster(students);
    Manage([](plat::Form& f) {
        // The 99th student takes the free number 50 and is written last.
        Add(f, "Fiftieth");
        // The 100th is refused before any name is asked for.
        OnModal("frmAddStudent", [](plat::Form&) { ADD_FAILURE() << "the dialog was shown"; });
        geotest::Press(f, "cmdStudent(1)");
        EXPECT_EQ(Control<plat::ListBox>(f, "lstStudents").ListCount(), 99);
    });
    const std::string roster = Roster();
    ASSERT_EQ(roster.size(), 99u * 25);
    EXPECT_EQ(roster.substr(98 * 25), MakeStudentRecord("Fiftieth", 50));
    EXPECT_EQ(geotest::Prompts(), (std::vector<std::string>{rec::kRosterFull}));
}

TEST_F(RosterTest, ARosterChangeThatFailsIsReportedAndChangesNothing) {
    WriteRoster({{"Bob", 1}, {"Ann", 2}});
    const std::string before = Roster();
    // The disk is full when the rewrite's scratch copy is made.
    FailScratchCopies();
    geotest::AnswerNext({plat::kYes});
    Manage([](plat::Form& f) {
        ClickLineText(f, "lstStudents", "Ann");
        // Both the delete and the rename of Ann fail at the scratch copy, each with its own
        // message, and the list still shows both students.
        geotest::Press(f, "cmdStudent(3)");
        ClickLineText(f, "lstStudents", "Ann");
        NextName("Anna");
        geotest::Press(f, "cmdStudent(2)");
        EXPECT_EQ(Names(f), (std::vector<std::string>{"Ann", "Bob"}));
    });
    EXPECT_EQ(Roster(), before);
    EXPECT_EQ(geotest::Prompts(),
              (std::vector<std::string>{
                  "Are you sure you want to delete this student?\r\n\r\n" + PadRight("Ann", 21),
                  rec::kRosterWriteFailed, rec::kRosterWriteFailed}));
}

TEST_F(RosterTest, AnAddWhileAnotherProgramWritesTheRosterWaitsForIt) {
    WriteRoster({{"Bob", 1}});
    // The other program takes the roster while the name is typed, and lets
    // it go while the add waits for it.
    plat::RecordFile other(rec::kRosterLength);
    int retries = 0;
    // Runs whenever the add has to wait. Each call counts the wait and releases the other lock, so
    // the next try goes through.
    rec::SetSaveRetryHook([&](double) {
        ++retries;
        other.Close();
    });
    OnModal("frmAddStudent", [&](plat::Form& add) {
        // The lock is taken only once the dialog is up, after the roster window has already read
        // the file.
        ASSERT_FALSE(
            other.Open(folder / "STUDENTS.DAT", plat::Access::ReadWrite, plat::Lock::Write));
        geotest::TypeInto(add, "txtName", "Ann");
        geotest::Press(add, "cmdOK");
    });
    std::vector<std::string> names;
    Manage([&](plat::Form& f) {
        geotest::Press(f, "cmdStudent(1)");
        names = Names(f);
    });
    EXPECT_GE(retries, 1);
    // The wait ends in success with no message at all.
    EXPECT_EQ(geotest::Prompts(), std::vector<std::string>{});
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(Roster(), MakeStudentRecord("Bob", 1) + MakeStudentRecord("Ann", 2));
}

TEST_F(RosterTest, AStudentWhoseRecordsCannotBeErasedStaysOnTheRoster) {
    WriteRoster({{"Bob", 1}, {"Ann", 2}});
    WriteRecords({Activity(99, 2, 1, 1, 5, 4)});
    // The records file's scratch copy fails. Since the records are erased before the roster entry,
    // the student stays on the roster.
    FailScratchCopies();
    const std::string roster = Roster(), records = RecordsBytes();
    geotest::AnswerNext({plat::kYes});
    Manage([](plat::Form& f) {
        ClickLineText(f, "lstStudents", "Ann");
        geotest::Press(f, "cmdStudent(3)");
        EXPECT_EQ(Names(f), (std::vector<std::string>{"Ann", "Bob"}));
    });
    EXPECT_EQ(Roster(), roster);
    EXPECT_EQ(RecordsBytes(), records);
    // The last message names the records file, not the roster.
    EXPECT_EQ(geotest::Prompts().back(), "Failed in attempt to write file RECORDS.DAT");
}

// One comparison of names serves every check: the add and the rename (a
// name held by nobody), and the login, the save, the display, the erase
// and the delete (a number held under a name). Case and blanks at the ends
// do not count; every other character does, to the 21st.
TEST_F(RosterTest, NamesAreOneOnlyUpToCaseAndEndBlanks) {
    const struct {
        const char* what;
        std::string stored, asked;
        bool same;
    } rows[] = {
        {"case and end blanks", "Zoe", "  zOE ", true},
        {"21 characters, the last another", "Christopher Robinsona", "Christopher Robinsonb",
         false},
        {"21 characters in capitals", "Christopher Robinsona", "CHRISTOPHER ROBINSONA", true},
        {"\xEB and \xCB", "Zo\xEB", "ZO\xCB", true},
        {"\xE9 and \xC9", "Andr\xE9", "ANDR\xC9", true},
        {"\x9A and \x8A", "\x9Aime", "\x8AIME", true},
        {"an accented letter is another letter", "Zoe", "Zo\xEB", false},
        {"an inner blank more", "Mary Ann", "Mary  Ann", false},
        {"no inner blank", "Mary Ann", "MaryAnn", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string roster = MakeStudentRecord(r.stored, 1);
        WriteBytes(folder / "STUDENTS.DAT", roster);
        // The listing check and the add must agree: a name counted as listed is exactly the one
        // the add refuses.
        EXPECT_EQ(rec::CheckStudentListed(1, r.asked) == rec::RosterCheck::Listed, r.same);
        const rec::StudentAdd added = rec::AppendRosterStudent(r.asked);
        EXPECT_EQ(added.outcome,
                  r.same ? rec::StudentAdd::Outcome::NameTaken : rec::StudentAdd::Outcome::Added);
        // An accepted name is stored trimmed, as student 2.
        EXPECT_EQ(Roster(), r.same ? roster : roster + MakeStudentRecord(rec::Trim(r.asked), 2));
    }
}

// The records layer keeps one student per name by itself, whatever its
// caller passes: names are checked and stored without their end blanks
// (a leading blank would make a damaged record that no later check sees),
// and a name no roster record can hold is refused.
TEST_F(RosterTest, TheRosterStoresNamesTrimmedAndRefusesWhatItCannotHold) {
    using Outcome = rec::StudentAdd::Outcome;
    const std::string annAndBob = MakeStudentRecord("Ann", 1) + MakeStudentRecord("Bob", 2);
    const struct {
        std::string name;
        Outcome outcome;
        std::string roster;
    } adds[] = {
        {"  Zoe ", Outcome::Added, annAndBob + MakeStudentRecord("Zoe", 3)},
        {" bob", Outcome::NameTaken, annAndBob},
        {"    ", Outcome::NameUnfit, annAndBob},
        {"Zo\te", Outcome::NameUnfit, annAndBob},
        // Checked as stored, cut to the field: one name to the login.
        {"  Christopher Robinsonab", Outcome::Added,
         annAndBob + MakeStudentRecord("Christopher Robinsona", 3)},
    };
    // Each add starts from the same two students, so 3 is the next free number.
    for (const auto& a : adds) {
        SCOPED_TRACE("add \"" + a.name + "\"");
        WriteBytes(folder / "STUDENTS.DAT", annAndBob);
        const rec::StudentAdd added = rec::AppendRosterStudent(a.name);
        EXPECT_EQ(added.outcome, a.outcome);
        // Only an added name gets a number; every refusal reports 0.
        EXPECT_EQ(added.number, a.outcome == Outcome::Added ? 3 : 0);
        EXPECT_EQ(Roster(), a.roster);
    }
    const struct {
        std::string name;
        rec::StudentChange change;
        std::string roster;
    } renames[] = {
        {" Zoe  ", rec::StudentChange::Done,
         MakeStudentRecord("Ann", 1) + MakeStudentRecord("Zoe", 2)},
        {"  ANN", rec::StudentChange::NameTaken, annAndBob},
        {"", rec::StudentChange::NameUnfit, annAndBob},
        {"Bo\nb", rec::StudentChange::NameUnfit, annAndBob},
    };
    for (const auto& r : renames) {
        SCOPED_TRACE("rename Bob to \"" + r.name + "\"");
        WriteBytes(folder / "STUDENTS.DAT", annAndBob);
        // Student 2, Bob, is renamed; a rename that is done keeps his number and his place in the
        // file.
        EXPECT_EQ(rec::RenameStudent(2, "Bob", r.name), r.change);
        EXPECT_EQ(Roster(), r.roster);
    }
    // A full roster says so, rather than looking like a taken name.
    std::vector<std::pair<std::string, int>> full;
    for (int n = 1; n <= 99; ++n) full.push_back({"S" + std::to_string(n), n});
    WriteRoster(full);
    const std::string before = Roster();
    // Zoe is a free name, yet the full roster is what gets reported, and the file is left
    // untouched.
    EXPECT_EQ(rec::AppendRosterStudent("Zoe").outcome, Outcome::RosterFull);
    EXPECT_EQ(Roster(), before);
}

}  // namespace
}  // namespace rectest
