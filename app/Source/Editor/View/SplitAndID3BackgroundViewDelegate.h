#pragma once

#include <QObject>

// Told when the Delete key is pressed on the panel. UI thread.
class SplitAndID3BackgroundViewDelegate {
public:
    virtual ~SplitAndID3BackgroundViewDelegate() = default;

    virtual void deleteOnBackgroundView(QObject* sender) { Q_UNUSED(sender); }
};
