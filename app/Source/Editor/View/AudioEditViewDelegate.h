#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the edit overlay tells its owner (the editor pane). Times are seconds; a null mark
// identifier means none. UI thread.
class AudioEditViewDelegate {
public:
    virtual ~AudioEditViewDelegate() = default;

    // A drag of files entered the overlay.
    virtual void didDraggingEntered() {}
    // After a press while editing: whether a split mark was grabbed.
    virtual void willDragSplitLineOrNot(bool dragging) { Q_UNUSED(dragging); }
    // After a press while editing: the start mark of the segment pressed into.
    virtual void didClickSplitMarkID(const QString& markID) { Q_UNUSED(markID); }
    // After every handled press, drag step and arrow key.
    virtual void didClickOnce() {}
    // After an arrow key moved the lines (not a mark).
    virtual void didKeyEventHappen() {}
    // Asked for each dropped file until one is accepted.
    virtual bool canAcceptFileWithName(const QString& path) {
        Q_UNUSED(path);
        return false;
    }
    virtual void didAcceptFileWithNameAtTime(const QString& path, double time) {
        Q_UNUSED(path);
        Q_UNUSED(time);
    }
    // Files were dropped of which none could be taken.
    virtual void didRefuseFilesWithNames(const QStringList& paths) { Q_UNUSED(paths); }
};
