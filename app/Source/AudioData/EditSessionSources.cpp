/*
 * Brings the audio of a session that was read from disk back into use, in two steps. First the
 * sources are matched against their fingerprints, and the caller is asked for a replacement path
 * where one is missing or changed. Then each source is put into the store, by adopting leftover
 * channel files where possible and by decoding otherwise, and the clips are checked against the
 * loaded lengths. Locating has to come first, because loading trusts the paths in the session.
 * Each step stops at its first failure, with the reason in words.
 */
#include "AudioData/EditSessionSources.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/EditSessionFile.h"
#include "AudioData/SourceFingerprint.h"
#include "Control/ToolControl.h"
#include "Editor/Model/AudioReferenceListItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

bool EditSessionSources::locateSources(EditSession& session, const Locate& locate,
                                       QString* reason) {
    for (size_t i = 0; i < session.sources.size(); ++i) {
        const EditSession::Source& source = session.sources[i];
        const SourceFingerprint::Match match =
            SourceFingerprint::compare(source, source.path, true);
        if (match == SourceFingerprint::Match::Same) continue;
        QString problem = match == SourceFingerprint::Match::Missing
                              ? tr("the audio file '%1' is missing").arg(source.path)
                              : tr("the audio file '%1' has changed since the "
                                   "session was saved")
                                    .arg(source.path);
        // Asks again until the answer matches the fingerprint or is empty. Each wrong file
        // replaces `problem`, so the next question, and the final reason if the caller gives up,
        // speak of the latest attempt.
        for (;;) {
            // With no callback the answer counts as empty, so the first mismatch fails the call at
            // once.
            const QString located = locate ? locate(source, problem) : QString();
            if (located.isEmpty()) {
                *reason = problem;
                return false;
            }
            if (SourceFingerprint::compare(source, located, false) ==
                SourceFingerprint::Match::Same) {
                // `source` refers into the session being changed here, so it is not used again
                // after the move.
                session.moveSource(qsizetype(i), located);
                break;
            }
            problem = tr("'%1' is not the audio file '%2' the session was saved with")
                          .arg(located, source.path);
        }
    }
    return true;
}

namespace {

// Links the channel files a crashed run left in `fromWorkspace` into the store's workspace and
// takes them as the decoded source; false, with nothing left behind, when they cannot serve.
bool adoptChannelFiles(const EditSession::Source& source, AudioDataManager& store,
                       const QString& fromWorkspace) {
    // Adoption needs exactly two channel files and a workspace to link them into; otherwise the
    // source is decoded from its own file.
    if (fromWorkspace.isEmpty() || source.channelFiles.size() != 2 ||
        store.workspacePath().isEmpty() || !QDir().mkpath(store.workspacePath()))
        return false;
    QStringList linked;
    for (const QString& file : source.channelFiles) {
        // A session names what it likes: only the leftover's own files are taken.
        if (!EditSessionFile::isInsideFolder(file, fromWorkspace)) break;
        // The tick keeps names from different adoptions apart, and linkOrCopy refuses a name
        // already taken, so no file in the workspace is overwritten.
        const QString to = QDir(store.workspacePath())
                               .filePath(QString::number(ToolControl::monotonicTick()) +
                                         QStringLiteral("_adopted_") + QFileInfo(file).fileName());
        if (!EditSessionFile::linkOrCopy(file, to)) break;
        linked << to;
    }
    // Fewer than two links means the loop above stopped early, and the store is not asked.
    if (linked.size() == 2 &&
        store.adoptChannelFiles(source.path, linked[0], linked[1], source.channelFrames))
        return true;
    // Removes only the names made here; the leftover's own files stay as they were.
    for (const QString& file : linked)
        QFile::remove(file);
    return false;
}

} // namespace

bool EditSessionSources::loadSources(const EditSession& session, AudioDataManager& store,
                                     QString* reason, const QString& adoptFrom) {
    for (const EditSession::Source& source : session.sources) {
        // Channels are stored under the source path plus a two-character suffix, so finding "_0"
        // shows that this file is already loaded.
        if (store.findAudioDataItem(source.path + QStringLiteral("_0"))) continue;
        if (adoptChannelFiles(source, store, adoptFrom)) continue;
        if (!store.loadAudioDataFromPath(source.path)) {
            *reason = tr("the audio file '%1' could not be decoded").arg(source.path);
            return false;
        }
    }
    // The lengths come from the store, so this has to wait until every source is in it.
    return clipsLieInTheirSources(session, store, reason);
}

bool EditSessionSources::clipsLieInTheirSources(const EditSession& session,
                                                const AudioDataManager& store, QString* reason) {
    // Many clips can share one source channel, so its length is asked for once and then reused.
    QHash<QString, double> lengths; // seconds, by name
    for (const EditSession::Channel& channel : session.channels)
        for (const auto& item : channel.audioItems) {
            const auto& audio = static_cast<const AudioReferenceListItem&>(*item);
            // Silence has no audio file behind it, so there is no length to exceed.
            if (audio.isSilence()) continue;
            auto known = lengths.constFind(audio.nameID());
            if (known == lengths.constEnd())
                known =
                    lengths.insert(audio.nameID(), store.audioLengthForIDStringTag(audio.nameID()));
            const double length = *known;
            const double end = audio.startPoint() + audio.rangeLength();
            // A clip starting at 8 s and lasting 3 s ends at 11 s; in a 10 s file it is refused
            // unless the tolerance covers the extra second. The message drops the channel suffix,
            // so "song.wav_0" is shown as "song.wav".
            if (end <= length + kClipEndTolerance) continue;
            *reason = tr("an edit reaches %1 s into the audio file '%2', which is "
                         "only %3 s long")
                          .arg(QString::number(end, 'f', 3), audio.nameID().chopped(2),
                               QString::number(length, 'f', 3));
            return false;
        }
    return true;
}
