#include "CVOutputFile.h"
#include "CVTemporaryName.h"

#include "FileSizeLimit.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using testsupport::FileSizeLimit;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool writeThrough(CVOutputFile& file, const std::string& bytes) {
    return ::write(file.fd(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// Names in the folder, so a stray temporary file shows.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(CVOutputFile, CandidateNamesFollowTheSuffixStyle) {
    using S = CVOutputFile::Suffix;
    struct Case {
        const char* target;
        S suffix;
        int n;
        const char* name;
    };
    const Case cases[] = {
        {"/a/song.mp3", S::Numbered, 1, "/a/song.mp3"},
        {"/a/song.mp3", S::Numbered, 2, "/a/song (2).mp3"},
        {"/a/song.mp3", S::Numbered, 3, "/a/song (3).mp3"},
        {"/a/song.mp3", S::Underscore, 2, "/a/song_1.mp3"},
        {"/a/song.mp3", S::Underscore, 3, "/a/song_2.mp3"},
        {"song", S::Numbered, 2, "song (2)"},
        {"/a/my.song.m4a", S::Underscore, 2, "/a/my.song_1.m4a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVOutputFile::candidateName(c.target, c.suffix, c.n), c.name) << c.target;
}

TEST(CVOutputFile, ReplacesOnlyWhenCommitted) {
    TempDir dir;
    const std::string target = dir.file("out.wav");
    writeFile(target, "old");
    {
        CVOutputFile file(target);
        ASSERT_TRUE(file.create());
        EXPECT_EQ(fs::path(file.temporaryPath()).parent_path(), dir.path());
        EXPECT_EQ(fs::path(file.temporaryPath()).filename().string().rfind(".out.wav.", 0), 0u);
        ASSERT_TRUE(writeThrough(file, "new but cancelled"));
        file.discard();
    }
    EXPECT_EQ(contents(target), "old");
    {
        CVOutputFile file(target);
        ASSERT_TRUE(file.create());
        ASSERT_TRUE(writeThrough(file, "dropped"));
    } // dropped without commit
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.wav"});

    CVOutputFile file(target);
    ASSERT_TRUE(file.create());
    ASSERT_TRUE(writeThrough(file, "new"));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(file.committedPath(), target);
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.wav"});
}

TEST(CVOutputFile, NoReplaceTakesTheNextFreeName) {
    TempDir dir;
    writeFile(dir.file("rec.m4a"), "first");
    writeFile(dir.file("rec (2).m4a"), "second");
    writeFile(dir.file("rec_1.m4a"), "first too");

    CVOutputFile numbered(dir.file("rec.m4a"), CVOutputFile::Commit::NoReplace,
                          CVOutputFile::Suffix::Numbered);
    ASSERT_TRUE(numbered.create());
    // Taken after the free name was chosen: the rename still refuses it.
    EXPECT_EQ(CVOutputFile::freeName(dir.file("rec.m4a"), CVOutputFile::Suffix::Numbered),
              dir.file("rec (3).m4a"));
    writeFile(dir.file("rec (3).m4a"), "raced");
    ASSERT_TRUE(writeThrough(numbered, "mine"));
    ASSERT_TRUE(numbered.commit());
    EXPECT_EQ(numbered.committedPath(), dir.file("rec (4).m4a"));

    CVOutputFile underscore(dir.file("rec.m4a"), CVOutputFile::Commit::NoReplace,
                            CVOutputFile::Suffix::Underscore);
    ASSERT_TRUE(underscore.create());
    ASSERT_TRUE(underscore.commit());
    EXPECT_EQ(underscore.committedPath(), dir.file("rec_2.m4a"));

    EXPECT_EQ(contents(dir.file("rec.m4a")), "first");
    EXPECT_EQ(contents(dir.file("rec (2).m4a")), "second");
    EXPECT_EQ(contents(dir.file("rec (3).m4a")), "raced");
    EXPECT_EQ(contents(dir.file("rec (4).m4a")), "mine");
    EXPECT_EQ(namesIn(dir.path()).size(), 6u);
}

TEST(CVOutputFile, RefusesWhatCannotBeCreated) {
    TempDir dir;
    fs::create_directory(dir.file("folder"));
    for (const std::string& target :
         {dir.file("missing/out.wav"), dir.file("folder"), dir.file("folder/")}) {
        CVOutputFile file(target);
        EXPECT_FALSE(file.create()) << target;
        EXPECT_FALSE(file.errorString().empty()) << target;
        EXPECT_FALSE(file.commit()) << target;
    }
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"folder"});
    EXPECT_TRUE(namesIn(dir.file("folder")).empty());
}

TEST(CVOutputFile, SameFileThroughLinks) {
    TempDir dir;
    writeFile(dir.file("a.mp3"), "a");
    writeFile(dir.file("b.mp3"), "a");
    fs::create_symlink(dir.file("a.mp3"), dir.file("link.mp3"));
    fs::create_hard_link(dir.file("a.mp3"), dir.file("hard.mp3"));
    fs::create_directory(dir.file("sub"));
    struct Case {
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {dir.file("a.mp3"), dir.file("a.mp3"), true},
        {dir.file("a.mp3"), dir.file("sub/../a.mp3"), true},
        {dir.file("a.mp3"), dir.file("link.mp3"), true},
        {dir.file("a.mp3"), dir.file("hard.mp3"), true},
        {dir.file("a.mp3"), dir.file("b.mp3"), false},
        {dir.file("a.mp3"), dir.file("missing.mp3"), false},
        {dir.file("a.mp3"), dir.file("new-folder/../a.mp3"), true},
        {dir.file("missing.mp3"), dir.file("missing.mp3"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVOutputFile::isSameFile(c.a, c.b), c.same) << c.a << " / " << c.b;
}

namespace {

// Moves that answer `error` for every name but those `allowed` lets through.
CVOutputFile::Moves refusingMoves(int error, std::function<bool(const char* to)> allowed = {}) {
    auto refuse = [error, allowed](auto move) {
        return [error, allowed, move](const char* from, const char* to) {
            if (allowed && allowed(to)) return move(from, to);
            errno = error;
            return -1;
        };
    };
    const CVOutputFile::Moves real = CVOutputFile::systemMoves();
    return {refuse(real.rename), refuse(real.renameNoReplace), refuse(real.link), real.sync};
}

} // namespace

// FUSE mounts and exFAT refuse RENAME_NOREPLACE and hard links: the file is copied into place
// under a name nothing holds, and no temporary file stays behind.
TEST(CVOutputFile, WithoutRenameOrLinkTheFileIsCopiedIntoPlace) {
    using C = CVOutputFile::Commit;
    for (const int error : {EPERM, EOPNOTSUPP})
        for (const C mode : {C::Replace, C::NoReplace}) {
            TempDir dir;
            writeFile(dir.file("song.mp3"), "taken");
            const std::string target =
                mode == C::Replace ? dir.file("new.mp3") : dir.file("song.mp3");
            CVOutputFile file(target, mode, CVOutputFile::Suffix::Underscore);
            file.setMoves(refusingMoves(error));
            ASSERT_TRUE(file.create());
            ASSERT_TRUE(writeThrough(file, "finished"));
            ASSERT_TRUE(file.commit()) << file.errorString();
            const std::string expected = mode == C::Replace ? target : dir.file("song_1.mp3");
            EXPECT_EQ(file.committedPath(), expected);
            EXPECT_EQ(contents(expected), "finished");
            EXPECT_EQ(contents(dir.file("song.mp3")), "taken");
            EXPECT_EQ(namesIn(dir.path()).size(), 2u) << error;
        }
}

// When neither a move nor a copy can put the file in place, the finished file is never
// removed: it stays under a visible name beside the target if a plain rename can make one,
// else where it was written, and the error says where.
TEST(CVOutputFile, AFileThatCannotBePutInPlaceIsKept) {
    for (const bool plainRenameWorks : {true, false}) {
        TempDir dir;
        const std::string target = dir.file("out.wav");
        writeFile(target, "old");
        CVOutputFile file(target); // replacing: the copy cannot take the target's name
        file.setMoves(refusingMoves(
            EPERM, [&](const char* to) { return plainRenameWorks && std::string(to) != target; }));
        ASSERT_TRUE(file.create());
        const std::string temporary = file.temporaryPath();
        ASSERT_TRUE(writeThrough(file, "finished"));
        EXPECT_FALSE(file.commit());
        EXPECT_TRUE(file.committedPath().empty());
        const std::string kept = file.keptPath();
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(contents(kept), "finished");
        EXPECT_NE(file.errorString().find(kept), std::string::npos) << file.errorString();
        if (plainRenameWorks) {
            EXPECT_EQ(fs::path(kept).parent_path(), dir.path());
            EXPECT_NE(fs::path(kept).filename().string()[0], '.') << kept;
            EXPECT_EQ(fs::path(kept).extension(), ".wav");
        } else {
            EXPECT_EQ(kept, temporary);
        }
        EXPECT_EQ(contents(target), "old");
        file.discard(); // whatever the caller does next, the kept file stays
        EXPECT_EQ(contents(kept), "finished");
        EXPECT_EQ(namesIn(dir.path()).size(), 2u);
    }
}

// A rewrite of a file that stays whole at the target: whether the write or the move fails, the
// target keeps its bytes, the error says why, and no copy is left beside it.
TEST(CVOutputFile, AFailedRewriteLeavesOnlyTheTarget) {
    const std::string big(64 * 1024, 'x');
    for (const bool fullDisk : {true, false}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "move refused");
        TempDir dir;
        const std::string target = dir.file("song.flac");
        writeFile(target, "old");
        CVOutputFile file(target);
        file.setKeepUncommitted(false);
        if (!fullDisk) file.setMoves(refusingMoves(EPERM));
        ASSERT_TRUE(file.create());
        bool done = false;
        {
            std::optional<FileSizeLimit> limit;
            if (fullDisk) limit.emplace(big.size() / 2);
            done = file.writeAll(big.data(), big.size()) && file.commit();
        }
        EXPECT_FALSE(done);
        EXPECT_NE(file.errorString().find(fullDisk ? "File too large" : "Cannot replace"),
                  std::string::npos)
            << file.errorString();
        file.discard();
        EXPECT_TRUE(file.keptPath().empty());
        EXPECT_EQ(contents(target), "old");
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"song.flac"});
    }
}

