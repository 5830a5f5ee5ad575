#include "CVCutFile.h"

#include "CVWavHeader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cv {

namespace {

// Writers that cannot seek back put a placeholder in the data chunk's size: all ones (FFmpeg),
// or a size just under 2 GiB (ALSA's arecord, SoX). A plain WAV stating that much is taken for
// one of them.
constexpr uint64_t kPlaceholderWavSize = 0x7FFF0000;
// A page: a 27-byte header, up to 255 lacing values, up to 255 × 255 bytes of body.
constexpr int64_t kMaxOggPage = 27 + 255 + 255 * 255;
constexpr uint8_t kEndOfStream = 0x04;

uint32_t oggCrc(const uint8_t* bytes, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ bytes[i]) & 0xFF];
    return crc;
}

// A page whose checksum holds: not a capture pattern that happens to sit in some packet.
bool isWholePage(std::vector<uint8_t> page) {
    const uint32_t stated = uint32_t(page[22]) | uint32_t(page[23]) << 8 |
                            uint32_t(page[24]) << 16 | uint32_t(page[25]) << 24;
    std::memset(&page[22], 0, 4);
    return oggCrc(page.data(), page.size()) == stated;
}

} // namespace

CVCutFile::Finding CVCutFile::examine(const std::string& path, const std::string& container) {
    if (container != "wav" && container != "ogg") return {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    Finding finding;
    if (container == "wav")
        finding = examineWav(fd);
    else
        finding.cut = isCutOgg(fd);
    ::close(fd);
    return finding;
}

CVCutFile::Finding CVCutFile::examineWav(int fd) {
    CVWavHeader header;
    if (!CVWavHeader::read(fd, header) || header.declaredDataBytes == 0 ||
        (!header.rf64 && header.declaredDataBytes >= kPlaceholderWavSize))
        return {};
    const int64_t present = header.fileBytes - header.dataOffset;
    if (present <= 0 || header.declaredDataBytes <= uint64_t(present)) return {};
    return {true, double(header.declaredDataBytes) / double(present)};
}

bool CVCutFile::isCutOgg(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // The last page starts within the last page's greatest size of the end.
    const int64_t start = std::max<int64_t>(0, info.st_size - kMaxOggPage);
    std::vector<uint8_t> tail(size_t(info.st_size - start));
    for (size_t done = 0; done < tail.size();) {
        const ssize_t got =
            ::pread(fd, tail.data() + done, tail.size() - done, off_t(start + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += size_t(got);
    }
    const size_t size = tail.size();
    for (size_t at = size; at-- > 0;) {
        if (at + 5 > size || std::memcmp(&tail[at], "OggS", 4) != 0 || tail[at + 4] != 0) continue;
        // A page whose header or body runs past the end of the file: the file was cut in it.
        if (at + 27 > size) return true;
        const size_t segments = tail[at + 26];
        if (at + 27 + segments > size) return true;
        size_t end = at + 27 + segments;
        for (size_t i = 0; i < segments; ++i)
            end += tail[at + 27 + i];
        if (end > size) return true;
        if (isWholePage(std::vector<uint8_t>(tail.begin() + long(at), tail.begin() + long(end))))
            return !(tail[at + 5] & kEndOfStream);
    }
    return false;
}

} // namespace cv
