#include "CVMediaSource.h"

#include "CVFileAudioMedia.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool readFully(int fd, void* buffer, size_t size, int64_t offset) {
    auto* bytes = static_cast<uint8_t*>(buffer);
    while (size > 0) {
        const ssize_t got = pread(fd, bytes, size, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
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
    if (fd_ >= 0)
        ::close(fd_);
}

CVMediaList CVMediaSource::createMedias() {
    if (auto media = cv::CVFileAudioMedia::open(path_))
        return {media};
    return {};
}

bool CVMediaSource::open() {
    if (fd_ >= 0)
        return true;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    uint8_t header[12];
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !readFully(fd, header, 12, 0) ||
        std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) {
        ::close(fd);
        return false;
    }
    const int64_t fileSize = info.st_size;
    bool floatStereo = false;
    int64_t offset = 12;
    while (offset + 8 <= fileSize) {
        uint8_t chunk[8];
        if (!readFully(fd, chunk, 8, offset))
            break;
        const int64_t size = le32(chunk + 4);
        const int64_t body = offset + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            uint8_t fmt[40] = {};
            if (!readFully(fd, fmt, static_cast<size_t>(std::min<int64_t>(size, 40)), body))
                break;
            uint16_t tag = le16(fmt);
            if (tag == kFormatExtensible && size >= 26)
                tag = le16(fmt + 24);
            floatStereo = tag == kFormatFloat && le16(fmt + 2) == 2 && le16(fmt + 14) == 32;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!floatStereo)
                break;
            // A header never completed (size 0 or past the end) still has its samples up to the end.
            int64_t bytes = size;
            if (bytes == 0 || body + bytes > fileSize)
                bytes = fileSize - body;
            fd_ = fd;
            dataOffset_ = body;
            wavFrames_ = bytes / 8;
            return true;
        }
        offset = body + size + (size & 1);
    }
    ::close(fd);
    return false;
}

int32_t CVMediaSource::readWav(float* buffer, int64_t start, int32_t frames) const {
    if (fd_ < 0 || !buffer || start < 0 || frames <= 0 || start >= wavFrames_)
        return 0;
    const int64_t count = std::min<int64_t>(frames, wavFrames_ - start);
    if (!readFully(fd_, buffer, static_cast<size_t>(count) * 8, dataOffset_ + start * 8))
        return 0;
    return static_cast<int32_t>(count);
}
