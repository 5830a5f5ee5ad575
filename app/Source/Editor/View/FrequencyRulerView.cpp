/*
 * Draws a frequency scale at the right edge of each given area, choosing the density of labels by
 * the area's height. Tick positions are fractions of that height, so the same tick sets serve
 * areas of different sizes. paintEvent asks ticksForHeight for each area's ticks and places them
 * in bottom-left coordinates.
 */
#include "Editor/View/FrequencyRulerView.h"

#include "Editor/View/BottomLeftPainter.h"
#include "Editor/View/PaneColors.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

FrequencyRulerView::FrequencyRulerView(QWidget* parent) : QWidget(parent) {
    setFixedWidth(kWidth);
    QFont small = font();
    small.setPointSizeF(8);
    // Spacing and label boxes are both measured with this font.
    setFont(small);
}

void FrequencyRulerView::setTickSets(std::vector<std::vector<Tick>> sets) {
    tickSets_ = std::move(sets);
    update();
}

std::vector<FrequencyRulerView::Tick> FrequencyRulerView::ticksForHeight(double height) const {
    if (tickSets_.empty()) return {};
    // A label's height and a little air between neighbours.
    const double gap = (QFontMetricsF(font()).height() + 2) / std::max(height, 1.0);
    // Positions must ascend within a set, or the differences turn negative and the set is refused.
    // With a text height of 12 and an area 280 high, the gap is 14 / 280 = 0.05.
    for (const auto& ticks : tickSets_) {
        bool fits = true;
        for (size_t i = 1; i < ticks.size() && fits; ++i)
            fits = ticks[i].position - ticks[i - 1].position >= gap;
        if (fits) return ticks;
    }
    // None fits whole: from the top down, the finest set's ticks that keep apart.
    std::vector<Tick> kept;
    // With a gap of 0.05, ticks at 0, 0.9, 0.93 and 1 keep 1, 0.93 and 0; 0.9 is too close to
    // 0.93.
    for (auto it = tickSets_.front().rbegin(); it != tickSets_.front().rend(); ++it)
        if (kept.empty() || kept.back().position - it->position >= gap) kept.push_back(*it);
    // Collected from the top down, so turned back to ascending order.
    std::reverse(kept.begin(), kept.end());
    return kept;
}

void FrequencyRulerView::setAreas(std::vector<QRectF> areas) {
    areas_ = std::move(areas);
    update();
}

void FrequencyRulerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor rulerColor = PaneColors(palette()).rulerText;
    painter.setPen(rulerColor);
    BottomLeftPainter flipped(painter, height());
    const qreal textHeight = QFontMetricsF(font()).height();
    const qreal right = width();
    for (const QRectF& area : areas_) {
        flipped.verticalLine(right - 1, area.bottom(), area.top(), rulerColor);
        for (const Tick& tick : ticksForHeight(area.height())) {
            // rect.top() is the lower edge in bottom-left coordinates.
            const qreal y = std::floor(area.top() + tick.position * area.height());
            // A tick at position 1 falls on the upper edge and is left out when that edge is a
            // whole number.
            if (y < area.top() || y >= area.bottom()) continue;
            flipped.horizontalLine(right - 5, right, y, rulerColor);
            // Centred on its tick, kept inside the area.
            const qreal bottom =
                std::clamp(y - textHeight / 2, area.top(), area.bottom() - textHeight);
            flipped.drawText(QRectF(0, bottom, right - 7, textHeight),
                             Qt::AlignRight | Qt::AlignVCenter, tick.label);
        }
    }
}
