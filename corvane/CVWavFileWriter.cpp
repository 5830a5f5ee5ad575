#include "CVWavFileWriter.h"

#include <array>
#include <cstring>

namespace {

constexpr uint32_t kHeaderBytes = 44;
// The RIFF size field counts everything after itself: the header minus 8 bytes plus the data.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - (kHeaderBytes - 8);
// Large enough that a 1024-frame chunk does not cost a system call of its own.
constexpr size_t kFileBufferBytes = 256 * 1024;

void putLE(uint8_t* at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

std::array<uint8_t, kHeaderBytes> makeHeader(uint16_t tag, int channels, int sampleRate,
                                             int bitsPerSample, uint32_t dataBytes) {
    const uint32_t blockAlign = static_cast<uint32_t>(channels) * (bitsPerSample / 8);
    std::array<uint8_t, kHeaderBytes> h{};
    std::memcpy(&h[0], "RIFF", 4);
    putLE(&h[4], kHeaderBytes - 8 + dataBytes, 4);
    std::memcpy(&h[8], "WAVEfmt ", 8);
    putLE(&h[16], 16, 4);
    putLE(&h[20], tag, 2);
    putLE(&h[22], static_cast<uint32_t>(channels), 2);
    putLE(&h[24], static_cast<uint32_t>(sampleRate), 4);
    putLE(&h[28], static_cast<uint32_t>(sampleRate) * blockAlign, 4);
    putLE(&h[32], blockAlign, 2);
    putLE(&h[34], static_cast<uint32_t>(bitsPerSample), 2);
    std::memcpy(&h[36], "data", 4);
    putLE(&h[40], dataBytes, 4);
    return h;
}

} // namespace

CVWavFileWriter::~CVWavFileWriter() { close(); }

bool CVWavFileWriter::open(const std::string& path, Encoding encoding, int channels,
                           int sampleRate, int bitsPerSample) {
    close();
    const bool validBits = encoding == Encoding::Float
                               ? (bitsPerSample == 32 || bitsPerSample == 64)
                               : (bitsPerSample == 8 || bitsPerSample == 16 ||
                                  bitsPerSample == 24 || bitsPerSample == 32);
    if (path.empty() || !validBits || channels < 1 || channels > 65535 || sampleRate < 1 ||
        static_cast<uint64_t>(sampleRate) * channels * (bitsPerSample / 8) > 0xFFFFFFFFull)
        return false;

    file_.reset(std::fopen(path.c_str(), "wb"));
    if (!file_)
        return false;
    std::setvbuf(file_.get(), nullptr, _IOFBF, kFileBufferBytes);
    dataBytes_ = 0;
    failed_ = false;
    const auto header = makeHeader(encoding == Encoding::Float ? 3 : 1, channels, sampleRate,
                                   bitsPerSample, 0);
    // The rest of the header is rewritten at close; these fields only need to be right then,
    // but writing them now leaves a readable empty file should the process die.
    if (std::fwrite(header.data(), 1, header.size(), file_.get()) != header.size()) {
        file_.reset();
        std::remove(path.c_str());
        return false;
    }
    return true;
}

bool CVWavFileWriter::write(const void* bytes, size_t size) {
    if (!file_ || failed_)
        return false;
    if (size == 0)
        return true;
    if (dataBytes_ + size > kMaxDataBytes)
        return false;
    if (std::fwrite(bytes, 1, size, file_.get()) != size) {
        // A short write leaves a partial frame; later data would be misaligned.
        failed_ = true;
        return false;
    }
    dataBytes_ += size;
    return true;
}

bool CVWavFileWriter::close() {
    if (!file_)
        return false;
    std::FILE* f = file_.get();
    uint8_t sizes[4];
    putLE(sizes, static_cast<uint32_t>(kHeaderBytes - 8 + dataBytes_), 4);
    bool ok = std::fseek(f, 4, SEEK_SET) == 0 && std::fwrite(sizes, 1, 4, f) == 4;
    putLE(sizes, static_cast<uint32_t>(dataBytes_), 4);
    ok = ok && std::fseek(f, 40, SEEK_SET) == 0 && std::fwrite(sizes, 1, 4, f) == 4;
    ok = std::fclose(file_.release()) == 0 && ok;
    return ok && !failed_;
}
