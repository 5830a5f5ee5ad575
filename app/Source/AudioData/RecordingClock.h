#pragma once

#include <QDateTime>

// The wall clock an unattended recording goes by; tests hand in one they move themselves.
class RecordingClock {
public:
    virtual ~RecordingClock() = default;
    virtual QDateTime now() const = 0;

    // The real local time.
    static const RecordingClock& system();
};
