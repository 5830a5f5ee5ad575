/*
 * Drives a libpulse context from the calling thread: no connection or operation advances unless
 * runUntil turns the loop. waitReady and waitFor are runUntil with different questions, and both
 * also stop on a failed context, so a lost server ends the wait before the deadline does.
 */
#include "PulseConnection.h"

#include <pulse/error.h>

#include <algorithm>

PulseConnection::PulseConnection(const char* clientName) : mainloop_(pa_mainloop_new()) {
    if (!mainloop_) return;
    context_.reset(pa_context_new(pa_mainloop_get_api(mainloop_.get()), clientName));
    if (!context_) return;
    // A failed connect leaves the context in the failed state, which isFailed() reports.
    pa_context_connect(context_.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

bool PulseConnection::isReady() const {
    return context_ && pa_context_get_state(context_.get()) == PA_CONTEXT_READY;
}

bool PulseConnection::isFailed() const {
    if (!context_) return true;
    const pa_context_state_t state = pa_context_get_state(context_.get());
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

bool PulseConnection::runUntil(const std::function<bool()>& done, Clock::time_point deadline) {
    // Without a loop nothing can change any more, so one answer from done() settles it.
    if (!mainloop_) return done();
    while (!done()) {
        int timeoutUs = -1;
        if (deadline != Clock::time_point::max()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            // A turn sleeps at most one second, which keeps a distant deadline within an int; with
            // 5 s left it polls for up to 1 s and then works out the rest afresh.
            timeoutUs = static_cast<int>(std::min<long long>(left.count(), 1'000'000));
        }
        if (pa_mainloop_prepare(mainloop_.get(), timeoutUs) < 0 ||
            pa_mainloop_poll(mainloop_.get()) < 0 || pa_mainloop_dispatch(mainloop_.get()) < 0)
            return done();
    }
    return true;
}

bool PulseConnection::waitReady(Clock::time_point deadline) {
    runUntil([this] { return isReady() || isFailed(); }, deadline);
    return isReady();
}

bool PulseConnection::waitFor(pa_operation* operation, Clock::time_point deadline) {
    if (!operation) return false;
    // Takes over the caller's reference, so it is dropped on a timeout too.
    PulseOperation owned(operation);
    return runUntil(
               [&] {
                   return pa_operation_get_state(operation) != PA_OPERATION_RUNNING || isFailed();
               },
               deadline) &&
           pa_operation_get_state(operation) == PA_OPERATION_DONE;
}
