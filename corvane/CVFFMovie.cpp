/*
 * Mixes the audio medias of a movie into interleaved float frames and drives the player that
 * sounds them. Control calls come in on one thread while the player's own thread pulls frames
 * through readSample, so a single mutex guards the media lists and the output format. The player's
 * thread already holds its loop lock when it takes this mutex, so calls into the player are made
 * with the mutex released; the opposite order could deadlock.
 */
#include "CVFFMovie.h"

#include "CVAudioPlayer.h"
#include "CVFFmpeg.h"
#include "CVMediaSource.h"
#include "CVThumbnail.h"

#include <algorithm>
#include <cstring>

CVFFMovie::CVFFMovie() {
    outputFormat_ = defaultOutputFormat();
}

CVFFMovie::~CVFFMovie() {
    close();
}

bool CVFFMovie::open(const std::string& path) {
    auto source = CVMediaSource::mediaWithPath(path);
    const bool opened = openSource(*source);
    // Set after openSource, because openMedias calls close(), which clears the path. It is kept
    // even when no audio was found, so a thumbnail can still be asked for.
    path_ = path;
    return opened;
}

bool CVFFMovie::openSource(CVSource& source) {
    const bool opened = openMedias(source.createMedias());
    setDisableVideo(true);
    return opened;
}

bool CVFFMovie::openMedias(const CVMediaList& medias) {
    // close() takes the mutex itself and std::mutex is not recursive, so this has to come before
    // the lock.
    close();
    std::lock_guard lock(mutex_);
    medias_ = medias;
    for (const auto& media : medias_)
        if (media && media->isAudio()) {
            audios_.push_back(media);
            media->configOutputFormat(outputFormat_);
        }
    return !audios_.empty();
}

void CVFFMovie::close() {
    // Destroying the player stops its thread, which may be waiting for the mutex inside
    // readSample, so this must happen before the lock is taken.
    player_.reset();
    std::lock_guard lock(mutex_);
    playing_ = false;
    medias_.clear();
    audios_.clear();
    path_.clear();
}

CVMediaList CVFFMovie::audios() const {
    std::lock_guard lock(mutex_);
    return audios_;
}

CVTime CVFFMovie::duration() const {
    std::lock_guard lock(mutex_);
    CVTime longest = 0;
    for (const auto& media : audios_)
        longest = std::max(longest, media->duration());
    return longest;
}

bool CVFFMovie::isCut() const {
    std::lock_guard lock(mutex_);
    return std::any_of(audios_.begin(), audios_.end(),
                       [](const auto& media) { return media->isCut(); });
}

CVTime CVFFMovie::currentTime() const {
    return player_ && !readPositionMoved_ ? player_->heardTime() : currentTimeOfMedias();
}

CVTime CVFFMovie::currentTimeOfMedias() const {
    std::lock_guard lock(mutex_);
    if (audios_.empty() || outputFormat_.sample_rate <= 0) return 0;
    // The first media stands for all of them. Its position counts frames at the output rate: 22050
    // frames at 44100 Hz give 500000.
    return av_rescale(audios_.front()->position(), AV_TIME_BASE, outputFormat_.sample_rate);
}

void CVFFMovie::setCurrentTime(CVTime time) {
    {
        std::lock_guard lock(mutex_);
        for (const auto& media : audios_)
            media->seek(time);
    }
    // The player calls setCurrentTime again from its seek and ignores the nested call back to it.
    // That second pass locks the mutex anew, hence the inner scope above.
    if (player_) player_->seek(time);
    readPositionMoved_ = false;
}

void CVFFMovie::setReadPosition(CVTime time) {
    std::lock_guard lock(mutex_);
    for (const auto& media : audios_)
        media->seek(time);
    readPositionMoved_ = true;
}

void CVFFMovie::flushOperation() {
    // Seeking already drops everything decoded ahead; nothing else is queued between reads.
}

CVAudioFormat CVFFMovie::defaultOutputFormat() const {
    return CVAudioFormat{AV_SAMPLE_FMT_FLT, AV_CH_LAYOUT_STEREO, 44100};
}

