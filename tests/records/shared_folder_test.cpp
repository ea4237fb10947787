// The data folder shared the way schools share it: several accounts of one
// computer, each with its own umask, and data files kept through links to a
// share. A file the program makes can be written by whoever may write the
// folder; a rewrite replaces the file a link names, never the link.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "records/roster_file.h"
#include "tests/records/login_fixture.h"
#include "tests/records/worker_process.h"

namespace rectest {
namespace {

namespace fs = std::filesystem;
using geotest::OnModal;
using geotest::Pressing;

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st;
}

mode_t ModeOf(const std::string& path) {
    return StatOf(path).st_mode & 07777;
}

std::string Octal(mode_t mode) {
    char s[16];
    std::snprintf(s, sizeof s, "0%o", unsigned(mode));
    return s;
}

// The process's umask, for a scope.
class UmaskScope {
  public:
    explicit UmaskScope(mode_t mask) : old_(umask(mask)) {}
    ~UmaskScope() { umask(old_); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

  private:
    mode_t old_;
};

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A way the program makes a data file, and the file it makes.
struct Maker {
    const char* what;
    std::string file;
    std::function<void()> make;
};

std::vector<Maker> Makers() {
    return {
        {"the first start's login", "STUDENTS.DAT",
         [] {
             OnModal("frmWelcome", Pressing("cmdOK"));
             OnModal("frmStudents", Pressing("cmdMenu"));
             OnModal("frmLogin", Pressing("cmdSkip"));
             rec::RunLogin();
         }},
        {"a student added", "STUDENTS.DAT",
         [] {
             int number = 0;
             EXPECT_FALSE(rec::AppendRosterStudent("Ann", number));
         }},
        {"a practice saved", "RECORDS.DAT", [] { AppendRecord(Activity(99, 1, 1, 1, 5, 4)); }},
        {"an erase", "RECORDS.DAT", [] { EraseStudentRecords(1, 1); }},
        {"a diagnostic result", "DIAG.DAT",
         [] { WriteDiagnosticRecord(std::string(rec::kDiagnosticLength, 'A'), -1); }},
    };
}

using SharedFolderTest = LoginWindowsTest;

TEST_F(SharedFolderTest, AFileTheProgramMakesIsWritableByWhoeverMayWriteTheFolder) {
    struct Case {
        mode_t folder, file;
    };
    const Case cases[] = {
        {0777, 0666}, {0775, 0664}, {0770, 0660}, {0755, 0644}, {0700, 0600},
    };
    const mode_t umasks[] = {022, 002, 077, 0};
    int n = 0;
    for (const Maker& m : Makers()) {
        for (const Case& c : cases) {
            for (mode_t mask : umasks) {
                SCOPED_TRACE(std::string(m.what) + ", folder " + Octal(c.folder) + ", umask " +
                             Octal(mask));
                const std::string data = folder / ("data" + std::to_string(++n));
                fs::create_directory(data);
                ASSERT_EQ(chmod(data.c_str(), c.folder), 0);
                rec::SetRecordKeepingMode(kSingleUser, data);
                geotest::dialogs().Clear();
                {
                    UmaskScope scope(mask);
                    m.make();
                }
                EXPECT_EQ(Octal(ModeOf(data + "/" + m.file)), Octal(c.file));
                EXPECT_EQ(geotest::Prompts(), std::vector<std::string>{});
            }
        }
    }
}

// A group shares the folder through its set-group-ID bit: the files made
// there get the folder's group, and keep it and their mode when rewritten.
TEST_F(SharedFolderTest, AFileMadeInASetGroupIdFolderBelongsToItsGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "giving the folder another group needs root";
    const gid_t group = 65534;
    const std::string data = folder / "class";
    fs::create_directory(data);
    ASSERT_EQ(chown(data.c_str(), uid_t(-1), group), 0);
    ASSERT_EQ(chmod(data.c_str(), 02775), 0);
    rec::SetRecordKeepingMode(kSingleUser, data);
    UmaskScope scope(077);
    int number = 0;
    ASSERT_FALSE(rec::AppendRosterStudent("Ann", number));
    ASSERT_FALSE(rec::AppendRosterStudent("Bob", number));
    const std::string roster = data + "/STUDENTS.DAT";
    EXPECT_EQ(StatOf(roster).st_gid, group);
    EXPECT_EQ(Octal(ModeOf(roster)), "0664");
    ASSERT_FALSE(rec::RemoveRosterStudent(1));
    EXPECT_EQ(StatOf(roster).st_gid, group) << "after a rewrite";
    EXPECT_EQ(Octal(ModeOf(roster)), "0664") << "after a rewrite";
    EXPECT_EQ(ReadBytes(roster), MakeStudentRecord("Bob", 2));
}

// Two accounts, neither of them root, each running the program in turn: the
// second appends to and erases from the file the first made, and the first
// then appends to the file the second's erase made.
TEST_F(SharedFolderTest, AnotherAccountAppendsToAndErasesFromAFileTheFirstMade) {
    if (geteuid() != 0) GTEST_SKIP() << "running as two other accounts needs root";
    for (fs::path p = folder.Path(); p != p.root_path(); p = p.parent_path()) {
        if ((StatOf(p.parent_path()).st_mode & S_IXOTH) == 0)
            GTEST_SKIP() << p.parent_path() << " cannot be searched by other accounts";
    }
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    const std::string first = "65534", second = "65533";
    // Worker w's n-th record: w in the class and student fields.
    auto record = [](int w, int n) {
        return "Q5" + rec::ZeroPadded(w, 2) + rec::ZeroPadded(w, 2) + "010526" +
               rec::ZeroPadded(n, 4) + "000000001";
    };
    auto run = [&](const std::string& uid, const std::string& mode, const std::string& arg1,
                   const std::string& arg2 = {}) {
        std::vector<std::string> args = {"as", uid, mode, folder.Path(), arg1};
        if (!arg2.empty()) args.push_back(arg2);
        Child c = Child::Start(args);
        const std::string out = c.ReadRest();
        const int status = c.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
        EXPECT_EQ(out.find("message:"), std::string::npos) << out;
    };
    const std::string records = folder / "RECORDS.DAT";
    run(first, "append", "1", "1");
    EXPECT_EQ(StatOf(records).st_uid, 65534u);
    run(second, "append", "2", "1");
    run(second, "erase", "1");
    EXPECT_EQ(StatOf(records).st_uid, 65533u) << "the erase made a new file";
    run(first, "append", "1", "1");
    EXPECT_EQ(ReadBytes(records), record(2, 1) + record(1, 1));
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"RECORDS.DAT"});
}