// The hook sees the complete temporary file, never the target; its failure is kept and the file
// is committed all the same.
TEST(CVOutputFile, BeforeCommitWorksOnTheTemporaryFile) {
    TempDir dir;
    const std::string target = dir.file("out.flac");
    CVOutputFile file(target, CVOutputFile::Commit::NoReplace);
    std::string seen;
    file.setBeforeCommit([&](const std::string& path) {
        seen = contents(path);
        return std::string("cannot tag");
    });
    ASSERT_TRUE(file.create());
    ASSERT_TRUE(writeThrough(file, "audio"));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(seen, "audio");
    EXPECT_EQ(file.beforeCommitError(), "cannot tag");
    EXPECT_EQ(contents(target), "audio");
}

// A hook that leaves the file no longer whole (a change in place failed part way) stops the
// commit: nothing reaches the target, a file already there included, and no temporary stays.
TEST(CVOutputFile, AFileTheHookLeftDamagedIsNeverCommitted) {
    for (const auto commit : {CVOutputFile::Commit::NoReplace, CVOutputFile::Commit::Replace}) {
        TempDir dir;
        const std::string target = dir.file("out.m4a");
        writeFile(target, "earlier");
        CVOutputFile file(target, commit);
        file.setBeforeCommit([](const std::string&) {
            return CVOutputFile::BeforeCommitAnswer("No space left on device", false);
        });
        ASSERT_TRUE(file.create());
        ASSERT_TRUE(writeThrough(file, "audio"));
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.errorString(), "Cannot write \"" + target + "\": No space left on device");
        EXPECT_EQ(file.committedPath(), "");
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.m4a"});
        EXPECT_EQ(contents(target), "earlier");
    }
}

