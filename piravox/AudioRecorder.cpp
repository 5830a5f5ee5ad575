#include "AudioRecorder.h"

#include "CVWavFileWriter.h"
#include "PulseConnection.h"
#include "PulsePlaybackStreams.h"
#include "PulseServerQuery.h"

#include <pulse/introspect.h>
#include <pulse/subscribe.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

namespace {
using namespace std::chrono_literals;

constexpr const char* kComputerAudioSource = "@DEFAULT_MONITOR@";
constexpr int64_t kLevelWindowFrames = AudioRecorder::kSampleRate / 20; // 50 ms
constexpr double kSilence = 1e-6;

// Crash-safe: the header counts the audio at least once a second and a write error keeps
// what came before it. A recording never replaces a file; it takes the next free name.
CVWavFileWriter::Options recordingOptions() {
    CVWavFileWriter::Options options;
    options.commit = CVOutputFile::Commit::NoReplace;
    options.headerRefreshFrames = AudioRecorder::kSampleRate;
    options.keepAfterWriteError = true;
    return options;
}
} // namespace

// What to capture: a source by name (empty: the default input), or one application's stream.
struct CaptureTarget {
    std::string source;
    std::string application;
    bool operator==(const CaptureTarget&) const = default;
};

struct AudioRecorder::Impl {

    Impl() : thread([this] { run(); }) {}
    ~Impl() {
        {
            std::lock_guard lock(mutex);
            quit = true;
            wakeCaptureThread();
        }
        thread.join();
    }

    // Called with the mutex held.
    void wakeCaptureThread() {
        if (wakeable) pa_mainloop_wakeup(wakeable);
        changed.notify_all();
    }

    // Called with the mutex held.
    void setLink(Link value) {
        link = value;
        publicLink.store(value);
    }

    // Called with the mutex held.
    void switchDevice(const CaptureTarget& target) {
        if (writer) {
            pendingDevice = target;
            hasPendingDevice = true;
            return;
        }
        if (target == device && link != Link::Down) return;
        device = target;
        reconnect = true;
        setLink(Link::Connecting);
        wakeCaptureThread();
    }

    void run();
    bool session(const CaptureTarget& target);
    // The application's stream, found on the connection; waits while it plays none. False
    // when the wait was ended (a stop, a lost server).
    bool findApplicationStream(PulseConnection& connection, const std::string& application,
                               PulsePlaybackStream* found);
    bool stopRequested() {
        std::lock_guard lock(mutex);
        return quit || reconnect;
    }
    static void onRead(pa_stream* stream, size_t, void* userdata);
    void consume(const void* data, size_t bytes);

    mutable std::mutex mutex;
    std::condition_variable changed;
    // Guarded by the mutex.
    CaptureTarget device;
    CaptureTarget pendingDevice;
    bool hasPendingDevice = false;
    bool reconnect = false;
    bool quit = false;
    Link link = Link::Connecting;
    // The application's stream ended with the server still there: look for it again at once.
    bool followStream = false;
    pa_mainloop* wakeable = nullptr; // the capture thread's loop while a session runs
    std::string outputPath;
    std::unique_ptr<CVWavFileWriter> writer; // written to only with writerMutex held
    bool paused = false;
    bool headerDue = false; // pause() asked the capture thread to bring the header up to date

    // Held while the file is written, never together with a wait for the mutex: the capture
    // thread takes it before it lets go of the mutex, so stop() can take the writer away under
    // the mutex and then wait here for a write in flight. The UI's state calls never wait on disk.
    std::mutex writerMutex;
    // Frames in the running recording, or in the last one after stop().
    std::atomic<int64_t> recordedFrames{0};
    std::atomic<bool> writeFailed{false};
    std::string writeError; // guarded by the mutex; set by stop()

    std::atomic<int64_t> sessionsDelivering{0};
    std::string capturingFrom;                      // guarded by the mutex
    std::atomic<Link> publicLink{Link::Connecting}; // link, for readers that must not wait
    std::atomic<double> level{0.0};
    std::atomic<double> volume{1.0};

    // Capture thread only.
    pa_stream* currentStream = nullptr;
    static std::string deviceOf(pa_stream* stream) {
        const char* name = stream ? pa_stream_get_device_name(stream) : nullptr;
        return name ? std::string(name) : std::string();
    }
    std::vector<float> scratch;
    double levelSum = 0.0;
    int64_t levelFrames = 0;
    bool delivering = false; // this session's stream has delivered audio

