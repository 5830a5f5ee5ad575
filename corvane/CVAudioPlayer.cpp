#include "CVAudioPlayer.h"

#include "CVFFMovie.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

constexpr int kRate = 44100;
constexpr int kBytesPerFrame = 8;
constexpr pa_usec_t kConnectTimeout = 3 * PA_USEC_PER_SEC;

struct MainloopDeleter {
    void operator()(pa_threaded_mainloop* loop) const {
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }
};
struct ContextDeleter {
    void operator()(pa_context* context) const {
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
};
struct StreamDeleter {
    void operator()(pa_stream* stream) const {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }
};
using Mainloop = std::unique_ptr<pa_threaded_mainloop, MainloopDeleter>;
using Context = std::unique_ptr<pa_context, ContextDeleter>;
using Stream = std::unique_ptr<pa_stream, StreamDeleter>;

// Holds the threaded loop's lock for a scope; the lock is recursive.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) {
        if (loop_) pa_threaded_mainloop_lock(loop_);
    }
    ~LoopLock() {
        if (loop_) pa_threaded_mainloop_unlock(loop_);
    }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

CVTime framesToTime(int64_t frames) {
    return frames * cv_default_time_base() / kRate;
}

} // namespace

// Everything below the loop's lock: the controlling thread takes it for each call, the loop's
// own thread holds it while it runs the callbacks, which pull from the movie.
struct CVAudioPlayer::Impl {
    explicit Impl(CVFFMovie& m) : movie(m) {}
    ~Impl() {
        // Stop the loop's thread first: afterwards nothing runs the callbacks.
        if (loop) pa_threaded_mainloop_stop(loop.get());
        stream.reset();
        context.reset();
        loop.reset();
    }

    bool connect();
    bool waitUntil(bool (*done)(Impl&));
    void write(size_t bytes);
    CVTime heardTimeLocked() const;

    static void onContextState(pa_context*, void* self) { static_cast<Impl*>(self)->signal(); }
    static void onStreamState(pa_stream*, void* self) { static_cast<Impl*>(self)->signal(); }
    static void onWrite(pa_stream*, size_t bytes, void* self) {
        static_cast<Impl*>(self)->write(bytes);
    }
    static void onUnderflow(pa_stream*, void* self) { ++static_cast<Impl*>(self)->underflows; }
    static void onTimeout(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
        static_cast<Impl*>(self)->timedOut = true;
        static_cast<Impl*>(self)->signal();
    }
    void signal() { pa_threaded_mainloop_signal(loop.get(), 0); }

    CVFFMovie& movie;
    Mainloop loop;
    Context context;
    Stream stream;
    bool timedOut = false;
    bool playing = false;
    bool inSeek = false;
    CVTime seekTime = 0;      // media time the pulled frames count from
    int64_t framesPulled = 0; // frames handed to the server since seekTime
    CVTime heldTime = 0;      // heard time at the last pause or seek: answered while not
                              // playing, and a floor while playing
    // When playing last (re)started from heldTime: nothing can have been heard beyond
    // heldTime plus the time since, whatever stale timing the server's last report gives.
    std::chrono::steady_clock::time_point heldSince;
    std::atomic<int> underflows{0};
};

bool CVAudioPlayer::Impl::waitUntil(bool (*done)(Impl&)) {
    timedOut = false;
    pa_time_event* timer = pa_context_rttime_new(context.get(), pa_rtclock_now() + kConnectTimeout,
                                                 &Impl::onTimeout, this);
    while (!done(*this) && !timedOut)
        pa_threaded_mainloop_wait(loop.get());
    if (timer) pa_threaded_mainloop_get_api(loop.get())->time_free(timer);
    return done(*this);
}

// Called with the loop locked. Reuses a healthy connection, otherwise makes a new one.
bool CVAudioPlayer::Impl::connect() {
    if (stream && pa_stream_get_state(stream.get()) == PA_STREAM_READY) return true;
    stream.reset();
    if (context && pa_context_get_state(context.get()) != PA_CONTEXT_READY) context.reset();
    if (!context) {
        context.reset(pa_context_new(pa_threaded_mainloop_get_api(loop.get()), "Tessaro"));
        if (!context) return false;
        pa_context_set_state_callback(context.get(), &Impl::onContextState, this);
        if (pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return context.reset(), false;
        const bool ready = waitUntil([](Impl& d) {
            const auto state = pa_context_get_state(d.context.get());
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        });
        if (!ready || pa_context_get_state(context.get()) != PA_CONTEXT_READY)
            return context.reset(), false;
    }

    const pa_sample_spec sampleSpec{PA_SAMPLE_FLOAT32LE, kRate, 2};
    pa_channel_map map;
    pa_channel_map_init_stereo(&map);
    stream.reset(pa_stream_new(context.get(), "Playback", &sampleSpec, &map));
    if (!stream) return false;
    pa_stream_set_state_callback(stream.get(), &Impl::onStreamState, this);
    pa_stream_set_write_callback(stream.get(), &Impl::onWrite, this);
    pa_stream_set_underflow_callback(stream.get(), &Impl::onUnderflow, this);
    // No latency is asked of the server: a sink that has rendered far ahead for another
    // program's stream takes a new stream in at once only by rewinding that far, and it may
    // rewind no further than the shortest latency any stream asks for. A stream asking for a
    // short one shrinks the rewind before its own start and was heard up to two seconds late;
    // shortening it once playing skips some of what was queued. With the server's own size,
    // play, pause, seek and resume are all heard at once: each is a rewind the sink can make.
    pa_buffer_attr attr;
    attr.maxlength = attr.tlength = attr.prebuf = attr.minreq = attr.fragsize =
        static_cast<uint32_t>(-1);
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_START_CORKED | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(stream.get(), nullptr, &attr, flags, nullptr, nullptr) < 0)
        return stream.reset(), false;
    const bool ready = waitUntil([](Impl& d) {
        const auto state = pa_stream_get_state(d.stream.get());
        return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
    });
    if (!ready || pa_stream_get_state(stream.get()) != PA_STREAM_READY)
        return stream.reset(), false;
    return true;
}

