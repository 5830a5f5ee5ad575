#pragma once

#include "PulseHandle.h"

#include <chrono>
#include <functional>

// One client connection to the sound server with a private main loop, driven by the thread that
// owns it. Connecting never spawns a server and never waits longer than the caller allows.
class PulseConnection {
public:
    using Clock = std::chrono::steady_clock;

    // Starts connecting to the default server; does not block.
    explicit PulseConnection(const char* clientName = "Tessaro");
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // Runs the loop until done() answers true or the deadline passes (Clock::time_point::max()
    // waits for ever; pa_mainloop_wakeup interrupts the wait so done() is asked again).
    bool runUntil(const std::function<bool()>& done, Clock::time_point deadline);
    bool waitReady(Clock::time_point deadline);

    bool isReady() const;
    bool isFailed() const;
    pa_context* context() const { return context_.get(); }
    pa_mainloop* mainloop() const { return mainloop_.get(); }

    // Runs the loop until the operation completes, fails or the deadline passes.
    bool waitFor(pa_operation* operation, Clock::time_point deadline);

private:
    PulseMainloop mainloop_; // released after the context, which uses it
    PulseContext context_;
};
