/*
 * Dims what lies beneath it and swallows input by accepting the events that reach it. Keys come in
 * two steps: event() claims the shortcut override, after which Qt delivers the same key to
 * keyPressEvent, where Escape emits cancelRequested and other keys beep. That path needs the cover
 * to have the focus.
 */
#include "BatchConverter/BCView/FullWindowConvertView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

FullWindowConvertView::FullWindowConvertView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Keeps mouse events, including those its children ignore, from travelling on to the parent
    // widget.
    setAttribute(Qt::WA_NoMousePropagation);
}

void FullWindowConvertView::beep() {
    ++beepCount_;
    QApplication::beep();
}

bool FullWindowConvertView::event(QEvent* event) {
    // Accepting the override keeps every shortcut of the window and its menus from firing.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void FullWindowConvertView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.5));
}

void FullWindowConvertView::mousePressEvent(QMouseEvent* event) {
    // Other buttons are swallowed silently here; a right click gets its beep from
    // contextMenuEvent.
    if (event->button() == Qt::LeftButton) beep();
    event->accept();
}

void FullWindowConvertView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void FullWindowConvertView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press of a double click as this event instead of a press, so forwarding
    // it makes a double click beep twice.
    mousePressEvent(event);
}

void FullWindowConvertView::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void FullWindowConvertView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        break; // a modifier alone changes nothing
    case Qt::Key_Escape:
        emit cancelRequested();
        break;
    default:
        beep();
    }
    event->accept();
}

void FullWindowConvertView::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

void FullWindowConvertView::contextMenuEvent(QContextMenuEvent* event) {
    beep();
    event->accept();
}

bool FullWindowConvertView::focusNextPrevChild(bool) {
    // Tab must not walk the focus out from under the cover.
    return true;
}
