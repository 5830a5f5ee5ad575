/*
 * Draws a launcher tile and leads each way of pressing it, by mouse, key, mnemonic or assistive
 * technology, into mouseUp, which picks a delegate call by the guide type. Pointer and focus share
 * one highlight flag: focus events set and clear it, while acceptMouseMoved can only set it, so
 * the caller that tracks the pointer must clear it through setTagMouseIn. The texts, the icon, the
 * accessible name and the shortcut all come from the map given to setDicDrawInfo.
 */
#include "View/GuideFunctionItemView.h"

#include "View/GuideFunctionItemViewDelegate.h"
#include "View/NamedImage.h"
#include "View/ShadowPainter.h"
#include "View/ViewFont.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace {

// A tile is a push button to assistive technology: its title as the name, its tip as the
// description, and a press action.
class GuideFunctionItemAccessible : public QAccessibleWidget {
public:
    explicit GuideFunctionItemAccessible(GuideFunctionItemView* tile)
        : QAccessibleWidget(tile, QAccessible::Button) {}
    // Replaces the base class's list, so press is the one action offered, and doAction ignores
    // other names.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) static_cast<GuideFunctionItemView*>(widget())->mouseUp();
    }
};

// Qt asks this for objects of other classes too; null leaves those to the other factories.
QAccessibleInterface* guideTileAccessible(const QString&, QObject* object) {
    if (auto* tile = qobject_cast<GuideFunctionItemView*>(object))
        return new GuideFunctionItemAccessible(tile);
    return nullptr;
}

} // namespace

const QString GuideFunctionItemView::kImageNameKey = QStringLiteral("ImageNameKey");
const QString GuideFunctionItemView::kTitleKey = QStringLiteral("TitleKey");
const QString GuideFunctionItemView::kTipKey = QStringLiteral("TipKey");

GuideFunctionItemView::GuideFunctionItemView(QWidget* parent) : QWidget(parent) {
    // A static local runs its initializer once, so the factory is installed with the first tile
    // and not again. The comma expression is there because installFactory returns nothing to
    // store.
    static const bool installed = (QAccessible::installFactory(guideTileAccessible), true);
    Q_UNUSED(installed);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
}

// Takes out the first ampersand alone: "&Audio Editor" becomes "Audio Editor", and a doubled one
// keeps its second. A title without any comes back unchanged.
QString GuideFunctionItemView::shownTitle() const {
    QString title = dicDrawInfo_.value(kTitleKey);
    const qsizetype amp = title.indexOf(QLatin1Char('&'));
    if (amp >= 0) title.remove(amp, 1);
    return title;
}

void GuideFunctionItemView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The keypad's Enter carries KeypadModifier, so that one is let through. With Ctrl, Alt or
        // Shift held the key goes on to the base class instead of pressing the tile.
        if (event->modifiers() & ~Qt::KeypadModifier) break;
        mouseUp();
        return;
    // Arrows walk the window's tab order, just as Tab does, so the tiles should follow one another
    // in it.
    case Qt::Key_Down:
    case Qt::Key_Right:
        focusNextChild();
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        focusPreviousChild();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void GuideFunctionItemView::focusInEvent(QFocusEvent* event) {
    setTagMouseIn(true);
    QWidget::focusInEvent(event);
}

// Losing the focus puts the light out even if the pointer still rests on the tile; the next
// acceptMouseMoved over it lights it again.
void GuideFunctionItemView::focusOutEvent(QFocusEvent* event) {
    setTagMouseIn(false);
    QWidget::focusOutEvent(event);
}

void GuideFunctionItemView::setGuideType(int type) {
    guideType_ = type;
    update();
}

void GuideFunctionItemView::setTagMouseIn(bool in) {
    if (tagMouseIn_ == in) return;
    tagMouseIn_ = in;
    update();
}

// The shortcut is made anew each time, since it belongs to the title: keeping the old one would
// leave the former mnemonic working. Without an ampersand in the title the sequence is empty and
// the tile has no shortcut.
void GuideFunctionItemView::setDicDrawInfo(const QMap<QString, QString>& info) {
    dicDrawInfo_ = info;
    setAccessibleName(shownTitle());
    setAccessibleDescription(info.value(kTipKey));
    delete shortcut_;
    shortcut_ = nullptr;
    const QKeySequence mnemonic = QKeySequence::mnemonic(info.value(kTitleKey));
    if (!mnemonic.isEmpty()) {
        shortcut_ = new QShortcut(mnemonic, this, this, &GuideFunctionItemView::mouseUp);
        // Works anywhere in the active window, without the tile having the focus.
        shortcut_->setContext(Qt::WindowShortcut);
    }
    update();
}