// A run killed while writing leaves its hidden temporary file. The next run writing into the
// folder removes those of runs that are gone (the writer's pid no longer runs, or runs a
// process started at another time) and leaves every other file alone.
TEST(CVOutputFile, TemporariesOfRunsThatAreGoneAreRemoved) {
    TempDir dir;
    const pid_t child = ::fork();
    if (child == 0) {
        CVOutputFile file(dir.file("killed.wav"));
        if (file.create() && writeThrough(file, "half")) ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not write";
    std::vector<std::string> before = namesIn(dir.path());
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(before[0].rfind(".killed.wav.", 0), 0u) << before[0];

    const std::string ours = CVTemporaryName::make(dir.path().string(), "ours.wav", "abcdef");
    long pid = 0;
    std::string start;
    ASSERT_TRUE(CVTemporaryName::parse(fs::path(ours).filename().string(), &pid, &start));
    ASSERT_EQ(pid, ::getpid());
    const std::string dead = std::to_string(child);
    struct Case {
        std::string name;
        bool stays;
    };
    const Case cases[] = {
        {fs::path(ours).filename().string(), true},         // this run, still at work
        {".reused.wav.abcdef~1-" + start + "x", false},     // pid 1 runs, started otherwise
        {".dead.wav.Xy12ab~" + dead + "-" + start, false},  // the pid runs no process
        {".kept.wav.Xy12ab~" + dead + "-" + start, true},   // read-only: kept on purpose
        {".folder.wav.Xy12ab~" + dead + "-" + start, true}, // not a file
        {".older.wav.Xy12ab", true},                        // not a name of this kind
        {"song.Xy12ab~" + dead + "-" + start, true},        // not hidden
        {".song.wav.Xy12a~" + dead + "-" + start, true},    // not a tag of this kind
    };
    for (const Case& c : cases)
        if (c.name.rfind(".folder", 0) == 0)
            fs::create_directory(dir.path() / c.name);
        else
            writeFile(dir.file(c.name), "someone's");
    fs::permissions(dir.path() / cases[3].name, fs::perms::owner_read);

    CVOutputFile next(dir.file("next.wav"));
    ASSERT_TRUE(next.create());
    std::vector<std::string> expected = {fs::path(next.temporaryPath()).filename().string()};
    for (const Case& c : cases)
        if (c.stays) expected.push_back(c.name);
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> after = namesIn(dir.path());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, expected);
}