CVAudioFormat CVFFMovie::outputFormat() const {
    std::lock_guard lock(mutex_);
    return outputFormat_;
}

void CVFFMovie::configOutputFormat(const CVAudioFormat& format) {
    std::lock_guard lock(mutex_);
    configOutputFormatLocked(format);
}

void CVFFMovie::configOutputFormatLocked(const CVAudioFormat& format) {
    outputFormat_ = format;
    // Mixing and gain work on floats, so the sample format asked for is overridden; only rate and
    // layout are negotiable.
    outputFormat_.sample_fmt = AV_SAMPLE_FMT_FLT;
    for (const auto& media : audios_) {
        media->configOutputFormat(outputFormat_);
        outputFormat_ = media->outputFormat();
    }
}

bool CVFFMovie::readSample(void* buffer, int frames) {
    return readFrames(buffer, frames) > 0;
}

int CVFFMovie::readFrames(void* buffer, int frames) {
    if (!buffer || frames <= 0) return 0;
    std::lock_guard lock(mutex_);
    return readSampleLocked(buffer, frames);
}

bool CVFFMovie::readSample(void* buffer, int frames, const CVAudioFormat& format) {
    if (!buffer || frames <= 0) return false;
    std::lock_guard lock(mutex_);
    // The medias keep their position across the change (they restart at the same time).
    if (outputFormat_.sample_rate != format.sample_rate ||
        outputFormat_.channel_layout != format.channel_layout)
        configOutputFormatLocked(format);
    return readSampleLocked(buffer, frames) > 0;
}

int CVFFMovie::readSampleLocked(void* buffer, int frames) {
    const int channels =
        std::max(1, cv_get_channel_layout_nb_channels(outputFormat_.channel_layout));
    // Counts single floats, not frames: 512 stereo frames are 1024 samples.
    const size_t samples = static_cast<size_t>(frames) * channels;
    auto* out = static_cast<float*>(buffer);
    int produced = 0;
    if (audios_.size() == 1) {
        // A lone media decodes straight into the caller's buffer. If it gives 480 of 512 stereo
        // frames, floats 960 to 1023 become silence.
        produced = audios_.front()->read(out, frames);
        std::fill(out + static_cast<size_t>(produced) * channels, out + samples, 0.0f);
    } else {
        std::fill(out, out + samples, 0.0f);
        mixScratch_.resize(samples);
        for (const auto& media : audios_) {
            const int got = media->read(mixScratch_.data(), frames);
            const size_t n = static_cast<size_t>(got) * channels;
            for (size_t i = 0; i < n; ++i)
                out[i] += mixScratch_[i];
            // The longest media decides the count, so a shorter one that has ended just adds
            // nothing. With no medias the buffer stays silent and the result is 0.
            produced = std::max(produced, got);
        }
    }
    // Read once, so a volume change from another thread cannot split one buffer between two gains.
    const float gain = volume_;
    if (gain != 1.0f)
        for (size_t i = 0; i < samples; ++i)
            out[i] *= gain;
    return produced;
}

void CVFFMovie::play() {
    if (audios().empty()) return;
    // Clear the flag first, even for a new player: left set, currentTime() would keep answering
    // the read position, which runs ahead of what is heard.
    const bool moved = readPositionMoved_.exchange(false);
    if (!player_ || moved) {
        if (!player_) player_ = std::make_unique<CVAudioPlayer>(*this);
        // A new player counts from zero, and an existing one does not know of a moved read
        // position; both take over where the medias stand.
        player_->seek(currentTimeOfMedias());
    }
    playing_ = player_->play();
}

void CVFFMovie::pause() {
    if (player_) player_->pause();
    playing_ = false;
}

void CVFFMovie::stop() {
    pause();
    setCurrentTime(0);
}

CVImage CVFFMovie::thumbnailAtTime(CVTime time, int width, int height) const {
    // Medias opened without a path have no file to take a picture from.
    if (path_.empty()) return {};
    return cv::thumbnailOfFile(path_, time, width, height);
}
