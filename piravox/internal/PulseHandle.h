/*
 * Gives each libpulse object a single owner, so that leaving a scope releases it. The aliases at
 * the end pair each type with its release function, which runs only for a non-null pointer.
 * Contexts and streams are first cut off from their callbacks, then disconnected, then
 * unreferenced.
 */
#pragma once

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/stream.h>

#include <utility>

// Owns one libpulse object and releases it with Release; copy deleted, move allowed.
template <typename T, void (*Release)(T*)> class PulseHandle {
public:
    PulseHandle() = default;
    explicit PulseHandle(T* object) : object_(object) {}
    ~PulseHandle() { reset(); }
    PulseHandle(const PulseHandle&) = delete;
    PulseHandle& operator=(const PulseHandle&) = delete;
    PulseHandle(PulseHandle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    PulseHandle& operator=(PulseHandle&& other) noexcept {
        // The source is emptied before the old object is released, so two handles never hold the
        // same pointer.
        if (this != &other) reset(std::exchange(other.object_, nullptr));
        return *this;
    }

    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset(T* object = nullptr) {
        if (object_) Release(object_);
        object_ = object;
    }

private:
    T* object_ = nullptr;
};

namespace piravox_detail {
inline void releaseContext(pa_context* context) {
    // Disconnecting changes the state, so the callback is cleared first or it would run during the
    // release.
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
}
inline void releaseStream(pa_stream* stream) {
    // No callback may reach an owner that is going away.
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_moved_callback(stream, nullptr, nullptr);
    // libpulse refuses to disconnect a stream that was never connected; such a stream is only
    // unreferenced.
    if (pa_stream_get_state(stream) != PA_STREAM_UNCONNECTED) pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}
} // namespace piravox_detail

using PulseMainloop = PulseHandle<pa_mainloop, pa_mainloop_free>;
using PulseContext = PulseHandle<pa_context, piravox_detail::releaseContext>;
using PulseStream = PulseHandle<pa_stream, piravox_detail::releaseStream>;
using PulseOperation = PulseHandle<pa_operation, pa_operation_unref>;
