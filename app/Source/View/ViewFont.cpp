#include "View/ViewFont.h"

#include <QStringList>

QFont ViewFont::font(const QString& name, qreal size) {
    QString family = name;
    bool bold = false;
    // Not translated: font names
    if (family.endsWith(QLatin1String(" Negreta"))) { // the bold face of the family
        family.chop(8);
        bold = true;
    }
    QFont f;
    // Not translated: font names
    f.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                   // Not translated: font names
                   QStringLiteral("Noto Sans"), QStringLiteral("Sans Serif")});
    f.setStyleHint(QFont::SansSerif);
    // Turns units of 1/96 inch into typographic points of 1/72 inch, so 12 becomes 9.
    f.setPointSizeF(size * 72.0 / 96.0);
    f.setBold(bold);
    return f;
}