// The loop's thread, loop locked: pulls straight into the server's buffer, so no copy and no
// allocation per request.
void CVAudioPlayer::Impl::write(size_t bytes) {
    // A request can arrive after a pause; the movie is then another thread's to read (an
    // export) and what is queued waits for the resume. play() fills what went unanswered.
    if (!playing) return;
    while (bytes >= kBytesPerFrame) {
        void* data = nullptr;
        size_t size = bytes;
        if (pa_stream_begin_write(stream.get(), &data, &size) < 0 || !data) return;
        const int frames = static_cast<int>(std::min(size, bytes) / kBytesPerFrame);
        if (frames <= 0) {
            pa_stream_cancel_write(stream.get());
            return;
        }
        movie.readSample(data, frames, movie.defaultOutputFormat());
        const size_t written = static_cast<size_t>(frames) * kBytesPerFrame;
        if (pa_stream_write(stream.get(), data, written, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        framesPulled += frames;
        bytes -= written;
    }
}

// Loop locked. What is heard trails what was pulled by the stream's latency (queued data plus
// the sink's own delay).
CVTime CVAudioPlayer::Impl::heardTimeLocked() const {
    if (!playing || !stream) return heldTime;
    const CVTime pulled = seekTime + framesToTime(framesPulled);
    pa_usec_t latency = 0;
    int negative = 0;
    // No timing from the server yet (just started or resumed): nothing new was heard.
    if (pa_stream_get_latency(stream.get(), &latency, &negative) < 0) return heldTime;
    const CVTime delay =
        negative ? 0 : static_cast<CVTime>(latency) * cv_default_time_base() / PA_USEC_PER_SEC;
    const auto since = std::chrono::steady_clock::now() - heldSince;
    const CVTime ceiling = std::min(
        pulled, heldTime + std::chrono::duration_cast<std::chrono::microseconds>(since).count() *
                               cv_default_time_base() / 1000000);
    return std::clamp(pulled - delay, heldTime, std::max(heldTime, ceiling));
}

CVAudioPlayer::CVAudioPlayer(CVFFMovie& movie) : d_(std::make_unique<Impl>(movie)) {}

CVAudioPlayer::~CVAudioPlayer() = default;

bool CVAudioPlayer::play() {
    if (!d_->loop) {
        d_->loop.reset(pa_threaded_mainloop_new());
        if (!d_->loop) return false;
        if (pa_threaded_mainloop_start(d_->loop.get()) < 0) {
            pa_threaded_mainloop_free(d_->loop.release());
            return false;
        }
    }
    LoopLock lock(d_->loop.get());
    if (d_->playing) return true;
    if (!d_->connect()) return false;
    d_->playing = true;
    d_->heldSince = std::chrono::steady_clock::now();
    const size_t writable = pa_stream_writable_size(d_->stream.get());
    if (writable != static_cast<size_t>(-1)) d_->write(writable);
    pa_operation* op = pa_stream_cork(d_->stream.get(), 0, nullptr, nullptr);
    if (op) pa_operation_unref(op);
    return true;
}

void CVAudioPlayer::pause() {
    LoopLock lock(d_->loop.get());
    if (!d_->playing) return;
    d_->heldTime = d_->heardTimeLocked();
    d_->playing = false;
    // Corked, not flushed: what is queued is heard when playing resumes, so no audio is lost.
    if (d_->stream)
        if (pa_operation* op = pa_stream_cork(d_->stream.get(), 1, nullptr, nullptr))
            pa_operation_unref(op);
}

bool CVAudioPlayer::isPlaying() const {
    LoopLock lock(d_->loop.get());
    return d_->playing && d_->stream;
}

CVTime CVAudioPlayer::heardTime() const {
    LoopLock lock(d_->loop.get());
    return d_->heardTimeLocked();
}

int CVAudioPlayer::underflowCount() const {
    return d_->underflows.load();
}

void CVAudioPlayer::seek(CVTime time) {
    // The movie calls back here when positioned below; that inner call has nothing to add.
    if (d_->inSeek) return;
    LoopLock lock(d_->loop.get());
    d_->inSeek = true;
    if (d_->stream)
        if (pa_operation* op = pa_stream_flush(d_->stream.get(), nullptr, nullptr))
            pa_operation_unref(op);
    // Position the movie again with no pull able to run: a pull that slipped in between the
    // caller's positioning and this lock read frames that were just flushed away.
    if (d_->loop) d_->movie.setCurrentTime(time);
    d_->seekTime = time;
    d_->framesPulled = 0;
    d_->heldTime = time;
    d_->heldSince = std::chrono::steady_clock::now();
    d_->inSeek = false;
}
