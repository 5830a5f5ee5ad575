#include "Editor/View/SplitAndID3BackgroundView.h"

#include "Editor/View/SplitAndID3BackgroundViewDelegate.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

SplitAndID3BackgroundView::SplitAndID3BackgroundView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("backgroundView"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::ClickFocus);
    // The application's palette, not the pane's: the pane behind may be painted in a colour of
    // its own, which the panel's labels and fields are not made for.
    setPalette(QGuiApplication::palette());
}

bool SplitAndID3BackgroundView::event(QEvent* event) {
    // Delete and Escape inside the panel are the panel's: the window's Edit › Delete would
    // otherwise cut the audio selection behind it.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace ||
             key->key() == Qt::Key_Escape)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void SplitAndID3BackgroundView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange) {
        setPalette(QGuiApplication::palette());
        giveFieldsTheirOwnPalettes();
    }
}

void SplitAndID3BackgroundView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    giveFieldsTheirOwnPalettes();
}

// A palette set on the panel reaches every control in it whole, over the palettes the
// application gives fields and boxes for their outlines: the empty fields then showed no edge
// on a dark panel.
void SplitAndID3BackgroundView::giveFieldsTheirOwnPalettes() {
    for (QWidget* child : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QAbstractSpinBox*>(child) ||
            qobject_cast<QCheckBox*>(child))
            child->setPalette(QApplication::palette(child));
}

void SplitAndID3BackgroundView::setBackgroundColor(const QColor& color) {
    backgroundColor_ = color;
    update();
}

void SplitAndID3BackgroundView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    // Opaque, in the palette's own window colour: its labels and fields are drawn for it, and
    // the waveform's stripes behind them made them hard to read.
    painter.fillPath(path, backgroundColor_.isValid() ? backgroundColor_
                                                      : palette().color(QPalette::Window));
}

void SplitAndID3BackgroundView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void SplitAndID3BackgroundView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void SplitAndID3BackgroundView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void SplitAndID3BackgroundView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (delegate_) delegate_->escapeOnBackgroundView(this);
        event->accept();
        return;
    }
    if (event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (delegate_) delegate_->deleteOnBackgroundView(this);
    event->accept();
}
