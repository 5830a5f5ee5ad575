/*
 * Answers questions about a PulseAudio-compatible server, each over a connection opened for that
 * one call. A query fixes a single deadline, waits for the connection, then spends what is left of
 * that time on its requests or on a trial record stream. The introspection callbacks fill the
 * caller's snapshot through the userdata pointer.
 */
#include "PulseServerQuery.h"

#include "PulseConnection.h"
#include "PulsePlaybackStreams.h"

#include <pulse/introspect.h>

// The pointer refers into sources, so it is good only while that vector is unchanged.
const PulseCaptureSource* PulseServerSnapshot::defaultSinkMonitor() const {
    // Real inputs have an empty monitorOfSink, so an empty default name would match a microphone.
    if (defaultSinkName.empty()) return nullptr;
    for (const PulseCaptureSource& source : sources)
        if (source.monitorOfSink == defaultSinkName) return &source;
    return nullptr;
}

namespace {
std::string text(const char* s) {
    return s ? std::string(s) : std::string();
}

void onServerInfo(pa_context*, const pa_server_info* info, void* userdata) {
    auto* snapshot = static_cast<PulseServerSnapshot*>(userdata);
    if (!info) return;
    snapshot->defaultSinkName = text(info->default_sink_name);
    snapshot->defaultSourceName = text(info->default_source_name);
}

void onSourceInfo(pa_context*, const pa_source_info* info, int eol, void* userdata) {
    // The list callback runs once per source, then a last time with eol set and no info.
    if (eol || !info) return;
    auto* snapshot = static_cast<PulseServerSnapshot*>(userdata);
    PulseCaptureSource source;
    source.name = text(info->name);
    source.description =
        info->description && *info->description ? text(info->description) : source.name;
    if (info->monitor_of_sink != PA_INVALID_INDEX)
        source.monitorOfSink = text(info->monitor_of_sink_name);
    source.running = info->state == PA_SOURCE_RUNNING;
    snapshot->sources.push_back(std::move(source));
}
} // namespace

PulseServerSnapshot PulseServerQuery::snapshot(std::chrono::milliseconds timeout) {
    // Shared by all the waits: if connecting takes 400 of 1500 ms, both requests together get
    // 1100.
    const auto deadline = PulseConnection::Clock::now() + timeout;
    PulseServerSnapshot result;
    PulseConnection connection;
    if (!connection.waitReady(deadline)) return result;
    // Filled separately, so a failure between the two requests returns the untouched result, not
    // half a snapshot.
    PulseServerSnapshot read;
    if (!connection.waitFor(pa_context_get_server_info(connection.context(), onServerInfo, &read),
                            deadline) ||
        !connection.waitFor(
            pa_context_get_source_info_list(connection.context(), onSourceInfo, &read), deadline))
        return result;
    read.reachable = true;
    return read;
}

std::vector<PulsePlaybackStream>
PulseServerQuery::playbackStreams(std::chrono::milliseconds timeout) {
    const auto deadline = PulseConnection::Clock::now() + timeout;
    PulseConnection connection;
    if (!connection.waitReady(deadline)) return {};
    // A failed read looks the same to the caller as no streams.
    return readPlaybackStreams(connection, deadline).value_or(std::vector<PulsePlaybackStream>{});
}

bool PulseServerQuery::canRecordFrom(const std::string& sourceName,
                                     std::chrono::milliseconds timeout) {
    const auto deadline = PulseConnection::Clock::now() + timeout;
    PulseConnection connection;
    if (!connection.waitReady(deadline)) return false;
    const pa_sample_spec sampleSpec{PA_SAMPLE_FLOAT32LE, 44100, 2};
    PulseStream stream(pa_stream_new(connection.context(), "Capture check", &sampleSpec, nullptr));
    if (!stream ||
        pa_stream_connect_record(stream.get(), sourceName.empty() ? nullptr : sourceName.c_str(),
                                 nullptr, PA_STREAM_START_CORKED) < 0)
        return false;
    // Failure states end the wait too, so a refusal needn't use up the timeout.
    connection.runUntil(
        [&] {
            const pa_stream_state_t state = pa_stream_get_state(stream.get());
            return state == PA_STREAM_READY || state == PA_STREAM_FAILED ||
                   state == PA_STREAM_TERMINATED || connection.isFailed();
        },
        deadline);
    // After a timeout the stream may still be connecting, which counts as no.
    return pa_stream_get_state(stream.get()) == PA_STREAM_READY;
}