// The temporary name is shortened to fit, so any name the folder takes can be written, and a
// temporary name still tells which target it was for.
TEST(CVOutputFile, ANameAsLongAsTheFolderTakesIsWritten) {
    std::string accents;
    for (int i = 0; i < 125; ++i)
        accents += "\xc3\xa9"; // é
    for (const std::string& name : {std::string(251, 'a') + ".wav", accents + ".wav"}) {
        TempDir dir;
        const std::string target = dir.file(name);
        CVOutputFile file(target, CVOutputFile::Commit::NoReplace);
        ASSERT_TRUE(file.create()) << file.errorString();
        const std::string temporary = fs::path(file.temporaryPath()).filename().string();
        EXPECT_LE(temporary.size(), 255u);
        EXPECT_EQ(temporary.rfind("." + name.substr(0, 100), 0), 0u) << temporary;
        ASSERT_TRUE(writeThrough(file, "whole"));
        ASSERT_TRUE(file.commit()) << file.errorString();
        EXPECT_EQ(file.committedPath(), target);
        EXPECT_EQ(contents(target), "whole");
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{name});
    }
}

// When a commit syncs: a file that replaces another, or one asked to be durable, reaches the
// disk before its move, and the folder's entry after it; a new export is not slowed by either.
// Also when the writer closed the descriptor and wrote through the path itself.
TEST(CVOutputFile, ADurableCommitSyncsTheFileThenTheFolder) {
    struct Case {
        const char* what;
        bool replacing, durable, closedByWriter;
        std::vector<std::string> events;
    };
    const std::vector<std::string> synced = {"sync file", "move", "sync folder"};
    const Case cases[] = {
        {"new file", false, false, false, {"move"}},
        {"new file, durable", false, true, false, synced},
        {"replacing", true, false, false, synced},
        {"replacing, descriptor closed", true, false, true, synced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string target = dir.file("song.wav");
        if (c.replacing) writeFile(target, "old");
        CVOutputFile file(target);
        std::vector<std::string> events;
        CVOutputFile::Moves moves = CVOutputFile::systemMoves();
        moves.rename = [&events, real = moves.rename](const char* from, const char* to) {
            events.push_back("move");
            return real(from, to);
        };
        moves.sync = [&events](int fd) {
            struct stat info {};
            ::fstat(fd, &info);
            events.push_back(S_ISDIR(info.st_mode) ? "sync folder" : "sync file");
            return ::fsync(fd);
        };
        file.setMoves(moves);
        file.setDurable(c.durable);
        ASSERT_TRUE(file.create());
        ASSERT_TRUE(writeThrough(file, "new"));
        if (c.closedByWriter) file.closeFd();
        ASSERT_TRUE(file.commit()) << file.errorString();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(contents(target), "new");
    }
}

// A file whose data cannot be put on disk does not take the old one's place.
TEST(CVOutputFile, AFailedSyncLeavesTheTarget) {
    TempDir dir;
    const std::string target = dir.file("session.tessaro");
    writeFile(target, "old");
    CVOutputFile file(target);
    CVOutputFile::Moves moves = CVOutputFile::systemMoves();
    moves.sync = [](int) {
        errno = EIO;
        return -1;
    };
    file.setMoves(moves);
    ASSERT_TRUE(file.create());
    ASSERT_TRUE(writeThrough(file, "new"));
    EXPECT_FALSE(file.commit());
    EXPECT_NE(file.errorString().find("Input/output error"), std::string::npos)
        << file.errorString();
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"session.tessaro"});
}

