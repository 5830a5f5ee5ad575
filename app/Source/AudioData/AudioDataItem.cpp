#include "AudioData/AudioDataItem.h"

#include "AudioData/LoadingPeaks.h"

#include "BatchConverter/BCControl/MusicConverter.h"
#include "Control/ToolControl.h"

#include "CVChannelImport.h"
#include "CVFFMovie.h"
#include "CVFFMovieFileOutput.h"
#include "CVMediaSource.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

namespace {

// Consecutive chunks without a decoded frame after which a load stops writing silence:
// a damaged header can claim hours the file does not hold.
constexpr int kMaxSilentChunks = 44;
constexpr double kMaxReservedPeaks = 200.0 * 3600 * 4; // four hours

// Running maxima of interleaved stereo chunks; a pair is closed at frame trunc(n × step) for the
// n-th pair, so at 44100 Hz the first pair covers frames 0..220 and the second 221..441.
// Only positive samples raise a maximum.
class PeakScan {
public:
    explicit PeakScan(int sampleRate) : step_(static_cast<float>(sampleRate) / 200.0f) {}
    // A scan of a stretch that starts at frame `first`, part way into its pair maybe: the
    // pairs it closes are numbered as a scan from frame 0 numbers them.
    PeakScan(int sampleRate, int64_t first) : PeakScan(sampleRate) {
        base_ = first;
        pairs_ = std::max<int64_t>(0, static_cast<int64_t>(double(first) / step_) - 2);
        while (closeAt(pairs_) < first)
            ++pairs_;
    }
    template <typename Sink> void addChunk(const float* samples, int frames, Sink&& sink) {
        for (int i = 0; i < frames; ++i) {
            left_ = std::max(left_, samples[2 * i]);
            right_ = std::max(right_, samples[2 * i + 1]);
            // Double keeps the product exact for hours of audio; step itself is single precision.
            if (closeAt(pairs_) == base_ + i) {
                sink(pairs_, std::fabs(left_), std::fabs(right_));
                ++pairs_;
                left_ = right_ = 0.0f;
            }
        }
        base_ += frames;
    }
    // The pair still open at the end of the stretch, if any frame went into it.
    template <typename Sink> void closeOpenPair(Sink&& sink) {
        if (open_) sink(pairs_, std::fabs(left_), std::fabs(right_));
    }
    // Planar input, one channel each.
    template <typename Sink>
    void addPlanar(const float* left, const float* right, int frames, Sink&& sink) {
        int i = 0;
        while (i < frames) {
            const int64_t close = closeAt(pairs_);
            const int end = static_cast<int>(std::min<int64_t>(frames, close - base_ + 1));
            for (; i < end; ++i) {
                left_ = std::max(left_, left[i]);
                right_ = std::max(right_, right[i]);
            }
            open_ = true;
            if (base_ + end - 1 == close) {
                sink(pairs_, std::fabs(left_), std::fabs(right_));
                ++pairs_;
                left_ = right_ = 0.0f;
                open_ = false;
            }
        }
        base_ += frames;
    }
    int64_t pairs() const { return pairs_; }

private:
    int64_t closeAt(int64_t pair) const {
        return static_cast<int64_t>(static_cast<double>(pair + 1) * step_);
    }

