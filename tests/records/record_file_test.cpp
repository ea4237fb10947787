// The record files of the platform: layout, names, locks, append and rewrite.
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "records_fixture.h"

namespace {

using plat::Access;
using plat::Lock;
using plat::RecordFile;
using rectest::ReadBytes;
using rectest::TempFolder;
using rectest::WriteBytes;

// Builds one record of `length` copies of `c`; the default of 5 matches the 5-byte records most
// tests here open, and `Rec('a', 25)` gives the 25-byte records of RECORDS.DAT.
std::string Rec(char c, int length = 5) {
    return std::string(size_t(length), c);
}

// Count is the length divided by the record size, rounded down, and any remainder is a partial
// tail. For example, 12 bytes of 5-byte records give 2 records and 2 stray bytes: Count reports 2,
// ReadAll returns 2, and the tail flag is set. An empty file gives 0 and no tail.
TEST(RecordFile, CountComesFromTheLengthAndATailIsIgnored) {
    TempFolder dir;
    struct Row {
        size_t bytes;
        long long count;
        bool partialTail;  // told to the reader, who reports it
    } rows[] = {{0, 0, false}, {4, 0, true},  {5, 1, false},
                {6, 1, true},  {12, 2, true}, {15, 3, false}};
    for (const Row& r : rows) {
        WriteBytes(dir / "DATA.DAT", std::string(r.bytes, 'x'));
        RecordFile f(5);
        ASSERT_FALSE(f.Open(dir / "DATA.DAT", Access::Read));
        EXPECT_EQ(f.Count(), r.count) << r.bytes << " bytes";
        std::vector<std::string> all;
        // The flag starts as the opposite of the expected answer, so the check passes only if
        // ReadAll writes through the pointer.
        bool partialTail = !r.partialTail;
        ASSERT_FALSE(f.ReadAll(all, &partialTail));
        EXPECT_EQ(all.size(), size_t(r.count));
        EXPECT_EQ(partialTail, r.partialTail) << r.bytes << " bytes";
    }
}

TEST(RecordFile, RecordsAreAddressedFromOne) {
    TempFolder dir;
    WriteBytes(dir / "DATA.DAT", "aaaaabbbbbccccc");
    RecordFile f(5);
    ASSERT_FALSE(f.Open(dir / "DATA.DAT", Access::Read));
    std::string r;
    ASSERT_FALSE(f.Read(1, r));
    EXPECT_EQ(r, "aaaaa");
    ASSERT_FALSE(f.Read(3, r));
    EXPECT_EQ(r, "ccccc");
    // Record 0 and record 4 of a 3-record file both lie outside 1..Count and give ERANGE, not an
    // empty read.
    EXPECT_EQ(f.Read(0, r).code, ERANGE);
    EXPECT_EQ(f.Read(4, r).code, ERANGE);
}

// Open returns an error that is false on success. Opening a lowercase name that matches no file
// creates the uppercase spelling, and Path reports the name actually used.
TEST(RecordFile, NamesMatchWithoutCaseAndNewFilesAreUpperCase) {
    TempFolder dir;
    {
        RecordFile f(5);
        ASSERT_FALSE(f.Open(dir / "records.dat", Access::ReadWrite));
        EXPECT_EQ(f.Path(), dir / "RECORDS.DAT");
        ASSERT_FALSE(f.Append("one"));
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "RECORDS.DAT"));
    EXPECT_FALSE(std::filesystem::exists(dir / "records.dat"));

    // A file another program wrote in lower case is the same file.
    WriteBytes(dir / "students.dat", Rec('s'));
    RecordFile f(5);
    ASSERT_FALSE(f.Open(dir / "STUDENTS.DAT", Access::ReadWrite));
    EXPECT_EQ(f.Path(), dir / "students.dat");
    ASSERT_FALSE(f.Append("two"));
    // "two" is padded with spaces to the 5-byte record and goes after the existing record, in the
    // lowercase file that was found.
    EXPECT_EQ(ReadBytes(dir / "students.dat"), "ssssstwo  ");
    EXPECT_FALSE(std::filesystem::exists(dir / "STUDENTS.DAT"));

