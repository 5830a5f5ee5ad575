#include "BatchConverter/BCControl/MusicConverter.h"

#include "CVFFMovie.h"
#include "CVFFMovieFileOutput.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

MusicConverter::MusicConverter() : movieFormat_(defaultFormat()) {}

CVFFMovieFileOutputFormat MusicConverter::defaultFormat() {
    CVFFMovieFileOutputFormat format{};
    format.channel_layout = cv_get_channel_layout_by_name("stereo");
    format.sample_rate = 44100;
    format.audio_bitrate = 192000;
    return format;
}

void MusicConverter::startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
    const std::shared_ptr<CVFFMovie>& movie, float leftTrim, float rightTrim, float fadeIn,
    float fadeOut, const QString& path) {
    MusicConverterItem item;
    item.movie = movie;
    item.start = leftTrim;
    item.duration = std::max(0.0, static_cast<double>(rightTrim) - leftTrim);
    item.fadeIn = fadeIn;
    item.fadeOut = fadeOut;
    exportPathItems(path, {item});
}

void MusicConverter::startConvertChannelMusicChannelExportPath(
    const std::shared_ptr<CVFFMovie>& movie, int32_t channel, const QString& path) {
    MusicConverterItem item;
    item.movie = movie;
    item.duration = movie ? cv_ff_time_to_double(movie->duration()) : 0.0;
    item.channel = channel;
    exportPathItems(path, {item});
}

void MusicConverter::exportPathItems(const QString& path,
                                     const std::vector<MusicConverterItem>& items) {
    if (refusesSameFile(path.toStdString(), items)) return;
    exportPathBlock(path, [&](CVFFMovieFileOutput& output) { writeItems(output, items); });
}

// Refused before anything is written: the source would still be read while its replacement
// is moved into place.
bool MusicConverter::refusesSameFile(const std::string& target,
                                     const std::vector<MusicConverterItem>& items) {
    for (const auto& item : items)
        if (item.movie && !item.movie->path().empty() &&
            CVOutputFile::isSameFile(item.movie->path(), target)) {
            exportedPath_.clear();
            errorString_ = QStringLiteral("The output file \"%1\" is the source file itself")
                               .arg(QString::fromStdString(target));
            return true;
        }
    return false;
}

void MusicConverter::exportPathBlock(const QString& path,
                                     const std::function<void(CVFFMovieFileOutput&)>& block) {
    const std::filesystem::path target = path.toStdString();
    std::error_code ignored;
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ignored);
    cancel_ = false;
    exportedPath_.clear();
    errorString_.clear();

    CVFFMovieFileOutput output;
    output.setPath(target.string());
    output.setMovieFormat(movieFormat_);
    output.setCommit(commit_, suffix_);
    output.setMetadata(tags_);
    output.openAudio();
    if (output.isAudioOpen()) {
        CVAudioFormat input = output.outputAudioFormat();
        input.sample_fmt = cv_get_default_sample_fmt();
        output.setAudioInputFormat(input);
        if (output.startOutput()) {
            block(output);
            // A cancelled export drops its temporary file; a file at the path stays as it was.
            if (cancel_)
                output.cancelOutput();
            else
                output.stopOutput();
        }
    }
    exportedPath_ = QString::fromStdString(output.committedPath());
    if (exportedPath_.isEmpty() && !cancel_)
        errorString_ = QString::fromStdString(output.errorString());
}

