#pragma once

#include "Editor/Model/EditSession.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// Session files on disk. Writing fills in each source's fingerprint, copies audio that exists
// only in the workspace or beside another session next to the session, and commits the file beside
// its target with one rename, so a session (or an autosave) on disk is always whole: the old one or
// the new one.
class EditSessionFile {
    Q_DECLARE_TR_FUNCTIONS(EditSessionFile)

public:
    EditSessionFile() = delete;

    // "NAME.tessaro" keeps the audio it owns in "NAME.tessaro.audio".
    static QString audioFolderOf(const QString& sessionPath);
    // Where a workspace keeps the autosaves of its editor windows.
    static QString autosaveFolderOf(const QString& workspacePath);
    // The autosaves a workspace holds, oldest name first.
    static QStringList autosavesIn(const QString& workspacePath);
    static bool isInsideFolder(const QString& path, const QString& folder);
    // Makes `to` (which must not exist) a hard link to `from`, or a copy where the file system
    // takes no link: `from` stays as it is either way. False when neither could be made.
    static bool linkOrCopy(const QString& from, const QString& to);

    // Writes `session` (its sources' fingerprints taken now) to `path`. Sources inside
    // `workspacePath` or in another session's audio folder are first copied into
    // audioFolderOf(path) unless `keepWorkspaceAudio` (an autosave, which lives in the workspace
    // itself). False with `error` in words; nothing at
    // `path` has changed then.
    static bool write(EditSession session, const QString& path, const QString& workspacePath,
                      bool keepWorkspaceAudio, QString* error);
    // nullopt with `reason` in words for a file that cannot be read or is no session.
    static std::optional<EditSession> read(const QString& path, QString* reason);
};
