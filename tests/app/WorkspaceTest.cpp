/*
 * Checks how a workspace folder is claimed, shared out, recovered and removed, on a real file
 * system under a private temporary directory. The fixture redirects TMPDIR first, so claims land
 * in numbered folders below one folder per user, each guarded by a lock file. Most tests plant
 * files, links or stale locks, make a claim or a removal, and then look at what is left on disk. A
 * folder beside the temporary directory holds a file that has to outlive them all.
 */
#include "Control/Workspace.h"

#include "Fixtures.h"
#include "ScopedEnvironment.h"

#include <QDir>
#include <QLockFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders first, so a test can name a deep path in one call. An existing
// file is overwritten.
void touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "data";
}

// Points QDir::tempPath() at a private directory for the test.
class WorkspaceTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(temp_.path() / "tmp");
        // Resolved to its real path because the tests compare whole paths, and a link anywhere
        // above would make equal folders look different.
        tmp_ = fs::canonical(temp_.path() / "tmp");
        tmpdir_.emplace("TMPDIR", tmp_.string());
        // A sibling of tmp, so it can be reached from there only through a link or by climbing
        // with "..".
        outside_ = fs::canonical(temp_.path()) / "outside";
        touch(outside_ / "precious.txt");
    }
    // The effective user id is part of the name, which keeps users who share a temporary directory
    // apart.
    fs::path userRoot() const {
        return tmp_ / ("org.tessaro.Tessaro-" + std::to_string(::geteuid()));
    }
    QString q(const fs::path& p) const { return QString::fromStdString(p.string()); }

    // Declared first and so destroyed last: the directory is still there when tmpdir_ is
    // destroyed.
    testsupport::TempDir temp_;
    fs::path tmp_;
    fs::path outside_;
    std::optional<testsupport::ScopedEnvironment> tmpdir_;
};

