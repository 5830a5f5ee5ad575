#pragma once

#include <string>

// Capture of the computer's own audio. On a PulseAudio-compatible server that is the monitor
// source of the default output sink; nothing needs installing, only a server offering it.
// Each query asks the server afresh and blocks for at most about a second and a half.
class KextInstallControl {
public:
    KextInstallControl() = delete;

    // True when the server offers a monitor of the default sink.
    static bool isExist();
    // True when some client is already recording from that monitor.
    static bool isStartCaptureSystemAudio();
    // The server's name of that monitor (what the helper checks); empty when there is none.
    static std::string captureSystemAudioPath();

    // Name of the helper executable that checks a monitor source for the application.
    static const char* appHelperName() { return "VonkelAudioDeviceAppHelper"; }
    // Where the build puts the helper; the installed copy sits next to the application.
    static std::string appHelperBuildPath();
};
