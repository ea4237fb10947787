// Damaged data files at the windows that read them: the roster at the local
// login, the class list at the network login and the records listing. Each
// kind of damage is made from intact records; a record that no longer fits
// its layout is not shown, the window says once how many it skipped, and the
// file stays byte for byte as it was. Records stay where their number puts
// them: nothing is re-aligned, so what a shift has moved is skipped, and a
// file that ends in part of a record has one damaged record more.
#include <functional>
#include <random>

#include "records/frm_display.h"
#include "records/frm_students.h"
#include "records/record_checks.h"
#include "records/roster_file.h"
#include "tests/records/login_fixture.h"

namespace rectest {
namespace {

using geotest::Control;
using geotest::OnModal;

std::string RandomBytes(size_t n) {
    std::mt19937 generator(37);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = char(generator() & 0xFF);
    return bytes;
}

// The kinds of damage, each made from four intact records (the second is
// the one damaged).
using Records = std::vector<std::string>;
struct Damage {
    const char* name;
    std::function<std::string(const Records&)> make;
};
const Damage kRandomBytes{"random bytes", [](const Records&) { return RandomBytes(1000); }};
const Damage kLineEnds{"line ends", [](const Records& r) {
                           // As a text editor saves it.
                           std::string s;
                           for (const std::string& record : r) s += record + "\r\n";
                           return s;
                       }};
const Damage kCutShort{"a record cut short", [](const Records& r) {
                           return r[0] + r[1].substr(0, r[1].size() - 5) + r[2] + r[3];
                       }};
// An append cut off on another machine, or a copy cut off.
const Damage kLastCutShort{"the last record cut short", [](const Records& r) {
                               return r[0] + r[1] + r[2] + r[3].substr(0, r[3].size() - 5);
                           }};
const Damage kStrayByte{"a stray byte in the middle",
                        [](const Records& r) { return r[0] + r[1] + "x" + r[2] + r[3]; }};
const Damage kHugeName{"a huge name field", [](const Records& r) {
                           // Written by a program that gave the name nine more
                           // characters: "AlexandraBob".
                           return r[0] + "Alexandra" + r[1] + r[2] + r[3];
                       }};

struct Row {
    const Damage& damage;
    std::vector<std::string> shown;  // names, as the window lists them
    long long damaged;
};

class DamagedFiles : public LoginWindowsTest {
  protected:
    // The names of the records listing's lines, all students.
    static std::vector<std::string> ShownInTheListing() {
        std::vector<std::string> shown;
        FillRecordList(-1);
        if (frmDisplay* w = rec::LoadedDisplayWindow())
            for (int i = 0; i < w->lstRecords->ListCount(); ++i)
                shown.push_back(rec::RTrim(w->lstRecords->List(i).substr(0, 16)));
        rec::UnloadDisplayWindow();
        return shown;
    }
    // The messages that told of damaged records.
    static std::vector<std::string> DamageSaid() {
        std::vector<std::string> said;
        for (const std::string& prompt : geotest::Prompts())
            if (prompt.find("damaged") != std::string::npos) said.push_back(prompt);
        return said;
    }

