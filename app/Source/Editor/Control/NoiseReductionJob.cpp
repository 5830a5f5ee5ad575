/*
 * Pulls audio from the channels block by block, passes each through its own denoiser and
 * interleaves the output into a WAV file. The file is committed only once its length matches the
 * span, and then loaded into the store. Each failure or cancellation on the way drops the file and
 * returns with the reason in the result. The cancel flag is polled between blocks and handed on to
 * the load.
 */
#include "Editor/Control/NoiseReductionJob.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioSourceItem.h"
#include "Editor/Control/AudioEditController.h"

#include "CVAudioDenoiser.h"
#include "CVWavFileWriter.h"

#include <QFile>

#include <memory>

namespace {

constexpr int64_t kChunk = 1 << 16; // frames
// The file is loaded into the store afterwards; the share of the work that takes.
constexpr double kLoadShare = 0.2;

} // namespace

NoiseReductionJob::NoiseReductionJob(std::vector<Channel> channels, int64_t from, int64_t to,
                                     AudioDataManager& store, QString path)
    : channels_(std::move(channels)), from_(from), to_(to), store_(store), path_(std::move(path)) {}

NoiseReductionJob::Result NoiseReductionJob::run() {
    Result result;
    result.frames = to_ - from_;
    if (channels_.empty() || channels_.size() > 2 || result.frames <= 0) {
        result.error = NoiseReductionJob::tr("there is nothing to clean");
        return result;
    }
    // One denoiser per channel, kept for the whole run: each has its own settings and carries its
    // signal from block to block.
    std::vector<std::unique_ptr<CVAudioDenoiser>> denoisers;
    for (const Channel& channel : channels_) {
        CVAudioDenoiser::Settings settings;
        settings.reductionDb = channel.reductionDb;
        settings.noiseFloorDb = channel.noiseFloorDb;
        settings.gainSmoothing = channel.gainSmoothing;
        denoisers.push_back(
            std::make_unique<CVAudioDenoiser>(settings, AudioSourceItem::kSampleRate));
        if (!denoisers.back()->isValid()) {
            result.error = QString::fromStdString(denoisers.back()->errorString());
            return result;
        }
    }
    CVWavFileWriter writer;
    CVWavFileWriter::Options options;
    options.commit = CVOutputFile::Commit::NoReplace;
    if (!writer.open(path_.toStdString(), CVWavFileWriter::Encoding::Float, 2,
                     AudioSourceItem::kSampleRate, 32, options)) {
        result.error = QString::fromStdString(writer.errorString());
        return result;
    }

    std::vector<float> rendered(kChunk);
    std::vector<std::vector<float>> cleaned(channels_.size());
    std::vector<float> interleaved;
    int64_t written = 0;
    const auto writeReady = [&](bool all) {
        // Both channels' filters give back the same counts; write what both have.
        size_t ready = cleaned[0].size();
        for (const auto& c : cleaned)
            ready = std::min(ready, c.size());
        // A denoiser may hold frames back at first, so an empty round in mid-run is no failure.
        if (ready == 0 && !all) return true;
        interleaved.resize(2 * ready);
        for (size_t i = 0; i < ready; ++i) {
            interleaved[2 * i] = cleaned[0][i];
            // The last index is 1 with two channels and 0 with one, so a single channel goes to
            // both sides.
            interleaved[2 * i + 1] = cleaned[cleaned.size() - 1][i];
        }
        // Frames that only one channel has ready stay queued for the next round, which keeps the
        // sides aligned.
        for (auto& c : cleaned)
            c.erase(c.begin(), c.begin() + std::ptrdiff_t(ready));
        written += int64_t(ready);
        return writer.write(interleaved.data(), interleaved.size() * sizeof(float));
    };
    for (int64_t at = from_; at < to_; at += kChunk) {
        if (cancel_.load()) {
            writer.discard();
            result.cancelled = true;
            return result;
        }
        // The last block may be shorter: a span of 100000 frames is done as 65536 and 34464.
        const int64_t n = std::min(kChunk, to_ - at);
        for (size_t c = 0; c < channels_.size(); ++c) {
            channels_[c].controller->renderFramesFromFrame(rendered.data(), at, n);
            if (!denoisers[c]->process(rendered.data(), n, cleaned[c])) {
                writer.discard();
                result.error = QString::fromStdString(denoisers[c]->errorString());
                return result;
            }
        }
        if (!writeReady(false)) break;
        // Reaches 0.8 with the last block; the remaining 0.2 is added in one step after loading.
        progress_.store((1.0 - kLoadShare) * double(at + n - from_) / double(result.frames));
    }
    // Gets the frames the denoisers still hold back, without which the file would come out short.
    // Skipped when the writer has already failed.
    for (size_t c = 0; c < channels_.size() && writer.errorNumber() == 0; ++c)
        if (!denoisers[c]->finish(cleaned[c])) {
            writer.discard();
            result.error = QString::fromStdString(denoisers[c]->errorString());
            return result;
        }
    // The order matters: flush, compare the count, and only then close, so a file of the wrong
    // length is never committed.
    if (!writeReady(true) || written != result.frames || !writer.close()) {
        result.error = QString::fromStdString(writer.errorString());
        // No message from the writer means that the count was what failed.
        if (result.error.isEmpty())
            result.error =
                NoiseReductionJob::tr("the cleaned audio came out %1 frames long instead of %2")
                    .arg(written)
                    .arg(result.frames);
        writer.discard();
        return result;
    }
    result.path = QString::fromStdString(writer.committedPath());
    QString error;
    // By now the file is committed, so it is removed by its path instead of discarded. The error
    // text is filled in after a cancel too; `cancelled` tells the cases apart.
    if (cancel_.load() || !store_.loadAudioDataFromPath(result.path, &error, &cancel_)) {
        QFile::remove(result.path);
        result.cancelled = cancel_.load();
        result.error = error.isEmpty()
                           ? NoiseReductionJob::tr("the cleaned audio could not be loaded")
                           : error;
        return result;
    }
    progress_.store(1.0);
    result.written = true;
    return result;
}