// A type other than 0, 1 or 2, such as the initial -1, does nothing, and neither does a tile
// without a delegate.
void GuideFunctionItemView::mouseUp() {
    switch (guideType_) {
    case 0:
        intoAudioEditorInterface();
        break;
    case 1:
        intoAudioRecorderInterface();
        break;
    case 2:
        intoBatchConverterInterface();
        break;
    default:
        break;
    }
}

void GuideFunctionItemView::intoAudioEditorInterface() {
    if (delegate_) delegate_->intoAudioEditorInterface();
}

void GuideFunctionItemView::intoAudioRecorderInterface() {
    if (delegate_) delegate_->intoAudioRecorderInterface();
}

void GuideFunctionItemView::intoBatchConverterInterface() {
    if (delegate_) delegate_->intoBatchConverterInterface();
}

bool GuideFunctionItemView::acceptMouseMoved(const QPointF& globalPos) {
    if (!rect().contains(mapFromGlobal(globalPos).toPoint())) return false;
    setTagMouseIn(true);
    return true;
}

void GuideFunctionItemView::mouseReleaseEvent(QMouseEvent* event) {
    // Like a button: letting go outside the tile takes the click back.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        mouseUp();
}

void GuideFunctionItemView::paintEvent(QPaintEvent*) {
    if (guideType_ < 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal h = height();
    NamedImage::draw(p,
                     tagMouseIn_ ? QStringLiteral("GuideItemBackDrak.png")
                                 : QStringLiteral("GuideItemBack.png"),
                     QRectF(rect()));
    if (dicDrawInfo_.isEmpty()) return;

    // The shadow is the opposite of the text: white under the dark text of the plain tile, black
    // under the light text of the lit one.
    const QColor shadow = tagMouseIn_ ? Qt::black : Qt::white;
    const QPointF shadowOffset(0.5, -0.5);
    // Centred in height: a tile 70 high puts the 40 high icon at 15.
    const QRectF icon(20, (h - 40) / 2, 40, 40);
    const QString imageName = dicDrawInfo_.value(kImageNameKey);
    ShadowPainter::drawWithShadow(p, icon, shadowOffset, 1.0, shadow,
                                  [&](QPainter& q) { NamedImage::draw(q, imageName, icon); });

    // Texts sit on their bottom edge, measured from the tile's bottom.
    auto drawText = [&](const QString& text, const QFont& font, const QColor& color, qreal x,
                        qreal y) {
        if (text.isEmpty()) return;
        const QFontMetricsF fm(font, this);
        // y is the distance from the tile's bottom to the box's bottom: with height 70, y 35 and a
        // font 20 high, the box starts at 15.
        const QRectF box(x, h - y - fm.height(), fm.horizontalAdvance(text), fm.height());
        ShadowPainter::drawWithShadow(p, box, shadowOffset, 1.0, shadow, [&](QPainter& q) {
            q.setFont(font);
            q.setPen(color);
            // Drawing at a point places the baseline there, so the ascent is added to the box's
            // top.
            q.drawText(QPointF(box.left(), box.top() + fm.ascent()), text);
        });
    };
    drawText(shownTitle(), titleFont(), textColor(true, tagMouseIn_), kTextLeft, 35);
    drawText(dicDrawInfo_.value(kTipKey), tipFont(), textColor(false, tagMouseIn_), kTextLeft, 15);
}

// The lit tile takes light greys and the plain one dark greys; in both the title stands out more
// than the tip.
QColor GuideFunctionItemView::textColor(bool title, bool highlighted) {
    // The plain tile is a light grey picture: its greys of 0.28 and 0.36 read at under 3:1.
    const qreal grey = highlighted ? (title ? 0.9 : 0.8) : (title ? 0.12 : 0.16);
    return QColor::fromRgbF(grey, grey, grey, 1.0);
}

QFont GuideFunctionItemView::titleFont() {
    // Not translated: font names
    return ViewFont::font(QStringLiteral("Tahoma Negreta"), 14.5);
}

QFont GuideFunctionItemView::tipFont() {
    // Not translated: font names
    return ViewFont::font(QStringLiteral("Tahoma"), 12.5);
}

QSize GuideFunctionItemView::sizeHint() const {
    // As wide as the longer text needs: translations run longer than the English.
    const qreal text =
        std::max(QFontMetricsF(titleFont(), this).horizontalAdvance(shownTitle()),
                 QFontMetricsF(tipFont(), this).horizontalAdvance(dicDrawInfo_.value(kTipKey)));
    // Left offset, text and a margin of 20, rounded up so that no fraction is cut off: a text 300
    // wide gives 390, while one up to 270 stays at the least width of 360.
    return {std::max(360, int(std::ceil(kTextLeft + text + 20))), 70};
}
