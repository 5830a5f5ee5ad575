/*
 * Saves and reads edit sessions and decides which audio has to travel with them. A save
 * fingerprints the sources, copies those that live in the workspace or beside another session into
 * the target's own audio folder, points the session at the results, and only then creates the
 * session file. Session bytes and audio copies go through one chunk loop, which commits when its
 * reader hands over an empty chunk and discards after a failed read or write. Reading checks file
 * type, size and I/O errors before the bytes are parsed.
 */
#include "AudioData/EditSessionFile.h"

#include "AudioData/SourceFingerprint.h"

#include "CVOutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr qint64 kCopyChunkBytes = qint64(1) << 20;

// Fills `output` (created) from `read` until it answers an empty chunk, then moves it into place
// durably: a session or its audio is never left half on disk under its name.
template <class Read> bool commitOutput(CVOutputFile& output, Read read, QString* error) {
    output.setDurable(true);
    for (;;) {
        QByteArray chunk;
        // False means the reader failed and has set `error`; true with an empty chunk means the
        // end of the data. Taking one for the other would commit a truncated file.
        if (!read(&chunk, error)) break;
        if (chunk.isEmpty()) {
            if (output.commit()) return true;
            *error = QString::fromStdString(output.errorString());
            return false;
        }
        // errno is turned into text right after the failed write, because the discard below may
        // overwrite it.
        if (!output.writeAll(chunk.constData(), size_t(chunk.size()))) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
    }
    output.discard();
    return false;
}

// The copy of `source` in `folder`: one already there that matches, or a new one under the
// next free name. Empty with `error` set when it cannot be made.
QString copyIntoFolder(const EditSession::Source& source, const QString& folder, QString* error) {
    const QString name = QFileInfo(source.path).fileName();
    const QString existing = QDir(folder).filePath(name);
    // A file of this name serves as the copy only when its fingerprint matches, so saving again
    // reuses the audio of an earlier save instead of duplicating it.
    if (SourceFingerprint::compare(source, existing, false) == SourceFingerprint::Match::Same)
        return existing;
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("EditSessionFile", "Could not create the folder '%1'")
                     .arg(folder);
        return {};
    }
    QFile in(source.path);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("EditSessionFile", "Could not read '%1': %2")
                     .arg(source.path, in.errorString());
        return {};
    }
    // The plain name may be held by different audio, as when two sources from different folders
    // are both called take.wav. The one already there stays and the new copy gets a numbered name.
    CVOutputFile out(existing.toStdString(), CVOutputFile::Commit::NoReplace,
                     CVOutputFile::Suffix::Numbered);
    QString why;
    const bool copied = out.create() && commitOutput(
                                            out,
                                            [&in](QByteArray* chunk, QString* e) {
                                                *chunk = in.read(kCopyChunkBytes);
                                                // QFile::read returns an empty array both at the end
                                                // and on failure, so error() has to tell them apart
                                                // before the loop takes the emptiness for success.
                                                if (in.error() == QFileDevice::NoError) return true;
                                                *e = in.errorString();
                                                return false;
                                            },
                                            &why);
    if (!copied) {
        // `why` is still empty when create() failed, since the loop never ran; the output object
        // holds the reason then.
        if (why.isEmpty()) why = QString::fromStdString(out.errorString());
        *error = QCoreApplication::translate("EditSessionFile", "Could not copy '%1' into '%2': %3")
                     .arg(QFileInfo(source.path).fileName(), folder, why);
        return {};
    }
    // Numbering can make this differ from `existing`, so callers must use the returned path and
    // not rebuild it from the source's name.
    return QString::fromStdString(out.committedPath());
}

// Audio kept beside another session lives only as long as that session: a session saved
// under a new name takes its own copy.
bool isInAnotherAudioFolder(const QString& path, const QString& sessionPath) {
    // Only the file's immediate folder is looked at. Audio in /a/one.tessaro.audio is foreign to a
    // save as /a/two.tessaro, but at home when /a/one.tessaro is saved again.
    const QString folder = QFileInfo(path).absolutePath();
    return folder.endsWith(EditSession::kFileSuffix + QStringLiteral(".audio")) &&
           folder != EditSessionFile::audioFolderOf(sessionPath);
}

} // namespace

QString EditSessionFile::audioFolderOf(const QString& sessionPath) {
    return QFileInfo(sessionPath).absoluteFilePath() + QStringLiteral(".audio");
}

QString EditSessionFile::autosaveFolderOf(const QString& workspacePath) {
    return QDir(workspacePath).filePath(QStringLiteral("autosave"));
}

