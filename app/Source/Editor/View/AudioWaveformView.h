#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QWidget>

#include <vector>

class AudioWaveformViewDataSource;
class BottomLeftPainter;

// The waveform of one channel: one level per point column, mirrored around the centre line,
// over a two-tone background. While recording, the recording is shown inserted at recordStart
// with the later audio shifted right by its length. Not interactive; UI thread only.
//
// Coordinates are points from the bottom-left corner; x = t × pixelsCountPerSecond.
class AudioWaveformView : public QWidget {
    Q_OBJECT
public:
    explicit AudioWaveformView(QWidget* parent = nullptr);
    ~AudioWaveformView() override;

    double pixelsCountPerSecond() const { return pixelsCountPerSecond_; }
    void setPixelsCountPerSecond(double pixelsCountPerSecond);
    // Seconds.
    double recordStart() const { return recordStart_; }
    void setRecordStart(double recordStart);
    double recordLength() const { return recordLength_; }
    void setRecordLength(double recordLength);

    // From the widget's palette (PaneColors).
    QColor backgroundDeepColor() const;
    QColor backgroundLightColor() const;
    QColor middleLineColor() const;
    QColor waveformColor() const;

    // Non-owning.
    AudioWaveformViewDataSource* dataSource() const { return dataSource_; }
    void setDataSource(AudioWaveformViewDataSource* source) { dataSource_ = source; }
    AudioWaveformViewDataSource* recordSource() const { return recordSource_; }
    void setRecordSource(AudioWaveformViewDataSource* source) { recordSource_ = source; }

    double viewDataSourceLength() const;

    // Draws the channel into `target`. Only the source's width is used: with the target's width
    // it fixes the time scale, so the whole document's width drawn into a narrow target shrinks
    // the whole channel to it. The target's x gives the time of its first column.
    void drawContentsOfFrameInFrame(BottomLeftPainter& painter, const QRectF& source,
                                    const QRectF& target);
    void drawBackgroundOfFrame(BottomLeftPainter& painter, const QRectF& frame) const;
    // The whole channel rendered into an image of `size` points at `devicePixelRatio`, as the
    // overview shows it.
    QImage imageOfWholeContents(const QSizeF& size, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double levelAtTime(double time, double recordSpan) const;
    void fillOutline(BottomLeftPainter& painter, double x0, double m, long n, const QColor& color);

    double pixelsCountPerSecond_ = 0.0;
    double recordStart_ = 0.0;
    double recordLength_ = 0.0;
    AudioWaveformViewDataSource* dataSource_ = nullptr;
    AudioWaveformViewDataSource* recordSource_ = nullptr;
    // Reused from frame to frame: half-heights of the columns in points, and their rectangles.
    std::vector<double> heights_;
    std::vector<QRectF> rects_;
};
