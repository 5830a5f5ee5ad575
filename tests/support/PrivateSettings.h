#pragma once

#include "Fixtures.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>

namespace testsupport {

// User defaults in a folder of the test process's own, so a run never reads or changes the
// user's settings and test suites do not see each other's.
inline void usePrivateSettings(const char* application) {
    static TempDir config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(config.path().string()));
    QCoreApplication::setOrganizationName("TessaroTest");
    QCoreApplication::setApplicationName(application);
}

} // namespace testsupport
