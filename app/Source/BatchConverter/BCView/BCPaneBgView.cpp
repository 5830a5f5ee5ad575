/*
 * Fills a widget with a named image, or with a near-black colour when the name is empty, stretched
 * to its current size at each paint.
 */
#include "BatchConverter/BCView/BCPaneBgView.h"

#include "View/NamedImage.h"

#include <QPainter>

BCPaneBgView::BCPaneBgView(const QString& imageName, QWidget* parent)
    : QWidget(parent), imageName_(imageName) {}

void BCPaneBgView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (imageName_.isEmpty())
        p.fillRect(rect(), QColor::fromRgbF(0.1, 0.1, 0.1, 1.0));
    else
        NamedImage::draw(p, imageName_, QRectF(rect()));
}
