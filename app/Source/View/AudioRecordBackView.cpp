/*
 * Paints a single named image over the widget's whole area on every paint event.
 */
#include "View/AudioRecordBackView.h"

#include "View/NamedImage.h"

#include <QPainter>

AudioRecordBackView::AudioRecordBackView(QWidget* parent) : QWidget(parent) {}

void AudioRecordBackView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    NamedImage::draw(p, QStringLiteral("EditBack.png"), QRectF(rect()));
}
