#pragma once

#include <QCoreApplication>

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLockFile;

// The temporary workspace of this run: every temporary WAV, recording and export render lives
// here. Empty until AppDelegate has claimed the workspace at start-up.
extern QString g_strTmpPath;

// One process's private workspace directory under the system temporary directory.
//
// Layout: <temp>/<bundle id>-<uid>/ws-<n>, the per-user folder owner-only (0700), each ws-<n>
// guarded by the lock file ws-<n>.lock held for the life of the process. Two instances of the
// same user thus get different workspaces, and start-up only empties workspaces whose owner
// is no longer running. An abandoned workspace that holds autosaves of editor windows is not
// emptied at once: it is kept, locked, as a leftover until the user recovers or discards it.
class Workspace {
    Q_DECLARE_TR_FUNCTIONS(Workspace)
public:
    static const QString kBundleIdentifier;
    // The folder of a workspace that holds the editor windows' autosaves ("*.tessaro").
    static const QString kAutosaveFolder;
    // The lock of a workspace claimed with claimAt, inside it.
    static const QString kLockFileName;

    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // Claims a free workspace under QDir::tempPath(), removes whatever an earlier run left in it
    // and in other abandoned workspaces, and creates it afresh. Null only when the temporary
    // directory is unusable.
    static std::unique_ptr<Workspace> claim(const QString& bundleIdentifier = kBundleIdentifier);
    // Claims `path` itself, with its lock inside it (a script names its workspace). Null with
    // `error` when another running process holds it, or when it is neither empty nor a
    // workspace (one with its lock, or one that holds autosaves: a run kept it for a later
    // recovery); it is emptied later, so a user's folder must never be taken. Nothing
    // is removed here: when it holds autosaves it is its own leftover, else discardLeftovers
    // empties it.
    static std::unique_ptr<Workspace> claimAt(const QString& path, QString* error);

    const QString& path() const { return path_; }

    static bool holdsAutosaves(const QString& workspacePath);
    // Workspaces of runs that are gone which hold autosaves, this one included after claimAt.
    QStringList leftovers() const;
    // Discard: every leftover is emptied (this workspace but its lock) and let go.
    void discardLeftovers();
    // Their documents were recovered, but for those of the leftovers in `kept`: the other
    // leftovers are removed and let go; this workspace keeps its files, which the recovered
    // documents now use. A kept leftover stays whole, locked while this run lasts, and is
    // offered again by the next run.
    void leftoversRecovered(const QStringList& kept = {});
    // Removes everything inside this workspace but its lock.
    bool empty();

    // Removes `path` and everything in it, but only when it is a workspace: strictly inside
    // `tempDir` (symbolic links in its parents resolved) under a folder whose name starts with
    // `bundleIdentifier`. A symbolic link is removed itself, never followed. True when nothing
    // is left at `path` afterwards, including when nothing was there.
    static bool removeWorkspaceAtPath(const QString& path, const QString& tempDir,
                                      const QString& bundleIdentifier);
    // The same against QDir::tempPath() and our own bundle identifier.
    static bool removeWorkspaceAtPath(const QString& path);

private:
    struct Leftover {
        QString path;
        std::unique_ptr<QLockFile> lock;
    };

    Workspace(QString path, std::unique_ptr<QLockFile> lock);

    QString path_;
    std::unique_ptr<QLockFile> lock_;
    // True for a workspace claimed with claimAt, whose lock lives inside it.
    bool lockInside_ = false;
    std::vector<Leftover> leftovers_;
    bool ownLeftover_ = false;
};
