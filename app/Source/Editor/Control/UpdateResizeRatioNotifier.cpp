/*
 * Builds the single notifier on first call; later calls share it.
 */
#include "Editor/Control/UpdateResizeRatioNotifier.h"

UpdateResizeRatioNotifier& UpdateResizeRatioNotifier::instance() {
    static UpdateResizeRatioNotifier notifier;
    return notifier;
}
