#include "BatchConverter/BCView/BCCheckBox.h"

#include "BatchConverter/BCView/ConverterColors.h"

#include <QPainter>
#include <QStyleOptionButton>

BCCheckBox::BCCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

void BCCheckBox::paintEvent(QPaintEvent* event) {
    QCheckBox::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    QPainter p(this);
    // Against what the box is drawn on: the application gives check boxes a window colour of
    // their own, for the style's outline, which is not the pane's.
    QColor outline =
        ConverterColors::controlOutline(parentWidget() ? parentWidget()->palette() : palette());
    if (!isEnabled()) outline.setAlphaF(0.6);
    p.setPen(QPen(outline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
}
