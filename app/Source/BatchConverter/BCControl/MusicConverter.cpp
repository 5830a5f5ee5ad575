/*
 * Turns stretches of decoded movies into one audio file, or just into chunks for an observer when
 * measuring. The two start methods build one item each and go through exportPathItems;
 * exportPathBlock then owns the output from opening to commit or drop. Exporting and measuring
 * meet in writeItems and writeItem, where samples are read with their fades, channel-copied,
 * scaled by the gain, observed and then written, in that order. What went wrong is left in
 * members, while cancel_ and the two time fields are atomic so that other threads can use them
 * during a run.
 */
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
    const std::shared_ptr<CVFFMovie>& movie, double leftTrim, double rightTrim, double fadeIn,
    double fadeOut, const QString& path) {
    MusicConverterItem item;
    item.movie = movie;
    item.start = leftTrim;
    // A right trim before the left one becomes an empty stretch instead of a negative length.
    item.duration = std::max(0.0, rightTrim - leftTrim);
    item.fadeIn = fadeIn;
    item.fadeOut = fadeOut;
    exportPathItems(path, {item});
}

void MusicConverter::startConvertChannelMusicChannelExportPath(
    const std::shared_ptr<CVFFMovie>& movie, int32_t channel, const QString& path) {
    MusicConverterItem item;
    item.movie = movie;
    // A missing movie gets length 0 here and is skipped later by writeItems.
    item.duration = movie ? cv_ff_time_to_double(movie->duration()) : 0.0;
    item.channel = channel;
    exportPathItems(path, {item});
}

void MusicConverter::exportPathItems(const QString& path,
                                     const std::vector<MusicConverterItem>& items) {
    // Has to return before exportPathBlock, which clears errorString_ and would wipe the refusal.
    // Calling exportPathBlock directly gets no such check.
    if (refusesSameFile(path.toStdString(), items)) return;
    exportPathBlock(path, [&](CVFFMovieFileOutput& output) { writeItems(output, items); });
}

// Refused before anything is written: the source would still be read while its replacement
// is moved into place.
bool MusicConverter::refusesSameFile(const std::string& target,
                                     const std::vector<MusicConverterItem>& items) {
    // Items without a movie, or whose movie has no path, have nothing to compare and pass.
    for (const auto& item : items)
        if (item.movie && !item.movie->path().empty() &&
            CVOutputFile::isSameFile(item.movie->path(), target)) {
            exportedPath_.clear();
            errorString_ = MusicConverter::tr("The output file \"%1\" is the source file itself")
                               .arg(QString::fromStdString(target));
            return true;
        }
    return false;
}

void MusicConverter::exportPathBlock(const QString& path,
                                     const std::function<void(CVFFMovieFileOutput&)>& block) {
    const std::filesystem::path target = path.toStdString();
    std::error_code ignored;
    // The error_code overload keeps a failure from throwing; the export goes on to open the output
    // either way.
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ignored);
    exportedPath_.clear();
    errorString_.clear();
    endedEarlyAt_ = -1.0;
    beforeCommitError_.clear();

    CVFFMovieFileOutput output;
    output.setPath(target.string());
    output.setMovieFormat(movieFormat_);
    output.setCommit(commit_, suffix_);
    output.setMetadata(tags_);
    output.setChapters(chapters_);
    // Calling an empty std::function throws, so the wrapper is installed only when a hook is set.
    // `output` is local to this call, so the captured `this` outlives it.
    if (beforeCommit_)
        output.setBeforeCommit([this](const std::string& temporaryPath) {
            const BeforeCommitAnswer answer = beforeCommit_(QString::fromStdString(temporaryPath));
            return CVOutputFile::BeforeCommitAnswer(answer.error.toStdString(), answer.whole);
        });
    output.openAudio();
    if (output.isAudioOpen() && !cancel_) {
        // The encoder's rate and channel layout are kept, so the movie is decoded straight to
        // them; only the sample format changes, as writeItem hands over interleaved floats. The
        // output format is known only after openAudio, hence the order.
        CVAudioFormat input = output.outputAudioFormat();
        input.sample_fmt = cv_get_default_sample_fmt();
        output.setAudioInputFormat(input);
        if (output.startOutput()) {
            block(output);
            // A cancelled export drops its temporary file; a file at the path stays as it was.
            // A source that gave nothing before it failed leaves nothing worth keeping.
            if (cancel_ || (endedEarly() && !anyFrameWritten_))
                output.cancelOutput();
            else
                output.stopOutput();
        }
    }
    exportedPath_ = QString::fromStdString(output.committedPath());
    beforeCommitError_ = QString::fromStdString(output.beforeCommitError());
    // A message set while reading, such as an early end, is more precise than the output's and is
    // kept. After an early end with some audio, exportedPath_ and errorString_ are both filled:
    // the file exists but is incomplete.
    if (exportedPath_.isEmpty() && !cancel_ && errorString_.isEmpty())
        errorString_ = QString::fromStdString(output.errorString());
}

