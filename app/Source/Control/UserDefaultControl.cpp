#include "Control/UserDefaultControl.h"

#include <QSettings>

QVariant UserDefaultControl::preferenceValueForKeyDefault(const QString& key,
                                                          const QVariant& defaultValue) {
    if (key.isEmpty()) return defaultValue;
    const QSettings settings;
    const QVariant stored = settings.value(key);
    return stored.isValid() ? stored : defaultValue;
}

void UserDefaultControl::setPreferenceValueForKey(const QVariant& value, const QString& key) {
    if (key.isEmpty()) return;
    QSettings settings;
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}
