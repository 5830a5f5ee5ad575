/*
 * Answers capture queries by looking up the default sink's monitor in a new server snapshot, and
 * gives the helper's build path fixed at compile time.
 */
#include "KextInstallControl.h"

#include "PulseServerQuery.h"

bool KextInstallControl::isExist() {
    return PulseServerQuery::snapshot().defaultSinkMonitor() != nullptr;
}

bool KextInstallControl::isStartCaptureSystemAudio() {
    const PulseServerSnapshot server = PulseServerQuery::snapshot();
    // Points into the snapshot's list, so the snapshot must outlive it.
    const PulseCaptureSource* monitor = server.defaultSinkMonitor();
    return monitor && monitor->running;
}

std::string KextInstallControl::captureSystemAudioPath() {
    const PulseServerSnapshot server = PulseServerQuery::snapshot();
    const PulseCaptureSource* monitor = server.defaultSinkMonitor();
    return monitor ? monitor->name : std::string();
}

std::string KextInstallControl::appHelperBuildPath() {
#ifdef PIRAVOX_HELPER_BUILD_PATH
    return PIRAVOX_HELPER_BUILD_PATH;
#else
    return {};
#endif
}
