#pragma once

#include "PulseConnection.h"
#include "PulseServerQuery.h"

#include <optional>
#include <vector>

// The sink inputs of a ready connection with their sinks' monitors; nullopt when the server did
// not answer in time.
std::optional<std::vector<PulsePlaybackStream>>
readPlaybackStreams(PulseConnection& connection, PulseConnection::Clock::time_point deadline);