    std::thread thread; // last, so it starts after everything above exists
};

void AudioRecorder::Impl::run() {
    auto retryDelay = 250ms;
    std::unique_lock lock(mutex);
    while (!quit) {
        const CaptureTarget target = device;
        reconnect = false;
        if (!std::exchange(followStream, false)) setLink(Link::Connecting);
        lock.unlock();
        const bool wasReady = session(target);
        lock.lock();
        level.store(0.0);
        levelSum = 0.0;
        levelFrames = 0;
        if (quit) break;
        if (reconnect || followStream) {
            retryDelay = 250ms;
            continue;
        }
        setLink(Link::Down);
        changed.notify_all();
        changed.wait_for(lock, retryDelay, [this] { return quit || reconnect; });
        retryDelay = wasReady ? 250ms : std::min<std::chrono::milliseconds>(retryDelay * 2, 4s);
    }
    setLink(Link::Down);
    changed.notify_all();
}

bool AudioRecorder::Impl::findApplicationStream(PulseConnection& connection,
                                                const std::string& application,
                                                PulsePlaybackStream* found) {
    // Told of every stream that comes or goes, so a stream that starts is taken at once.
    bool streamsChanged = false;
    pa_context_set_subscribe_callback(
        connection.context(),
        [](pa_context*, pa_subscription_event_type_t, uint32_t, void* userdata) {
            *static_cast<bool*>(userdata) = true;
        },
        &streamsChanged);
    struct Unsubscribe {
        pa_context* context;
        ~Unsubscribe() { pa_context_set_subscribe_callback(context, nullptr, nullptr); }
    } unsubscribe{connection.context()};
    PulseOperation(pa_context_subscribe(connection.context(), PA_SUBSCRIPTION_MASK_SINK_INPUT,
                                        nullptr, nullptr));
    for (;;) {
        streamsChanged = false;
        const auto streams = readPlaybackStreams(connection, PulseConnection::Clock::now() + 2s);
        if (!streams) return false;
        const PulsePlaybackStream* best = nullptr;
        for (const PulsePlaybackStream& stream : *streams)
            if (stream.applicationName == application && !stream.monitorSource.empty() &&
                (!best || (best->corked && !stream.corked)))
                best = &stream;
        if (best) {
            *found = *best;
            return true;
        }
        {
            std::lock_guard lock(mutex);
            if (link != Link::WaitingForApplication) {
                setLink(Link::WaitingForApplication);
                changed.notify_all();
            }
        }
        connection.runUntil(
            [&] { return streamsChanged || connection.isFailed() || stopRequested(); },
            PulseConnection::Clock::now() + 2s);
        if (connection.isFailed() || stopRequested()) return false;
    }
}

