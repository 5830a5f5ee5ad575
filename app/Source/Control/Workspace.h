#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The temporary workspace of this run: every temporary WAV, recording and export render lives
// here. Empty until AppDelegate has claimed the workspace at start-up.
extern QString g_strTmpPath;

// One process's private workspace directory under the system temporary directory.
//
// Layout: <temp>/<bundle id>-<uid>/ws-<n>, the per-user folder owner-only (0700), each ws-<n>
// guarded by the lock file ws-<n>.lock held for the life of the process. Two instances of the
// same user thus get different workspaces, and start-up only empties workspaces whose owner
// is no longer running.
class Workspace {
public:
    static const QString kBundleIdentifier;

    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // Claims a free workspace under QDir::tempPath(), removes whatever an earlier run left in it
    // and in other abandoned workspaces, and creates it afresh. Null only when the temporary
    // directory is unusable.
    static std::unique_ptr<Workspace> claim(const QString& bundleIdentifier = kBundleIdentifier);

    const QString& path() const { return path_; }

    // Removes `path` and everything in it, but only when it is a workspace: strictly inside
    // `tempDir` (symbolic links in its parents resolved) under a folder whose name starts with
    // `bundleIdentifier`. A symbolic link is removed itself, never followed. True when nothing
    // is left at `path` afterwards, including when nothing was there.
    static bool removeWorkspaceAtPath(const QString& path, const QString& tempDir,
                                      const QString& bundleIdentifier);
    // The same against QDir::tempPath() and our own bundle identifier.
    static bool removeWorkspaceAtPath(const QString& path);

private:
    Workspace(QString path, std::unique_ptr<QLockFile> lock);

    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
