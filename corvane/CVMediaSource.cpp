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
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    CVWavHeader header;
    if (!CVWavHeader::read(fd, header) || header.formatTag != CVWavHeader::kFormatFloat ||
        header.channels != 2 || header.bitsPerSample != 32) {
        ::close(fd);
        return false;
    }
    // A header never completed (size 0 or past the end) still has its samples up to the end.
    int64_t bytes = header.declaredDataBytes;
    if (bytes == 0 || header.dataOffset + bytes > header.fileBytes)
        bytes = header.fileBytes - header.dataOffset;
    fd_ = fd;
    dataOffset_ = header.dataOffset;
    wavFrames_ = bytes / 8;
    return true;
}

int32_t CVMediaSource::readWav(float* buffer, int64_t start, int32_t frames) const {
    if (fd_ < 0 || !buffer || start < 0 || frames <= 0 || start >= wavFrames_) return 0;
    const int64_t count = std::min<int64_t>(frames, wavFrames_ - start);
    if (!readFully(fd_, buffer, static_cast<size_t>(count) * 8, dataOffset_ + start * 8)) return 0;
    return static_cast<int32_t>(count);
}
