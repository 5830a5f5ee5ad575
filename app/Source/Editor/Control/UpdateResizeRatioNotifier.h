#pragma once

#include <QObject>

// The process-wide "UpdateResizeRatioNotification": an editor pane changed its zoom by itself
// (scrolling), and the window that shows it moves its zoom slider to match. A window connects
// to the signal and compares `object` with its own pane. UI thread only.
class UpdateResizeRatioNotifier : public QObject {
    Q_OBJECT
public:
    static UpdateResizeRatioNotifier& instance();

    void post(QObject* object) { emit UpdateResizeRatioNotification(object); }

signals:
    void UpdateResizeRatioNotification(QObject* object);

private:
    UpdateResizeRatioNotifier() = default;
};
