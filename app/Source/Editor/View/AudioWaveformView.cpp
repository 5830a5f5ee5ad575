/*
 * Draws one channel's levels as a shape mirrored around the centre line, over a two-tone
 * background. drawContentsOfFrameInFrame does the work for both the screen and the overview image:
 * it derives the seconds per column from the two widths, samples a level for each column into
 * heights_, and fillOutline turns those heights into rectangles. levelAtTime decides whether a
 * column shows the document or the running recording.
 */
#include "Editor/View/AudioWaveformView.h"

#include "Editor/View/AudioWaveformViewDataSource.h"
#include "Editor/View/BottomLeftPainter.h"
#include "Editor/View/PaneColors.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

AudioWaveformView::AudioWaveformView(QWidget* parent) : QWidget(parent) {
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

QColor AudioWaveformView::backgroundDeepColor() const {
    return PaneColors(palette()).background;
}

QColor AudioWaveformView::backgroundLightColor() const {
    return PaneColors(palette()).backgroundAlternate;
}

QColor AudioWaveformView::middleLineColor() const {
    return PaneColors(palette()).middleLine;
}

QColor AudioWaveformView::waveformColor() const {
    return PaneColors(palette()).waveform;
}

double AudioWaveformView::viewDataSourceLength() const {
    return dataSource_ ? dataSource_->lengthOfDataSource() : 0.0;
}

void AudioWaveformView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    BottomLeftPainter flipped(painter, height());
    const QRectF visible = BottomLeftPainter::visibleRectOf(*this, event->rect());
    // The same rectangle as source and target keeps the scale at pixelsCountPerSecond, with no
    // shrinking.
    drawContentsOfFrameInFrame(flipped, visible, visible);
}

void AudioWaveformView::drawBackgroundOfFrame(BottomLeftPainter& painter,
                                              const QRectF& frame) const {
    const qreal x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
    const PaneColors colors(palette());
    // y points up here, so this is the lower half.
    painter.fillRect(QRectF(x, y, w, h / 2), colors.background);
    painter.fillRect(QRectF(x, y + h / 2, w, h / 2), colors.backgroundAlternate);
    // From the bottom edge, not from y.
    painter.horizontalLine(x, x + w, 3 * h / 4, colors.middleLine);
    painter.horizontalLine(x, x + w, h / 4, colors.middleLine);
}

// With recordStart at 5 and a span of 2, time 6 shows the recording at 1 s and time 8 the document
// at 6 s. A span of 0 leaves the middle case empty.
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
    // Comes after the background, so a view without a scale is still fully covered. The width
    // checks keep the division below from failing.
    if (source.width() == 0 || target.width() == 0 || !(pixelsCountPerSecond_ > 0)) return;

    // Seconds per column: at 100 points per second, a source 1000 wide drawn into 200 gives 0.05.
    const double spc = (1.0 / pixelsCountPerSecond_) * (source.width() / target.width());
    const double total = viewDataSourceLength() + recordLength_;
    const double columns = total / spc;
    const double m = target.height() / 2;
    const double x0 = std::trunc(target.x());
    const double t0 = target.x() * spc;
    // Counts the columns that still have audio. If the audio ends at column 250, a target from 200
    // that is 100 wide gets 50; if it ends at 150, none.
    long n = 0;
    if (columns >= x0 + target.width())
        n = long(target.width());
    else if (columns >= x0)
        n = long(columns - x0);
    // Cut to whole columns, so the later audio moves by full columns and is sampled at the same
    // document times while the recording grows. At 0.01 s per column, 0.057 s counts as 0.05.
    const double recordSpan = std::trunc(recordLength_ / spc) * spc;
    heights_.resize(size_t(n));
    // Heights are cut to whole points: level 0.5 with a half-height of 75 gives 37.
    for (long i = 0; i < n; ++i)
        heights_[size_t(i)] = std::trunc(levelAtTime(t0 + double(i) * spc, recordSpan) * m);
    if (n == 0) return;
    const QColor wave = waveformColor();
    fillOutline(painter, x0, m, n, wave);
    // Silent columns have rectangles of no height, so this line is what shows that audio is there.
    if (total != 0) painter.horizontalLine(x0, x0 + double(n), m, wave);
}

// Expects the n heights already in heights_; m is the y of the centre line.
void AudioWaveformView::fillOutline(BottomLeftPainter& painter, double x0, double m, long n,
                                    const QColor& color) {
    // The outline joins (x0 + i, m ± height i) from column to column and closes at the last one.
    // Filled as an aliased rasterizer fills that polygon, each device pixel column up to the
    // outline's height at its centre, but as rectangles: Qt's scan converter needs ~30 ms for an
    // outline of a few thousand edges that all span the centre line.
    const qreal dpr =
        painter.painter().device() ? painter.painter().device()->devicePixelRatioF() : 1.0;
    // Device pixels per point column, rounded and at least 1.
    const int perColumn = std::max(1, int(std::lround(dpr)));
    // The n heights bound n - 1 gaps. Sizing to exactly that also drops rectangles left from a
    // wider frame.
    rects_.resize(size_t(std::max(0L, n - 1)) * perColumn);
    QRectF* rect = rects_.data();
    for (long i = 0; i + 1 < n; ++i) {
        const double from = heights_[size_t(i)], to = heights_[size_t(i) + 1];
        for (int j = 0; j < perColumn; ++j) {
            // Samples at pixel centres: between heights 10 and 20 with two pixels per column, f is
            // 0.25 and 0.75, giving 12.5 and 17.5.
            const double f = (j + 0.5) / perColumn;
            const double d = from + f * (to - from);
            *rect++ = QRectF(x0 + double(i) + double(j) / perColumn, m - d, 1.0 / perColumn, 2 * d);
        }
    }
    QPainter& p = painter.painter();
    // The underlying painter is already flipped, so these bottom-left rectangles need no
    // conversion.
    for (const QRectF& column : rects_)
        p.fillRect(column, color);
}

QImage AudioWaveformView::imageOfWholeContents(const QSizeF& size, qreal devicePixelRatio) {
    const QSize pixels(int(std::ceil(size.width() * devicePixelRatio)),
                       int(std::ceil(size.height() * devicePixelRatio)));
    // An empty size gives a null image, and no painter is opened on it.
    if (pixels.isEmpty()) return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    BottomLeftPainter flipped(painter, size.height());
    // A source as wide as the document squeezes all of it into the image: 60 s at 100 points per
    // second is 6000 wide, so 300 points take 0.2 s per column. Without a scale the width is 0 and
    // only the background appears.
    const QRectF source(0, 0, viewDataSourceLength() * pixelsCountPerSecond_, height());
    drawContentsOfFrameInFrame(flipped, source, QRectF(QPointF(0, 0), size));
    return image;
}
