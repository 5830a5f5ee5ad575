#pragma once

#include "Control/DesktopAppearance.h"

// The look every window is drawn in: Fusion with ThemeColors' light, dark or high-contrast
// palette, as the desktop asks (DesktopAppearance), changed live when the desktop's setting
// changes. UI thread, once a QApplication exists.
class ApplicationLook {
public:
    ApplicationLook() = delete;

    // Follows the desktop from now on; the look is applied before this returns.
    static void followDesktop();
    static void apply(DesktopAppearance::Look look);
    // The look last applied.
    static DesktopAppearance::Look current();
};
