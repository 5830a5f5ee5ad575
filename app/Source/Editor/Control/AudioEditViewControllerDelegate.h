#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the editor pane tells its owner (the editor window). The defaults stand for an owner
// that does not answer. UI thread.
class AudioEditViewControllerDelegate {
public:
    virtual ~AudioEditViewControllerDelegate() = default;

    // A drag of files entered the edit overlay.
    virtual void didDraggingEntered() {}
    // Asked for each dropped file until one is accepted; the owner loads it.
    virtual bool canAcceptFileWithName(const QString& path) {
        Q_UNUSED(path);
        return false;
    }
    // The accepted file goes in at `time` (seconds).
    virtual void didAcceptFileWithNameAtTime(const QString& path, double time) {
        Q_UNUSED(path);
        Q_UNUSED(time);
    }
    // Files were dropped of which none could be taken.
    virtual void didRefuseFilesWithNames(const QStringList& paths) { Q_UNUSED(paths); }
    // The user clicked into the document while it plays.
    virtual void seekOnceWhenPlaying() {}
    // The edit line moved: time display.
    virtual void updateCurremtTime() {}
    // The length may have changed: commands that need audio.
    virtual void updateDataSourceLengthValidation() {}
    // Whether a selection wide enough for cut, copy, delete and fades exists.
    virtual void updateFadeValidation(bool valid) { Q_UNUSED(valid); }
    virtual void lengthOfDataSourceIsZero() {}
};