namespace {

ino_t inodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Appends to the file at `path`, as a tag writer edits the copy it is handed.
bool appendTo(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << bytes;
    out.flush();
    return bool(out);
}

} // namespace

// A file in place is changed through a copy that takes its place whole, with its permissions, or
// not at all: whatever fails, the file keeps its bytes and inode and no copy stays beside it.
TEST(CVOutputFile, ARewriteReplacesTheFileWholeOrNotAtAll) {
    // More than one chunk of the copy, and not a multiple of it.
    std::string original(3 * (1 << 20) + 123, '\0');
    for (size_t i = 0; i < original.size(); ++i)
        original[i] = char(i * 7 % 251);
    struct Case {
        const char* what;
        fs::perms mode;
        std::optional<rlim_t> diskRoom; // bytes any file may reach during the rewrite
        bool changeSucceeds;
        bool rewritten;
        const char* error; // a part of the error; none when null
    };
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read;
    const auto shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::group_write;
    const Case cases[] = {
        {"changed", shared, std::nullopt, true, true, nullptr},
        {"read-only file", readOnly, std::nullopt, true, true, nullptr},
        {"the change fails", shared, std::nullopt, false, false, nullptr},
        {"the disk fills while copying", shared, original.size() / 2, true, false,
         "File too large"},
        {"the disk fills while changing", shared, original.size(), true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("song.flac");
        writeFile(path, original);
        fs::permissions(path, c.mode);
        const ino_t inode = inodeOf(path);
        std::string seen, error;
        bool rewritten = false;
        {
            std::optional<FileSizeLimit> limit;
            if (c.diskRoom) limit.emplace(*c.diskRoom);
            rewritten = CVOutputFile::rewrite(
                path,
                [&](const std::string& copy) {
                    seen = copy;
                    return appendTo(copy, "tagged") && c.changeSucceeds;
                },
                &error);
        }
        EXPECT_EQ(rewritten, c.rewritten) << error;
        if (c.error)
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        else
            EXPECT_EQ(error, "");
        EXPECT_EQ(fs::status(path).permissions(), c.mode);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"song.flac"});
        if (c.rewritten) {
            EXPECT_EQ(contents(path), original + "tagged");
            EXPECT_NE(inodeOf(path), inode);
            // The copy was made under a name a later run's sweep recognises.
            long pid = 0;
            std::string start;
            EXPECT_TRUE(CVTemporaryName::parse(fs::path(seen).filename().string(), &pid, &start))
                << seen;
            EXPECT_EQ(fs::path(seen).parent_path(), dir.path());
        } else {
            EXPECT_TRUE(contents(path) == original) << "the file changed";
            EXPECT_EQ(inodeOf(path), inode);
        }
    }
}

// Through a link, the file it points at is rewritten and the link stays; what is not a regular
// file is refused with its name, unchanged.
TEST(CVOutputFile, ARewriteFollowsLinksAndRefusesWhatIsNoFile) {
    TempDir dir;
    fs::create_directory(dir.path() / "music");
    const std::string real = dir.file("music/song.mp3");
    writeFile(real, "audio");
    const std::string link = dir.file("link.mp3");
    fs::create_symlink(real, link);
    std::string error;
    ASSERT_TRUE(CVOutputFile::rewrite(
        link, [](const std::string& copy) { return appendTo(copy, "+tag"); }, &error))
        << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(real), "audio+tag");
    EXPECT_EQ(namesIn(dir.path() / "music"), std::vector<std::string>{"song.mp3"});

    ASSERT_EQ(::mkfifo(dir.file("fifo.mp3").c_str(), 0600), 0);
    const std::pair<std::string, const char*> refused[] = {
        {dir.file("music"), "is a folder"},
        {dir.file("fifo.mp3"), "is not a regular file"},
        {dir.file("missing.mp3"), "No such file"},
    };
    for (const auto& [path, words] : refused) {
        bool called = false;
        EXPECT_FALSE(CVOutputFile::rewrite(
            path, [&](const std::string&) { return called = true; }, &error));
        EXPECT_FALSE(called) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(words), std::string::npos) << error;
    }
}
