// Data files kept elsewhere through symbolic links (a roster and records on
// a share), and the scratch copy every rewrite makes. A change reaches the
// file a link leads to and the link stays; the scratch copy is a file the
// rewrite made itself, so that no other file (the data file itself, another
// data file, another program's copy) is ever emptied or removed.
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "records/roster_file.h"
#include "records/student_changes.h"
#include "tests/records/login_fixture.h"
#include "tests/records/worker_process.h"

namespace rectest {
namespace {

namespace fs = std::filesystem;

// Every name under `root`, from it, with what each link says.
std::vector<std::string> Tree(const std::string& root) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::string name = e.path().lexically_relative(root).string();
        if (e.is_symlink()) name += " -> " + fs::read_symlink(e.path()).string();
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

const std::string kAnn = MakeStudentRecord("Ann", 1), kBob = MakeStudentRecord("Bob", 2);
const std::string kAnnsRecord = Activity(99, 1, 1, 2, 5, 4),
                  kBobsRecord = Activity(99, 2, 1, 3, 6, 6);

// A change to the roster or the records, and both files afterwards; each
// starts from Ann and Bob with a record each.
struct Change {
    const char* what;
    std::function<plat::FileError()> make;
    std::string roster, records;
};

// The erase reports its failure in a message box: a failure all the same.
std::function<plat::FileError()> Erase(int student, int eraseCase) {
    return [=] {
        const size_t said = geotest::Prompts().size();
        EraseStudentRecords(student, eraseCase);
        return geotest::Prompts().size() == said ? plat::FileError{}
                                                 : plat::FileError{EIO, geotest::Prompts().back()};
    };
}

const Change kDelete = {"delete a student", [] { return rec::RemoveRosterStudent(1); }, kBob,
                        kAnnsRecord + kBobsRecord};
const Change kRename = {"rename a student",
                        [] {
                            return rec::RenameStudent(2, "Bob", "Bobby") == rec::StudentChange::Done
                                       ? plat::FileError{}
                                       : plat::FileError{EIO, "the rename failed"};
                        },
                        kAnn + MakeStudentRecord("Bobby", 2), kAnnsRecord + kBobsRecord};
const Change kClear = {"clear the roster", [] { return rec::EmptyRoster(); }, "",
                       kAnnsRecord + kBobsRecord};
const Change kEraseOne = {"erase a student's records", Erase(1, 1), kAnn + kBob, kBobsRecord};
const Change kEraseAll = {"erase every record", Erase(0, 2), kAnn + kBob, ""};

// The roster and the records kept through links: `make` lays them out under
// a root whose data/ is the data folder; `roster` and `records` are the
// files the links lead to, from the root.
struct Linked {
    const char* what;
    std::string roster, records;
    std::function<void(const std::string& root)> make;
};

const Linked kRelativeAndChained = {
    "a relative link, and a link to a link", "share/roster.dat", "share/deeper/RECORDS.DAT",
    [](const std::string& root) {
        fs::create_directories(root + "/share/deeper");
        fs::create_symlink("../share/roster.dat", root + "/data/STUDENTS.DAT");
        fs::create_symlink("deeper/RECORDS.DAT", root + "/share/records-link");
        fs::create_symlink(root + "/share/records-link", root + "/data/RECORDS.DAT");
    }};
// The data folder's STUDENTS.DAT and RECORDS.DAT, each a relative link to
// its target under the root.
Linked LinkedTo(const char* what, const std::string& roster, const std::string& records) {
    return {what, roster, records, [roster, records](const std::string& root) {
                for (const std::string& target : {roster, records})
                    fs::create_directories(fs::path(root + "/" + target).parent_path());
                fs::create_symlink("../" + roster, root + "/data/STUDENTS.DAT");
                fs::create_symlink("../" + records, root + "/data/RECORDS.DAT");
            }};
}

// Targets named as the scratch copies beside plain files would be.
const Linked kNamedLikeScratchCopies =
    LinkedTo("targets named roster.tmp and RECORDS.TMP", "share/roster.tmp", "share/RECORDS.TMP");
// One class's files, named with one stem.
const Linked kOneStem = LinkedTo("targets 7b.std and 7b.rec", "share/7b.std", "share/7b.rec");

class LinkedFilesTest : public LoginWindowsTest {
  protected:
    // Lays `files` out under a new root, Ann and Bob in the roster with a
    // record each, and makes its data folder the program's.
    std::string LayOut(const Linked& files) {
        return LayOutAt(files, folder / ("root" + std::to_string(++roots_)));
    }
    std::string LayOutAt(const Linked& files, const std::string& root) {
        fs::create_directories(root + "/data");
        files.make(root);
        Fill(files, root);
        rec::SetRecordKeepingMode(kSingleUser, root + "/data");
        return root;
    }
    static void Fill(const Linked& files, const std::string& root) {
        WriteBytes(root + "/" + files.roster, kAnn + kBob);
        WriteBytes(root + "/" + files.records, kAnnsRecord + kBobsRecord);
    }

