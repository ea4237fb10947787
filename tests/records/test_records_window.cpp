// The records window: the passing percent and the menu's label, the button
// states, and display, print and erase for all students or the selected one.
#include <cstdio>
#include <filesystem>

#include "records/frm_records.h"
#include "tests/records/login_fixture.h"

namespace rectest {
namespace {

using geotest::ClickLineText;
using geotest::Control;
using geotest::OnModal;

// Drives the records window. SetUp writes a roster of Bob (1), Ann (2) and Cy (3) and four
// activity records, two each for students 1 and 2 and none for Cy. Open queues a handler that acts
// on the modal window and then presses Escape to return to the menu. The tests check the passing
// percent and the menu's label, the state of the three All and three Selected buttons, the message
// boxes, and the files left on disk. For printing they check the text of the PDFs written under
// Documents.
class RecordsWindowTest : public LoginWindowsTest {
  protected:
    void SetUp() override {
        LoginWindowsTest::SetUp();
        WriteRoster({{"Bob", 1}, {"Ann", 2}, {"Cy", 3}});
        WriteRecords({Activity(99, 1, 1, 1, 5, 4), Activity(99, 2, 1, 2, 5, 5),
                      Activity(99, 1, 2, 1, 3, 3), Activity(99, 2, 3, 1, 5, 2)});
    }

    // Runs the records window; `act` acts on it, and Return to Menu (Esc)
    // closes it.
    void Open(std::function<void(plat::Form&)> act) {
        OnModal("frmRecords", [act](plat::Form& f) {
            act(f);
            geotest::PressKey(f, Qt::Key_Escape);
        });
        rec::ShowRecordsWindow();
    }

    static plat::OptionButton& Option(plat::Form& f, int i) {
        return Control<plat::OptionButton>(f, "optTestPassingPercent(" + std::to_string(i) + ")");
    }
    // cmdAll(1..3) then cmdSelected(1..3): enabled or not.
    static std::vector<bool> Buttons(plat::Form& f) {
        std::vector<bool> states;
        for (const char* group : {"cmdAll(", "cmdSelected("})
            for (int i = 1; i <= 3; ++i)
                states.push_back(
                    plat::IsEnabled(&Control<plat::Button>(f, group + std::to_string(i) + ")")));
        return states;
    }