    // With two spellings present, every request reaches the same one.
    WriteBytes(dir / "STUDENTS.DAT", Rec('U'));
    // The spelling returned does not depend on the spelling asked for. With STUDENTS.DAT and
    // students.dat both present, it is STUDENTS.DAT. Once that is removed and Students.dat is
    // added, it is Students.dat. When nothing matches, the result is an empty string.
    for (const char* asked : {"students.dat", "STUDENTS.DAT", "Students.Dat"})
        EXPECT_EQ(plat::FindFileNoCase(dir.Path(), asked), "STUDENTS.DAT") << asked;
    std::filesystem::remove(dir / "STUDENTS.DAT");
    WriteBytes(dir / "Students.dat", Rec('M'));
    for (const char* asked : {"students.dat", "STUDENTS.DAT"})
        EXPECT_EQ(plat::FindFileNoCase(dir.Path(), asked), "Students.dat") << asked;
    EXPECT_EQ(plat::FindFileNoCase(dir.Path(), "none.dat"), "");
}

// Read access with a read lock on an absent file succeeds, reports Missing, and behaves as zero
// records. The last check shows that reading never creates the file.
TEST(RecordFile, AMissingFileReadsEmptyWithoutBeingCreated) {
    TempFolder dir;
    RecordFile f(25);
    ASSERT_FALSE(f.Open(dir / "RECORDS.DAT", Access::Read, Lock::Read));
    EXPECT_TRUE(f.Missing());
    EXPECT_EQ(f.Count(), 0);
    std::vector<std::string> all;
    EXPECT_FALSE(f.ReadAll(all));
    EXPECT_TRUE(all.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "RECORDS.DAT"));
}

// With 5-byte records, "ab" is stored as "ab   " and "abcdefgh" is cut to "abcde". `n` receives
// the new record's number, 1 and then 2. Write(1, "XY") overwrites the first record in place,
// padded the same way.
TEST(RecordFile, WritesArePaddedOrCutToTheRecord) {
    TempFolder dir;
    RecordFile f(5);
    ASSERT_FALSE(f.Open(dir / "DATA.DAT", Access::ReadWrite));
    long long n = 0;
    ASSERT_FALSE(f.Append("ab", &n));
    EXPECT_EQ(n, 1);
    ASSERT_FALSE(f.Append("abcdefgh", &n));
    EXPECT_EQ(n, 2);
    ASSERT_FALSE(f.Write(1, "XY"));
    EXPECT_EQ(ReadBytes(dir / "DATA.DAT"), "XY   abcde");
}

// 52 bytes hold 2 whole records, so the append starts at byte 50 and overwrites the stray "zz".
// The file ends at 75 bytes with record number 3.
TEST(RecordFile, AnAppendLandsOnTheRecordBoundaryOverAPartialTail) {
    TempFolder dir;
    // 52 bytes of 25-byte records: two records and two stray bytes.
    WriteBytes(dir / "RECORDS.DAT", Rec('a', 25) + Rec('b', 25) + "zz");
    RecordFile f(25);
    ASSERT_FALSE(f.Open(dir / "RECORDS.DAT", Access::ReadWrite, Lock::Write));
    long long n = 0;
    ASSERT_FALSE(f.Append(Rec('c', 25), &n));
    EXPECT_EQ(n, 3);
    f.Close();
    EXPECT_EQ(ReadBytes(dir / "RECORDS.DAT"), Rec('a', 25) + Rec('b', 25) + Rec('c', 25));
}