bool AudioRecorder::Impl::session(const CaptureTarget& target) {
    PulseConnection connection;
    {
        std::lock_guard lock(mutex);
        if (quit || reconnect) return false;
        wakeable = connection.mainloop();
    }
    struct ClearWakeable {
        Impl* impl;
        ~ClearWakeable() {
            std::lock_guard lock(impl->mutex);
            impl->wakeable = nullptr;
        }
    } clearWakeable{this};

    connection.runUntil(
        [&] { return connection.isReady() || connection.isFailed() || stopRequested(); },
        PulseConnection::Clock::now() + 2s);
    if (!connection.isReady()) return false;

    std::string source = target.source;
    uint32_t monitoredStream = PA_INVALID_INDEX;
    if (!target.application.empty()) {
        PulsePlaybackStream stream;
        if (!findApplicationStream(connection, target.application, &stream)) return false;
        source = stream.monitorSource;
        monitoredStream = stream.index;
    }

    const pa_sample_spec sampleSpec{PA_SAMPLE_FLOAT32LE, kSampleRate, kChannels};
    // Fragments of 20 ms bound how far a start or pause can land from the moment it is asked.
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = attr.prebuf = attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(20'000, &sampleSpec));
    auto connectStream = [&](const char* name) {
        PulseStream stream(pa_stream_new(connection.context(), "Recording", &sampleSpec, nullptr));
        if (!stream) return stream;
        pa_stream_set_read_callback(stream.get(), onRead, this);
        if (monitoredStream != PA_INVALID_INDEX &&
            pa_stream_set_monitor_stream(stream.get(), monitoredStream) < 0)
            return PulseStream();
        // Never moved elsewhere: PipeWire's pulse server would otherwise connect a capture
        // whose stream has ended to some other source.
        const pa_stream_flags_t flags =
            monitoredStream != PA_INVALID_INDEX
                ? pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE)
                : PA_STREAM_ADJUST_LATENCY;
        if (pa_stream_connect_record(stream.get(), name, &attr, flags) < 0) return PulseStream();
        return stream;
    };
    // PulseAudio ends a capture whose stream ends or moves; PipeWire's pulse server keeps it
    // and follows a move itself, so the stream's removal is watched for as well.
    struct Watched {
        uint32_t index;
        bool gone = false;
    } watched{monitoredStream};
    if (monitoredStream != PA_INVALID_INDEX) {
        pa_context_set_subscribe_callback(
            connection.context(),
            [](pa_context*, pa_subscription_event_type_t event, uint32_t index, void* userdata) {
                auto* w = static_cast<Watched*>(userdata);
                if ((event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE &&
                    index == w->index)
                    w->gone = true;
            },
            &watched);
        PulseOperation(pa_context_subscribe(connection.context(), PA_SUBSCRIPTION_MASK_SINK_INPUT,
                                            nullptr, nullptr));
    }
    struct Unsubscribe {
        pa_context* context;
        ~Unsubscribe() { pa_context_set_subscribe_callback(context, nullptr, nullptr); }
    } unsubscribe{connection.context()};
    auto failed = [&](const PulseStream& stream) {
        const pa_stream_state_t state = pa_stream_get_state(stream.get());
        return state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED || watched.gone ||
               connection.isFailed() || stopRequested();
    };

    delivering = false;
    PulseStream stream = connectStream(source.empty() ? nullptr : source.c_str());
    if (!stream) return false;
    currentStream = stream.get();
    struct Forget {
        Impl* impl;
        ~Forget() {
            impl->currentStream = nullptr;
            std::lock_guard lock(impl->mutex);
            impl->capturingFrom.clear();
        }
    } forget{this};
    connection.runUntil(
        [&] { return failed(stream) || pa_stream_get_state(stream.get()) == PA_STREAM_READY; },
        PulseConnection::Clock::now() + 2s);
    // A chosen device that is not there (unplugged): the default one until the next session.
    if (pa_stream_get_state(stream.get()) == PA_STREAM_FAILED && !source.empty() &&
        source != kComputerAudioSource && monitoredStream == PA_INVALID_INDEX &&
        connection.isReady() && !stopRequested()) {
        currentStream = nullptr;
        stream = connectStream(nullptr);
        if (!stream) return false;
        currentStream = stream.get();
    }
    // The server rescues a capture whose device goes away onto the default one; when the chosen
    // device comes back, the capture is moved back to it, without a gap.
    struct Chosen {
        std::string name;
        pa_stream* stream;
    } chosen{source, stream.get()};
    pa_stream_set_moved_callback(
        stream.get(),
        [](pa_stream* moved, void* userdata) {
            auto* impl = static_cast<Impl*>(userdata);
            std::lock_guard lock(impl->mutex);
            impl->capturingFrom = deviceOf(moved);
        },
        this);
    const bool named =
        !source.empty() && source != kComputerAudioSource && monitoredStream == PA_INVALID_INDEX;
    if (named) {
        pa_context_set_subscribe_callback(
            connection.context(),
            [](pa_context* context, pa_subscription_event_type_t event, uint32_t index,
               void* userdata) {
                if ((event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) != PA_SUBSCRIPTION_EVENT_NEW) return;
                PulseOperation(pa_context_get_source_info_by_index(
                    context, index,
                    [](pa_context* context, const pa_source_info* info, int eol, void* userdata) {
                        auto* c = static_cast<Chosen*>(userdata);
                        const char* now = pa_stream_get_device_name(c->stream);
                        if (eol || !info || !info->name || c->name != info->name ||
                            (now && c->name == now))
                            return;
                        PulseOperation(pa_context_move_source_output_by_name(
                            context, pa_stream_get_index(c->stream), info->name, nullptr, nullptr));
                    },
                    userdata));
            },
            &chosen);
        PulseOperation(pa_context_subscribe(connection.context(), PA_SUBSCRIPTION_MASK_SOURCE,
                                            nullptr, nullptr));
    }
    connection.runUntil([&] { return failed(stream); }, PulseConnection::Clock::time_point::max());
    if (monitoredStream != PA_INVALID_INDEX && delivering && connection.isReady() &&
        !stopRequested()) {
        // The stream ended or moved (a move ends the streams that monitor it). Only after audio
        // came: a stream the server refuses to monitor is retried at the usual pace.
        std::lock_guard lock(mutex);
        followStream = true;
    }
    return delivering;
}

void AudioRecorder::Impl::onRead(pa_stream* stream, size_t, void* userdata) {
    auto* impl = static_cast<Impl*>(userdata);
    while (pa_stream_readable_size(stream) > 0) {
        const void* data = nullptr;
        size_t bytes = 0;
        if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0) break;
        impl->consume(data, bytes); // data is null for a hole, which is kept as silence
        pa_stream_drop(stream);
    }
}

