#pragma once

#include "Editor/Model/EditSession.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class AudioDataManager;

// Makes the audio a session names ready before the document is rebuilt: every source must be
// the file the session was saved with, and decoded into the store. A session whose audio cannot
// be had is not opened: a document never plays silence in place of missing audio.
class EditSessionSources {
    Q_DECLARE_TR_FUNCTIONS(EditSessionSources)

public:
    EditSessionSources() = delete;

    // Asked for a source that moved or changed, with the problem in words: the file to use
    // instead, or empty to give up.
    using Locate =
        std::function<QString(const EditSession::Source& source, const QString& problem)>;

    // Points every source at a file that matches it, asking `locate` (which may ask the user)
    // for each one that does not; a located file must match in size and beginning. False with
    // `reason` when a source is given up.
    static bool locateSources(EditSession& session, const Locate& locate, QString* reason);
    // A decoder may come to a few frames fewer than the one the session was made with; a clip
    // ending that little past its source's end reads silence there. Seconds.
    static constexpr double kClipEndTolerance = 0.05;

    // Decodes every source the store does not hold yet; sources already loaded are reused, and
    // so are the channel files an autosave names inside `adoptFrom` (the workspace of the run
    // that wrote it), which are linked into the store's workspace instead of decoding again.
    // Any thread. False with `reason` when one does not decode or an edit reaches past the end
    // of its source (a damaged session could otherwise claim years of audio).
    static bool loadSources(const EditSession& session, AudioDataManager& store, QString* reason,
                            const QString& adoptFrom = {});
    // Every clip ends within its source, loaded in `store`; false with `reason` naming the file.
    static bool clipsLieInTheirSources(const EditSession& session, const AudioDataManager& store,
                                       QString* reason);
};