void MusicConverter::measurePathItems(const QString& path,
                                      const std::vector<MusicConverterItem>& items) {
    // Opened only to learn the rate and channels the encoder will be fed; nothing is created.
    CVFFMovieFileOutput output;
    output.setPath(path.toStdString());
    output.setMovieFormat(movieFormat_);
    output.openAudio();
    if (!output.isAudioOpen()) return;
    CVAudioFormat input = output.outputAudioFormat();
    input.sample_fmt = cv_get_default_sample_fmt();
    output.setAudioInputFormat(input);
    // While this is set, writeItem skips writeAudioData, which matters because startOutput was
    // never called here. It must be cleared afterwards, or the next export would write no samples.
    measuring_ = true;
    writeItems(output, items);
    measuring_ = false;
}

int MusicConverter::encoderInputRate(const QString& path) const {
    // A throwaway output is asked, so no state of the converter changes.
    CVFFMovieFileOutput output;
    output.setPath(path.toStdString());
    output.setMovieFormat(movieFormat_);
    output.openAudio();
    return output.isAudioOpen() ? output.outputAudioFormat().sample_rate : 0;
}

void MusicConverter::writeItems(CVFFMovieFileOutput& output,
                                const std::vector<MusicConverterItem>& items) {
    double total = 0.0;
    for (const auto& item : items)
        total += item.duration;
    totalTime_ = total;
    convertingTime_ = 0.0;
    anyFrameWritten_ = false;
    // Runs on across items, so that convertingTime_ is comparable with the total of all durations.
    int64_t written = 0; // frames over all items

    std::vector<float> buffer;
    bool going = true;
    for (const auto& item : items) {
        if (!item.movie) continue;
        CVFFMovie& movie = *item.movie;
        // Paired with the reset below, which also runs for an item that failed or was cancelled,
        // since writeItem reports by its return value.
        movie.setExportMovie(true);
        // Skipped items are still put back where a player expects them.
        if (going) going = writeItem(output, item, buffer, written);
        movie.setExportMovie(false);
        movie.setReadPosition(0);
        movie.flushOperation();
    }
}

