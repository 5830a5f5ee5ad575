/*
 * Walks the chunks of a WAV file from byte 12, takes the format from "fmt " and stops at "data",
 * whose contents it leaves unread. In an RF64 file a 32-bit size field may hold only a marker, and
 * the 64-bit size then comes from "ds64". availableDataBytes relies on the file size and data
 * offset noted during that walk.
 */
#include "CVWavHeader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t le32(const uint8_t* p) {
    // Each byte is widened before its shift: promoted to int, a top byte of 0x80 or more would
    // reach the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t le64(const uint8_t* p) {
    return le32(p) | (static_cast<uint64_t>(le32(p + 4)) << 32);
}

// In a 32-bit size field of an RF64 file: the real size is in "ds64".
constexpr uint32_t kSizeInDs64 = 0xFFFFFFFF;

bool readFully(int fd, void* buffer, size_t size, int64_t offset) {
    auto* bytes = static_cast<uint8_t*>(buffer);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, offset);
        if (got < 0 && errno == EINTR) continue;
        // 0 is the end of the file, so a file cut short fails here instead of looping.
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<size_t>(got);
        offset += got;
    }
    return true;
}

} // namespace

int64_t CVWavHeader::availableDataBytes() const {
    // Compared before subtracting, as a negative difference would turn into a huge unsigned one.
    // With data at 44 in a file of 1044 bytes, a declared 4000 gives 1000.
    const uint64_t present =
        fileBytes > dataOffset ? static_cast<uint64_t>(fileBytes - dataOffset) : 0;
    return static_cast<int64_t>(std::min(declaredDataBytes, present));
}

bool CVWavHeader::read(int fd, CVWavHeader& header) {
    header = CVWavHeader{};
    struct stat info {};
    uint8_t riff[12];
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !readFully(fd, riff, 12, 0) ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    header.rf64 = std::memcmp(riff, "RF64", 4) == 0;
    if (!header.rf64 && std::memcmp(riff, "RIFF", 4) != 0) return false;
    header.fileBytes = info.st_size;
    header.declaredRiffBytes = le32(riff + 4);
    // An RF64 file carries its sizes in a "ds64" chunk that comes first.
    uint64_t ds64DataBytes = 0;
    bool haveDs64 = false;
    bool haveFormat = false;
    int64_t offset = 12;
    while (offset + 8 <= header.fileBytes) {
        uint8_t chunk[8];
        if (!readFully(fd, chunk, 8, offset)) return false;
        const int64_t size = le32(chunk + 4);
        const int64_t body = offset + 8;
        if (header.rf64 && std::memcmp(chunk, "ds64", 4) == 0 && size >= 16) {
            uint8_t ds64[16];
            if (!readFully(fd, ds64, 16, body)) return false;
            if (header.declaredRiffBytes == kSizeInDs64) header.declaredRiffBytes = le64(ds64);
            ds64DataBytes = le64(ds64 + 8);
            haveDs64 = true;
        } else if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            uint8_t fmt[40] = {};
            if (!readFully(fd, fmt, static_cast<size_t>(std::min<int64_t>(size, 40)), body))
                return false;
            header.formatTag = le16(fmt);
            // The sub-format's first two bytes are at 24 and 25, hence at least 26 bytes.
            if (header.formatTag == kFormatExtensible && size >= 26)
                header.formatTag = le16(fmt + 24);
            header.channels = le16(fmt + 2);
            header.sampleRate = static_cast<int>(le32(fmt + 4));
            header.bitsPerSample = le16(fmt + 14);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            header.declaredDataBytes = static_cast<uint64_t>(size);
            if (header.rf64 && size == kSizeInDs64) {
                if (!haveDs64) return false;
                header.declaredDataBytes = ds64DataBytes;
            }
            header.dataOffset = body;
            return haveFormat;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a body at 20
        // of size 5 puts the next chunk at 26.
        offset = body + size + (size & 1);
    }
    return false;
}
