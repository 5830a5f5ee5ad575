#pragma once

#include "View/NSBoxForBack.h"

#include <QTime>

class QCheckBox;
class QSpinBox;
class QTimeEdit;

// The recorder's timed and rolling rules, each a check box with its value: start at a clock
// time, stop after minutes, stop after seconds of silence, a new file every minutes, stop at
// megabytes per file. Shows and reports; the recorder window keeps them in the user defaults.
// Children are named ("startAt", "startAtTime", "stopAfter", "stopAfterMinutes", ...) for
// tests and drivers.
class RecordTimerOptionsView : public NSBoxForBack {
    Q_OBJECT
public:
    static constexpr int kHeight = 124;

    explicit RecordTimerOptionsView(QWidget* parent = nullptr);

    bool anyOn() const;

    QCheckBox* startAt() const { return startAt_; }
    QTimeEdit* startAtTime() const { return startAtTime_; }
    QCheckBox* stopAfter() const { return stopAfter_; }
    QSpinBox* stopAfterMinutes() const { return stopAfterMinutes_; }
    QCheckBox* stopAfterSilence() const { return stopAfterSilence_; }
    QSpinBox* stopAfterSilenceSeconds() const { return stopAfterSilenceSeconds_; }
    QCheckBox* newFileEvery() const { return newFileEvery_; }
    QSpinBox* newFileEveryMinutes() const { return newFileEveryMinutes_; }
    QCheckBox* stopAtSize() const { return stopAtSize_; }
    QSpinBox* stopAtSizeMegabytes() const { return stopAtSizeMegabytes_; }

    // Greys out the values of the rules that are off.
    void updateEnabled();

signals:
    void changed();

private:
    QCheckBox* startAt_;
    QTimeEdit* startAtTime_;
    QCheckBox* stopAfter_;
    QSpinBox* stopAfterMinutes_;
    QCheckBox* stopAfterSilence_;
    QSpinBox* stopAfterSilenceSeconds_;
    QCheckBox* newFileEvery_;
    QSpinBox* newFileEveryMinutes_;
    QCheckBox* stopAtSize_;
    QSpinBox* stopAtSizeMegabytes_;
};
