/*
 * Fills its whole rectangle with the palette's window brush at every paint.
 */
#include "View/AudioRecordBackView.h"

#include <QPainter>

AudioRecordBackView::AudioRecordBackView(QWidget* parent) : QWidget(parent) {}

void AudioRecordBackView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
}