    // Collects the text of every file under Documents through pdftotext. A missing folder gives an
    // empty string, and a file the command cannot be started on adds nothing.
    std::string PdfText() {
        std::string text;
        if (!std::filesystem::exists(folder / "Documents")) return text;
        for (const auto& e : std::filesystem::directory_iterator(folder / "Documents")) {
            FILE* p =
                popen(("pdftotext -layout '" + e.path().string() + "' - 2>/dev/null").c_str(), "r");
            if (!p) continue;
            char buf[4096];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
            pclose(p);
        }
        return text;
    }
};

TEST_F(RecordsWindowTest, OpeningSetsSixtyAndTellsTheMenu) {
    // The percent is set to 80 first, so the 60 seen inside the window can only come from opening
    // it.
    rec::SetTestPassPercent(80);
    EXPECT_EQ(menuLabel, "Test Passing Percent: 80%");
    // Both sort settings are set to values other than 1, so the test can show that opening the
    // window resets them to 1.
    gRecordSortKey = 3;
    gRecordSortDirection = 2;
    Open([&](plat::Form& f) {
        EXPECT_EQ(f.Caption(), "Managing Student Records");
        EXPECT_EQ(f.FormWidthTwips(), 8805);
        EXPECT_EQ(f.FormHeightTwips(), 8340);
        EXPECT_FALSE(geotest::RequestClose(f));
        EXPECT_TRUE(Option(f, 1).Value());
        EXPECT_EQ(gTestPassPercent, 60);
        EXPECT_EQ(menuLabel, "Test Passing Percent: 60%");
        EXPECT_EQ(Names(f), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
        // Until a student is chosen, only the three All buttons are enabled.
        EXPECT_EQ(Buttons(f), (std::vector<bool>{true, true, true, false, false, false}));
    });
    EXPECT_EQ(gRecordSortKey, 1);
    EXPECT_EQ(gRecordSortDirection, 1);
}

TEST_F(RecordsWindowTest, AnOptionSetsThePercentAndTheLabelAtOnce) {
    const int percents[] = {60, 70, 80, 90, 100};
    Open([&](plat::Form& f) {
        // Goes through every option and then back to one already used; option i stands for
        // percents[i - 1].
        for (int i : {2, 3, 4, 5, 1, 4}) {
            SCOPED_TRACE(i);
            Option(f, i).click();
            EXPECT_EQ(gTestPassPercent, percents[i - 1]);
            EXPECT_EQ(menuLabel, "Test Passing Percent: " + std::to_string(percents[i - 1]) + "%");
        }
    });
    // The percent outlives the window; opening it again sets 60.
    EXPECT_EQ(gTestPassPercent, 90);
    Open([](plat::Form& f) { EXPECT_TRUE(Option(f, 1).Value()); });
    EXPECT_EQ(gTestPassPercent, 60);
    EXPECT_EQ(menuLabel, "Test Passing Percent: 60%");
}

TEST_F(RecordsWindowTest, AClickOnANameEnablesTheSelectedStudentButtonsForGood) {
    Open([](plat::Form& f) {
        // A click on empty space chooses no one and leaves the Selected buttons off.
        geotest::ClickEmptySpace(f, "lstStudents");
        EXPECT_EQ(Buttons(f), (std::vector<bool>{true, true, true, false, false, false}));
        ClickLineText(f, "lstStudents", "Bob");
        EXPECT_EQ(Buttons(f), std::vector<bool>(6, true));
        // Once on, the Selected buttons stay on even after a click that chooses no one.
        geotest::ClickEmptySpace(f, "lstStudents");
        EXPECT_EQ(Buttons(f), std::vector<bool>(6, true));
    });
}

TEST_F(RecordsWindowTest, ErasingTheSelectedStudentsRecordsAsksFirst) {
    const std::string roster = RecordsBytes("STUDENTS.DAT");
    // The first confirmation gets No and the second gets Yes, so only the second press erases
    // anything.
    geotest::AnswerNext({plat::kNo, plat::kYes});
    Open([](plat::Form& f) {
        ClickLineText(f, "lstStudents", "Ann");
        geotest::Press(f, "cmdSelected(3)");
        geotest::Press(f, "cmdSelected(3)");
        EXPECT_EQ(Names(f), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
        EXPECT_EQ(Buttons(f), std::vector<bool>(6, true));
    });
    const std::string confirm = "Are you sure you want to erase this student's records?\r\n\r\nAnn";
    EXPECT_EQ(geotest::Prompts(), (std::vector<std::string>{confirm, confirm}));
    EXPECT_EQ(geotest::dialogs().shown[0].style, plat::kYesNo | plat::kExclamation);
    // Only the records of student 2, Ann, are gone; the two for student 1 remain.
    EXPECT_EQ(RecordsBytes(), Join({Activity(99, 1, 1, 1, 5, 4), Activity(99, 1, 2, 1, 3, 3)}));
    EXPECT_EQ(RecordsBytes("STUDENTS.DAT"), roster);
}

TEST_F(RecordsWindowTest, ErasingEveryonesRecordsAsksFirst) {
    const std::string before = RecordsBytes();
    geotest::AnswerNext({plat::kNo});
    Open([](plat::Form& f) { geotest::Press(f, "cmdAll(3)"); });
    EXPECT_EQ(RecordsBytes(), before);
    geotest::AnswerNext({plat::kYes});
    Open([](plat::Form& f) { geotest::Press(f, "cmdAll(3)"); });
    EXPECT_EQ(RecordsBytes(), "");
    EXPECT_EQ(geotest::Prompts(),
              std::vector<std::string>(
                  2, "Are you sure you want to erase the records for ALL students?"));
    // The roster keeps its three 25-byte records after every activity record is erased.
    EXPECT_EQ(RecordsBytes("STUDENTS.DAT").size(), 3u * 25);
}

TEST_F(RecordsWindowTest, DisplayShowsTheRecordListUnderItsCaption) {
    std::vector<std::string> captions;
    std::vector<int> counts;
    OnModal("frmDisplay", [&](plat::Form& d) {
        captions.push_back(d.Caption());
        counts.push_back(Control<plat::LineList>(d, "lstRecords").ListCount());
        geotest::Press(d, "cmdOK");
    });
    Open([](plat::Form& f) {
        geotest::Press(f, "cmdAll(1)");
        ClickLineText(f, "lstStudents", "Ann");
        geotest::Press(f, "cmdSelected(1)");
        // No record of Cy: the message, and no window.
        ClickLineText(f, "lstStudents", "Cy");
        geotest::Press(f, "cmdSelected(1)");
    });
    EXPECT_EQ(captions,
              (std::vector<std::string>{"STUDENT RECORDS: All Students", "STUDENT RECORDS: Ann"}));
    // All four records are listed for everyone, then Ann's two for her.
    EXPECT_EQ(counts, (std::vector<int>{4, 2}));
    EXPECT_EQ(geotest::Prompts(), (std::vector<std::string>{"No records found."}));
}

TEST_F(RecordsWindowTest, DisplayForAllWithoutRecordsShowsAnEmptyList) {
    WriteRecords({});
    std::vector<int> counts;
    OnModal("frmDisplay", [&](plat::Form& d) {
        counts.push_back(Control<plat::LineList>(d, "lstRecords").ListCount());
        geotest::Press(d, "cmdOK");
    });
    Open([](plat::Form& f) { geotest::Press(f, "cmdAll(1)"); });
    // Unlike a chosen student without records, All still opens the window after the message, with
    // an empty list.
    EXPECT_EQ(geotest::Prompts(), (std::vector<std::string>{"No records found."}));
    EXPECT_EQ(counts, (std::vector<int>{0}));
}

TEST_F(RecordsWindowTest, PrintForTheSelectedStudentPrintsOnlyTheirRecords) {
    Open([](plat::Form& f) {
        ClickLineText(f, "lstStudents", "Bob");
        geotest::Press(f, "cmdSelected(2)");
    });
    ASSERT_FALSE(geotest::Prompts().empty());
    // The printer prompt comes before anything is printed.
    EXPECT_EQ(geotest::Prompts()[0], "Turn printer on, then click OK");
    const std::string text = PdfText();
    if (text.empty()) GTEST_SKIP() << "no PDF text (pdftotext missing?)";
    EXPECT_NE(text.find("Bob"), std::string::npos);
    EXPECT_EQ(text.find("Ann"), std::string::npos);
}

TEST_F(RecordsWindowTest, PrintForAllPrintsEveryone) {
    Open([](plat::Form& f) { geotest::Press(f, "cmdAll(2)"); });
    const std::string text = PdfText();
    if (text.empty()) GTEST_SKIP() << "no PDF text (pdftotext missing?)";
    EXPECT_NE(text.find("All Students"), std::string::npos);
    EXPECT_NE(text.find("Bob"), std::string::npos);
    EXPECT_NE(text.find("Ann"), std::string::npos);
}

TEST_F(RecordsWindowTest, ARosterThatCannotBeReadIsReportedWithAnEmptyList) {
    // A folder in the file's place makes the roster impossible to read.
    std::filesystem::remove(folder / "STUDENTS.DAT");
    std::filesystem::create_directory(folder / "STUDENTS.DAT");
    Open([](plat::Form& f) { EXPECT_TRUE(Names(f).empty()); });
    EXPECT_EQ(geotest::Prompts(),
              (std::vector<std::string>{"Failed in attempt to read file STUDENTS.DAT"}));
}

}  // namespace
}  // namespace rectest
