/*
 * Paints two channels of level columns as vertical bars mirrored about the middle of each band.
 * The setters replace the stored columns or bands and ask for a repaint, and paintEvent works
 * everything else out from them.
 */
#include "Editor/View/FillingWaveformView.h"

#include "Editor/View/PaneColors.h"

#include <QPainter>

FillingWaveformView::FillingWaveformView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fillingWaveform"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt does not fill the background, so what lies beneath shows between the bars.
    setAttribute(Qt::WA_NoSystemBackground);
}

void FillingWaveformView::setColumns(std::vector<float> left, std::vector<float> right) {
    left_ = std::move(left);
    right_ = std::move(right);
    update();
}

void FillingWaveformView::setBands(const QRect& left, const QRect& right) {
    leftBand_ = left;
    rightBand_ = right;
    update();
}

void FillingWaveformView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PaneColors(palette()).waveform);
    const int half = height() / 2;
    const QRect upper = leftBand_.isValid() ? leftBand_ : QRect(0, 0, width(), half);
    const QRect lower = rightBand_.isValid() ? rightBand_ : QRect(0, half, width(), half);
    const struct {
        const std::vector<float>* columns;
        QRect band;
    } bands[] = {{&left_, upper}, {&right_, lower}};
    for (const auto& [columns, band] : bands) {
        const double middle = band.top() + band.height() / 2.0;
        // Columns beyond the view's width are skipped.
        for (size_t x = 0; x < columns->size() && int(x) < width(); ++x) {
            const float level = (*columns)[x];
            if (level < 0) continue;
            const double h = std::max(0.5, double(std::min(level, 1.0f)) * band.height() / 2.0);
            painter.drawRect(QRectF(double(x), middle - h, 1.0, 2 * h));
        }
    }
}
