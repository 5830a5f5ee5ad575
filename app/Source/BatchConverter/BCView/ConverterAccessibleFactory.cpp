/*
 * Matches the converter's painted widgets to the objects that describe them to a screen reader.
 * Once install() has registered it, Qt calls create() with a class name and the object whenever it
 * needs an interface.
 */
#include "BatchConverter/BCView/ConverterAccessibleFactory.h"

#include "BatchConverter/BCView/BCSourceTableView.h"
#include "BatchConverter/BCView/ConvertProgressAccessible.h"
#include "BatchConverter/BCView/ConvertProgressView.h"
#include "BatchConverter/BCView/MediaDataView.h"
#include "BatchConverter/BCView/MediaRowAccessible.h"
#include "BatchConverter/BCView/PlayPauseAccessible.h"
#include "BatchConverter/BCView/PlayPauseView.h"

#include <QAccessibleWidget>

void ConverterAccessibleFactory::install() {
    // The static's initialiser runs once, so further calls to install() do not register the
    // factory again.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&ConverterAccessibleFactory::create);
        return true;
    }();
}

QAccessibleInterface* ConverterAccessibleFactory::create(const QString& className,
                                                         QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    // The name decides the static_cast below it, so each string must stay equal to the class's
    // name in Qt's meta-object.
    if (className == QLatin1String("MediaDataView"))
        return new MediaRowAccessible(static_cast<MediaDataView*>(object));
    if (className == QLatin1String("PlayPauseView"))
        return new PlayPauseAccessible(static_cast<PlayPauseView*>(object));
    if (className == QLatin1String("ConvertProgressView"))
        return new ConvertProgressAccessible(static_cast<ConvertProgressView*>(object));
    if (className == QLatin1String("BCSourceTableView"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::List);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}
