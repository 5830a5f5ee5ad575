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
    if (!CVWavHeader::read(fd, header) || header.formatTag != CVWavHeader::kFormatFloat ||
        (header.channels != 1 && header.channels != 2) || header.bitsPerSample != 32) {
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
    wavFrames_ = bytes / (4 * channels_);
    return true;
}

int32_t CVMediaSource::readWav(float* buffer, int64_t start, int32_t frames) const {
    if (fd_ < 0 || !buffer || start < 0 || frames <= 0 || start >= wavFrames_) return 0;
    const int64_t count = std::min<int64_t>(frames, wavFrames_ - start);
    const int64_t frameBytes = 4 * channels_;
    // A mono file is read into the second half and spread forward in place: frame i lands
    // on samples 2i and 2i + 1, never past the mono sample count + i still to be read.
    float* into = channels_ == 1 ? buffer + count : buffer;
    if (!readFully(fd_, into, static_cast<size_t>(count * frameBytes),
                   dataOffset_ + start * frameBytes))
        return 0;
    if (channels_ == 1)
        for (int64_t i = 0; i < count; ++i) {
            const float sample = into[i];
            buffer[2 * i] = sample;
            buffer[2 * i + 1] = sample;
        }
    return static_cast<int32_t>(count);
}
