#include "CVOutputFile.h"

#include "CVTemporaryName.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Far more than any folder holds of one name; a bound so a broken file system cannot loop.
constexpr int kMaxCandidates = 100000;
constexpr int kMaxTemporaryTries = 100;
constexpr size_t kCopyChunk = 1 << 20; // bytes

std::string randomTag() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof kChars - 2);
    std::string tag(6, ' ');
    for (char& c : tag)
        c = kChars[pick(generator)];
    return tag;
}

std::string errnoText(const char* what, const std::string& path, int error) {
    return std::string(what) + " \"" + path + "\": " + std::strerror(error);
}

// How a file system says it has no such move (no RENAME_NOREPLACE, no hard links).
bool moveUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EPERM || error == EOPNOTSUPP;
}

bool copyAll(int in, int out) {
    // In the kernel, sharing blocks where the file system can, up to the size the file has now:
    // asked for more, the kernel would refuse to write at the end of a disk with no more room
    // before it saw there was nothing left. By reads and writes, from where it stopped, when it
    // cannot copy between these two files (or answers 0 early, as some file systems do).
    struct stat info {};
    off_t left = ::fstat(in, &info) == 0 ? info.st_size : 0;
    while (left > 0) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr,
                                            size_t(std::min<off_t>(left, kCopyChunk)), 0);
        if (n > 0) {
            left -= n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && !moveUnsupported(errno) && errno != EXDEV && errno != EBADF) return false;
        break;
    }
    std::vector<char> buffer(kCopyChunk);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        for (ssize_t done = 0; done < got;) {
            const ssize_t n = ::write(out, buffer.data() + done, size_t(got - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n == 0) errno = EIO;
                return false;
            }
            done += n;
        }
    }
}

} // namespace

CVOutputFile::Moves CVOutputFile::systemMoves() {
    return {[](const char* from, const char* to) { return ::rename(from, to); },
            [](const char* from, const char* to) {
                return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
            },
            [](const char* from, const char* to) { return ::link(from, to); },
            [](int fd) { return ::fsync(fd); }};
}

CVOutputFile::CVOutputFile(std::string target, Commit commit, Suffix suffix)
    : target_(std::move(target)), commit_(commit), suffix_(suffix) {}

CVOutputFile::~CVOutputFile() {
    discard();
}

