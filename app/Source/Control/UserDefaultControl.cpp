/*
 * Reads and writes preferences through a QSettings object opened anew for each call, so a path
 * given to setStoreFile takes effect from the next read or write.
 */
#include "Control/UserDefaultControl.h"

#include <QSettings>

#include <memory>

namespace {
QString& storeFile() {
    static QString path;
    return path;
}

std::unique_ptr<QSettings> openStore() {
    // This constructor relies on the organisation and application names set on QCoreApplication.
    if (storeFile().isEmpty()) return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(storeFile(), QSettings::IniFormat);
}
} // namespace

QVariant UserDefaultControl::preferenceValueForKeyDefault(const QString& key,
                                                          const QVariant& defaultValue) {
    if (key.isEmpty()) return defaultValue;
    // Validity tells a missing key from a stored 0 or false, which is returned as it is.
    const QVariant stored = openStore()->value(key);
    return stored.isValid() ? stored : defaultValue;
}

void UserDefaultControl::setPreferenceValueForKey(const QVariant& value, const QString& key) {
    if (key.isEmpty()) return;
    const std::unique_ptr<QSettings> settings = openStore();
    if (value.isValid())
        settings->setValue(key, value);
    else
        settings->remove(key);
}

void UserDefaultControl::setStoreFile(const QString& iniPath) {
    storeFile() = iniPath;
}

QString UserDefaultControl::storeFilePath() {
    return storeFile();
}
