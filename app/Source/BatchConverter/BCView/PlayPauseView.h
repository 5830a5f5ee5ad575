#pragma once

#include <QPainterPath>
#include <QWidget>

class AudioConvertWindowController;
struct MediaData;
class QTimer;

// The round play/pause control over a row's thumbnail. Hovering shows it; clicking its disc
// plays the record from the start through the sound server, with a countdown wedge in large
// rows. One record plays at a time: starting one stops the others. UI thread only.
class PlayPauseView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMs = 100;

    // `window` (not owned, may be null) holds the list mode and the other records.
    PlayPauseView(MediaData* media, AudioConvertWindowController* window, QWidget* parent);

    MediaData* media() const { return media_; }
    bool isPlay() const { return isPlay_; }
    bool isMouseEntered() const { return isMouseEntered_; }
    float currentEndingAngle() const { return currentEndingAngle_; }
    float currentPlayTime() const { return currentPlayTime_; }
    const QPainterPath& mouseClickBezierPath() const { return mouseClickBezierPath_; }
    bool isTimerRunning() const;

    void playAudio(MediaData* media);
    void stopAudio(MediaData* media);
    // One countdown tick.
    void showPlayAnimation();
    double timeLength() const;
    // The 45-point square the drawing is laid out on, centred on the control.
    QRectF playPauseRect() const;
    bool isLargeMode() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawMouseEntered(QPainter& p, float alpha);
    void drawSmall(QPainter& p, float alpha);
    void drawPlayOrPause(QPainter& p, const QRectF& rd, float alpha, qreal pauseInsetX,
                         qreal pauseInsetY, qreal playShift, qreal playInset);
    static PlayPauseView* controlOf(MediaData* media);
    void stopTimer();

    MediaData* media_;
    AudioConvertWindowController* window_;
    bool isMouseEntered_ = false;
    bool isPlay_ = false;
    QPainterPath mouseClickBezierPath_;
    QTimer* playTimer_ = nullptr;
    float currentEndingAngle_ = 89.99f; // degrees
    float currentPlayTime_ = 0.0f;      // seconds left
};
