/*
 * Writes a file under a temporary name and gives it its final name only at the end. create opens
 * the temporary file, then commit either replaces the target or takes the first unused name
 * derived from it. discard deletes whatever was not committed; the destructor, a new create and
 * failed commits all go through it. A non-empty temporaryPath_ means that a file on disk still
 * belongs to this object, so it is cleared as soon as the file is moved or deleted.
 */
#include "CVOutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Far more than any folder holds of one name; a bound so a broken file system cannot loop.
constexpr int kMaxCandidates = 100000;
constexpr int kMaxTemporaryTries = 100;

std::string randomTag() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    // Both bounds are inclusive: 62 characters plus the terminator make sizeof 63, so the last
    // index is 61.
    std::uniform_int_distribution<size_t> pick(0, sizeof kChars - 2);
    std::string tag(6, ' ');
    for (char& c : tag)
        c = kChars[pick(generator)];
    return tag;
}

std::string errnoText(const char* what, const std::string& path, int error) {
    return std::string(what) + " \"" + path + "\": " + std::strerror(error);
}

} // namespace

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
    // The temporary file shares the target's folder, because a rename cannot cross file systems.
    // For "a/song.mp3" the prefix is "a/.song.mp3." and six random characters follow.
    const std::string prefix = (folder / ("." + target.filename().string() + ".")).string();
    for (int i = 0; i < kMaxTemporaryTries; ++i) {
        const std::string path = prefix + randomTag();
        // 0666 so the finished file gets the permissions any new file of the user would.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            temporaryPath_ = path;
            return true;
        }
        // A taken name is worth another tag; other errors, such as a missing folder or no
        // permission, would recur with each try.
        if (errno != EEXIST) {
            error_ = errnoText("Cannot write in", folder.string(), errno);
            return false;
        }
    }
    error_ = "No free temporary name in \"" + folder.string() + "\"";
    return false;
}

void CVOutputFile::closeFd() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void CVOutputFile::discard() {
    closeFd();
    if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
}

bool CVOutputFile::commit() {
    if (temporaryPath_.empty()) {
        // An error left by a failed create is kept, since it tells the real cause.
        if (error_.empty()) error_ = "Nothing was written for \"" + target_ + "\"";
        return false;
    }
    // Replacing a file: the data must be on disk before the name points at it, or a crash
    // could leave an empty file where the old one was.
    struct stat info {};
    const bool replacing = commit_ == Commit::Replace && ::stat(target_.c_str(), &info) == 0;
    if (replacing && fd_ >= 0 && ::fsync(fd_) != 0) {
        error_ = errnoText("Cannot write", target_, errno);
        discard();
        return false;
    }
    // Closed only now because fsync above needs the descriptor.
    closeFd();
    bool moved = false;
    if (commit_ == Commit::Replace) {
        moved = ::rename(temporaryPath_.c_str(), target_.c_str()) == 0;
        if (moved)
            committedPath_ = target_;
        else
            error_ = errnoText("Cannot replace", target_, errno);
    } else {
        moved = moveWithoutReplacing();
    }
    if (!moved) {
        // A failed move also deletes the temporary file, so commit cannot be tried again without a
        // new create.
        discard();
        return false;
    }
    temporaryPath_.clear();
    return true;
}

bool CVOutputFile::moveWithoutReplacing() {
    for (int n = 1; n <= kMaxCandidates; ++n) {
        const std::string name = candidateName(target_, suffix_, n);
        int result =
            ::renameat2(AT_FDCWD, temporaryPath_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE);
        // File systems without the flag: a hard link refuses an existing name just the same.
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // From here errno is that of link, so an existing name still reads as EEXIST below and
            // leads to the next candidate.
            result = ::link(temporaryPath_.c_str(), name.c_str());
            if (result == 0) ::unlink(temporaryPath_.c_str());
        }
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

// The first candidate is the target itself. For "a/song.mp3" and n = 2, Numbered gives "a/song
// (2).mp3" and the other suffix "a/song_1.mp3", as its count starts one lower.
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
        // lstat does not follow links, so a dangling symlink counts as taken. Only ENOENT means
        // free; a name that cannot be examined is passed over. The name is not reserved, and the
        // target comes back when no candidate is free.
        if (::lstat(name.c_str(), &info) != 0 && errno == ENOENT) return name;
    }
    return target;
}

bool CVOutputFile::isSameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    const bool aExists = ::stat(a.c_str(), &sa) == 0, bExists = ::stat(b.c_str(), &sb) == 0;
    if (!aExists && !bExists) return false;
    // Device and inode together identify a file, so hard links and symlinks to it match even
    // though their paths differ.
    if (aExists && bExists && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino) return true;
    // A path through a folder that does not exist yet ("new/../song.mp3") names the file it
    // will reach once the export has made that folder.
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(a, ea), cb = fs::weakly_canonical(b, eb);
    return !ea && !eb && ca == cb;
}
