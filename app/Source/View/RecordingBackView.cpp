#include "View/RecordingBackView.h"

#include <QKeyEvent>
#include <QPainter>

RecordingBackView::RecordingBackView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Recording"));
    setAccessibleDescription(tr("The settings are locked while recording; Alt+R stops"));
}

void RecordingBackView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgbF(0.1, 0.1, 0.1, 0.6));
}

void RecordingBackView::showEvent(QShowEvent*) {
    raise();
    // Keys would otherwise still reach the control that had the focus underneath.
    setFocus(Qt::OtherFocusReason);
}

void RecordingBackView::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void RecordingBackView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void RecordingBackView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
void RecordingBackView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
void RecordingBackView::wheelEvent(QWheelEvent* event) {
    event->accept();
}
void RecordingBackView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}
bool RecordingBackView::focusNextPrevChild(bool) {
    return true;
} // Tab stays on the cover

void RecordingBackView::keyPressEvent(QKeyEvent* event) {
    // Shortcuts (Ctrl+Q and the like) still reach the menus; plain keys stop here.
    event->accept();
}

void RecordingBackView::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}
