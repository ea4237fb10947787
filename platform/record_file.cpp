#include "platform/record_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace plat {
namespace {

CrashPointHook gCrashHook;
FileFaultHook gFaultHook;

void Step(const char* step, long long index = 0) {
    if (gCrashHook) gCrashHook(step, index);
}

int InjectedFault(const char* operation, const std::string& path) {
    return gFaultHook ? gFaultHook(operation, path) : 0;
}

FileError Errno(int code) {
    return {code, std::strerror(code)};
}
FileError LockedElsewhere() {
    return {EAGAIN, "the file is locked by another program"};
}

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

std::string UpperName(std::string_view name) {
    std::string s(name);
    for (char& c : s) c = Upper(c);
    return s;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

void SplitPath(const std::string& path, std::string& folder, std::string& name) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        folder = ".";
        name = path;
    } else {
        folder = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

std::string Join(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// Whole-file locks on the open file description; classic process locks only
// where the kernel has no OFD locks (they would not hold between two
// descriptors of one process).
int LockFd(int fd, short type, bool wait) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    static bool noOfd = false;
    if (!noOfd) {
        if (fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return 0;
        if (errno != EINVAL) return -1;
        noOfd = true;
        fl.l_pid = 0;
    }
    return fcntl(fd, wait ? F_SETLKW : F_SETLK, &fl);
}

FileError WriteAllAt(int fd, const char* data, size_t size, off_t offset) {
    while (size > 0) {
        ssize_t n = pwrite(fd, data, size, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Errno(errno);
        }
        if (n == 0) return Errno(EIO);
        data += n;
        size -= size_t(n);
        offset += n;
    }
    return {};
}

// Reads up to `size` bytes; fewer only at the end of the file.
FileError ReadAllAt(int fd, char* data, size_t size, off_t offset, size_t& got) {
    got = 0;
    while (got < size) {
        ssize_t n = pread(fd, data + got, size - got, offset + off_t(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return Errno(errno);
        }
        if (n == 0) break;
        got += size_t(n);
    }
    return {};
}

int SyncFd(int fd) {
    while (fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// The path of the file itself, every link on the way followed: a file kept
// through a link (to a share) is replaced where it lies, so that the link
// stays. "" when the path names nothing (a link whose target is gone).
std::string FinalTarget(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (!real) return {};
    std::string target(real);
    std::free(real);
    return target;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// Whether `path` still names the file open as `fd`, and not a file another
// program put in its place.
bool StillNames(const std::string& path, int fd) {
    struct stat open, named;
    return fstat(fd, &open) == 0 && lstat(path.c_str(), &named) == 0 && SameFile(open, named);
}

// Where the file open as `fd` under `path` lies now, every link followed:
// `target`, and `held` its status. Fails when the path no longer leads to
// it (a link's target removed or replaced while held): a change then
// writes neither an orphan nor the file put in its place, and no link
// becomes a plain file.
FileError StillWhereItWas(const std::string& path, int fd, std::string& target, struct stat& held) {
    target = FinalTarget(path);
    struct stat there;
    if (fstat(fd, &held) != 0) return Errno(errno);
    if (target.empty() || stat(target.c_str(), &there) != 0 || !SameFile(held, there))
        return {ENOENT, "the file was moved, removed or replaced while it was open"};
    return {};
}

// Makes the scratch copy of a rewrite of `name` in `folder`, where the file
// lies, so that the rename stays on one file system. It is a file made here
// and now, never one that was there before: not the file itself, nor
// another data file, nor another program's copy, nor one a crash left.
// Beside a file reached without a link it is STEM.TMP while that name is
// free in any case; otherwise (a link's target may be named anything, and
// two targets may share a stem) the target's name with a part of its own.
// The descriptor, or -1 with errno set.
int MakeScratchCopy(const std::string& folder, const std::string& name, bool linked,
                    std::string& path) {
    auto faulted = [&path] {
        errno = InjectedFault("open", path);
        return errno != 0;
    };
    if (!linked) {
        const size_t dot = name.find_last_of('.');
        const std::string usual =
            UpperName(dot == std::string::npos ? name : name.substr(0, dot)) + ".TMP";
        if (FindFileNoCase(folder, usual).empty()) {
            path = Join(folder, usual);
            if (faulted()) return -1;
            int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0 || errno != EEXIST) return fd;
        }
    }
    // The part of its own comes from mkostemps, which makes the name with
    // O_EXCL; the target's name is cut so that the whole fits in a name.
    path = Join(folder, name.substr(0, 200) + ".XXXXXX.TMP");
    if (faulted()) return -1;
    return mkostemps(path.data(), 4, O_CLOEXEC);
}

// A data file made here is shared as its folder is: each class of user that
// may write the folder may write the file, whatever the umask of the account
// that happened to make it first (an erase by another account needs both).
void ShareLikeItsFolder(int fd, const std::string& folder) {
    struct stat dir;
    if (stat(folder.c_str(), &dir) != 0) return;
    // Should this fail, the file stays as made: nothing is lost, and its
    // owner can still write it.
    fchmod(fd, (dir.st_mode & 0666) | 0600);
}

void SyncFolder(const std::string& folder) {
    int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    // Some file systems refuse to sync a folder; the rename itself has
    // happened, so that is no failure of the rewrite.
    SyncFd(dfd);
    close(dfd);
}

}  // namespace

void SetCrashPointHook(CrashPointHook hook) {
    gCrashHook = std::move(hook);
}

void SetFileFaultHook(FileFaultHook hook) {
    gFaultHook = std::move(hook);
}

std::string FindFileNoCase(const std::string& folder, std::string_view name) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::vector<std::string> matches;
    while (dirent* e = readdir(dir)) {
        if (SameNoCase(e->d_name, name)) matches.emplace_back(e->d_name);
    }
    closedir(dir);
    if (matches.empty()) return {};
    // Every spelling of a name must reach the same file, whichever the
    // caller uses: the upper-case one first.
    const std::string upper = UpperName(name);
    for (const std::string& m : matches)
        if (m == upper) return m;
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

std::string DataFilePath(const std::string& path) {
    std::string folder, name;
    SplitPath(path, folder, name);
    std::string found = FindFileNoCase(folder, name);
    std::string prefix = path.substr(0, path.size() - name.size());
    return prefix + (found.empty() ? UpperName(name) : found);
}

RecordFile::RecordFile(int recordLength) : length_(recordLength > 0 ? recordLength : 1) {}

RecordFile::~RecordFile() {
    Close();
}

void RecordFile::Close() {
    if (fd_ >= 0) close(fd_);  // drops the lock of this open file
    fd_ = -1;
    missing_ = false;
    writable_ = false;
    lock_ = Lock::None;
}

FileError RecordFile::Open(const std::string& path, Access access, Lock lock, bool wait) {
    Close();
    if (lock == Lock::Write && access != Access::ReadWrite) return Errno(EBADF);
    // A rewrite elsewhere renames a new file over the name while we wait for
    // the old one's lock; then the name is opened again.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        bool replaced = false;
        FileError e = OpenOnce(path, access, lock, wait, replaced);
        if (e || !replaced) return e;
    }
    return LockedElsewhere();
}

FileError RecordFile::OpenOnce(const std::string& path, Access access, Lock lock, bool wait,
                               bool& replaced) {
    path_ = DataFilePath(path);
    if (int fault = InjectedFault("open", path_)) return Errno(fault);
    const bool rw = access == Access::ReadWrite;
    int fd = open(path_.c_str(), (rw ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && rw) {
        bool created = true;
        fd = open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            // A link whose target is still to be made gets it made (a share
            // prepared before the first record); any other name appeared
            // meanwhile, made by another program.
            struct stat entry;
            created = lstat(path_.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode);
            fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        }
        if (fd >= 0 && created) {
            std::string folder, name, target = FinalTarget(path_);
            SplitPath(target.empty() ? path_ : target, folder, name);
            ShareLikeItsFolder(fd, folder);
            // A new file: its name must reach the disk with its first record.
            SyncFolder(folder);
        }
    }
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT && !rw) {
            missing_ = true;
            return {};
        }
        return Errno(err);
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        int err = errno;
        close(fd);
        return Errno(err);
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return {EISDIR, "not a data file"};
    }
    if (lock != Lock::None) {
        if (LockFd(fd, lock == Lock::Read ? F_RDLCK : F_WRLCK, wait) != 0) {
            int err = errno;
            close(fd);
            if (err == EAGAIN || err == EACCES) return LockedElsewhere();
            return Errno(err);
        }
        struct stat now;
        if (stat(path_.c_str(), &now) != 0 || now.st_ino != st.st_ino || now.st_dev != st.st_dev) {
            close(fd);
            replaced = true;
            return {};
        }
    }
    fd_ = fd;
    writable_ = rw;
    lock_ = lock;
    return {};
}

long long RecordFile::Bytes() const {
    if (fd_ < 0) return 0;
    struct stat st;
    if (fstat(fd_, &st) != 0) return 0;
    return (long long)st.st_size;
}

std::string RecordFile::Fit(std::string_view text) const {
    std::string s(text.substr(0, std::min<size_t>(text.size(), size_t(length_))));
    s.resize(size_t(length_), ' ');
    return s;
}

FileError RecordFile::Read(long long n, std::string& record) const {
    record.clear();
    if (fd_ < 0) return Errno(missing_ ? ENOENT : EBADF);
    if (n < 1 || n > Count()) return {ERANGE, "no such record"};
    std::string buf(size_t(length_), '\0');
    size_t got = 0;
    if (FileError e = ReadAllAt(fd_, buf.data(), buf.size(), off_t((n - 1) * length_), got))
        return e;
    if (got != buf.size()) return {EIO, "the record was cut short"};
    record = std::move(buf);
    return {};
}

FileError RecordFile::ReadAllBytes(std::string& bytes, bool* partialTail) const {
    bytes.clear();
    if (partialTail) *partialTail = false;
    if (missing_) return {};
    if (fd_ < 0) return Errno(EBADF);
    // The tail is read too, so that whether there is one comes from this
    // read and not from a second look at a file others may be appending to.
    bytes.resize(size_t(Bytes()));
    size_t got = 0;
    if (FileError e = ReadAllAt(fd_, bytes.data(), bytes.size(), 0, got)) {
        bytes.clear();
        return e;
    }
    const size_t whole = got / size_t(length_) * size_t(length_);
    if (partialTail) *partialTail = got != whole;
    bytes.resize(whole);
    return {};
}

FileError RecordFile::ReadAll(std::vector<std::string>& records, bool* partialTail) const {
    records.clear();
    std::string bytes;
    if (FileError e = ReadAllBytes(bytes, partialTail)) return e;
    const size_t whole = bytes.size() / size_t(length_);
    records.reserve(whole);
    for (size_t i = 0; i < whole; ++i)
        records.emplace_back(bytes, i * size_t(length_), size_t(length_));
    return {};
}

FileError RecordFile::WriteAt(const char* data, size_t size, long long offset) {
    if (int fault = InjectedFault("write", path_)) return Errno(fault);
    return WriteAllAt(fd_, data, size, off_t(offset));
}

FileError RecordFile::Sync() {
    if (int fault = InjectedFault("sync", path_)) return Errno(fault);
    if (int err = SyncFd(fd_)) return Errno(err);
    return {};
}

FileError RecordFile::Write(long long n, std::string_view text) {
    if (fd_ < 0 || !writable_) return Errno(EBADF);
    if (n < 1) return {ERANGE, "no such record"};
    std::string rec = Fit(text);
    if (FileError e = WriteAt(rec.data(), rec.size(), (n - 1) * length_)) return e;
    return Sync();
}

FileError RecordFile::Append(std::string_view text, long long* recordNumber) {
    if (fd_ < 0 || !writable_) return Errno(EBADF);
    Step("append.locked");
    const long long before = Bytes();
    const long long n = before / length_ + 1;
    const long long at = (n - 1) * length_;
    std::string rec = Fit(text);
    FileError e;
    if (gCrashHook) {
        // Two writes only so that a test can stop the process between them.
        size_t half = rec.size() / 2;
        e = WriteAt(rec.data(), half, at);
        if (!e) Step("append.half");
        if (!e) e = WriteAt(rec.data() + half, rec.size() - half, at + (long long)half);
    } else {
        e = WriteAt(rec.data(), rec.size(), at);
    }
    if (!e) {
        Step("append.written");
        e = Sync();
    }
    if (e) {
        // A disk that filled up may have taken part of the record, or all of
        // it without the flush: cut it off, so that the next attempt writes
        // the record once.
        if (Bytes() > before) {
            while (ftruncate(fd_, off_t(before)) != 0 && errno == EINTR) {
            }
        }
        return e;
    }
    Step("append.synced");
    if (recordNumber) *recordNumber = n;
    return {};
}

FileError RecordFile::Truncate() {
    if (fd_ < 0 || !writable_) return Errno(EBADF);
    Step("truncate.locked");
    std::string target;
    struct stat held;
    if (FileError e = StillWhereItWas(path_, fd_, target, held)) return e;
    while (ftruncate(fd_, 0) != 0) {
        if (errno != EINTR) return Errno(errno);
    }
    if (int err = SyncFd(fd_)) return Errno(err);
    return {};
}

FileError RecordFile::Rewrite(const std::vector<std::string>& records) {
    if (fd_ < 0 || !writable_ || lock_ != Lock::Write) return Errno(EBADF);
    Step("rewrite.locked");
    // Beside the file itself, so that the rename replaces it and not a link
    // to it: a folder whose files are links to a share goes on sharing.
    std::string target;
    struct stat held, entry;
    if (FileError e = StillWhereItWas(path_, fd_, target, held)) return e;
    const bool linked = lstat(path_.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode);
    std::string folder, name, tmpPath;
    SplitPath(target, folder, name);

    int tfd = MakeScratchCopy(folder, name, linked, tmpPath);
    if (tfd < 0) return Errno(errno);
    // Only a copy that is still this rewrite's own is removed.
    auto fail = [&](FileError e) {
        if (StillNames(tmpPath, tfd)) unlink(tmpPath.c_str());
        close(tfd);
        return e;
    };
    // Whoever opens the name after the rename waits for this lock, so the
    // new file is never seen before the rewrite has finished. The copy is
    // new; a program that took its lock meanwhile keeps it, and the copy.
    // Any other failure (a share's lock service refusing) leaves nobody
    // else holding it.
    int lockError = InjectedFault("lock", tmpPath);
    if (!lockError && LockFd(tfd, F_WRLCK, false) != 0) lockError = errno;
    if (lockError == EAGAIN || lockError == EACCES) {
        close(tfd);
        return LockedElsewhere();
    }
    if (lockError) return fail(Errno(lockError));
    Step("rewrite.tmp_opened");

    // Others sharing the folder must keep their access to the file.
    fchmod(tfd, held.st_mode & 07777);
    if (fchown(tfd, uid_t(-1), held.st_gid) != 0) {
        // Only the owner's group could be set; the mode still holds.
    }

    auto writeCopy = [&](const std::string& bytes, long long offset) {
        if (int fault = InjectedFault("write", tmpPath)) return Errno(fault);
        return WriteAllAt(tfd, bytes.data(), bytes.size(), off_t(offset));
    };
    if (gCrashHook) {
        long long k = 0;
        for (const std::string& r : records) {
            if (FileError e = writeCopy(Fit(r), k * length_)) return fail(e);
            Step("rewrite.tmp_record", ++k);
        }
    } else {
        std::string buf;
        buf.reserve(records.size() * size_t(length_));
        for (const std::string& r : records) buf += Fit(r);
        if (FileError e = writeCopy(buf, 0)) return fail(e);
    }
    if (int fault = InjectedFault("sync", tmpPath)) return fail(Errno(fault));
    if (int err = SyncFd(tfd)) return fail(Errno(err));
    Step("rewrite.tmp_synced");
    if (!StillNames(tmpPath, tfd)) {
        close(tfd);
        return {EEXIST, "the scratch copy was replaced by another program"};
    }
    if (rename(tmpPath.c_str(), target.c_str()) != 0) return fail(Errno(errno));
    Step("rewrite.renamed");
    SyncFolder(folder);
    Step("rewrite.folder_synced");
    close(fd_);  // the old file's lock goes; its waiters find the new file
    fd_ = tfd;
    return {};
}

}  // namespace plat
