/*
 * Fills the widget with one palette role's colour, looked up again at each paint.
 */
#include "BatchConverter/BCView/BCPaneBgView.h"

#include <QPainter>

BCPaneBgView::BCPaneBgView(QPalette::ColorRole role, QWidget* parent)
    : QWidget(parent), role_(role) {}

void BCPaneBgView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), palette().color(role_));
}