    // Makes `c` through the links of `files`, laid out under `root`: the
    // change reaches the files the links lead to, with no message, and no
    // name under the root changes: the links stay, no scratch copy is left.
    static void ChangeThrough(const Linked& files, const std::string& root, const Change& c) {
        SCOPED_TRACE(std::string(files.what) + ": " + c.what);
        Fill(files, root);
        const std::vector<std::string> before = Tree(root);
        geotest::dialogs().Clear();
        EXPECT_FALSE(c.make());
        EXPECT_EQ(geotest::Prompts(), std::vector<std::string>{});
        EXPECT_EQ(ReadBytes(root + "/" + files.roster), c.roster);
        EXPECT_EQ(ReadBytes(root + "/" + files.records), c.records);
        EXPECT_EQ(Tree(root), before);
    }

  private:
    int roots_ = 0;
};

TEST_F(LinkedFilesTest, EveryChangeReachesTheFileALinkLeadsToAndNothingElse) {
    for (const Linked& files : {kRelativeAndChained, kNamedLikeScratchCopies, kOneStem}) {
        const std::string root = LayOut(files);
        for (const Change& c : {kDelete, kRename, kClear, kEraseOne, kEraseAll})
            ChangeThrough(files, root, c);
    }
}

// A share mounted from another file system: the scratch copy must lie
// beside the target, or the rename cannot reach it.
TEST_F(LinkedFilesTest, AChangeReachesAFileOnAnotherFileSystem) {
    const Linked onTmpfs =
        LinkedTo("targets on a tmpfs", "share/STUDENTS.DAT", "share/RECORDS.DAT");
    const std::string root = folder / "other-fs", share = root + "/share";
    fs::create_directories(share);
    if (mount("tmpfs", share.c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "mounting a tmpfs: " << std::strerror(errno);
    struct Unmount {
        std::string at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{share};
    LayOutAt(onTmpfs, root);
    for (const Change& c : {kDelete, kRename, kClear, kEraseOne, kEraseAll})
        ChangeThrough(onTmpfs, root, c);
}

// Another program's rewrite of the other file in the same share folder,
// from start to end while this one is at `step`: each uses a copy of its
// own, and both are made.
TEST_F(LinkedFilesTest, TwoRewritesInOneShareFolderAtOnceAreBothMade) {
    const std::string root = LayOut(kOneStem);
    struct Row {
        Change outer, inner;
        const char* step;
    };
    const Row rows[] = {
        {kDelete, kEraseOne, "rewrite.tmp_opened"},
        {kDelete, kEraseOne, "rewrite.tmp_synced"},
        {kEraseOne, kRename, "rewrite.tmp_opened"},
        {kEraseOne, kRename, "rewrite.tmp_synced"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.outer.what) + ", meanwhile " + r.inner.what + " at " + r.step);
        Fill(kOneStem, root);
        const std::vector<std::string> before = Tree(root);
        geotest::dialogs().Clear();
        plat::FileError inner{EINVAL, "not run"};
        bool ran = false;
        plat::SetCrashPointHook([&](const char* step, long long) {
            if (ran || std::strcmp(step, r.step) != 0) return;
            ran = true;
            inner = r.inner.make();
        });
        EXPECT_FALSE(r.outer.make());
        plat::SetCrashPointHook(nullptr);
        EXPECT_FALSE(inner);
        EXPECT_EQ(geotest::Prompts(), std::vector<std::string>{});
        const bool outerIsRoster = r.outer.roster != kAnn + kBob;
        EXPECT_EQ(ReadBytes(root + "/share/7b.std"),
                  outerIsRoster ? r.outer.roster : r.inner.roster);
        EXPECT_EQ(ReadBytes(root + "/share/7b.rec"),
                  outerIsRoster ? r.inner.records : r.outer.records);
        EXPECT_EQ(Tree(root), before);
    }
}

// The file a link leads to is taken away (a technician tidying the share)
// or replaced (a copy put back) while a change holds it: the change, a
// rewrite or an emptying, fails and leaves everything as it was then: the
// link, dangling or not, and no file made, emptied or written over.
TEST_F(LinkedFilesTest, AChangeWhoseTargetWentFailsAndLeavesAllAsItWas) {
    const std::string root = LayOut(kRelativeAndChained);
    const std::string putBack = "a copy put back";
    struct Row {
        Change change;
        std::string target;  // the file taken away or replaced
        bool replaced;
        const char* said;  // the message, for a change that gives one
    };
    const char* erasing = "Failed in attempt to write file RECORDS.DAT";
    const Row rows[] = {
        {kDelete, kRelativeAndChained.roster, false, nullptr},
        {kRename, kRelativeAndChained.roster, false, nullptr},
        {kEraseOne, kRelativeAndChained.records, false, erasing},
        {kClear, kRelativeAndChained.roster, false, nullptr},
        {kEraseAll, kRelativeAndChained.records, false, erasing},
        {kDelete, kRelativeAndChained.roster, true, nullptr},
        {kEraseOne, kRelativeAndChained.records, true, erasing},
        {kClear, kRelativeAndChained.roster, true, nullptr},
        {kEraseAll, kRelativeAndChained.records, true, erasing},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.change.what) + (r.replaced ? ", replaced" : ", removed"));
        Fill(kRelativeAndChained, root);
        const std::string target = root + "/" + r.target;
        plat::SetCrashPointHook([&](const char* step, long long) {
            if (std::strcmp(step, "rewrite.locked") != 0 &&
                std::strcmp(step, "truncate.locked") != 0)
                return;
            if (r.replaced) {
                WriteBytes(target + ".copy", putBack);
                fs::rename(target + ".copy", target);
            } else {
                fs::remove(target);
            }
        });
        std::vector<std::string> after = Tree(root);
        if (!r.replaced) after.erase(std::find(after.begin(), after.end(), r.target));
        geotest::dialogs().Clear();
        EXPECT_TRUE(r.change.make());
        plat::SetCrashPointHook(nullptr);
        EXPECT_EQ(geotest::Prompts(),
                  r.said ? std::vector<std::string>{r.said} : std::vector<std::string>{});
        EXPECT_EQ(Tree(root), after);
        if (r.replaced) {
            EXPECT_EQ(ReadBytes(target), putBack);
        }
    }
}

// Another program holds a file of the name a rewrite's scratch copy used to
// take: its bytes and its name stay, and the rewrite is made all the same.
TEST_F(LinkedFilesTest, AFileOfTheScratchCopysNameIsNeverTouched) {
    ASSERT_TRUE(fs::exists(WorkerPath())) << WorkerPath();
    const Linked plain = {"plain files", "data/STUDENTS.DAT", "data/RECORDS.DAT",
                          [](const std::string&) {}};
    struct Row {
        const Linked& files;
        std::string held;  // from the root
        Change change;
    };
    const Row rows[] = {
        {plain, "data/STUDENTS.TMP", kDelete},
        {plain, "data/records.tmp", kEraseOne},
        {kOneStem, "share/7B.TMP", kRename},
        {kOneStem, "share/7B.TMP", kEraseOne},
    };
    for (const Row& r : rows) {
        const std::string root = LayOut(r.files);
        SCOPED_TRACE(r.held);
        const std::string bytes = "another program's copy";
        WriteBytes(root + "/" + r.held, bytes);
        Child holder = Child::Start({"hold-read", root, r.held});
        ASSERT_EQ(holder.ReadLine(), "locked");
        ChangeThrough(r.files, root, r.change);
        EXPECT_EQ(ReadBytes(root + "/" + r.held), bytes);
        holder.Say("go");
        holder.Wait();
    }

    // The name is free when the rewrite looks, and taken when it makes the
    // copy: the rewrite takes another.
    const std::string root = LayOut(plain), raced = root + "/data/STUDENTS.TMP";
    const std::string bytes = "made in between";
    plat::SetFileFaultHook([&](const char* operation, const std::string& path) {
        if (std::strcmp(operation, "open") == 0 && path == raced && !fs::exists(raced))
            WriteBytes(raced, bytes);
        return 0;
    });
    Fill(plain, root);
    geotest::dialogs().Clear();
    EXPECT_FALSE(kDelete.make());
    plat::SetFileFaultHook(nullptr);
    EXPECT_EQ(ReadBytes(root + "/data/STUDENTS.DAT"), kDelete.roster);
    EXPECT_EQ(ReadBytes(raced), bytes);
    EXPECT_EQ(Entries(root + "/data"),
              (std::vector<std::string>{"RECORDS.DAT", "STUDENTS.DAT", "STUDENTS.TMP"}));
}

}  // namespace
}  // namespace rectest