bool CVOutputFile::create() {
    discard();
    error_.clear();
    committedPath_.clear();
    const fs::path target(target_);
    if (target_.empty() || !target.has_filename()) {
        error_ = "No file name in \"" + target_ + "\"";
        return false;
    }
    struct stat info {};
    if (::stat(target_.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        error_ = "\"" + target_ + "\" is a folder";
        return false;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    CVTemporaryName::removeLeftovers(folder.string());
    for (int i = 0; i < kMaxTemporaryTries; ++i) {
        const std::string tag = randomTag();
        const std::string path =
            CVTemporaryName::make(folder.string(), target.filename().string(), tag);
        // 0666 unless told otherwise, so the finished file gets the permissions any new file
        // of the user would.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode_);
        if (fd >= 0) {
            fd_ = fd;
            temporaryPath_ = path;
            tag_ = tag;
            // Held until the name is no longer ours, also while a writer that opened the path
            // itself writes: a later run knows the file is not left over.
            lockFd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
            if (lockFd_ >= 0) ::flock(lockFd_, LOCK_EX | LOCK_NB);
            return true;
        }
        if (errno != EEXIST) {
            error_ = errnoText("Cannot write in", folder.string(), errno);
            return false;
        }
    }
    error_ = "No free temporary name in \"" + folder.string() + "\"";
    return false;
}

bool CVOutputFile::writeAll(const char* bytes, size_t size) {
    if (fd_ < 0) {
        error_ = "Nothing is open for \"" + target_ + "\"";
        return false;
    }
    while (size > 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            error_ = errnoText("Cannot write", target_, error);
            errno = error;
            return false;
        }
        bytes += n;
        size -= size_t(n);
    }
    return true;
}

void CVOutputFile::closeFd() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void CVOutputFile::discard() {
    closeFd();
    if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
    releaseLock();
}

void CVOutputFile::releaseLock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

bool CVOutputFile::commit() {
    keptPath_.clear();
    beforeCommitError_.clear();
    if (temporaryPath_.empty()) {
        if (error_.empty()) error_ = "Nothing was written for \"" + target_ + "\"";
        return false;
    }
    if (beforeCommit_) {
        const BeforeCommitAnswer answer = beforeCommit_(temporaryPath_);
        beforeCommitError_ = answer.error;
        if (!answer.whole) {
            error_ = "Cannot write \"" + target_ + "\": " + answer.error;
            discard();
            return false;
        }
    }
    // Replacing a file: the data must be on disk before the name points at it, or a crash
    // could leave an empty file where the old one was. The lock's descriptor is the same open
    // file, there also for a writer that closed fd().
    struct stat info {};
    const bool replacing = commit_ == Commit::Replace && ::stat(target_.c_str(), &info) == 0;
    const bool durable = replacing || durable_;
    const int data = fd_ >= 0 ? fd_ : lockFd_;
    if (durable && data >= 0 && sync(data) != 0) {
        error_ = errnoText("Cannot write", target_, errno);
        discard();
        return false;
    }
    closeFd();
    bool moved = false;
    if (commit_ == Commit::Replace) {
        moved = moves_.rename(temporaryPath_.c_str(), target_.c_str()) == 0;
        if (!moved) {
            const int error = errno;
            error_ = errnoText("Cannot replace", target_, error);
            // With nothing at the target yet, a copy under its name does what the rename would.
            moved = moveUnsupported(error) && copyTo(target_) == 0;
        }
        if (moved) committedPath_ = target_;
    } else {
        moved = moveWithoutReplacing();
    }
    if (!moved) {
        if (keepUncommitted_)
            keepVisible();
        else
            discard();
        return false;
    }
    temporaryPath_.clear();
    releaseLock();
    if (durable) syncFolder();
    return true;
}

int CVOutputFile::sync(int fd) const {
    return moves_.sync ? moves_.sync(fd) : ::fsync(fd);
}

void CVOutputFile::syncFolder() const {
    const fs::path target(committedPath_);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Not a failure of the commit: the file is in place and whole, and a crash before the
    // folder reaches the disk brings back the old entry or the new one, each whole. Some file
    // systems cannot sync a folder at all.
    sync(fd);
    ::close(fd);
}

bool CVOutputFile::moveWithoutReplacing() {
    for (int n = 1; n <= kMaxCandidates; ++n) {
        const std::string name = candidateName(target_, suffix_, n);
        const char* from = temporaryPath_.c_str();
        int result = moves_.renameNoReplace(from, name.c_str());
        // File systems without the flag: a hard link refuses an existing name just the same;
        // without hard links too, an O_EXCL copy does.
        if (result != 0 && moveUnsupported(errno)) {
            result = moves_.link(from, name.c_str());
            if (result == 0) ::unlink(from);
        }
        if (result != 0 && moveUnsupported(errno)) result = copyTo(name);
        if (result == 0) {
            committedPath_ = name;
            return true;
        }
        if (errno != EEXIST) {
            error_ = errnoText("Cannot create", name, errno);
            return false;
        }
    }
    error_ = "No free name for \"" + target_ + "\"";
    return false;
}

int CVOutputFile::copyTo(const std::string& name) {
    const int in = ::open(temporaryPath_.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return -1;
    const int out = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        errno = error;
        return -1;
    }
    // The copy must be on disk before the only other complete file goes.
    bool copied = copyAll(in, out) && ::fsync(out) == 0;
    int error = errno;
    if (::close(out) != 0 && copied) {
        copied = false;
        error = errno;
    }
    ::close(in);
    if (!copied) {
        ::unlink(name.c_str());
        errno = error;
        return -1;
    }
    ::unlink(temporaryPath_.c_str());
    return 0;
}

// The complete file must survive a commit that failed: under a visible name beside the target
// ("song.Xy12ab.mp3", the temporary name's tag before the extension, so it names no other
// file), or where it was written when even a plain rename is refused.
void CVOutputFile::keepVisible() {
    const fs::path target(target_);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string ending = "." + tag_ + target.extension().string();
    long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = 255;
    const std::string stem = CVTemporaryName::shortened(
        target.stem().string(), size_t(std::max<long>(1, nameMax - long(ending.size()))));
    const std::string visible = (folder / (stem + ending)).string();
    struct stat info {};
    const bool free = ::lstat(visible.c_str(), &info) != 0 && errno == ENOENT;
    keptPath_ = free && moves_.rename(temporaryPath_.c_str(), visible.c_str()) == 0
                    ? visible
                    : temporaryPath_;
    // Still under its temporary name: read-only tells a later run it was kept, not left over.
    if (keptPath_ == temporaryPath_ && lockFd_ >= 0 && ::fstat(lockFd_, &info) == 0)
        ::fchmod(lockFd_, info.st_mode & ~mode_t(0222));
    temporaryPath_.clear();
    releaseLock();
    error_ += "; the finished file is kept as \"" + keptPath_ + "\"";
}

std::string CVOutputFile::candidateName(const std::string& target, Suffix suffix, int n) {
    if (n <= 1) return target;
    const fs::path path(target);
    const std::string number =
        suffix == Suffix::Numbered ? " (" + std::to_string(n) + ")" : "_" + std::to_string(n - 1);
    const std::string name = path.stem().string() + number + path.extension().string();
    return path.has_parent_path() ? (path.parent_path() / name).string() : name;
}

std::string CVOutputFile::freeName(const std::string& target, Suffix suffix) {
    for (int n = 1; n <= kMaxCandidates; ++n) {
        const std::string name = candidateName(target, suffix, n);
        struct stat info {};
        if (::lstat(name.c_str(), &info) != 0 && errno == ENOENT) return name;
    }
    return target;
}

bool CVOutputFile::isSameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    const bool aExists = ::stat(a.c_str(), &sa) == 0, bExists = ::stat(b.c_str(), &sb) == 0;
    if (!aExists && !bExists) return false;
    if (aExists && bExists && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino) return true;
    // A path through a folder that does not exist yet ("new/../song.mp3") names the file it
    // will reach once the export has made that folder.
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(a, ea), cb = fs::weakly_canonical(b, eb);
    return !ea && !eb && ca == cb;
}

