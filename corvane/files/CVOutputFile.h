#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>

// A file written beside its target under a hidden temporary name (CVTemporaryName, in the
// target's folder, so the final rename never crosses file systems) and moved into place only
// once complete. Whatever was at the target stays byte-identical until commit(); a failed or
// cancelled write removes only the temporary file. Dropping an uncommitted file discards it.
// A complete file is never removed by commit(): where the folder's file system refuses renames
// and hard links (FUSE mounts, exFAT), it is copied into a new file instead, and when even that
// fails it stays under a visible name that keptPath() and errorString() give.
// One thread uses an object at a time.
class CVOutputFile {
public:
    enum class Commit {
        // The user named the target: a complete file replaces it atomically.
        Replace,
        // Never overwrite: when the name is taken (now or by the time of the rename), the next
        // free name in the suffix style is used.
        NoReplace,
    };
    enum class Suffix {
        Numbered,   // "song.mp3", "song (2).mp3", "song (3).mp3"
        Underscore, // "song.mp3", "song_1.mp3", "song_2.mp3"
    };

    // The moves commit() makes and the syncs that make them durable, each answering 0 or -1
    // with errno set; replaceable so that tests can play a file system that refuses them.
    struct Moves {
        std::function<int(const char* from, const char* to)> rename;          // may replace
        std::function<int(const char* from, const char* to)> renameNoReplace; // never replaces
        std::function<int(const char* from, const char* to)> link;
        std::function<int(int fd)> sync; // of the file, then of its folder; unset: fsync
    };
    static Moves systemMoves();

    // What the before-commit hook answers: an error text, empty when it succeeded, and whether
    // the file is still whole. One that is not (a change in place failed part way) is discarded
    // instead of committed, and commit() fails with the error.
    struct BeforeCommitAnswer {
        std::string error;
        bool whole = true;
        BeforeCommitAnswer(std::string error = {}, bool whole = true)
            : error(std::move(error)), whole(whole) {}
    };
    // Runs on the complete temporary file just before it is moved into place, so what it
    // changes there (tags) never touches a committed file.
    using BeforeCommit = std::function<BeforeCommitAnswer(const std::string& temporaryPath)>;

    explicit CVOutputFile(std::string target, Commit commit = Commit::Replace,
                          Suffix suffix = Suffix::Numbered);
    ~CVOutputFile();
    CVOutputFile(const CVOutputFile&) = delete;
    CVOutputFile& operator=(const CVOutputFile&) = delete;

    // Creates the temporary file (mode 0666 less the umask). False, with nothing made, when
    // the folder is not writable or the target is the folder itself; errorString() says why.
    bool create();
    // The open descriptor of the temporary file, or -1; the object keeps owning it.
    int fd() const { return fd_; }
    // Appends every byte to the temporary file through fd(). False when any write failed, with
    // errno set; errorString() says why.
    bool writeAll(const char* bytes, size_t size);
    // Closes the descriptor for a writer that opens the temporary path itself.
    void closeFd();
    const std::string& temporaryPath() const { return temporaryPath_; }

    void setMoves(Moves moves) { moves_ = std::move(moves); }
    void setBeforeCommit(BeforeCommit hook) { beforeCommit_ = std::move(hook); }
    // What commit() could not put in place is kept by default, as it may be the only complete
    // file. Off for a rewrite of a file that stays whole at the target, where it is removed.
    void setKeepUncommitted(bool keep) { keepUncommitted_ = keep; }
    // On, commit() puts the file's data on disk before the move and the folder's entry after
    // it, so that once it answers, a crash brings back the new file whole. Always so when a
    // Replace commit replaces a file; off by default for a new file, where a crash can cost at
    // most that file (an export can simply be made again, and syncing each one is slow).
    void setDurable(bool durable) { durable_ = durable; }
    // What the before-commit hook answered in the last commit(); empty when it succeeded.
    const std::string& beforeCommitError() const { return beforeCommitError_; }

    // Moves the complete file into place. False when it is not there: nothing was written, or
    // the file could not be moved or copied to any free name, in which case it is kept where
    // keptPath() says (a visible name beside the target when possible) unless told otherwise.
    bool commit();
    // Removes the temporary file; the target is left as it was.
    void discard();

    const std::string& target() const { return target_; }
    // Where commit() put the file (the target, or the next free name); empty before.
    const std::string& committedPath() const { return committedPath_; }
    // Where a complete file stays that commit() could not put in place; empty otherwise.
    const std::string& keptPath() const { return keptPath_; }
    const std::string& errorString() const { return error_; }

    // The n-th alternative to `target` in the suffix style, n >= 1: n = 1 is the target itself.
    static std::string candidateName(const std::string& target, Suffix suffix, int n);
    // The first candidate name at which nothing exists now.
    static std::string freeName(const std::string& target, Suffix suffix);
    // Both name the same file: same device and inode, or the same path once links are
    // resolved (what does not exist yet is taken as written). False when neither exists.
    static bool isSameFile(const std::string& a, const std::string& b);

    // Edits a copy of `path`, a regular file already in place (through a symbolic link, the file
    // it points at), and puts the copy in its place only when the edit and every write went
    // through: never the whole file in memory, never a half-changed file at `path`. The copy is
    // made beside it under a temporary name, which `change` gets and may write however it likes
    // (it answers whether it succeeded); the copy then takes the file's permissions (and owner and
    // group where this process may set them) and replaces it durably. False when anything failed:
    // the file is then byte-identical, the copy gone, and `error` says why when it was the file
    // system (empty when `change` answered false). Any thread; blocks on the disk.
    static bool rewrite(const std::string& path,
                        const std::function<bool(const std::string& copyPath)>& change,
                        std::string* error);

private:
    bool moveWithoutReplacing();
    // For file systems that refuse both renames and links: a copy under `name` made with
    // O_EXCL, so it never replaces anything. -1 with errno set when it could not be made.
    int copyTo(const std::string& name);
    bool copyToFreeName();
    void keepVisible();
    void releaseLock();
    int sync(int fd) const;
    // After a durable move: the folder's entry on disk too.
    void syncFolder() const;

    std::string target_;
    Commit commit_;
    Suffix suffix_;
    std::string temporaryPath_;
    std::string committedPath_;
    std::string keptPath_;
    std::string error_;
    Moves moves_ = systemMoves();
    BeforeCommit beforeCommit_;
    std::string beforeCommitError_;
    bool keepUncommitted_ = true;
    bool durable_ = false;
    mode_t createMode_ = 0666; // less the umask; a rewrite's copy stays private until it is done
    std::string tag_;          // the random part of the temporary name
    int fd_ = -1;
    int lockFd_ = -1; // shares the temporary file's lock with fd_, outlives it
};
