/*
 * Shows a folder path in a short form while the line edit keeps the full one. At each paint,
 * paintEvent() asks shownText(), which passes text() through displayPath() and shortens the result
 * to the width of textArea(), so a resize needs no stored state.
 */
#include "BatchConverter/BCView/ElidedPathField.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

ElidedPathField::ElidedPathField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& path) {
        setToolTip(path);
        update();
    });
}

// Compares whole folder names: with the home "/home/u", "/home/u/Music" becomes "~/Music", but
// "/home/u2" stays as it is.
QString ElidedPathField::displayPath(const QString& path, const QString& home) {
    const QString clean = QDir::cleanPath(path);
    QStringList homes{QDir::cleanPath(home)};
    // Empty when the home folder does not exist. When it is reached through a link, the resolved
    // form is tried as well, so paths written either way are shortened.
    const QString resolved = QFileInfo(home).canonicalFilePath();
    if (!resolved.isEmpty() && resolved != homes.first()) homes << resolved;
    for (const QString& h : homes) {
        // A home of "/" is passed over, or the root folder itself would show as "~".
        if (h.isEmpty() || h == QStringLiteral("/")) continue;
        if (clean == h) return QStringLiteral("~");
        if (clean.startsWith(h + QLatin1Char('/')))
            return QStringLiteral("~") + clean.mid(h.size());
    }
    return clean;
}

// Used for both measuring and drawing, so the shortened text fits the place it is drawn in.
QRect ElidedPathField::textArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .adjusted(2, 0, -2, 0);
}

QString ElidedPathField::shownText() const {
    const QString path = text().isEmpty() ? QString() : displayPath(text(), QDir::homePath());
    return fontMetrics().elidedText(path, Qt::ElideMiddle, textArea().width());
}

// Draws just the style's panel and the short text. The base class is not called, as it would draw
// the full text.
void ElidedPathField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(textArea(), Qt::AlignVCenter | Qt::AlignLeft, shownText());
}
