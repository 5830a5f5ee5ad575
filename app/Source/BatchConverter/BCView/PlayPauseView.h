#pragma once

#include <QPainterPath>
#include <QWidget>

class MediaDataView;

// The round play/pause control over a row's thumbnail. Hovering shows it; a click on its disc
// (or a screen reader's press) asks for the record to be played or stopped. Whether it shows
// playing, and the countdown wedge of large rows, is set by the preview player. UI thread only.
class PlayPauseView : public QWidget {
    Q_OBJECT
public:
    // Where the wedge starts and a stopped control rests: straight up, in degrees.
    static constexpr float kStartAngle = 89.99f;

    // `row` (not owned, may be null) tells whether rows are drawn large.
    PlayPauseView(const MediaDataView* row, QWidget* parent);

    bool isPlay() const { return isPlay_; }
    bool isMouseEntered() const { return isMouseEntered_; }
    float currentEndingAngle() const { return currentEndingAngle_; }
    const QPainterPath& mouseClickBezierPath() const { return mouseClickBezierPath_; }

    // Shows the control playing, its wedge ending at `endingAngle` (degrees), or stopped.
    void showPlaying(bool playing, float endingAngle = kStartAngle);
    // The 45-point square the drawing is laid out on, centred on the control.
    QRectF playPauseRect() const;
    bool isLargeMode() const;

    // "Play preview" or "Stop preview", as the control offers now.
    QString actionText() const;

signals:
    void playPauseClicked();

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

    const MediaDataView* row_;
    bool isMouseEntered_ = false;
    bool isPlay_ = false;
    QPainterPath mouseClickBezierPath_;
    float currentEndingAngle_ = kStartAngle; // degrees
};
