#pragma once

#include <QCoreApplication>

#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

class AudioDataManager;
class AudioEditController;

// Renders a span of the chosen channels as they play, takes the noise out of each and writes
// the result as one stereo float WAV in the workspace, which it then loads into the store as a
// recording is loaded: its channels are new audio the document can refer to. A channel chosen
// alone fills both channels of the file. Runs on a worker thread: it reads only the channels'
// frozen playback lists and the store (any thread); progress and cancel are atomics read and
// set from the UI thread meanwhile.
class NoiseReductionJob {
    Q_DECLARE_TR_FUNCTIONS(NoiseReductionJob)

public:
    struct Channel {
        const AudioEditController* controller = nullptr;
        double reductionDb = 12.0;
        double noiseFloorDb = -50.0; // learned
        int gainSmoothing = 0;
    };
    struct Result {
        bool written = false;
        bool cancelled = false;
        QString error; // why nothing was written
        QString path;  // the file loaded into the store; its name with "_0" and "_1" is the
                       // audio of the first and second channel
        int64_t frames = 0;
    };

    // Frames at 44100 Hz, [from, to); one or two channels.
    NoiseReductionJob(std::vector<Channel> channels, int64_t from, int64_t to,
                      AudioDataManager& store, QString path);

    Result run();

    std::atomic<double>& progress() { return progress_; }
    void cancel() { cancel_.store(true); }

private:
    std::vector<Channel> channels_;
    int64_t from_ = 0, to_ = 0;
    AudioDataManager& store_;
    QString path_;
    std::atomic<double> progress_{0.0};
    std::atomic<bool> cancel_{false};
};