TEST_F(WorkspaceTest, ClaimEmptiesWhatAnEarlierRunLeft) {
    touch(userRoot() / "ws-0" / "audiotemp_1.wav");
    touch(userRoot() / "ws-0" / "TempAudioConverter" / "a.wav");
    auto ws = Workspace::claim();
    ASSERT_TRUE(ws);
    EXPECT_EQ(fs::path(ws->path().toStdString()), userRoot() / "ws-0");
    EXPECT_TRUE(fs::is_directory(userRoot() / "ws-0"));
    EXPECT_TRUE(fs::is_empty(userRoot() / "ws-0"));
    // The mask keeps just the nine read, write and execute bits, which have to be exactly 0700.
    EXPECT_EQ(fs::status(userRoot()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(WorkspaceTest, SecondInstanceGetsItsOwnWorkspaceAndLeavesTheFirstAlone) {
    auto first = Workspace::claim();
    ASSERT_TRUE(first);
    touch(fs::path(first->path().toStdString()) / "live.wav");
    // The first claim is still alive here, and that is what must push the second to another
    // folder. Were the first released, both could rightly get the same path.
    auto second = Workspace::claim();
    ASSERT_TRUE(second);
    EXPECT_NE(first->path(), second->path());
    EXPECT_TRUE(fs::exists(fs::path(first->path().toStdString()) / "live.wav"));
}

TEST_F(WorkspaceTest, WorkspaceOfACrashedRunIsReusedAndEmptied) {
    // A lock left by a process that died holding it.
    fs::create_directories(userRoot());
    const QString lockPath = q(userRoot() / "ws-0.lock");
    // A real second process is needed, since a lock counts as abandoned only when the process
    // recorded in it is gone. The child leaves through _exit, which skips the QLockFile destructor
    // that would have removed the file.
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(lockPath);
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    // Waiting also reaps the child. Until then its process id still exists and the lock would look
    // held.
    int status = -1;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(userRoot() / "ws-0.lock"));
    touch(userRoot() / "ws-0" / "old.wav");
    auto ws = Workspace::claim();
    ASSERT_TRUE(ws);
    EXPECT_EQ(fs::path(ws->path().toStdString()), userRoot() / "ws-0");
    EXPECT_TRUE(fs::is_empty(userRoot() / "ws-0"));
}

TEST_F(WorkspaceTest, PlantedLinkInsteadOfTheUserFolderIsNotUsed) {
    fs::create_directory_symlink(outside_, userRoot());
    auto ws = Workspace::claim();
    ASSERT_TRUE(ws);
    const fs::path path = ws->path().toStdString();
    // With the user folder unusable, the workspace sits directly in the temporary directory
    // instead of one level down. The link itself is neither followed nor replaced.
    EXPECT_EQ(path.parent_path(), tmp_);
    EXPECT_NE(path, userRoot());
    EXPECT_TRUE(fs::exists(outside_ / "precious.txt"));
    EXPECT_TRUE(fs::is_symlink(userRoot()));
}

TEST_F(WorkspaceTest, RemovalRefusesAnythingButAWorkspace) {
    fs::create_directories(userRoot() / "ws-0");
    fs::create_directories(tmp_ / "other-app");
    touch(tmp_ / "other-app" / "keep.txt");
    // The name has the right beginning, so a check on the name alone would let a path through this
    // link pass.
    fs::create_directory_symlink(outside_, tmp_ / "org.tessaro.Tessaro-sneaky");
    struct Case {
        const char* what;
        QString path;
        QString tempDir;
        QString bundleIdentifier;
        // Looked up after the refusal, because a call could return false and still have deleted
        // something on the way.
        fs::path mustSurvive;
    };
    const QString tmp = q(tmp_);
    const QString id = Workspace::kBundleIdentifier;
    const Case cases[] = {
        {"empty bundle identifier", q(userRoot() / "ws-0"), tmp, QString(), userRoot() / "ws-0"},
        {"bundle identifier '..'", q(userRoot() / "ws-0"), tmp, "..", userRoot() / "ws-0"},
        {"empty path", QString(), tmp, id, tmp_},
        {"the temporary directory itself", tmp, tmp, id, tmp_ / "other-app" / "keep.txt"},
        {"the temporary directory with a slash", tmp + "/", tmp, id, tmp_ / "other-app"},
        {"a folder outside", q(outside_), tmp, id, outside_ / "precious.txt"},
        {"an escape with ..", q(userRoot()) + "/../../outside", tmp, id, outside_ / "precious.txt"},
        {"another program's folder", q(tmp_ / "other-app"), tmp, id, tmp_ / "other-app"},
        {"a path through a link to outside",
         q(tmp_ / "org.tessaro.Tessaro-sneaky" / "precious.txt"), tmp, id,
         outside_ / "precious.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Workspace::removeWorkspaceAtPath(c.path, c.tempDir, c.bundleIdentifier));
        EXPECT_TRUE(fs::exists(c.mustSurvive));
    }
}

TEST_F(WorkspaceTest, RemovalDoesNotFollowLinks) {
    const fs::path ws = userRoot() / "ws-0";
    touch(ws / "a.wav");
    // Both kinds of link are planted, to a folder and to a file, since a recursive delete that
    // followed either would destroy data outside.
    fs::create_directory_symlink(outside_, ws / "link-to-outside");
    fs::create_symlink(outside_ / "precious.txt", ws / "file-link");
    EXPECT_TRUE(Workspace::removeWorkspaceAtPath(q(ws)));
    // symlink_status looks at the entry itself. A plain exists would follow a link, and report a
    // dangling one as gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(ws)));
    EXPECT_TRUE(fs::exists(outside_ / "precious.txt"));

    // A workspace path that is itself a link loses only the link.
    fs::create_directory_symlink(outside_, ws);
    EXPECT_TRUE(Workspace::removeWorkspaceAtPath(q(ws)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(ws)));
    EXPECT_TRUE(fs::exists(outside_ / "precious.txt"));
}

TEST_F(WorkspaceTest, RemovingAMissingWorkspaceSucceeds) {
    EXPECT_TRUE(Workspace::removeWorkspaceAtPath(q(userRoot() / "ws-7")));
    // Here the parent folder is missing as well, not just the last part of the path.
    EXPECT_TRUE(Workspace::removeWorkspaceAtPath(q(tmp_ / "org.tessaro.Tessaro-gone" / "ws-0")));
}

TEST_F(WorkspaceTest, ACrashedRunWithAutosavesIsKeptUntilDiscardedOrRecovered) {
    // Both answers end with ws-0 gone, so the second round starts from the same state as the
    // first. The claim is released at the end of each round because ws lives inside the loop.
    for (bool recover : {false, true}) {
        SCOPED_TRACE(recover ? "recovered" : "discarded");
        touch(userRoot() / "ws-0" / "autosave" / "7.tessaro");
        touch(userRoot() / "ws-0" / "77.wav");
        // This folder has no autosave, so it is the one that gets emptied and taken, while ws-0 is
        // passed over and reported as a leftover.
        touch(userRoot() / "ws-1" / "stale.wav");
        auto ws = Workspace::claim();
        ASSERT_TRUE(ws);
        EXPECT_EQ(fs::path(ws->path().toStdString()), userRoot() / "ws-1");
        EXPECT_FALSE(fs::exists(userRoot() / "ws-1" / "stale.wav"));
        EXPECT_EQ(ws->leftovers(), QStringList{q(userRoot() / "ws-0")});
        EXPECT_TRUE(fs::exists(userRoot() / "ws-0" / "77.wav"));
        // Held while undecided: another instance neither takes nor empties it.
        auto other = Workspace::claim();
        ASSERT_TRUE(other);
        // The undecided folder is offered to one instance only; otherwise two could recover or
        // discard it at once.
        EXPECT_TRUE(other->leftovers().isEmpty());
        EXPECT_TRUE(fs::exists(userRoot() / "ws-0" / "77.wav"));
        other.reset();
        if (recover)
            ws->leftoversRecovered();
        else
            ws->discardLeftovers();
        EXPECT_TRUE(ws->leftovers().isEmpty());
        EXPECT_FALSE(fs::exists(userRoot() / "ws-0"));
    }
}

TEST_F(WorkspaceTest, ANamedWorkspaceIsTakenOnlyWhenEmptyOrAWorkspace) {
    QString error;
    // The folder holds a file but nothing that marks it as a workspace, so it must be refused
    // untouched, with a reason given.
    EXPECT_FALSE(Workspace::claimAt(q(outside_), &error));
    EXPECT_TRUE(fs::exists(outside_ / "precious.txt"));
    EXPECT_FALSE(error.isEmpty());

    const fs::path named = temp_.path() / "named";
    auto ws = Workspace::claimAt(q(named), &error);
    ASSERT_TRUE(ws) << qPrintable(error);
    EXPECT_FALSE(Workspace::claimAt(q(named), &error)); // in use
    // Written while the workspace is held and expected to be there after the next claim, so
    // releasing a named workspace must not empty it.
    touch(named / "autosave" / "1.tessaro");
    touch(named / "1.wav");
    ws.reset();
    // As a crash leaves it: the lock of a process that is gone.
    const pid_t child = ::fork();
    if (child == 0) {
        // The lock lies inside the named folder, not beside it as with the numbered ones, so the
        // folder has to exist before the child can take it.
        QLockFile lock(q(named / Workspace::kLockFileName.toStdString()));
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    ws = Workspace::claimAt(q(named), &error);
    ASSERT_TRUE(ws) << qPrintable(error);
    // A named workspace has no numbered neighbour to move on to, so it is claimed with its old
    // contents and lists itself as the leftover.
    EXPECT_EQ(ws->leftovers(), QStringList{ws->path()});
    ws->leftoversRecovered();
    EXPECT_TRUE(fs::exists(named / "1.wav"));
    // After recovery nothing counts as left over, so discarding now must not touch the files that
    // have just been taken into use.
    ws->discardLeftovers();
    EXPECT_TRUE(fs::exists(named / "1.wav"));
    EXPECT_TRUE(ws->empty());
    EXPECT_FALSE(fs::exists(named / "1.wav"));
    // Emptying spares the lock file, because the workspace is still held and another claim must go
    // on being refused.
    EXPECT_TRUE(fs::exists(named / Workspace::kLockFileName.toStdString()));
}

} // namespace
