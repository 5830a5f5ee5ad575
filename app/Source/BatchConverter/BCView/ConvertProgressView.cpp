/*
 * Draws the batch's progress and tells assistive technology when it changes. setProgress keeps the
 * fraction as given; percent() and the painting each clamp it to 0..1 as they read it.
 */
#include "BatchConverter/BCView/ConvertProgressView.h"

#include "BatchConverter/BCView/ConverterColors.h"

#include <QAccessible>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

ConvertProgressView::ConvertProgressView(QWidget* parent) : QWidget(parent) {
    // Keeps repainting while shown, whoever sets the value.
    repaint_ = new QTimer(this);
    repaint_->setInterval(200);
    connect(repaint_, &QTimer::timeout, this, [this] {
        if (isVisible()) update();
    });
    repaint_->start();
    setAccessibleName(tr("Conversion progress"));
}

void ConvertProgressView::setProgress(double progress) {
    progress_ = progress;
    update();
    const int now = percent();
    // Compares whole percents: 0.421 and then 0.424 both give 42 and send one event. As announced_
    // starts at -1, the first value is told even when it is 0.
    if (now != announced_) {
        announced_ = now;
        QAccessibleValueChangeEvent changed(this, now);
        QAccessible::updateAccessibility(&changed);
    }
}

int ConvertProgressView::percent() const {
    // Rounds to the nearest percent, so 0.996 already reads as 100.
    return qRound(std::clamp(progress_, 0.0, 1.0) * 100);
}

QString ConvertProgressView::percentText() const {
    return tr("%1%").arg(QLocale().toString(percent()));
}

void ConvertProgressView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.setPen(QPen(ConverterColors::controlOutline(palette()), 3));
    p.drawRoundedRect(r, 10, 15);
    const QRectF r2 = r.adjusted(3, 4, -3, -4);
    QPainterPath clip;
    clip.addRoundedRect(r2, 6, 10);
    // The clip rounds the fill's corners, so fillRect can stay a plain rectangle at any width.
    p.setClipPath(clip);
    const double fraction = std::clamp(progress_, 0.0, 1.0);
    p.fillRect(QRectF(r2.x(), r2.y(), r2.width() * fraction, r2.height()),
               ConverterColors::progressFill(palette()));
}
