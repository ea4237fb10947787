// The data folder shared the way schools share it: several accounts of one
// computer, each with its own umask. A file the program makes can be written
// by whoever may write the folder.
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
        {"a student added", "STUDENTS.DAT", [] { EXPECT_EQ(AddedStudent("Ann"), 1); }},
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
    std::vector<Case> cases = {
        {0777, 0666}, {0775, 0664}, {0770, 0660}, {0755, 0644}, {0700, 0600},
    };
    // The owner keeps read and write when the group has more than it; only
    // root may make files in a folder whose owner may not write it.
    if (geteuid() == 0) cases.insert(cases.end(), {{0070, 0660}, {0075, 0664}});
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

// A file that is there already is the technician's to widen: opened for
// writing, it keeps its mode, however wide the folder.
TEST_F(SharedFolderTest, AFileThatIsThereKeepsItsMode) {
    const mode_t modes[] = {0600, 0640, 0644};
    int n = 0;
    for (const Maker& m : Makers()) {
        for (mode_t mode : modes) {
            SCOPED_TRACE(std::string(m.what) + ", file " + Octal(mode));
            const std::string data = folder / ("kept" + std::to_string(++n));
            fs::create_directory(data);
            ASSERT_EQ(chmod(data.c_str(), 0777), 0);
            const std::string file = data + "/" + m.file;
            WriteBytes(file, "");
            ASSERT_EQ(chmod(file.c_str(), mode), 0);
            rec::SetRecordKeepingMode(kSingleUser, data);
            geotest::dialogs().Clear();
            {
                UmaskScope scope(0);
                m.make();
            }
            EXPECT_EQ(Octal(ModeOf(file)), Octal(mode));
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
    ASSERT_EQ(AddedStudent("Ann"), 1);
    ASSERT_EQ(AddedStudent("Bob"), 2);
    const std::string roster = data + "/STUDENTS.DAT";
    EXPECT_EQ(StatOf(roster).st_gid, group);
    EXPECT_EQ(Octal(ModeOf(roster)), "0664");
    ASSERT_FALSE(rec::RemoveRosterStudent(1));
    EXPECT_EQ(StatOf(roster).st_gid, group) << "after a rewrite";
    EXPECT_EQ(Octal(ModeOf(roster)), "0664") << "after a rewrite";
    EXPECT_EQ(ReadBytes(roster), MakeStudentRecord("Bob", 2));
}

// A group given to the files by hand, in a folder without set-group-ID:
// new files there get the group of whoever makes them, but a rewrite keeps
// the file's own group, or the class would lose its access to it.
TEST_F(SharedFolderTest, ARewriteKeepsTheFilesGroupInAFolderWithoutSetGroupId) {
    // A group other than the one a new file gets: any, for root; else one
    // this account belongs to.
    gid_t group = getegid() == 65534 ? 65533 : 65534;
    if (geteuid() != 0) {
        std::vector<gid_t> groups(size_t(std::max(getgroups(0, nullptr), 0)));
        groups.resize(size_t(std::max(getgroups(int(groups.size()), groups.data()), 0)));
        auto other =
            std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != getegid(); });
        if (other == groups.end()) GTEST_SKIP() << "this account belongs to no second group";
        group = *other;
    }
    const std::string data = folder / "class";
    fs::create_directory(data);
    ASSERT_EQ(chmod(data.c_str(), 0775), 0);
    rec::SetRecordKeepingMode(kSingleUser, data);
    ASSERT_EQ(AddedStudent("Ann"), 1);
    ASSERT_EQ(AddedStudent("Bob"), 2);
    const std::string roster = data + "/STUDENTS.DAT", records = data + "/RECORDS.DAT";
    if (StatOf(roster).st_gid == group)
        GTEST_SKIP() << "new files here get group " << group << " (a file system mounted grpid?)";
    AppendRecord(Activity(99, 1, 1, 1, 5, 4));
    AppendRecord(Activity(99, 2, 1, 1, 5, 4));

    struct Change {
        const char* what;
        std::string file;
        std::function<void()> make;
        std::string after;
    };
    const Change changes[] = {
        {"delete a student", roster, [] { EXPECT_FALSE(rec::RemoveRosterStudent(1)); },
         MakeStudentRecord("Bob", 2)},
        {"erase a student's records", records,
         [] {
             gRecordKeepingEnabled = 0;  // no status to rebuild
             EraseStudentRecords(1, 1);
         },
         Activity(99, 2, 1, 1, 5, 4)},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(chown(c.file.c_str(), uid_t(-1), group), 0);
        ASSERT_EQ(chmod(c.file.c_str(), 0664), 0);
        geotest::dialogs().Clear();
        c.make();
        EXPECT_EQ(geotest::Prompts(), std::vector<std::string>{});
        EXPECT_EQ(ReadBytes(c.file), c.after);
        EXPECT_EQ(StatOf(c.file).st_gid, group);
        EXPECT_EQ(Octal(ModeOf(c.file)), "0664");
    }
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

}  // namespace
}  // namespace rectest
