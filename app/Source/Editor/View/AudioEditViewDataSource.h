#pragma once

#include <QString>
#include <QtGlobal>

// What the edit overlay asks its owner (the editor pane). UI thread.
class AudioEditViewDataSource {
public:
    virtual ~AudioEditViewDataSource() = default;
    // The document length in seconds.
    virtual double lengthOfDataSource() const { return 0.0; }
    // The export segment holding a time: its number from 1 among `count` (0 for none) and its
    // title from its tags.
    struct SegmentInfo {
        qsizetype number = 0;
        qsizetype count = 0;
        QString title;
    };
    virtual SegmentInfo segmentAtTime(double time) const {
        Q_UNUSED(time);
        return {};
    }
};
