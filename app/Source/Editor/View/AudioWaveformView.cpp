#include "Editor/View/AudioWaveformView.h"

#include "Editor/View/AudioWaveformViewDataSource.h"
#include "Editor/View/BottomLeftPainter.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

AudioWaveformView::AudioWaveformView(QWidget* parent)
    : QWidget(parent), backgroundDeepColor_(QColor::fromRgbF(0.15f, 0.15f, 0.15f, 1.0f)),
      backgroundLightColor_(QColor::fromRgbF(0.3f, 0.3f, 0.3f, 1.0f)),
      middleLineDeepColor_(Qt::black), middleLineLightColor_(Qt::black),
      waveformColor_(QColor::fromRgbF(250 / 255.0f, 184 / 255.0f, 26 / 255.0f, 1.0f)) {
    // Every paint covers the whole visible part with the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

AudioWaveformView::~AudioWaveformView() = default;

void AudioWaveformView::setPixelsCountPerSecond(double pixelsCountPerSecond) {
    pixelsCountPerSecond_ = pixelsCountPerSecond;
    update();
}

void AudioWaveformView::setRecordStart(double recordStart) {
    recordStart_ = recordStart;
    update();
}

void AudioWaveformView::setRecordLength(double recordLength) {
    recordLength_ = std::max(0.0, recordLength);
    update();
}

void AudioWaveformView::setBackgroundDeepColor(const QColor& color) {
    backgroundDeepColor_ = color;
    update();
}

void AudioWaveformView::setBackgroundLightColor(const QColor& color) {
    backgroundLightColor_ = color;
    update();
}

void AudioWaveformView::setMiddleLineDeepColor(const QColor& color) {
    middleLineDeepColor_ = color;
    update();
}

void AudioWaveformView::setMiddleLineLightColor(const QColor& color) {
    middleLineLightColor_ = color;
    update();
}

void AudioWaveformView::setWaveformColor(const QColor& color) {
    waveformColor_ = color;
    update();
}

double AudioWaveformView::viewDataSourceLength() const {
    return dataSource_ ? dataSource_->lengthOfDataSource() : 0.0;
}

void AudioWaveformView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    BottomLeftPainter flipped(painter, height());
    const QRectF visible = BottomLeftPainter::visibleRectOf(*this, event->rect());
    drawContentsOfFrameInFrame(flipped, visible, visible);
}

void AudioWaveformView::drawBackgroundOfFrame(BottomLeftPainter& painter,
                                              const QRectF& frame) const {
    const qreal x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
    painter.fillRect(QRectF(x, y, w, h / 2), backgroundDeepColor_);
    painter.fillRect(QRectF(x, y + h / 2, w, h / 2), backgroundLightColor_);
    // From the bottom edge, not from y.
    painter.horizontalLine(x, x + w, 3 * h / 4, middleLineDeepColor_);
    painter.horizontalLine(x, x + w, h / 4, middleLineLightColor_);
}

double AudioWaveformView::levelAtTime(double time, double recordSpan) const {
    double level;
    if (time < recordStart_)
        level = dataSource_ ? dataSource_->audioDataAtTime(time) : 0.0;
    else if (time < recordStart_ + recordSpan)
        level = recordSource_ ? recordSource_->recordDataAtTime(time - recordStart_) : 0.0;
    else
        level = dataSource_ ? dataSource_->audioDataAtTime(time - recordSpan) : 0.0;
    // A level outside 0..1 (or NaN) would draw outside the target.
    return level > 0.0 ? std::min(level, 1.0) : 0.0;
}

void AudioWaveformView::drawContentsOfFrameInFrame(BottomLeftPainter& painter, const QRectF& source,
                                                   const QRectF& target) {
    drawBackgroundOfFrame(painter, target);
    if (source.width() == 0 || target.width() == 0 || !(pixelsCountPerSecond_ > 0)) return;

    const double spc = (1.0 / pixelsCountPerSecond_) * (source.width() / target.width());
    const double total = viewDataSourceLength() + recordLength_;
    const double columns = total / spc;
    const double m = target.height() / 2;
    const double x0 = std::trunc(target.x());
    const double t0 = target.x() * spc;
    long n = 0;
    if (columns >= x0 + target.width())
        n = long(target.width());
    else if (columns >= x0)
        n = long(columns - x0);
    const double recordSpan = std::trunc(recordLength_ / spc) * spc;

    // The upper outline left to right, then the lower one back: one polygon fills both halves.
    outline_.resize(2 * n + 2);
    QPointF* points = outline_.data();
    points[0] = QPointF(x0, m);
    for (long i = 0; i < n; ++i) {
        const double level = levelAtTime(t0 + double(i) * spc, recordSpan);
        const double d = std::trunc(level * target.height() / 2);
        points[1 + i] = QPointF(x0 + double(i), m + d);
        points[2 * n + 1 - i] = QPointF(x0 + double(i), m - d);
    }
    if (n > 0) {
        points[n + 1] = QPointF(x0 + double(n - 1), m);
        painter.painter().setPen(Qt::NoPen);
        painter.painter().setBrush(waveformColor_);
        painter.painter().drawPolygon(outline_.constData(), int(outline_.size()), Qt::WindingFill);
        // Up to the last column inside the document (the line covers the point right of its x).
        if (total != 0) painter.horizontalLine(x0, x0 + double(n), m, waveformColor_);
    }
}

QImage AudioWaveformView::imageOfWholeContents(const QSizeF& size, qreal devicePixelRatio) {
    const QSize pixels(int(std::ceil(size.width() * devicePixelRatio)),
                       int(std::ceil(size.height() * devicePixelRatio)));
    if (pixels.isEmpty()) return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    BottomLeftPainter flipped(painter, size.height());
    const QRectF source(0, 0, viewDataSourceLength() * pixelsCountPerSecond_, height());
    drawContentsOfFrameInFrame(flipped, source, QRectF(QPointF(0, 0), size));
    return image;
}
