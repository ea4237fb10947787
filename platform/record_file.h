#pragma once
// Data files of fixed-length text records, shared between processes and
// workstations. Record numbers count from 1; the count is the file length
// divided by the record length (a partial tail is no record, though a read
// can tell that there is one). Names are matched
// without regard to case; a new file gets the upper-case name, and may be
// read and written by each class of user that may read and write its
// folder, whatever the umask of the account that made it.
//
// Locks are POSIX open-file-description locks on the whole file: they are
// taken without waiting (the caller retries through the program's wait) and
// belong to this open file, so closing another descriptor of the same file
// does not drop them, and they end with the process that holds them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The outcome of a file operation: code 0 is success, otherwise an errno
// value with its description.
struct FileError {
    int code = 0;
    std::string description;

    bool Failed() const { return code != 0; }
    explicit operator bool() const { return Failed(); }
};

// The entry of `folder` whose name equals `name` without regard to case
// (the upper-case spelling where several exist, else the first by name);
// "" when there is none.
std::string FindFileNoCase(const std::string& folder, std::string_view name);

// The path a data file is opened under: the existing entry that matches the
// name without regard to case, or the folder with the upper-case name.
std::string DataFilePath(const std::string& path);

enum class Access {
    Read,      // a missing file reads as empty and is not created
    ReadWrite  // a missing file is created empty
};
enum class Lock {
    None,
    Read,  // keeps writers out, lets readers in
    Write  // keeps everyone else's locks out
};

class RecordFile {
  public:
    explicit RecordFile(int recordLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens `path` (folder and name). A lock held elsewhere fails at once
    // with EAGAIN, unless `wait` is set. Once locked, the path is checked to
    // still name the locked file (a rewrite elsewhere may have replaced it)
    // and opened again when it does not.
    FileError Open(const std::string& path, Access access, Lock lock = Lock::None,
                   bool wait = false);
    void Close();  // releases the lock
    bool IsOpen() const { return fd_ >= 0 || missing_; }
    // The file was absent and opened for reading: it holds no records.
    bool Missing() const { return missing_; }
    const std::string& Path() const { return path_; }
    int RecordLength() const { return length_; }

    // Length and count from the open file as it is now.
    long long Bytes() const;
    long long Count() const { return Bytes() / length_; }

    FileError Read(long long n, std::string& record) const;
    // Every whole record, in file order. `partialTail`, when given, tells
    // whether the same read found the file ending in part of a record.
    FileError ReadAll(std::vector<std::string>& records, bool* partialTail = nullptr) const;
    // The same in one piece: record n is at (n - 1) x the record length.
    FileError ReadAllBytes(std::string& bytes, bool* partialTail = nullptr) const;
    // Writes record n: the text padded with blanks or cut to the length.
    FileError Write(long long n, std::string_view text);
    // Writes the record at count + 1 (over a partial tail) and flushes it to
    // disk before returning; the lock, if any, is still held. When the write
    // or the flush fails, the file is cut back to its length before, so that
    // a retry does not find a second copy of the record.
    FileError Append(std::string_view text, long long* recordNumber = nullptr);
    // Empties the file and flushes. A file that no longer lies where its
    // path leads (a link's target removed or replaced while open) is left
    // as it is, and so is the file put in its place.
    FileError Truncate();
    // Replaces the contents by `records`: written whole to a scratch copy
    // beside the file, flushed, renamed over the file (keeping its name, mode
    // and group) and the folder flushed, so that a crash at any moment leaves
    // the old file or the new one. A file reached through links is replaced
    // where it lies, beside the last link's target: the links stay. The copy
    // is a file the rewrite makes itself: NAME.TMP beside a file reached
    // without a link while that name is free, else a name of its own; no
    // file that was there before is ever emptied or removed. A file that no
    // longer lies where its path leads (a link's target removed or replaced
    // while open) is not rewritten. Needs ReadWrite access and the Write lock;
    // afterwards this object holds the new file, still locked.
    FileError Rewrite(const std::vector<std::string>& records);

  private:
    int length_;
    int fd_ = -1;
    bool missing_ = false;
    bool writable_ = false;
    Lock lock_ = Lock::None;
    std::string path_;

    FileError OpenOnce(const std::string& path, Access access, Lock lock, bool wait,
                       bool& replaced);
    FileError WriteAt(const char* data, size_t size, long long offset);
    FileError Sync();
    std::string Fit(std::string_view text) const;
};

// Tests: called at each step of Append, Truncate and Rewrite, so that a
// test can kill the process there. Steps: "append.locked", "append.half"
// (half the record written), "append.written", "append.synced";
// "truncate.locked"; "rewrite.locked", "rewrite.tmp_opened",
// "rewrite.tmp_record" (index = records written so far),
// "rewrite.tmp_synced", "rewrite.renamed", "rewrite.folder_synced".
using CrashPointHook = std::function<void(const char* step, long long index)>;
void SetCrashPointHook(CrashPointHook hook);

// Tests: the errors a full disk, a file without rights, a read-only file
// system or a share's lock service give. Asked before each "open" of a data
// file or of a rewrite's scratch copy, each "write" and "sync" of a record
// or of the copy, and the "lock" of the copy; an errno value makes that
// step fail with it, 0 lets it run.
using FileFaultHook = std::function<int(const char* operation, const std::string& path)>;
void SetFileFaultHook(FileFaultHook hook);

}  // namespace plat