bool MusicConverter::writeItem(CVFFMovieFileOutput& output, const MusicConverterItem& item,
                               std::vector<float>& buffer, int64_t& written) {
    const CVAudioFormat format = output.audioInputFormat();
    const int channels = std::max(1, cv_get_channel_layout_nb_channels(format.channel_layout));
    const int64_t rate = std::max(1, format.sample_rate);
    // One channel of the source into a mono file: decoded as stereo, that side kept.
    const bool pickChannel = channels == 1 && (item.channel == 0 || item.channel == 1);
    CVAudioFormat decoded = format;
    if (pickChannel) decoded.channel_layout = cv_get_channel_layout_by_name("stereo");
    const int decodedChannels = pickChannel ? 2 : channels;
    // Sized for the decoded channels, not the file's: a mono file made from one side needs room
    // for 2048 floats per chunk, not 1024.
    buffer.assign(static_cast<size_t>(kChunkFrames) * decodedChannels, 0.0f);
    CVFFMovie& movie = *item.movie;
    movie.configOutputFormat(decoded);

    // The length is the difference of two rounded boundaries, not a rounded duration. A stretch
    // starting at frame 10.4 and lasting 10.4 frames runs from 10 to 21, so 11 frames; rounding
    // the duration would give 10 and lose a frame before the next stretch.
    const int64_t first = frameAtTime(item.start, rate);
    const int64_t totalFrames =
        std::max<int64_t>(0, frameAtTime(item.start + std::max(item.duration, 0.0), rate) - first);
    const int64_t fadeInFrames = frameAtTime(item.fadeIn, rate);
    const int64_t fadeOutFrames = frameAtTime(item.fadeOut, rate);
    const int64_t slack = frameAtTime(kEndSlackSeconds, rate);

    // Not setCurrentTime: the movie may be the editor's playback movie, whose player belongs
    // to the UI thread. Rounded, so the media lands back on `first` exactly.
    movie.setReadPosition((first * cv_default_time_base() + rate / 2) / rate);
    movie.flushOperation();
    int64_t read = 0;
    while (!cancel_ && read < totalFrames) {
        // The last chunk is cut to fit: 2500 frames are asked for as 1024, 1024 and 452.
        // Cancelling is noticed between chunks.
        const auto want = static_cast<int32_t>(std::min<int64_t>(kChunkFrames, totalFrames - read));
        const int32_t got = readMovieSampleFrameHasReadTotalFadeInFadeOut(
            movie, buffer.data(), want, read, totalFrames, fadeInFrames, fadeOutFrames);
        // In a stereo file the chosen side is copied over the other; a channel other than 0 or 1
        // leaves both as they are.
        if (channels == 2 && item.channel == 0)
            for (int i = 0; i < got; ++i)
                buffer[2 * i + 1] = buffer[2 * i];
        else if (channels == 2 && item.channel == 1)
            for (int i = 0; i < got; ++i)
                buffer[2 * i] = buffer[2 * i + 1];
        // Packs the kept side in place. Going upwards is safe because the source index 2i +
        // channel is never below i, so no sample is overwritten before it is read.
        if (pickChannel)
            for (int i = 0; i < got; ++i)
                buffer[i] = buffer[2 * i + item.channel];
        // Must follow the packing, as it counts samples by the file's channels and not the decoded
        // ones.
        if (gain_ != 1.0f)
            for (size_t i = 0; i < static_cast<size_t>(got) * channels; ++i)
                buffer[i] *= gain_;
        if (observer_ && got > 0) observer_(buffer.data(), got, channels, int(rate));
        // Only what was decoded: a source that stops is never made up with silence. A write
        // that fails (a full disk) fails the file; stopOutput drops it and says why.
        if (got > 0 && !measuring_ &&
            !output.writeAudioData(buffer.data(),
                                   static_cast<size_t>(got) * channels * sizeof(float)))
            return false;
        anyFrameWritten_ = anyFrameWritten_ || got > 0;
        read += got;
        written += got;
        convertingTime_ = static_cast<double>(written / rate);
        // A short read ends the item. At 44100 Hz the slack is 11025 frames, so an uncut source
        // missing 11025 frames still counts as complete, and one missing 11026 is reported as
        // ended early.
        if (got < want) {
            // Containers that only estimate their length end a little before it; a cut file's
            // end is never that.
            if (totalFrames - read <= slack && !movie.isCut()) return true;
            return stopEndedEarly(movie, first + read, rate);
        }
    }
    // A cut file may state only the length that is there (a WAV, an Ogg): a stretch that reached
    // its end read all there is, which is not the whole.
    const int64_t end = frameAtTime(cv_ff_time_to_double(movie.duration()), rate);
    if (!cancel_ && movie.isCut() && first + read >= end - slack)
        return stopEndedEarly(movie, first + read, rate);
    return true;
}

