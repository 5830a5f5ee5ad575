#pragma once

#include <QObject>

// Told when the Delete or Escape key is pressed on the panel and nothing in it used it. UI thread.
class SplitAndID3BackgroundViewDelegate {
public:
    virtual ~SplitAndID3BackgroundViewDelegate() = default;

    virtual void deleteOnBackgroundView(QObject* sender) { Q_UNUSED(sender); }
    virtual void escapeOnBackgroundView(QObject* sender) { Q_UNUSED(sender); }
};