void MusicConverter::writeItems(CVFFMovieFileOutput& output,
                                const std::vector<MusicConverterItem>& items) {
    double total = 0.0;
    for (const auto& item : items)
        total += item.duration;
    totalTime_ = total;
    convertingTime_ = 0.0;
    int64_t written = 0; // frames over all items

    std::vector<float> buffer;
    std::vector<float> mono;
    for (const auto& item : items) {
        const CVAudioFormat format = output.audioInputFormat();
        const int channels = std::max(1, cv_get_channel_layout_nb_channels(format.channel_layout));
        const int64_t rate = std::max(1, format.sample_rate);
        // One channel of the source into a mono file: decoded as stereo, that side kept.
        const bool pickChannel = channels == 1 && (item.channel == 0 || item.channel == 1);
        CVAudioFormat decoded = format;
        if (pickChannel) decoded.channel_layout = cv_get_channel_layout_by_name("stereo");
        const int decodedChannels = pickChannel ? 2 : channels;
        buffer.assign(static_cast<size_t>(kChunkFrames) * decodedChannels, 0.0f);
        if (pickChannel) mono.assign(kChunkFrames, 0.0f);
        if (!item.movie) continue;
        CVFFMovie& movie = *item.movie;
        movie.configOutputFormat(decoded);

        const auto fadeInFrames = static_cast<int64_t>(item.fadeIn * rate);
        const auto fadeOutFrames = static_cast<int64_t>(item.fadeOut * rate);
        const auto totalFrames = static_cast<int64_t>(item.duration * rate);
        int64_t read = 0;

        movie.setExportMovie(true);
        // Not setCurrentTime: the movie may be the editor's playback movie, whose player belongs
        // to the UI thread.
        movie.setReadPosition(cv_double_to_ff_time(item.start));
        movie.flushOperation();
        bool writing = true;
        while (!cancel_ && writing && read < totalFrames) {
            std::fill(buffer.begin(), buffer.end(), 0.0f);
            readMovieSampleFrameHasReadTotalFadeInFadeOut(movie, buffer.data(), kChunkFrames, read,
                                                          totalFrames, fadeInFrames, fadeOutFrames);
            if (channels == 2 && item.channel == 0)
                for (int i = 0; i < kChunkFrames; ++i)
                    buffer[2 * i + 1] = buffer[2 * i];
            else if (channels == 2 && item.channel == 1)
                for (int i = 0; i < kChunkFrames; ++i)
                    buffer[2 * i] = buffer[2 * i + 1];
            if (pickChannel) {
                for (int i = 0; i < kChunkFrames; ++i)
                    mono[i] = buffer[2 * i + item.channel];
                writing = output.writeAudioData(mono.data(), mono.size() * sizeof(float));
            } else {
                writing = output.writeAudioData(buffer.data(), buffer.size() * sizeof(float));
            }
            read += kChunkFrames;
            written += kChunkFrames;
            convertingTime_ = static_cast<double>(written / rate);
        }
        movie.setExportMovie(false);
        movie.setReadPosition(0);
        movie.flushOperation();
        // A write that failed (a full disk) fails the file; stopOutput drops it and says why.
        if (!writing) break;
    }
}

float MusicConverter::fadeGain(int64_t hasRead, int64_t total, int64_t fadeIn, int64_t fadeOut) {
    double gain = 1.0;
    if (hasRead + fadeOut > total)
        gain = static_cast<double>(total - hasRead) /
               static_cast<double>(std::max<int64_t>(fadeOut, 1));
    if (fadeIn > hasRead)
        gain = static_cast<double>(hasRead) / static_cast<double>(std::max<int64_t>(fadeIn, 1));
    return static_cast<float>(std::max(gain, 0.0));
}

bool MusicConverter::readMovieSampleFrameHasReadTotalFadeInFadeOut(CVFFMovie& movie, float* sample,
                                                                   int32_t frames, int64_t hasRead,
                                                                   int64_t total, int64_t fadeIn,
                                                                   int64_t fadeOut) {
    if (!movie.readSample(sample, frames)) return false;
    const float gain = fadeGain(hasRead, total, fadeIn, fadeOut);
    if (gain < 0.99f) {
        const int channels =
            std::max(1, cv_get_channel_layout_nb_channels(movie.outputFormat().channel_layout));
        const size_t samples = static_cast<size_t>(frames) * channels;
        for (size_t i = 0; i < samples; ++i)
            sample[i] *= gain;
    }
    return true;
}

double MusicConverter::progress() const {
    return convertingTime_ / std::max(totalTime_.load(), 1.0);
}