// The roster and the records kept on a share through links: one relative,
// one a link to a link. Every change reaches the share and the links stay.
TEST_F(SharedFolderTest, ChangesToLinkedFilesReachTheShareAndKeepTheLinks) {
    const std::string share = folder / "share", data = folder / "data";
    fs::create_directories(share + "/deeper");
    fs::create_directory(data);
    const std::string roster = share + "/roster.dat", records = share + "/deeper/RECORDS.DAT";
    fs::create_symlink("../share/roster.dat", data + "/STUDENTS.DAT");
    fs::create_symlink("deeper/RECORDS.DAT", share + "/records-link");
    fs::create_symlink(share + "/records-link", data + "/RECORDS.DAT");
    rec::SetRecordKeepingMode(kSingleUser, data);

    const std::string ann = MakeStudentRecord("Ann", 1), bob = MakeStudentRecord("Bob", 2);
    const std::string annsRecord = Activity(99, 1, 1, 2, 5, 4),
                      bobsRecord = Activity(99, 2, 1, 3, 6, 6);
    struct Change {
        const char* what;
        std::function<plat::FileError()> make;
        std::string roster, records;  // afterwards
    };
    auto erase = [](int student, int eraseCase) {
        return [=] {
            EraseStudentRecords(student, eraseCase);
            return plat::FileError{};
        };
    };
    const std::vector<Change> changes = {
        {"delete a student", [] { return rec::RemoveRosterStudent(1); }, bob,
         annsRecord + bobsRecord},
        {"rename a student", [] { return rec::RenameRosterStudent(2, "Bobby"); },
         ann + MakeStudentRecord("Bobby", 2), annsRecord + bobsRecord},
        {"clear the roster", [] { return rec::EmptyRoster(); }, "", annsRecord + bobsRecord},
        {"erase a student's records", erase(1, 1), ann + bob, bobsRecord},
        {"erase every record", erase(0, 2), ann + bob, ""},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        WriteBytes(roster, ann + bob);
        WriteBytes(records, annsRecord + bobsRecord);
        geotest::dialogs().Clear();
        EXPECT_FALSE(c.make());
        EXPECT_EQ(geotest::Prompts(), std::vector<std::string>{});
        EXPECT_EQ(ReadBytes(roster), c.roster);
        EXPECT_EQ(ReadBytes(records), c.records);
        EXPECT_EQ(fs::read_symlink(data + "/STUDENTS.DAT"), "../share/roster.dat");
        EXPECT_EQ(fs::read_symlink(data + "/RECORDS.DAT"), share + "/records-link");
        EXPECT_EQ(fs::read_symlink(share + "/records-link"), "deeper/RECORDS.DAT");
        EXPECT_EQ(Entries(data), (std::vector<std::string>{"RECORDS.DAT", "STUDENTS.DAT"}));
        EXPECT_EQ(Entries(share),
                  (std::vector<std::string>{"deeper", "records-link", "roster.dat"}));
        EXPECT_EQ(Entries(share + "/deeper"), std::vector<std::string>{"RECORDS.DAT"});
    }
}

}  // namespace
}  // namespace rectest
