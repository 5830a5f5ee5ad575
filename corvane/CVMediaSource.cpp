#include "CVMediaSource.h"

#include "CVFileAudioMedia.h"
#include "CVWavHeader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool readFully(int fd, void* buffer, size_t size, int64_t offset) {
    auto* bytes = static_cast<uint8_t*>(buffer);
    while (size > 0) {
        const ssize_t got = pread(fd, bytes, size, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<size_t>(got);
        offset += got;
    }
    return true;
}

} // namespace

std::shared_ptr<CVMediaSource> CVMediaSource::mediaWithPath(const std::string& path) {
    return std::make_shared<CVMediaSource>(path);
}

CVMediaSource::CVMediaSource(std::string path) : path_(std::move(path)) {}

CVMediaSource::~CVMediaSource() {
    if (fd_ >= 0) ::close(fd_);
}

CVMediaList CVMediaSource::createMedias() {
    if (auto media = cv::CVFileAudioMedia::open(path_)) return {media};
    return {};
}

bool CVMediaSource::open() {
    if (fd_ >= 0) return true;
    // A FIFO opens at once without a writer and is then refused by the header's check.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    CVWavHeader header;
    const bool read = CVWavHeader::read(fd, header);
    const bool float32 =
        header.formatTag == CVWavHeader::kFormatFloat && header.bitsPerSample == 32;
    const bool integer16 =
        header.formatTag == CVWavHeader::kFormatInteger && header.bitsPerSample == 16;
    if (!read || !(float32 || integer16) ||
        (header.channels != 1 && header.channels != 2)) {
        ::close(fd);
        return false;
    }
    // A header never completed (size 0 or past the end) still has its samples up to the end.
    int64_t bytes = header.availableDataBytes();
    if (header.declaredDataBytes == 0 || bytes < static_cast<int64_t>(header.declaredDataBytes))
        bytes = std::max<int64_t>(0, header.fileBytes - header.dataOffset);
    fd_ = fd;
    dataOffset_ = header.dataOffset;
    channels_ = header.channels;
    sampleBytes_ = integer16 ? 2 : 4;
    wavFrames_ = bytes / (sampleBytes_ * channels_);
    return true;
}

int32_t CVMediaSource::readWav(float* buffer, int64_t start, int32_t frames) const {
    if (fd_ < 0 || !buffer || start < 0 || frames <= 0 || start >= wavFrames_) return 0;
    const int64_t count = std::min<int64_t>(frames, wavFrames_ - start);
    const int64_t samples = count * channels_;
    const int64_t bytes = samples * sampleBytes_;
    // The file's samples are read into the end of the buffer and spread forward in place into
    // stereo floats: sample i is read before frame i is written, and frame i's floats end at or
    // before where sample i + 1 begins.
    auto* end = reinterpret_cast<uint8_t*>(buffer + 2 * count);
    uint8_t* into = end - bytes;
    if (!readFully(fd_, into, static_cast<size_t>(bytes),
                   dataOffset_ + start * channels_ * sampleBytes_))
        return 0;
    const auto sample = [&](int64_t i) {
        if (sampleBytes_ == 4) {
            float value;
            std::memcpy(&value, into + 4 * i, sizeof value);
            return value;
        }
        int16_t value;
        std::memcpy(&value, into + 2 * i, sizeof value);
        // As the decoder's own conversion to float gives it: exact.
        return float(value) * (1.0f / 32768.0f);
    };
    if (channels_ == 2 && sampleBytes_ == 4) return static_cast<int32_t>(count);
    for (int64_t i = 0; i < count; ++i) {
        const float l = sample(channels_ * i);
        const float r = channels_ == 2 ? sample(2 * i + 1) : l;
        buffer[2 * i] = l;
        buffer[2 * i + 1] = r;
    }
    return static_cast<int32_t>(count);
}