void AudioRecorder::Impl::consume(const void* data, size_t bytes) {
    const size_t samples = bytes / sizeof(float) / kChannels * kChannels;
    if (samples == 0) return;
    if (scratch.size() < samples) scratch.resize(samples);
    const float gain = static_cast<float>(volume.load(std::memory_order_relaxed));
    if (data) {
        std::memcpy(scratch.data(), data, samples * sizeof(float));
        if (gain != 1.0f)
            for (size_t i = 0; i < samples; ++i)
                scratch[i] *= gain;
    } else {
        std::fill_n(scratch.begin(), samples, 0.0f);
    }

    for (size_t i = 0; i < samples; ++i)
        levelSum += double(scratch[i]) * scratch[i];
    levelFrames += static_cast<int64_t>(samples / kChannels);
    if (levelFrames >= kLevelWindowFrames) {
        const double rms = std::sqrt(levelSum / double(levelFrames * kChannels));
        level.store(rms < kSilence || !std::isfinite(rms) ? 0.0 : rms);
        levelSum = 0.0;
        levelFrames = 0;
    }

    std::unique_lock lock(mutex);
    if (!delivering) {
        // Ready only once audio flows: some sources (an idle null sink's monitor) hold back
        // their first data for a second or more after the stream is up.
        delivering = true;
        sessionsDelivering.fetch_add(1);
        capturingFrom = deviceOf(currentStream);
        setLink(Link::Ready);
        changed.notify_all();
    }
    const bool append = writer && !paused;
    const bool updateHeader = writer && std::exchange(headerDue, false);
    if (!append && !updateHeader) return;
    CVWavFileWriter* file = writer.get();
    std::lock_guard writing(writerMutex);
    lock.unlock();
    if (append) {
        // A failed write (a full disk) fails every later one; the UI stops the recording.
        if (!file->write(scratch.data(), samples * sizeof(float))) writeFailed.store(true);
        recordedFrames.store(file->framesWritten());
    }
    if (updateHeader) file->updateHeader();
}

AudioRecorder::AudioRecorder() : impl_(std::make_unique<Impl>()) {}

AudioRecorder::~AudioRecorder() {
    stop();
}

std::vector<AudioDeviceRecord> AudioRecorder::audioInputDevices() const {
    const PulseServerSnapshot server = PulseServerQuery::snapshot();
    std::vector<AudioDeviceRecord> inputs;
    for (const PulseCaptureSource& source : server.sources) {
        // A monitor is the computer's own audio, which has a source of its own in the recorder.
        if (!source.monitorOfSink.empty()) continue;
        inputs.push_back(
            {{"DeviceName", source.description}, {"DeviceID", source.name}, {"IsMonitor", "0"}});
    }
    return inputs;
}

void AudioRecorder::configAudioDevice(const AudioDeviceRecord& device) {
    const auto id = device.find("DeviceID");
    if (id == device.end() || id->second.empty()) return;
    std::lock_guard lock(impl_->mutex);
    impl_->switchDevice({id->second, {}});
}

void AudioRecorder::configComputerAudioDevice() {
    std::lock_guard lock(impl_->mutex);
    impl_->switchDevice({kComputerAudioSource, {}});
}

void AudioRecorder::configApplicationAudio(const std::string& applicationName) {
    if (applicationName.empty()) return;
    std::lock_guard lock(impl_->mutex);
    impl_->switchDevice({{}, applicationName});
}

AudioRecorder::Link AudioRecorder::link() const {
    return impl_->publicLink.load();
}

int64_t AudioRecorder::deliveringSessions() const {
    return impl_->sessionsDelivering.load();
}

std::string AudioRecorder::capturingFrom() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->capturingFrom;
}

