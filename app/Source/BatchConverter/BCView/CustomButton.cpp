/*
 * Paints a push button itself and leaves clicks, checking and focus to QPushButton. iconRect
 * places the image for both sizeHint and paintEvent, so the width asked for and the width drawn
 * follow the same rule; a change to the margins in one needs the same change in the other.
 */
#include "BatchConverter/BCView/CustomButton.h"

#include "BatchConverter/BCView/ConverterColors.h"
#include "View/NamedImage.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

CustomButton::CustomButton(const QString& title, QWidget* parent) : QPushButton(title, parent) {
    setCursor(Qt::PointingHandCursor);
}

void CustomButton::setImageName(const QString& name) {
    imageName_ = name;
    update();
}

QRectF CustomButton::iconRect(const QRectF& r) const {
    // Square, with 4 pixels free above and below, and at most 28 a side.
    const qreal side = std::min<qreal>(r.height() - 8, 28);
    return {r.x() + 5, r.center().y() - side / 2, side, side};
}

QSize CustomButton::sizeHint() const {
    QSize hint = QPushButton::sizeHint();
    const int title = fontMetrics().horizontalAdvance(text()) + 12;
    // With a hint 32 high the icon is 22 wide and ends at 27, so 29 is reserved before the title.
    // When painted, the title gets its own width plus 4.
    const int icon =
        imageName_.isEmpty() ? 0 : int(iconRect(QRectF(0, 0, 0, hint.height() - 2)).right()) + 2;
    hint.setWidth(std::max(hint.width(), icon + title));
    return hint;
}

// A minimum equal to the hint stops layouts from shrinking the button below its title.
QSize CustomButton::minimumSizeHint() const {
    return sizeHint();
}

void CustomButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked() || isDown();
    // The palette's own pair for each state: its text keeps its contrast on any desktop.
    const QColor fill = palette().color(on ? QPalette::Highlight : QPalette::Button);
    const QColor start = fill;
    const QColor end = fill.darker(110);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QRadialGradient glow(r.center(), std::max(r.width(), r.height()) * 0.5);
    glow.setColorAt(0, start);
    glow.setColorAt(1, end);
    // Set before any drawing, so fill, outline, image and title of a disabled button all fade
    // alike.
    if (!isEnabled()) p.setOpacity(0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRoundedRect(r, 5, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ConverterColors::controlOutline(palette()), hasFocus() ? 2 : 1));
    p.drawRoundedRect(r, 5, 5);

    QRectF textRect = r.adjusted(4, 0, -4, 0);
    if (!imageName_.isEmpty()) {
        const QRectF icon = iconRect(r);
        NamedImage::draw(p, imageName_, icon);
        textRect.setLeft(icon.right() + 4);
    }
    p.setPen(palette().color(on ? QPalette::HighlightedText : QPalette::ButtonText));
    p.setFont(font());
    // Should the layout still squeeze it, the title loses its end visibly, never half a letter.
    const QString title =
        fontMetrics().elidedText(text(), Qt::ElideRight, int(std::floor(textRect.width())));
    p.drawText(textRect,
               Qt::TextShowMnemonic |
                   (imageName_.isEmpty() ? Qt::AlignCenter : (Qt::AlignVCenter | Qt::AlignLeft)),
               title);
}