    float step_;
    int64_t base_ = 0;
    int64_t pairs_ = 0;
    float left_ = 0.0f;
    float right_ = 0.0f;
    bool open_ = false; // frames went into the pair not closed yet
};

// 0..1; the last chunk runs past the end.
float progressAfter(int64_t framesRead, int64_t total) {
    return static_cast<float>(std::min(1.0, static_cast<double>(framesRead) /
                                                static_cast<double>(std::max<int64_t>(total, 1))));
}

// One channel a file: mono 32-bit float, half what a stereo copy of each channel takes.
CVFFMovieFileOutputFormat channelFileFormat() {
    CVFFMovieFileOutputFormat format = movieFileOutputFormatToDefaults();
    format.audio_codec = cv_get_codec_id_by_name("float");
    format.channel_layout = cv_get_channel_layout_by_name("mono");
    return format;
}

// Opens a mono float WAV output taking one side of the decoded chunks as it is; null when the
// output cannot take it at the decoded rate, or cannot be started (`error` then says why
// when the folder refused the file).
std::unique_ptr<CVFFMovieFileOutput>
startChannelFile(const QString& path, const CVAudioFormat& decoded, QString* error) {
    auto output = std::make_unique<CVFFMovieFileOutput>();
    output->setPath(path.toStdString());
    output->setMovieFormat(channelFileFormat());
    output->openAudio();
    if (!output->isAudioOpen()) return nullptr;
    CVAudioFormat input = output->outputAudioFormat();
    input.sample_fmt = cv_get_default_sample_fmt();
    // The single pass feeds the decoded samples as they are; an output wanting another rate is
    // left to the conversion engine.
    if (input.sample_rate != decoded.sample_rate || decoded.sample_fmt != input.sample_fmt ||
        cv_get_channel_layout_nb_channels(input.channel_layout) != 1)
        return nullptr;
    output->setAudioInputFormat(input);
    if (!output->startOutput()) {
        *error = QString::fromStdString(output->errorString());
        return nullptr;
    }
    return output;
}

// What stopping a channel file answers: empty when it is in place.
QString finishChannelFile(CVFFMovieFileOutput& output) {
    output.stopOutput();
    if (!output.committedPath().empty()) return {};
    const std::string& error = output.errorString();
    return error.empty() ? QCoreApplication::translate("AudioDataItem", "Cannot write \"%1\"")
                               .arg(QString::fromStdString(output.path()))
                         : QString::fromStdString(error);
}

} // namespace

namespace {
std::atomic<int> g_decodeThreads{0};
std::atomic<int64_t> g_shortestPart{CVChannelImport::kShortestPart};
} // namespace

void AudioDataItem::setDecodeThreads(int threads, int64_t shortestPartFrames) {
    g_decodeThreads = std::max(0, threads);
    g_shortestPart = std::max<int64_t>(1, shortestPartFrames);
}

int AudioDataItem::decodeThreads() {
    const int set = g_decodeThreads;
    // The cores this process may run on (a container's or taskset's share), not the machine's.
    return set > 0 ? set : std::clamp(QThread::idealThreadCount(), 1, 8);
}

AudioDataItem::AudioDataItem(QString workspacePath) : workspacePath_(std::move(workspacePath)) {}

AudioDataItem::~AudioDataItem() = default;

bool AudioDataItem::loadAudioFromPath(const QString& path, const std::atomic<bool>* cancel,
                                      LoadingPeaks* shown) {
    if (workspacePath_.isEmpty()) return false;
    cancel_ = cancel;
    shown_ = shown;
    const bool loaded = loadAudio(path);
    cancel_ = nullptr;
    shown_ = nullptr;
    if (!loaded || !(cancel && *cancel)) return loaded;
    source_channel_0_.reset();
    source_channel_1_.reset();
    QFile::remove(pathChannel_0_);
    QFile::remove(pathChannel_1_);
    return false;
}

bool AudioDataItem::loadAudio(const QString& path) {
    auto movie = std::make_shared<CVFFMovie>();
    movie->open(path.toStdString());
    audioLength_ = cv_ff_time_to_double(movie->duration());
    if (!(audioLength_ >= kShortestAudio)) return false;
    // Grown as the scan goes rather than sized from the header up front: a damaged header can
    // claim a length no memory holds. Reserved for what a plausible file needs.
    const auto expected = (audioLength_ + 2.0) * kPeaksPerSecond;
    dataValue0_.clear();
    dataValue1_.clear();
    dataValue0_.reserve(static_cast<size_t>(std::min(expected, kMaxReservedPeaks)));
    dataValue1_.reserve(static_cast<size_t>(std::min(expected, kMaxReservedPeaks)));
    // The stated length, so that a window shows the whole file across its width.
    if (shown_)
        shown_->reset(
            static_cast<int64_t>(std::min(audioLength_ * kPeaksPerSecond, kMaxReservedPeaks)));
    audioPath_ = path;
    makeChannelPaths();
    errorString_.clear();
    ImportResult imported =
        importInParts(path, MusicConverter::frameAtTime(cv_ff_time_to_double(movie->duration()),
                                                        CVChannelImport::kRate));
    if (imported == ImportResult::NotTaken) imported = importFromMovie(*movie);
    if (imported == ImportResult::NotTaken) {
        // Outputs that cannot take the decoded chunks as they are: scan and convert apart.
        storePeakPairs(samplePointsFromAudioMovie(*movie));
        splitAudioChannelsFromMovie(movie);
    } else if (imported == ImportResult::Written) {
        openChannelSources();
    }
    movie->close();
    // The document is as long as what decoded, which the container's stated length is not
    // always: it counts an MP3's encoder padding, and can be a guess.
    const CVFFMovieFileOutputFormat stored = channelFileFormat();
    if (errorString_.isEmpty() && source_channel_0_ && stored.sample_rate > 0)
        audioLength_ = double(source_channel_0_->wavFrameCount()) / stored.sample_rate;
    // A file from which nothing decoded is refused as an unreadable one is, without an error.
    if (!errorString_.isEmpty() || !(audioLength_ > 0.0)) {
        // Without both channel files the document would play and export silence.
        QFile::remove(pathChannel_0_);
        QFile::remove(pathChannel_1_);
        source_channel_0_.reset();
        source_channel_1_.reset();
        return false;
    }
    return true;
}