void AudioRecorder::setOutputPath(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    impl_->outputPath = path;
}

std::string AudioRecorder::outputPath() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->outputPath;
}

bool AudioRecorder::start() {
    std::unique_lock lock(impl_->mutex);
    if (impl_->writer) {
        impl_->paused = false;
        return true;
    }
    if (impl_->outputPath.empty()) return false;
    if (impl_->link == Link::Down) {
        // Try the server again now rather than at the next scheduled retry.
        impl_->reconnect = true;
        impl_->setLink(Link::Connecting);
        impl_->wakeCaptureThread();
    }
    impl_->changed.wait_for(lock, 3s, [this] { return impl_->link != Link::Connecting; });
    // An application that plays nothing yet is recorded from the moment it plays.
    if (impl_->link != Link::Ready && impl_->link != Link::WaitingForApplication) return false;
    // The file is made without the mutex: the capture thread keeps delivering meanwhile.
    const std::string path = impl_->outputPath;
    lock.unlock();
    auto writer = std::make_unique<CVWavFileWriter>();
    if (!writer->open(path, CVWavFileWriter::Encoding::Float, kChannels, kSampleRate, 32,
                      recordingOptions()))
        return false;
    lock.lock();
    if (impl_->writer) return true; // cannot happen with one controlling thread
    impl_->writer = std::move(writer);
    impl_->paused = false;
    impl_->headerDue = false;
    impl_->recordedFrames.store(0);
    impl_->writeFailed.store(false);
    impl_->writeError.clear();
    return true;
}

void AudioRecorder::pause() {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->writer) return;
    impl_->paused = true;
    impl_->headerDue = true;
}

void AudioRecorder::stop() {
    std::unique_ptr<CVWavFileWriter> writer;
    {
        std::lock_guard lock(impl_->mutex);
        writer = std::move(impl_->writer);
        impl_->paused = false;
        if (impl_->hasPendingDevice) {
            impl_->hasPendingDevice = false;
            impl_->switchDevice(impl_->pendingDevice);
        }
    }
    if (!writer) return;
    // Waits for a write in flight; from here on the capture thread no longer sees the writer.
    std::lock_guard writing(impl_->writerMutex);
    writer->close();
    impl_->recordedFrames.store(writer->framesWritten());
    std::lock_guard lock(impl_->mutex);
    impl_->writeError = writer->errorString();
    // A taken name makes the writer move the file to the next free one.
    if (!writer->committedPath().empty()) impl_->outputPath = writer->committedPath();
}

bool AudioRecorder::roll(const std::string& nextPath, FinishedFile* finished) {
    {
        std::lock_guard lock(impl_->mutex);
        if (!impl_->writer) return false;
    }
    auto next = std::make_unique<CVWavFileWriter>();
    if (!next->open(nextPath, CVWavFileWriter::Encoding::Float, kChannels, kSampleRate, 32,
                    recordingOptions()))
        return false;
    std::unique_ptr<CVWavFileWriter> previous;
    {
        std::lock_guard lock(impl_->mutex);
        if (!impl_->writer) return false; // cannot happen with one controlling thread
        // Swapped between two chunks of the capture thread: no frame is lost or written twice.
        previous = std::exchange(impl_->writer, std::move(next));
        impl_->outputPath = nextPath;
        impl_->headerDue = false;
        // Waits for a write in flight to the previous file; later ones go to the new one.
        std::lock_guard writing(impl_->writerMutex);
        impl_->recordedFrames.store(impl_->writer->framesWritten());
    }
    previous->close();
    if (finished) {
        finished->path = previous->committedPath();
        finished->seconds = double(previous->framesWritten()) / kSampleRate;
        finished->error = previous->errorString();
    }
    return true;
}

bool AudioRecorder::isRecording() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->writer != nullptr;
}

bool AudioRecorder::hasWriteError() const {
    return impl_->writeFailed.load();
}

std::string AudioRecorder::writeError() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->writeError;
}

double AudioRecorder::audioLevel() const {
    return impl_->level.load();
}

double AudioRecorder::recordVolume() const {
    return impl_->volume.load();
}

void AudioRecorder::setRecordVolume(double volume) {
    if (!std::isfinite(volume)) return;
    impl_->volume.store(std::max(volume, 0.0));
}

double AudioRecorder::recordedSeconds() const {
    return double(impl_->recordedFrames.load()) / kSampleRate;
}