QStringList EditSessionFile::autosavesIn(const QString& workspacePath) {
    // Without this, an empty workspace path would resolve to an "autosave" folder under the
    // current directory.
    if (workspacePath.isEmpty()) return {};
    const QDir folder(autosaveFolderOf(workspacePath));
    QStringList paths;
    for (const QString& name :
         folder.entryList({QLatin1Char('*') + EditSession::kFileSuffix}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

bool EditSessionFile::isInsideFolder(const QString& path, const QString& folder) {
    if (folder.isEmpty()) return false;
    // Canonical paths resolve symbolic links and "..", so neither can make an outside file look
    // inside. They are empty for a path that does not exist, which answers false. The added slash
    // keeps /work2/a.wav from counting as inside /work.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString dir = QFileInfo(folder).canonicalFilePath();
    return !file.isEmpty() && !dir.isEmpty() && file.startsWith(dir + QLatin1Char('/'));
}

bool EditSessionFile::linkOrCopy(const QString& from, const QString& to) {
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    // An existing `to` is refused, not replaced. Other link failures, such as the two paths being
    // on different file systems, fall back to a full copy.
    return errno != EEXIST && QFile::copy(from, to);
}

bool EditSessionFile::write(EditSession session, const QString& path, const QString& workspacePath,
                            bool keepWorkspaceAudio, QString* error) {
    const QString target = QFileInfo(path).absoluteFilePath();
    std::vector<EditSession::Source> fingerprinted;
    fingerprinted.reserve(session.sources.size());
    // Old path to new path, for the sources whose path changes in this save. `session` is a
    // by-value copy, so the caller's session keeps its old paths.
    QHash<QString, QString> moves;
    for (size_t i = 0; i < session.sources.size(); ++i) {
        std::optional<EditSession::Source> now = SourceFingerprint::ofFile(session.sources[i].path);
        if (!now) {
            *error = tr("The audio file '%1' can no longer be read").arg(session.sources[i].path);
            return false;
        }
        if (!keepWorkspaceAudio && (isInsideFolder(now->path, workspacePath) ||
                                    isInAnotherAudioFolder(now->path, target))) {
            const QString copy = copyIntoFolder(*now, audioFolderOf(target), error);
            if (copy.isEmpty()) return false;
            // The fingerprint is taken again from the copy, so that what is stored describes the
            // file the saved session will name.
            now = SourceFingerprint::ofFile(copy);
            if (!now) {
                *error = tr("Could not read back '%1'").arg(copy);
                return false;
            }
        }
        // Channel files are the workspace's: only an autosave, which lives there, names them.
        if (keepWorkspaceAudio) {
            now->channelFiles = session.sources[i].channelFiles;
            now->channelFrames = session.sources[i].channelFrames;
        }
        if (now->path != session.sources[i].path) moves.insert(session.sources[i].path, now->path);
        fingerprinted.push_back(std::move(*now));
    }
    // The moves are keyed by the old paths, so they are applied while `session.sources` still
    // holds the old entries.
    session.moveSources(moves);
    session.sources = std::move(fingerprinted);

    const QByteArray bytes = session.archivedData();
    CVOutputFile output(target.toStdString(), CVOutputFile::Commit::Replace);
    if (!output.create()) {
        *error = tr("Could not write '%1': %2")
                     .arg(target, QString::fromStdString(output.errorString()));
        return false;
    }
    // The reader hands over the whole archive on its first call and an empty chunk on its second,
    // which is the signal to commit.
    bool sent = false;
    QString why;
    if (commitOutput(
            output,
            [&](QByteArray* chunk, QString*) {
                *chunk = sent ? QByteArray() : bytes;
                sent = true;
                return true;
            },
            &why))
        return true;
    *error = tr("Could not write '%1': %2").arg(target, why);
    return false;
}

std::optional<EditSession> EditSessionFile::read(const QString& path, QString* reason) {
    QFile file(path);
    // The isFile test comes first so that a folder or a pipe is turned away without being opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *reason = tr("it cannot be read");
        return std::nullopt;
    }
    if (file.size() > EditSession::kMaxSessionBytes) {
        *reason = tr("it is too large to be a session");
        return std::nullopt;
    }
    // The file may have grown since its size was checked, so the read is bounded too. The extra
    // byte lets such a file come out longer than the limit instead of being cut to fit it exactly.
    const QByteArray bytes = file.read(EditSession::kMaxSessionBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        *reason = tr("it cannot be read: %1").arg(file.errorString());
        return std::nullopt;
    }
    QString why;
    std::optional<EditSession> session = EditSession::fromArchivedData(bytes, &why);
    if (!session) {
        *reason = tr("it is damaged or not a Tessaro session (%1)").arg(why);
        return std::nullopt;
    }
    return session;
}