bool AudioDataItem::adoptChannelFiles(const QString& path, const QString& channel0,
                                      const QString& channel1, int64_t frames) {
    const int rate = channelFileFormat().sample_rate;
    if (workspacePath_.isEmpty() || frames <= 0 || rate <= 0) return false;
    auto left = std::make_unique<CVMediaSource>(channel0.toStdString());
    auto right = std::make_unique<CVMediaSource>(channel1.toStdString());
    for (CVMediaSource* source : {left.get(), right.get()})
        if (!source->open() || source->wavChannels() != 1 || source->wavFrameCount() != frames)
            return false;

    // The peaks as a decode makes them: whole chunks, the last one padded with silence.
    std::vector<float> chunk(2 * kChunkFrames), stereo(2 * kChunkFrames);
    std::vector<float> peaks0, peaks1;
    peaks0.reserve(size_t(frames / rate + 2) * kPeaksPerSecond);
    peaks1.reserve(peaks0.capacity());
    PeakScan scan(rate);
    auto store = [&](int64_t, float l, float r) {
        peaks0.push_back(l);
        peaks1.push_back(r);
    };
    for (int64_t start = 0; start < frames; start += kChunkFrames) {
        std::fill(stereo.begin(), stereo.end(), 0.0f);
        const auto wanted = int32_t(std::min<int64_t>(kChunkFrames, frames - start));
        for (int side = 0; side < 2; ++side) {
            const CVMediaSource& source = side == 0 ? *left : *right;
            if (source.readWav(chunk.data(), start, wanted) != wanted) return false;
            for (int i = 0; i < wanted; ++i)
                stereo[2 * size_t(i) + size_t(side)] = chunk[2 * size_t(i)];
        }
        scan.addChunk(stereo.data(), kChunkFrames, store);
    }

    audioPath_ = path;
    pathChannel_0_ = channel0;
    pathChannel_1_ = channel1;
    source_channel_0_ = std::move(left);
    source_channel_1_ = std::move(right);
    dataValue0_ = std::move(peaks0);
    dataValue1_ = std::move(peaks1);
    peakPairCount_ = scan.pairs();
    audioLength_ = double(frames) / rate;
    errorString_.clear();
    loadProgress_ = 1.0f;
    isFinishLoad_ = true;
    return true;
}

int64_t AudioDataItem::channelFrameCount() const {
    return source_channel_0_ ? source_channel_0_->wavFrameCount() : 0;
}

void AudioDataItem::makeChannelPaths() {
    const QString stem =
        workspacePath_ + QLatin1Char('/') + QString::number(ToolControl::monotonicTick());
    pathChannel_0_ = stem + QStringLiteral("_channel_0.wav");
    pathChannel_1_ = stem + QStringLiteral("_channel_1.wav");
}

void AudioDataItem::openChannelSources() {
    source_channel_0_ = std::make_unique<CVMediaSource>(pathChannel_0_.toStdString());
    source_channel_0_->open();
    source_channel_1_ = std::make_unique<CVMediaSource>(pathChannel_1_.toStdString());
    source_channel_1_->open();
}

