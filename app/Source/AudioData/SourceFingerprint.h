#pragma once

#include "Editor/Model/EditSession.h"

#include <QString>

#include <optional>

// Tells whether a file is still the one a session was saved with: its size, modification time
// and a hash of its first MiB (enough to tell files apart without reading hours of audio).
class SourceFingerprint {
public:
    SourceFingerprint() = delete;

    static constexpr qint64 kHashedBytes = qint64(1) << 20;

    enum class Match {
        Same,
        // Another size, time or beginning.
        Changed,
        // Nothing readable at the path.
        Missing,
    };

    // The facts of the regular file at `path` (made absolute); nullopt when it cannot be read.
    static std::optional<EditSession::Source> ofFile(const QString& path);
    // `checkTime` false: a file the user located may be a copy with another time.
    static Match compare(const EditSession::Source& saved, const QString& path, bool checkTime);
};
