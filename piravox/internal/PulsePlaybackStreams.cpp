/*
 * Reads the server's sink inputs, then its sinks, and joins both by sink index to find each
 * stream's monitor source. The callbacks fill one Listing on the caller's stack while waitFor runs
 * the loop. A failed or late answer to either query gives nullopt, not half a list.
 */
#include "PulsePlaybackStreams.h"

#include <pulse/introspect.h>
#include <pulse/proplist.h>

#include <map>

namespace {
struct Listing {
    std::vector<PulsePlaybackStream> streams;
    std::vector<uint32_t> sinks; // each stream's sink, by position
    std::map<uint32_t, std::string> monitors;
};

std::string property(const pa_proplist* properties, const char* key) {
    const char* value = properties ? pa_proplist_gets(properties, key) : nullptr;
    return value ? std::string(value) : std::string();
}

void onSinkInput(pa_context*, const pa_sink_input_info* info, int eol, void* userdata) {
    // libpulse ends a list with an extra call whose eol is non-zero, negative on error.
    if (eol || !info) return;
    auto* listing = static_cast<Listing*>(userdata);
    PulsePlaybackStream stream;
    stream.index = info->index;
    stream.applicationName = property(info->proplist, PA_PROP_APPLICATION_NAME);
    if (stream.applicationName.empty() && info->name) stream.applicationName = info->name;
    stream.mediaName = property(info->proplist, PA_PROP_MEDIA_NAME);
    stream.iconName = property(info->proplist, PA_PROP_APPLICATION_ICON_NAME);
    stream.corked = info->corked != 0;
    listing->streams.push_back(std::move(stream));
    listing->sinks.push_back(info->sink);
}

void onSink(pa_context*, const pa_sink_info* info, int eol, void* userdata) {
    if (eol || !info || !info->monitor_source_name) return;
    static_cast<Listing*>(userdata)->monitors[info->index] = info->monitor_source_name;
}
} // namespace

std::optional<std::vector<PulsePlaybackStream>>
readPlaybackStreams(PulseConnection& connection, PulseConnection::Clock::time_point deadline) {
    Listing listing;
    // Both queries share one deadline, and the second is not sent when the first fails.
    if (!connection.waitFor(
            pa_context_get_sink_input_info_list(connection.context(), onSinkInput, &listing),
            deadline) ||
        !connection.waitFor(pa_context_get_sink_info_list(connection.context(), onSink, &listing),
                            deadline))
        return std::nullopt;
    for (size_t i = 0; i < listing.streams.size(); ++i) {
        // A sink that came or went between the queries may have no entry; its streams then keep
        // monitorSource as constructed.
        const auto monitor = listing.monitors.find(listing.sinks[i]);
        if (monitor != listing.monitors.end()) listing.streams[i].monitorSource = monitor->second;
    }
    return listing.streams;
}
