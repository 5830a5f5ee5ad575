#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

// The recorder's elapsed-time display: "hh:mm:ss" large in the palette's text colour, then the
// hundredths small and green (as dark a green as the base needs), centred in a rounded box of
// the base colour. Named "Recording time" to assistive technology, its value the whole seconds.
class ShowRecordTimerView : public QWidget {
    Q_OBJECT
public:
    explicit ShowRecordTimerView(QWidget* parent = nullptr);

    // Seconds.
    float recordTimer_() const { return recordTimer__; }
    void setRecordTimer_(float seconds);

    // The text shown for `seconds`: getTimeString of the whole seconds, a space, and the two
    // digits of hundredths. Everything from kSmallPartStart on is drawn small.
    static QString timerText(float seconds);
    static constexpr int kSmallPartStart = 9;

    struct TimerColors {
        QColor background, time, hundredths, frame;
    };
    static TimerColors timerColors(const QPalette& palette);

    QSize sizeHint() const override { return {230, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float recordTimer__ = 0;
};