void AudioDataItem::storePeakPairs(const std::vector<float>& pairs) {
    peakPairCount_ = static_cast<int64_t>(pairs.size() / 2);
    dataValue0_.resize(pairs.size() / 2);
    dataValue1_.resize(pairs.size() / 2);
    for (size_t i = 0; i < pairs.size() / 2; ++i) {
        dataValue0_[i] = std::fabs(pairs[2 * i]);
        dataValue1_[i] = std::fabs(pairs[2 * i + 1]);
    }
}

// One decode feeds the peak scan and both channel files, chunk by chunk, giving the same
// peaks and the same files (whole 1024-frame chunks, a failed chunk as silence) as a scan
// followed by two channel conversions. NotTaken, with nothing written, when the outputs
// cannot take the decoded format as it is; Failed, with errorString_ set, when a file could
// not be written.
AudioDataItem::ImportResult AudioDataItem::importFromMovie(CVFFMovie& movie) {
    isFinishLoad_ = false;
    loadProgress_ = 0.0f;
    const float volume = movie.volume();
    movie.setVolume(1.0f);
    const CVAudioFormat format = movie.defaultOutputFormat();
    movie.configOutputFormat(format);
    if (cv_get_channel_layout_nb_channels(format.channel_layout) != 2 || format.sample_rate <= 0) {
        movie.setVolume(volume);
        return ImportResult::NotTaken;
    }

    QDir().mkpath(workspacePath_);
    QString error;
    auto out0 = startChannelFile(pathChannel_0_, format, &error);
    auto out1 = out0 ? startChannelFile(pathChannel_1_, format, &error) : nullptr;
    if (!out0 || !out1) {
        if (out0) out0->cancelOutput();
        movie.setVolume(volume);
        errorString_ = error;
        return error.isEmpty() ? ImportResult::NotTaken : ImportResult::Failed;
    }

    const int rate = format.sample_rate;
    // Rounded as the conversion engine rounds: a duration in whole microseconds lies a hair
    // below the last frame's end.
    const int64_t total = MusicConverter::frameAtTime(cv_ff_time_to_double(movie.duration()), rate);
    movie.setCurrentTime(0);
    movie.flushOperation();

    std::vector<float> chunk(2 * kChunkFrames);
    std::vector<float> left(kChunkFrames);
    std::vector<float> right(kChunkFrames);
    PeakScan scan(rate);
    auto store = [&](int64_t, float l, float r) {
        dataValue0_.push_back(l);
        dataValue1_.push_back(r);
    };
    int silentChunks = 0;
    bool written = true;
    size_t shownUpTo = 0; // pairs handed to shown_
    // Past the stated length only while frames still come: the statement may fall short.
    int got = 0;
    for (int64_t read = 0; written && (read < total || got == kChunkFrames) &&
                           silentChunks < kMaxSilentChunks && !cancelled();
         read += kChunkFrames) {
        std::fill(chunk.begin(), chunk.end(), 0.0f);
        got = movie.readFrames(chunk.data(), kChunkFrames);
        silentChunks = got > 0 ? 0 : silentChunks + 1;
        scan.addChunk(chunk.data(), kChunkFrames, store);
        for (int i = 0; i < kChunkFrames; ++i) {
            left[i] = chunk[2 * i];
            right[i] = chunk[2 * i + 1];
        }
        // The files hold the decoded frames and no more, as the conversion engine's do: nothing
        // past the end, and no silence for what did not decode.
        const size_t bytes = static_cast<size_t>(std::max(got, 0)) * sizeof(float);
        if (bytes > 0)
            written = out0->writeAudioData(left.data(), bytes) &&
                      out1->writeAudioData(right.data(), bytes);
        loadProgress_ = progressAfter(read + kChunkFrames, total);
        if (shown_ && dataValue0_.size() - shownUpTo >= 200) {
            shown_->add(int64_t(shownUpTo), dataValue0_.data() + shownUpTo,
                        dataValue1_.data() + shownUpTo, dataValue0_.size() - shownUpTo);
            shownUpTo = dataValue0_.size();
        }
    }
    if (shown_ && dataValue0_.size() > shownUpTo)
        shown_->add(int64_t(shownUpTo), dataValue0_.data() + shownUpTo,
                    dataValue1_.data() + shownUpTo, dataValue0_.size() - shownUpTo);
    // A failed write leaves its output failed: stopping it drops the file and tells why.
    const QString error0 = finishChannelFile(*out0);
    const QString error1 = finishChannelFile(*out1);
    errorString_ = !error0.isEmpty() ? error0 : error1;
    peakPairCount_ = scan.pairs();
    movie.setCurrentTime(0);
    movie.flushOperation();
    movie.setVolume(volume);
    isFinishLoad_ = true;
    return errorString_.isEmpty() ? ImportResult::Written : ImportResult::Failed;
}

