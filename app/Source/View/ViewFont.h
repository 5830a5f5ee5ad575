#pragma once

#include <QFont>
#include <QString>

// Fonts by the names the designs use ("Tahoma", "Tahoma Negreta", "Lucida Grande"), falling
// back to the nearest sans-serif face the system has. Sizes are in points of 1/96 inch, the
// unit every other view size is given in.
class ViewFont {
public:
    ViewFont() = delete;
    static QFont font(const QString& name, qreal size);
};
