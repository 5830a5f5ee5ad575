/*
 * Draws a time ruler whose tick interval follows the zoom. setPixelsCountPerSecond picks the
 * interval from a fixed list, and paintEvent places ticks at its multiples across the exposed
 * part, labelling the long ones. A scale that is not positive gives interval 0, which paints
 * nothing. updateRuleLength derives the scale from a duration that is to fill the width.
 */
#include "Editor/View/AudioRulerView.h"

#include "Editor/View/BottomLeftPainter.h"
#include "Editor/View/PaneColors.h"
#include "View/ViewFont.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QFont labelFont() {
    // Not translated: a font family.
    return ViewFont::font(QStringLiteral("Lucida Grande"), 10);
}

} // namespace

AudioRulerView::AudioRulerView(QWidget* parent) : QWidget(parent) {
    setFont(labelFont());
    // Tells paintEvent how far left of the exposed part a label can begin and still reach into it.
    labelWidth_ = QFontMetricsF(font()).horizontalAdvance(QStringLiteral("00:00:00.0"));
}

AudioRulerView::~AudioRulerView() = default;

QSize AudioRulerView::sizeHint() const {
    return QSize(200, 20);
}

double AudioRulerView::minItemLengthForPixelsCountPerSecond(double pixelsCountPerSecond) {
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(pixelsCountPerSecond > 0)) return 0.0;
    const double span = 10.0 / pixelsCountPerSecond; // the time 10 points cover
    // The shortest interval whose ticks stand at least 10 points apart wins. At 50 points per
    // second the span is 0.2 s, so ticks come every 1 s, 50 points apart.
    for (double length : {0.01, 0.1, 1.0, 10.0, 60.0, 600.0, 3600.0})
        if (span <= length) return length;
    return 36000.0;
}

void AudioRulerView::setPixelsCountPerSecond(double pixelsCountPerSecond) {
    pixelsCountPerSecond_ = pixelsCountPerSecond;
    minItemLength_ = minItemLengthForPixelsCountPerSecond(pixelsCountPerSecond);
    update();
}

int AudioRulerView::ticksPerGroup() const {
    // Groups of six put the long ticks on whole minutes or hours.
    return minItemLength_ == 10.0 || minItemLength_ == 600.0 ? 6 : 10;
}

void AudioRulerView::setIsOnTheBottom(bool onTheBottom) {
    isOnTheBottom_ = onTheBottom;
    update();
}

QColor AudioRulerView::rulerColor() const {
    return PaneColors(palette()).rulerText;
}

// A negative length keeps the current scale. Zero has no scale of its own and gets 200 points per
// second, which means a tick every 0.1 s.
void AudioRulerView::updateRuleLength(double length) {
    if (length > 0)
        setPixelsCountPerSecond(width() / length);
    else if (length == 0)
        setPixelsCountPerSecond(200);
    update();
}

QString AudioRulerView::titleOfTime(double seconds) {
    // 3725.5 s splits into 1 hour, 2 minutes, 5 seconds and 5 tenths, and reads 1:02:05.5 where
    // the decimal point is a dot.
    const long n = long(std::floor(seconds));
    const long hours = n / 3600;
    const long rest = n - hours * 3600;
    const long minutes = rest / 60;
    const long secs = rest - minutes * 60;
    // The tolerance lets a time such as 65.3, stored a hair below, read as written.
    const long tenths = std::min(9L, long((seconds - double(n)) * 10 + 1e-6));
    return QString::asprintf("%0ld:%02ld:%02ld", hours, minutes, secs) + QLocale().decimalPoint() +
           QString::number(tenths);
}

void AudioRulerView::paintEvent(QPaintEvent* event) {
    if (minItemLength_ == 0) return;
    QPainter qp(this);
    qp.setFont(font());
    BottomLeftPainter painter(qp, height());
    const double h = height();
    const QRectF visible = BottomLeftPainter::visibleRectOf(*this, event->rect());
    const double x0 = visible.left(), x1 = visible.right();
    // Above zero here, since a nonzero interval comes only from a positive scale, so the division
    // below is sound.
    const double step = minItemLength_ * pixelsCountPerSecond_;
    const int group = ticksPerGroup();
    const double baseline = isOnTheBottom_ ? 0.0 : h;
    const QColor rulerColor = this->rulerColor();

    // Both edges, each line inside the view.
    painter.horizontalLine(x0, x1, 0, rulerColor);
    painter.horizontalLine(x0, x1, h - 1, rulerColor);
    qp.setPen(rulerColor);
    const double textHeight = QFontMetricsF(font()).height();
    // Start early enough that a label whose tick lies just left of the visible part still
    // shows its visible end.
    for (long i = long(std::trunc((x0 - labelWidth_) / step)); double(i) * step < x1; ++i) {
        // Near time zero the early start reaches negative ticks, which are left out.
        if (i < 0) continue;
        const double x = double(i) * step;
        const bool isLong = i % group == 0;
        // In a group of ten, tick 0 has full height, tick 5 half and the rest a fifth; in a group
        // of six, tick 3 is the half one.
        const double d = isLong ? h : i % (group / 2) == 0 ? 0.5 * h : 0.2 * h;
        // A tick left of the exposed part is not drawn, but its label below still is.
        if (x >= x0) painter.verticalLine(x, baseline, isOnTheBottom_ ? d : h - d, rulerColor);
        if (!isLong) continue;
        const double y = isOnTheBottom_ ? h - textHeight : 0.0;
        painter.drawText(QRectF(x + 2, y, labelWidth_ * 2, textHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, titleOfTime(double(i) * minItemLength_));
    }
}
