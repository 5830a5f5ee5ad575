#pragma once

#include <QCoreApplication>

namespace testsupport {

// A Qt core application for the engine's tests, made once for the whole test program: queued
// calls and timers need one, and a second would abort.
inline void ensureCoreApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_engine";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

} // namespace testsupport
