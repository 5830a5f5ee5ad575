#include "AudioData/EditSessionSources.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/SourceFingerprint.h"

bool EditSessionSources::locateSources(EditSession& session, const Locate& locate,
                                       QString* reason) {
    for (size_t i = 0; i < session.sources.size(); ++i) {
        const EditSession::Source& source = session.sources[i];
        const SourceFingerprint::Match match =
            SourceFingerprint::compare(source, source.path, true);
        if (match == SourceFingerprint::Match::Same) continue;
        QString problem = match == SourceFingerprint::Match::Missing
                              ? QStringLiteral("the audio file '%1' is missing").arg(source.path)
                              : QStringLiteral("the audio file '%1' has changed since the "
                                               "session was saved")
                                    .arg(source.path);
        for (;;) {
            const QString located = locate ? locate(source, problem) : QString();
            if (located.isEmpty()) {
                *reason = problem;
                return false;
            }
            if (SourceFingerprint::compare(source, located, false) ==
                SourceFingerprint::Match::Same) {
                session.moveSource(qsizetype(i), located);
                break;
            }
            problem = QStringLiteral("'%1' is not the audio file '%2' the session was saved with")
                          .arg(located, source.path);
        }
    }
    return true;
}

bool EditSessionSources::loadSources(const EditSession& session, AudioDataManager& store,
                                     QString* reason) {
    for (const EditSession::Source& source : session.sources) {
        if (store.findAudioDataItem(source.path + QStringLiteral("_0"))) continue;
        if (!store.loadAudioDataFromPath(source.path)) {
            *reason = QStringLiteral("the audio file '%1' could not be decoded").arg(source.path);
            return false;
        }
    }
    return true;
}
