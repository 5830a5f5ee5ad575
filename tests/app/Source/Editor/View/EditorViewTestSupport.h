#pragma once

#include "Editor/View/AudioEditViewDataSource.h"
#include "Editor/View/AudioPreviewViewDataSource.h"
#include "Editor/View/SplitMarkDataSource.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

namespace viewtest {

// The document length for the overlay and the overview.
struct FakeLength : AudioEditViewDataSource, AudioPreviewViewDataSource {
    double length = 0.0;
    explicit FakeLength(double seconds = 0.0) : length(seconds) {}
    double lengthOfDataSource() const override { return length; }
};

// Marks in time order as (identifier, seconds); records what the views change.
struct FakeMarks : SplitMarkDataSource {
    std::vector<std::pair<QString, double>> marks;
    QStringList calls;

    FakeMarks(std::initializer_list<std::pair<QString, double>> list = {}) : marks(list) {}
    qsizetype countOfSplitMarks() const override { return qsizetype(marks.size()); }
    QString splitMarkIDAtIndex(qsizetype index) const override { return marks.at(index).first; }
    double splitMarkTimeByMarkID(const QString& markID) const override {
        for (const auto& [id, time] : marks)
            if (id == markID) return time;
        return 0.0;
    }
    void changeMarkTimeToByMarkID(double time, const QString& markID) override {
        calls << QStringLiteral("change(%1,%2)").arg(markID).arg(time);
        for (auto& [id, t] : marks)
            if (id == markID) t = time;
    }
    void removeSplitMarkByMarkID(const QString& markID) override {
        calls << QStringLiteral("remove(%1)").arg(markID);
        std::erase_if(marks, [&](const auto& mark) { return mark.first == markID; });
    }
};

// A mouse event at a point given from the widget's bottom-left corner, y upwards.
inline void sendMouse(QWidget& widget, QEvent::Type type, const QPointF& fromBottomLeft,
                      Qt::MouseButtons buttons = Qt::LeftButton) {
    const QPointF position(fromBottomLeft.x(), widget.height() - fromBottomLeft.y());
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget.mapToGlobal(position), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The widget as it paints itself, at `devicePixelRatio`, over opaque black.
inline QImage render(QWidget& widget, qreal devicePixelRatio = 1.0) {
    QImage image(widget.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::black);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image.convertToFormat(QImage::Format_RGB32);
}

// The device pixel at (x, y) counted from the image's bottom-left corner.
inline QRgb pixelFromBottom(const QImage& image, int x, int y) {
    return image.pixel(x, image.height() - 1 - y);
}

} // namespace viewtest
