/*
 * Supplies the real clock as one shared object, created on first use and read afresh by each call.
 */
#include "AudioData/RecordingClock.h"

namespace {
class SystemClock final : public RecordingClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
} // namespace

const RecordingClock& RecordingClock::system() {
    static const SystemClock clock;
    return clock;
}