// A directory at the record file's name fails in both access modes. The error carries a
// description and the object stays closed.
TEST(RecordFile, ADirectoryOrAnUnopenableFileIsAnError) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "RECORDS.DAT");
    for (Access access : {Access::Read, Access::ReadWrite}) {
        RecordFile f(25);
        plat::FileError e = f.Open(dir / "RECORDS.DAT", access);
        EXPECT_TRUE(e.Failed());
        EXPECT_FALSE(e.description.empty());
        EXPECT_FALSE(f.IsOpen());
    }
    RecordFile f(25);
    // ReadWrite would create the file, but its folder does not exist, so the error is ENOENT.
    EXPECT_EQ(f.Open(dir / "NOFOLDER/RECORDS.DAT", Access::ReadWrite).code, ENOENT);
}

// These conflicts happen between two descriptors in the same process, which classic process-wide
// fcntl record locks would never report. Opening without a lock still succeeds, but either lock is
// refused at once with EAGAIN.
TEST(RecordFile, LocksConflictBetweenOpenFilesOfOneProcess) {
    TempFolder dir;
    const std::string path = dir / "RECORDS.DAT";
    RecordFile holder(25);
    ASSERT_FALSE(holder.Open(path, Access::ReadWrite, Lock::Write));

    struct Row {
        Access access;
        Lock lock;
        bool opens;
    } rows[] = {
        {Access::Read, Lock::None, true},
        {Access::Read, Lock::Read, false},
        {Access::ReadWrite, Lock::Write, false},
    };
    for (const Row& r : rows) {
        RecordFile other(25);
        plat::FileError e = other.Open(path, r.access, r.lock);
        EXPECT_EQ(!e.Failed(), r.opens);
        // Only refused opens have an error code to check.
        if (!r.opens) {
            EXPECT_EQ(e.code, EAGAIN);
        }
    }
    holder.Close();
    RecordFile after(25);
    // Closing the holder releases its lock, so a new writer gets it.
    EXPECT_FALSE(after.Open(path, Access::ReadWrite, Lock::Write));

    // Readers share: two read locks together, a writer kept out.
    after.Close();
    RecordFile r1(25), r2(25), w(25);
    ASSERT_FALSE(r1.Open(path, Access::Read, Lock::Read));
    EXPECT_FALSE(r2.Open(path, Access::Read, Lock::Read));
    // Two read locks coexist, and a write lock is refused while either is held.
    EXPECT_EQ(w.Open(path, Access::ReadWrite, Lock::Write).code, EAGAIN);
}

// The reader opens and reads the same file without a lock, then closes. With classic fcntl locks,
// that close would drop every lock the process holds on the file, including the holder's.
TEST(RecordFile, ClosingAnotherDescriptorKeepsTheLock) {
    TempFolder dir;
    const std::string path = dir / "RECORDS.DAT";
    RecordFile holder(25);
    ASSERT_FALSE(holder.Open(path, Access::ReadWrite, Lock::Write));
    {
        // Process-wide locks would be dropped when this descriptor closes.
        RecordFile reader(25);
        ASSERT_FALSE(reader.Open(path, Access::Read));
        std::vector<std::string> all;
        ASSERT_FALSE(reader.ReadAll(all));
    }
    RecordFile other(25);
    // The holder's write lock must still keep this writer out after the reader's descriptor is
    // gone.
    EXPECT_EQ(other.Open(path, Access::ReadWrite, Lock::Write).code, EAGAIN);
}