bool MusicConverter::stopEndedEarly(const CVFFMovie& movie, int64_t frame, int64_t rate) {
    // `frame` counts from the start of the source, not of the stretch: a stretch starting at 10 s
    // that stops after 5 s gives 15.0. The false it returns makes writeItems skip the remaining
    // items.
    endedEarlyAt_ = static_cast<double>(frame) / static_cast<double>(rate);
    errorString_ = endedEarlyMessage(QString::fromStdString(movie.path()), endedEarlyAt_);
    return false;
}

float MusicConverter::fadeGain(int64_t hasRead, int64_t total, int64_t fadeIn, int64_t fadeOut) {
    // With 1000 frames and both fades 100 long, frame 0 has gain 0, frame 50 has 0.5, frames 100
    // to 900 have 1, frame 950 has 0.5 and frame 999 has 0.01. The final clamp keeps a frame past
    // the end from getting a negative gain.
    double gain = 1.0;
    if (hasRead + fadeOut > total)
        gain = static_cast<double>(total - hasRead) /
               static_cast<double>(std::max<int64_t>(fadeOut, 1));
    if (fadeIn > hasRead)
        gain = static_cast<double>(hasRead) / static_cast<double>(std::max<int64_t>(fadeIn, 1));
    return static_cast<float>(std::max(gain, 0.0));
}

int64_t MusicConverter::frameAtTime(double seconds, int64_t rate) {
    return std::llround(seconds * static_cast<double>(rate));
}

QString MusicConverter::endedEarlyMessage(const QString& source, double seconds) {
    // Fractions are dropped: 3725.9 s becomes 3725 and reads 1:02:05, while 65 s reads 1:05. A
    // negative time reads 0:00.
    const auto whole = static_cast<int64_t>(std::max(seconds, 0.0));
    const int64_t hours = whole / 3600, minutes = whole / 60 % 60, rest = whole % 60;
    const QString time =
        hours > 0 ? QStringLiteral("%1:%2:%3")
                        .arg(hours)
                        .arg(minutes, 2, 10, QLatin1Char('0'))
                        .arg(rest, 2, 10, QLatin1Char('0'))
                  : QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
    if (source.isEmpty())
        return tr("The source ended early at %1; the rest could not be read").arg(time);
    // Both values go into one arg() call, so a "%2" inside the file name is not taken for the
    // place of the time.
    return tr("%1 ended early at %2; the rest could not be read").arg(source, time);
}

int32_t MusicConverter::readMovieSampleFrameHasReadTotalFadeInFadeOut(CVFFMovie& movie,
                                                                      float* sample, int32_t frames,
                                                                      int64_t hasRead,
                                                                      int64_t total, int64_t fadeIn,
                                                                      int64_t fadeOut) {
    const int32_t got = movie.readFrames(sample, frames);
    // Only the frames inside a fade are touched; the rest keep their samples bit for bit.
    if (got <= 0 || (hasRead >= fadeIn && hasRead + got + fadeOut <= total)) return got;
    // Taken from the movie's own output format because it may differ from the file's: one side of
    // a stereo source is faded while still two channels wide, before writeItem packs it to mono.
    const int channels =
        std::max(1, cv_get_channel_layout_nb_channels(movie.outputFormat().channel_layout));
    for (int32_t i = 0; i < got; ++i) {
        const float gain = fadeGain(hasRead + i, total, fadeIn, fadeOut);
        if (gain >= 1.0f) continue;
        float* frame = sample + static_cast<size_t>(i) * channels;
        for (int c = 0; c < channels; ++c)
            frame[c] *= gain;
    }
    return got;
}

double MusicConverter::progress() const {
    // The divisor is at least 1, so a converter that has not started, or has only empty items,
    // answers 0 instead of dividing by zero.
    return convertingTime_ / std::max(totalTime_.load(), 1.0);
}
