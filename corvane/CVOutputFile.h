#pragma once

#include <string>

// A file written beside its target under a hidden temporary name (".NAME.XXXXXX" in the
// target's folder, so the final rename never crosses file systems) and moved into place only
// once complete. Whatever was at the target stays byte-identical until commit(); a failed or
// cancelled write removes only the temporary file. Dropping an uncommitted file discards it.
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
    // Closes the descriptor for a writer that opens the temporary path itself.
    void closeFd();
    const std::string& temporaryPath() const { return temporaryPath_; }

    // Moves the complete file into place. False when it could not be moved; the temporary
    // file is removed then too.
    bool commit();
    // Removes the temporary file; the target is left as it was.
    void discard();

    const std::string& target() const { return target_; }
    // Where commit() put the file (the target, or the next free name); empty before.
    const std::string& committedPath() const { return committedPath_; }
    const std::string& errorString() const { return error_; }

    // The n-th alternative to `target` in the suffix style, n >= 1: n = 1 is the target itself.
    static std::string candidateName(const std::string& target, Suffix suffix, int n);
    // The first candidate name at which nothing exists now.
    static std::string freeName(const std::string& target, Suffix suffix);
    // Both name the same file: same device and inode, or the same path once links are
    // resolved (what does not exist yet is taken as written). False when neither exists.
    static bool isSameFile(const std::string& a, const std::string& b);

private:
    bool moveWithoutReplacing();

    std::string target_;
    Commit commit_;
    Suffix suffix_;
    std::string temporaryPath_;
    std::string committedPath_;
    std::string error_;
    int fd_ = -1;
};