bool CVOutputFile::rewrite(const std::string& path,
                           const std::function<bool(const std::string& copyPath)>& change,
                           std::string* error) {
    error->clear();
    // Through a link, the file it points at changes and the link stays a link.
    std::error_code resolveError;
    const fs::path resolved = fs::canonical(path, resolveError);
    const std::string real = resolveError ? path : resolved.string();
    // Without blocking on a FIFO; a regular file ignores the flag.
    const int in = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        *error = errnoText("Cannot read", path, errno);
        return false;
    }
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        *error =
            "\"" + path + "\" " + (S_ISDIR(info.st_mode) ? "is a folder" : "is not a regular file");
        ::close(in);
        return false;
    }
    CVOutputFile copy(real, Commit::Replace);
    copy.setKeepUncommitted(false);
    copy.setDurable(true);
    // Only the owner may read the copy until it has the file's own permissions.
    copy.createMode_ = 0600;
    if (!copy.create()) {
        *error = copy.errorString();
        ::close(in);
        return false;
    }
    const bool copied = copyAll(in, copy.fd());
    const int copyError = errno;
    ::close(in);
    if (!copied) {
        *error = errnoText("Cannot write", path, copyError);
        return false;
    }
    if (!change(copy.temporaryPath())) return false;
    // The owner first: a change of owner clears the set-user-ID and set-group-ID bits. Only
    // root may give the file to another user; the group may still be kept.
    if (::fchown(copy.fd(), info.st_uid, info.st_gid) != 0)
        (void)::fchown(copy.fd(), uid_t(-1), info.st_gid);
    if (::fchmod(copy.fd(), info.st_mode & 07777) != 0) {
        *error = errnoText("Cannot set the permissions of", path, errno);
        return false;
    }
    if (!copy.commit()) {
        *error = copy.errorString();
        return false;
    }
    return true;
}
