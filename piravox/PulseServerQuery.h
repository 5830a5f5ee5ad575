#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// What the sound server offers for capture, read in one short-lived connection.
struct PulseCaptureSource {
    std::string name;          // the server's identifier, used to connect
    std::string description;   // what a user recognises
    std::string monitorOfSink; // empty for a real input
    bool running = false;      // some client is recording from it
};

// One application's playback stream (a sink input), as offered for recording it alone.
struct PulsePlaybackStream {
    uint32_t index = 0;          // the sink input's index
    std::string applicationName; // "application.name", else the client's name
    std::string mediaName;       // what it plays ("media.name"), may be empty
    std::string iconName;        // "application.icon_name", may be empty
    std::string monitorSource;   // the monitor of the sink it plays to
    bool corked = false;
};

struct PulseServerSnapshot {
    bool reachable = false;
    std::string defaultSinkName;
    std::string defaultSourceName;
    std::vector<PulseCaptureSource> sources; // in the server's order
    // The monitor source of the default output sink, or nullptr.
    const PulseCaptureSource* defaultSinkMonitor() const;
};

class PulseServerQuery {
public:
    PulseServerQuery() = delete;

    // Blocks the calling thread for at most the timeout; an unreachable server answers an
    // empty snapshot at once.
    static PulseServerSnapshot
    snapshot(std::chrono::milliseconds timeout = std::chrono::milliseconds(1500));

    // The streams playing now, in the server's order; empty for an unreachable server.
    static std::vector<PulsePlaybackStream>
    playbackStreams(std::chrono::milliseconds timeout = std::chrono::milliseconds(1500));

    // True when the server accepts a record stream on the source within the timeout. Data is not
    // awaited: an idle null sink's monitor may hold it back for seconds.
    static bool canRecordFrom(const std::string& sourceName,
                              std::chrono::milliseconds timeout = std::chrono::milliseconds(1500));
};