// Both cores (or more) decode at once, each a part of the file, with the peak scan of each
// part beside its decoder; the parts' pairs join exactly, a pair cut in two taking the larger
// of its halves. NotTaken when the file is left to importFromMovie.
AudioDataItem::ImportResult AudioDataItem::importInParts(const QString& path,
                                                         int64_t statedFrames) {
    const int threads = decodeThreads();
    decodedParts_ = 1;
    oneThreadReason_.clear();
    struct PartPeaks {
        std::unique_ptr<PeakScan> scan;
        int64_t firstPair = -1;
        std::vector<float> left, right;
        int64_t endFrame = 0;
        size_t shownUpTo = 0; // pairs handed to shown_
    };
    // About a second of audio at a time: the window looks ten times a second.
    constexpr size_t kShownBatch = 200;
    LoadingPeaks* shown = shown_;
    const auto show = [shown](PartPeaks& part, bool all) {
        if (!shown || part.firstPair < 0) return;
        const size_t n = part.left.size() - part.shownUpTo;
        if (n == 0 || (!all && n < kShownBatch)) return;
        shown->add(part.firstPair + int64_t(part.shownUpTo), part.left.data() + part.shownUpTo,
                   part.right.data() + part.shownUpTo, n);
        part.shownUpTo = part.left.size();
    };
    std::vector<PartPeaks> parts(static_cast<size_t>(threads));
    const int rate = CVChannelImport::kRate;
    const auto keep = [](PartPeaks& part) {
        return [&part](int64_t pair, float l, float r) {
            if (part.firstPair < 0) part.firstPair = pair;
            part.left.push_back(l);
            part.right.push_back(r);
        };
    };
    const CVChannelImport::Sink sink = [&](const CVChannelImport::Frames& frames) {
        PartPeaks& part = parts[size_t(frames.part)];
        if (!part.scan) part.scan = std::make_unique<PeakScan>(rate, frames.first);
        part.scan->addPlanar(frames.left, frames.right, frames.count, keep(part));
        part.endFrame = frames.first + frames.count;
        show(part, false);
    };
    isFinishLoad_ = false;
    loadProgress_ = 0.0f;
    QDir().mkpath(workspacePath_);
    const CVChannelImport::Outcome outcome = CVChannelImport::run(
        path.toStdString(), pathChannel_0_.toStdString(), pathChannel_1_.toStdString(), threads,
        sink, cancel_, &loadProgress_, g_shortestPart);
    oneThreadReason_ = outcome.parts > 1 ? QString() : QString::fromStdString(outcome.why);
    if (outcome.status == CVChannelImport::Status::NotTaken ||
        outcome.status == CVChannelImport::Status::Cancelled)
        return ImportResult::NotTaken;
    decodedParts_ = outcome.parts;
    if (outcome.status == CVChannelImport::Status::Failed) {
        errorString_ = QString::fromStdString(outcome.error);
        return ImportResult::Failed;
    }
    // As a decode on one thread scans it (importFromMovie): whole chunks, on to the stated
    // length or the first short chunk and at most kMaxSilentChunks past the data, with a pair
    // cut off by the end left out.
    PartPeaks* last = nullptr;
    for (PartPeaks& part : parts)
        if (part.scan && (!last || part.endFrame > last->endFrame)) last = &part;
    if (!last) return ImportResult::NotTaken;
    int64_t padded = 0;
    for (int got = 0, silent = 0;
         (padded < statedFrames || got == kChunkFrames) && silent < kMaxSilentChunks;
         padded += kChunkFrames) {
        got = int(std::clamp<int64_t>(outcome.frames - padded, 0, kChunkFrames));
        silent = got > 0 ? 0 : silent + 1;
    }
    const std::vector<float> silence(size_t(padded - outcome.frames), 0.0f);
    last->scan->addPlanar(silence.data(), silence.data(), int(silence.size()), keep(*last));
    for (PartPeaks& part : parts)
        if (part.scan && &part != last) part.scan->closeOpenPair(keep(part));
    const int64_t pairs = last->scan->pairs();
    dataValue0_.assign(size_t(pairs), 0.0f);
    dataValue1_.assign(size_t(pairs), 0.0f);
    for (const PartPeaks& part : parts)
        for (size_t i = 0; i < part.left.size(); ++i) {
            const auto at = size_t(part.firstPair) + i;
            if (at >= size_t(pairs)) break;
            dataValue0_[at] = std::max(dataValue0_[at], part.left[i]);
            dataValue1_[at] = std::max(dataValue1_[at], part.right[i]);
        }
    for (PartPeaks& part : parts)
        show(part, true);
    peakPairCount_ = pairs;
    loadProgress_ = 1.0f;
    isFinishLoad_ = true;
    return ImportResult::Written;
}