// The existing file is spelled in lowercase and carries a 4-byte tail.
TEST(RecordFile, RewriteReplacesTheFileWholeKeepingNameAndMode) {
    TempFolder dir;
    WriteBytes(dir / "records.dat", Rec('a', 25) + Rec('b', 25) + Rec('c', 25) + "tail");
    // A mode set by hand, so the final check shows the mode was carried over to the replacement
    // rather than given afresh.
    chmod((dir / "records.dat").c_str(), 0664);
    RecordFile f(25);
    ASSERT_FALSE(f.Open(dir / "RECORDS.DAT", Access::ReadWrite, Lock::Write));
    // Rewrite leaves the object on the replacement file, still holding the write lock, so a second
    // writer is refused.
    ASSERT_FALSE(f.Rewrite({Rec('a', 25), Rec('c', 25)}));
    // The object now holds the new file, still locked.
    EXPECT_EQ(f.Count(), 2);
    RecordFile other(25);
    EXPECT_EQ(other.Open(dir / "RECORDS.DAT", Access::ReadWrite, Lock::Write).code, EAGAIN);
    f.Close();

    // Only the given records remain and the tail is gone. The lowercase name survives, and neither
    // the uppercase spelling nor the scratch copy RECORDS.TMP is left behind.
    EXPECT_EQ(ReadBytes(dir / "records.dat"), Rec('a', 25) + Rec('c', 25));
    EXPECT_FALSE(std::filesystem::exists(dir / "RECORDS.DAT"));
    EXPECT_FALSE(std::filesystem::exists(dir / "RECORDS.TMP"));
    struct stat st;
    ASSERT_EQ(stat((dir / "records.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
}

// A rewrite's scratch copy meets another program or an error at one of the
// rewrite's steps. The copy is the rewrite's own to remove when it fails,
// unless another program holds its lock; a file another program put at the
// copy's name is that program's, and stays. The data file is replaced by
// nothing but the new records.
class ScratchCopyTest : public ::testing::Test {
  protected:
    // Clears both hooks even when an assertion ends a test early, so no later test runs with
    // injected faults.
    void TearDown() override {
        plat::SetCrashPointHook(nullptr);
        plat::SetFileFaultHook(nullptr);
    }
    TempFolder dir;
};

TEST_F(ScratchCopyTest, AFailedRewriteRemovesItsOwnCopyAndNothingElse) {
    const std::string old = Rec('a', 25) + Rec('b', 25) + Rec('c', 25);
    const std::string theirs = "another program's file";
    struct Row {
        const char* what;
        // The step, or the copy's operation, at which another program
        // renames a file of its own onto the copy's name.
        const char* putAt;
        const char* failing;  // the copy's operation that fails, with `error`
        int error;
        int reported;    // the rewrite's error
        bool copyStays;  // left to the program that holds its lock
    };
    // The EACCES row is reported as EAGAIN, since both mean another holder has the copy's lock.
    // Only the rows where another program holds that lock leave the copy in place.
    const Row rows[] = {
        {"a file put at the copy's name once it is flushed", "rewrite.tmp_synced", nullptr, 0,
         EEXIST, false},
        {"a file put at the copy's name, then a write fails", "rewrite.tmp_opened", "write", ENOSPC,
         ENOSPC, false},
        {"a write fails", nullptr, "write", ENOSPC, ENOSPC, false},
        {"the flush fails", nullptr, "sync", EIO, EIO, false},
        {"the share's lock service refuses the lock", nullptr, "lock", ENOLCK, ENOLCK, false},
        {"a file put at the copy's name, then the lock is refused", "lock", "lock", ENOLCK, ENOLCK,
         false},
        {"another program holds the copy's lock", nullptr, "lock", EAGAIN, EAGAIN, true},
        {"another program holds the copy's lock (EACCES)", nullptr, "lock", EACCES, EAGAIN, true},
    };
    const std::string data = dir / "RECORDS.DAT", copy = dir / "RECORDS.TMP";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Clears any copy a previous row left, so each row starts with only the data file.
        std::filesystem::remove(copy);
        WriteBytes(data, old);
        // Writes the other program's file under a separate name and renames it onto the copy's
        // name, so it appears whole. This happens only at the step or operation the row names.
        auto putTheirs = [&](const char* at) {
            if (!r.putAt || std::strcmp(at, r.putAt) != 0) return;
            WriteBytes(dir / "THEIRS", theirs);
            std::filesystem::rename(dir / "THEIRS", copy);
        };
        // The crash-point hook is called at each named step of the rewrite, and only that step
        // name matters here.
        plat::SetCrashPointHook([&](const char* step, long long) { putTheirs(step); });
        // The fault hook sees every file operation with its path, but acts only on the copy. It
        // returns the error number to inject, or 0 to let the operation proceed.
        plat::SetFileFaultHook([&](const char* operation, const std::string& path) {
            if (path != copy) return 0;
            putTheirs(operation);
            return r.failing && std::strcmp(operation, r.failing) == 0 ? r.error : 0;
        });
        RecordFile f(25);
        ASSERT_FALSE(f.Open(data, Access::ReadWrite, Lock::Write));
        // Every row fails the rewrite. The object must still hold the original three-record file,
        // and the data bytes must be unchanged.
        EXPECT_EQ(f.Rewrite({Rec('a', 25), Rec('c', 25)}).code, r.reported);
        EXPECT_EQ(f.Count(), 3) << "the object still holds the file";
        f.Close();
        plat::SetCrashPointHook(nullptr);
        plat::SetFileFaultHook(nullptr);

        EXPECT_EQ(ReadBytes(data), old);
        std::vector<std::string> left = {"RECORDS.DAT"};
        // The copy's name stays when a foreign file was put there or another program holds its
        // lock. In the foreign case, its content must be the other program's, untouched.
        if (r.putAt || r.copyStays) left.push_back("RECORDS.TMP");
        EXPECT_EQ(rectest::Entries(dir.Path()), left);
        if (r.putAt) {
            EXPECT_EQ(ReadBytes(copy), theirs);
        }
    }
}

// Rewrite on a file opened without the write lock is refused with EBADF before anything changes,
// even for an empty record list.
TEST(RecordFile, RewriteNeedsTheWriteLock) {
    TempFolder dir;
    WriteBytes(dir / "RECORDS.DAT", Rec('a', 25));
    RecordFile f(25);
    ASSERT_FALSE(f.Open(dir / "RECORDS.DAT", Access::ReadWrite));
    EXPECT_EQ(f.Rewrite({}).code, EBADF);
    EXPECT_EQ(ReadBytes(dir / "RECORDS.DAT"), Rec('a', 25));
}

// The eraser holds the write lock while a thread opens the same path and waits for the lock
// (fourth argument true).
TEST(RecordFile, AWaiterOnAReplacedFileOpensTheNewOne) {
    TempFolder dir;
    const std::string path = dir / "RECORDS.DAT";
    WriteBytes(path, Rec('a', 25) + Rec('x', 25));
    RecordFile eraser(25);
    ASSERT_FALSE(eraser.Open(path, Access::ReadWrite, Lock::Write));
    // An appender that opened the old file waits for its lock meanwhile.
    plat::FileError appended;
    std::thread appender([&] {
        RecordFile f(25);
        appended = f.Open(path, Access::ReadWrite, Lock::Write, true);
        // Appends only if the waiting open succeeded, and records whichever error came first.
        if (!appended) appended = f.Append(Rec('c', 25));
    });
    // Gives the thread time to block on the old file's lock before the rewrite replaces that file.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(eraser.Rewrite({Rec('a', 25)}));
    eraser.Close();
    appender.join();
    // The append must land in the replacement file after its single record, not in the old file
    // the waiter first opened.
    EXPECT_FALSE(appended);
    EXPECT_EQ(ReadBytes(path), Rec('a', 25) + Rec('c', 25));
}

// Truncate cuts the 50 bytes, two 25-byte records, to zero, and Count follows at once.
TEST(RecordFile, TruncateEmptiesTheFile) {
    TempFolder dir;
    WriteBytes(dir / "RECORDS.DAT", Rec('a', 50));
    RecordFile f(25);
    ASSERT_FALSE(f.Open(dir / "RECORDS.DAT", Access::ReadWrite, Lock::Write));
    ASSERT_FALSE(f.Truncate());
    EXPECT_EQ(f.Count(), 0);
    f.Close();
    EXPECT_EQ(ReadBytes(dir / "RECORDS.DAT"), "");
}

}  // namespace
