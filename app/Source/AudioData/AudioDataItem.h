#pragma once

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class CVFFMovie;
class CVMediaSource;
class LoadingPeaks;

// One loaded media file: a peak overview of each channel (200 values a second, in memory) and
// one mono float WAV file per channel in the workspace, from which playback and export read.
// An item is filled once by loadAudioFromPath on the loading thread and never changed after it
// answered true, so a loaded item can be read from any thread.
class AudioDataItem {
    Q_DECLARE_TR_FUNCTIONS(AudioDataItem)

public:
    // Seconds: shorter audio is refused, as too short to edit.
    static constexpr double kShortestAudio = 0.1;

    static constexpr int kPeaksPerSecond = 200;
    static constexpr int kChunkFrames = 1024;

    // Threads a long file is decoded on at once: the cores (at most 8) unless set; 1 decodes
    // every file on one thread. For benchmarks and tests; any thread.
    static void setDecodeThreads(int threads, int64_t shortestPartFrames = 44100 * 30);
    static int decodeThreads();

    // Channel files are written into `workspacePath`.
    explicit AudioDataItem(QString workspacePath);
    ~AudioDataItem();
    AudioDataItem(const AudioDataItem&) = delete;
    AudioDataItem& operator=(const AudioDataItem&) = delete;

    // Decodes the file once, building the peaks and both channel files from the same chunks.
    // False for anything shorter than 0.1 s (unreadable files read as 0 s long), without a
    // workspace, and when a channel file could not be written (errorString says why; nothing
    // is left in the workspace). A set `cancel` stops the decoding at the next chunk, removes
    // what was written and answers false.
    // `shown`, when given, gets the peaks as the decode reaches them, for a window to show.
    bool loadAudioFromPath(const QString& path, const std::atomic<bool>* cancel = nullptr,
                           LoadingPeaks* shown = nullptr);
    // Takes `channel0` and `channel1`, mono float channel files of `frames` frames each that a
    // run before decoded `path` into, as this item's, with the peaks read from them: no decoding.
    // They must lie in this item's workspace already. False, leaving the files where they are,
    // when either is missing, damaged or of another length.
    bool adoptChannelFiles(const QString& path, const QString& channel0, const QString& channel1,
                           int64_t frames);
    // How many threads the last load decoded on, and why one when it was one ("too short to
    // gain"); for the benchmark.
    int decodedParts() const { return decodedParts_; }
    const QString& oneThreadReason() const { return oneThreadReason_; }
    // Why the last load wrote no channel files ("Not enough space in FOLDER"); empty when it
    // did or when the file was refused as too short.
    const QString& errorString() const { return errorString_; }

    // The peak scan on its own: pairs (left, right) flattened, one pair per 1/200 s.
    std::vector<float> samplePointsFromAudioMovie(CVFFMovie& movie);
    // The channel split on its own, through the conversion engine: one decode per channel.
    // A file that could not be written is left out and errorString says why.
    void splitAudioChannelsFromMovie(const std::shared_ptr<CVFFMovie>& movie);

    // Square root of the stored peak at `t` seconds; 0 before 0, past audioLength + 0.5 or
    // for a channel other than 0 and 1.
    float getAudioValueInchannel(float t, int channel) const;

    // Seconds of the channel files once loaded, to the frame.
    double audioLength() const { return audioLength_; }
    // Frames in each channel file; 0 before loading.
    int64_t channelFrameCount() const;
    const QString& audioPath() const { return audioPath_; }
    const QString& pathChannel_0() const { return pathChannel_0_; }
    const QString& pathChannel_1() const { return pathChannel_1_; }
    // Open readers of the channel files; null when a file could not be opened.
    const CVMediaSource* source_channel_0() const { return source_channel_0_.get(); }
    const CVMediaSource* source_channel_1() const { return source_channel_1_.get(); }
    // Channel files are read through source_channel_0/1; there is no movie per channel.
    CVFFMovie* ffmovieForChannel(int) const { return nullptr; }

    // Read from other threads while loading.
    float loadProgress() const { return loadProgress_.load(); }
    bool isFinishLoad() const { return isFinishLoad_.load(); }

    // Peak pairs the scan made (some may lie in the padding after the end).
    int64_t peakPairCount() const { return peakPairCount_; }
    // Peak values, one per pair the scan made; index t × 200 for the time t in seconds.
    const std::vector<float>& dataValue0() const { return dataValue0_; }
    const std::vector<float>& dataValue1() const { return dataValue1_; }

private:
    bool loadAudio(const QString& path);
    bool cancelled() const { return cancel_ && cancel_->load(); }
    void makeChannelPaths();
    void openChannelSources();
    enum class ImportResult { Written, NotTaken, Failed };
    ImportResult importFromMovie(CVFFMovie& movie);
    // `statedFrames`: the length the container states, which the peak scan runs to.
    ImportResult importInParts(const QString& path, int64_t statedFrames);
    void storePeakPairs(const std::vector<float>& pairs);

    QString workspacePath_;
    QString audioPath_;
    double audioLength_ = 0.0; // seconds
    std::vector<float> dataValue0_;
    std::vector<float> dataValue1_;
    QString pathChannel_0_;
    QString pathChannel_1_;
    std::unique_ptr<CVMediaSource> source_channel_0_;
    std::unique_ptr<CVMediaSource> source_channel_1_;
    int64_t peakPairCount_ = 0;
    QString errorString_;
    int decodedParts_ = 1;
    QString oneThreadReason_;
    std::atomic<float> loadProgress_{0.0f};
    std::atomic<bool> isFinishLoad_{false};
    const std::atomic<bool>* cancel_ = nullptr; // during loadAudioFromPath only
    LoadingPeaks* shown_ = nullptr;             // during loadAudioFromPath only
};