std::vector<float> AudioDataItem::samplePointsFromAudioMovie(CVFFMovie& movie) {
    isFinishLoad_ = false;
    const float volume = movie.volume();
    movie.setVolume(1.0f);
    const CVAudioFormat format = movie.defaultOutputFormat();
    movie.configOutputFormat(format);
    const int channels = std::max(cv_get_channel_layout_nb_channels(format.channel_layout), 2);
    const int rate = format.sample_rate;
    const auto total = static_cast<int64_t>(cv_ff_time_to_double(movie.duration()) * rate);
    movie.setCurrentTime(0);
    movie.flushOperation();

    std::vector<float> pairs;
    std::vector<float> chunk(static_cast<size_t>(channels) * kChunkFrames);
    std::vector<float> stereo(2 * kChunkFrames);
    PeakScan scan(rate);
    auto append = [&](int64_t, float l, float r) {
        pairs.push_back(l);
        pairs.push_back(r);
    };
    for (int64_t read = 0; read < total && !cancelled(); read += kChunkFrames) {
        std::fill(chunk.begin(), chunk.end(), 0.0f);
        movie.readSample(chunk.data(), kChunkFrames);
        for (int i = 0; i < kChunkFrames; ++i) {
            stereo[2 * i] = chunk[static_cast<size_t>(i) * channels];
            stereo[2 * i + 1] = chunk[static_cast<size_t>(i) * channels + 1];
        }
        scan.addChunk(stereo.data(), kChunkFrames, append);
        loadProgress_ = progressAfter(read + kChunkFrames, total);
    }
    movie.setVolume(volume);
    isFinishLoad_ = true;
    return pairs;
}

void AudioDataItem::splitAudioChannelsFromMovie(const std::shared_ptr<CVFFMovie>& movie) {
    MusicConverter converter;
    converter.setMovieFormat(channelFileFormat());
    if (pathChannel_0_.isEmpty()) makeChannelPaths();
    converter.startConvertChannelMusicChannelExportPath(movie, 0, pathChannel_0_);
    if (converter.exportedPath().isEmpty()) {
        errorString_ = converter.errorString();
        return;
    }
    converter.startConvertChannelMusicChannelExportPath(movie, 1, pathChannel_1_);
    if (converter.exportedPath().isEmpty()) {
        errorString_ = converter.errorString();
        return;
    }
    openChannelSources();
}

float AudioDataItem::getAudioValueInchannel(float t, int channel) const {
    if (t > audioLength_ + 0.5 || t < 0.0f) return 0.0f;
    const auto index = static_cast<size_t>(t * static_cast<float>(kPeaksPerSecond));
    const std::vector<float>* values = channel == 0   ? &dataValue0_
                                       : channel == 1 ? &dataValue1_
                                                      : nullptr;
    // Past the last scanned pair (the end of the audio) there is nothing to show.
    if (!values || index >= values->size()) return 0.0f;
    return std::sqrt((*values)[index]);
}