    // Writes the damaged file, lets `read` open the window that reads it, and
    // checks what it shows, what it says and that the file is unchanged.
    void Check(const std::string& file, const Records& intact, const std::vector<Row>& rows,
               const std::function<std::vector<std::string>()>& read) {
        for (const Row& r : rows) {
            SCOPED_TRACE(file + ": " + r.damage.name);
            geotest::dialogs().Clear();
            const std::string bytes = r.damage.make(intact);
            WriteBytes(folder / file, bytes);
            EXPECT_EQ(read(), r.shown);
            EXPECT_EQ(DamageSaid(),
                      std::vector<std::string>{rec::DamagedRecordsText(file, r.damaged)});
            EXPECT_EQ(ReadBytes(folder / file), bytes);
        }
    }
};

TEST_F(DamagedFiles, TheRosterAtTheLogin) {
    const std::vector<std::string> roster = {
        MakeStudentRecord("Ann", 1), MakeStudentRecord("Bob", 2), MakeStudentRecord("Cy", 3),
        MakeStudentRecord("Dee", 4)};
    Check("STUDENTS.DAT", roster,
          {{kRandomBytes, {}, 40},
           {kLineEnds, {"Ann"}, 4},
           {kCutShort, {"Ann"}, 3},
           {kLastCutShort, {"Ann", "Bob", "Cy"}, 1},
           {kStrayByte, {"Ann", "Bob"}, 3},
           {kHugeName, {"Ann"}, 4}},
          ShownAtTheLogin);
}

TEST_F(DamagedFiles, TheClassListAtTheNetworkLogin) {
    std::filesystem::create_directory(folder / "prog");
    WriteBytes(folder / "STUDENTS.DAT", NetworkStudent("Tom", 4, 3));
    const std::vector<std::string> classes = {
        ClassRecord("Geometry A", " 75", 3), ClassRecord("algebra B", "abc", 5),
        ClassRecord("Calculus", "   ", 7), ClassRecord("Drawing", "80 ", 8)};
    WriteBytes(folder / "CLASSES.DAT", Join(classes));
    rec::SetRecordKeepingMode(rec::DetectRecordKeepingMode(folder / "prog"), folder / "prog");
    ASSERT_EQ(gversion, kNetwork);
    Check("CLASSES.DAT", classes,
          {{kRandomBytes, {}, 32},  // 31 records and 8 bytes
           {kLineEnds, {"Geometry A"}, 4},
           {kCutShort, {"Geometry A"}, 3},
           {kLastCutShort, {"algebra B", "Calculus", "Geometry A"}, 1},
           {kStrayByte, {"algebra B", "Geometry A"}, 3},  // sorted without regard to case
           {kHugeName, {"Geometry A"}, 4}},
          ClassesAtTheNetworkLogin);
}

TEST_F(DamagedFiles, TheRecordsListing) {
    WriteRoster({{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Dee", 4}});
    const std::vector<std::string> records = {
        Activity(99, 1, 1, 2, 5, 4), Activity(99, 2, 1, 3, 6, 6, 12, "123125"),
        Activity(99, 3, 2, 51, 5, 3), Activity(99, 4, 53, 4, 10, 9)};
    Check("RECORDS.DAT", records,
          {{kRandomBytes, {}, 40},
           {kLineEnds, {"Ann"}, 4},
           {kCutShort, {"Ann"}, 3},
           {kLastCutShort, {"Ann", "Bob", "Cy"}, 1},
           {kStrayByte, {"Ann", "Bob"}, 3}},
          ShownInTheListing);
}

// An append writes at the record boundary, over the cut-short tail: the
// file is whole again, the new record is read back and nothing is damaged.
TEST_F(DamagedFiles, AnAppendAfterACutShortTailIsReadBackWhole) {
    struct Case {
        std::string file;
        Records intact;
        std::function<std::string()> append;  // gives the record written
        std::function<std::vector<std::string>()> read;
        std::vector<std::string> shownAfter;
    };
    const std::vector<Case> cases = {
        {"STUDENTS.DAT",
         {MakeStudentRecord("Ann", 1), MakeStudentRecord("Bob", 2), MakeStudentRecord("Cy", 3),
          MakeStudentRecord("Dee", 4)},
         [] {
             EXPECT_EQ(AddedStudent("Eve"), 4);
             return MakeStudentRecord("Eve", 4);
         },
         ShownAtTheLogin,
         {"Ann", "Bob", "Cy", "Eve"}},
        {"RECORDS.DAT",
         {Activity(99, 1, 1, 2, 5, 4), Activity(99, 2, 1, 3, 6, 6), Activity(99, 3, 2, 1, 5, 3),
          Activity(99, 4, 3, 4, 10, 9)},
         [this] {
             LogIn("Dee", 4);
             rec::Activity practice;
             practice.unit = 3;
             practice.lesson = 2;
             practice.attempted = 6;
             practice.correct = 5;
             rec::SaveActivity(practice);
             return gSessionRecords.at(0);
         },
         ShownInTheListing,
         {"Ann", "Bob", "Cy", "Dee"}},
    };
    for (const Case& r : cases) {
        SCOPED_TRACE(r.file);
        WriteRoster({{"Ann", 1}, {"Bob", 2}, {"Cy", 3}, {"Dee", 4}});
        const std::string cut = kLastCutShort.make(r.intact);
        WriteBytes(folder / r.file, cut);
        geotest::dialogs().Clear();
        r.read();
        EXPECT_EQ(DamageSaid(), std::vector<std::string>{rec::DamagedRecordsText(r.file, 1)});

        const std::string appended = r.append();
        const size_t whole = cut.size() - (r.intact[3].size() - 5);
        EXPECT_EQ(ReadBytes(folder / r.file), cut.substr(0, whole) + appended);
        geotest::dialogs().Clear();
        EXPECT_EQ(r.read(), r.shownAfter);
        EXPECT_TRUE(DamageSaid().empty());
    }
}

TEST_F(DamagedFiles, TheNetworkLoginTellsOfTheRosterOnceForEveryClass) {
    std::filesystem::create_directory(folder / "prog");
    WriteBytes(folder / "CLASSES.DAT",
               Join({ClassRecord("Geometry A", " 75", 3), ClassRecord("Algebra B", " 60", 5)}));
    const std::string roster = NetworkStudent("Tom", 4, 3) + NetworkStudent("Lee", 5, 5) + "\n" +
                               NetworkStudent("Kim", 6, 5);
    WriteBytes(folder / "STUDENTS.DAT", roster);
    rec::SetRecordKeepingMode(rec::DetectRecordKeepingMode(folder / "prog"), folder / "prog");
    std::vector<std::string> geometry, algebra;
    OnModal("frmNetworkLogin", [&](plat::Form& f) {
        geotest::ClickLineText(f, "lstClasses", "Geometry A");
        geometry = Names(f);
        geotest::ClickLineText(f, "lstClasses", "Algebra B");
        algebra = Names(f);
        geotest::ClickLineText(f, "lstClasses", "Geometry A");
        geotest::Press(f, "cmdSkip");
    });
    rec::RunLogin();
    EXPECT_EQ(geometry, std::vector<std::string>{"Tom"});
    EXPECT_EQ(algebra, std::vector<std::string>{"Lee"});
    // The line end shifts Kim's record: its last byte is a partial tail.
    EXPECT_EQ(geotest::Prompts(),
              std::vector<std::string>{rec::DamagedRecordsText("STUDENTS.DAT", 2)});
    EXPECT_EQ(ReadBytes(folder / "STUDENTS.DAT"), roster);
}

TEST_F(DamagedFiles, ARosterOfDamagedRecordsAloneCanStillBeCleared) {
    WriteBytes(folder / "STUDENTS.DAT", RandomBytes(100));
    bool clearEnabled = false;
    std::vector<std::string> names = {"?"};
    OnModal("frmStudents", [&](plat::Form& f) {
        names = Names(f);
        clearEnabled = plat::IsEnabled(&Control<plat::Button>(f, "cmdStudent(4)"));
        geotest::Press(f, "cmdMenu");
    });
    rec::ShowRosterManager();
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(clearEnabled);
    EXPECT_EQ(geotest::Prompts(),
              std::vector<std::string>{rec::DamagedRecordsText("STUDENTS.DAT", 4)});
}

}  // namespace
}  // namespace rectest
