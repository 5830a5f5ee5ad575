#include "CVWavFileWriter.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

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

bool writeAllAt(int fd, const uint8_t* bytes, size_t size, off_t at) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, bytes, size, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

CVWavFileWriter::~CVWavFileWriter() {
    close();
}

bool CVWavFileWriter::open(const std::string& path, Encoding encoding, int channels, int sampleRate,
                           int bitsPerSample, const Options& options) {
    discard();
    error_.clear();
    const bool validBits = encoding == Encoding::Float
                               ? (bitsPerSample == 32 || bitsPerSample == 64)
                               : (bitsPerSample == 8 || bitsPerSample == 16 ||
                                  bitsPerSample == 24 || bitsPerSample == 32);
    if (path.empty() || !validBits || channels < 1 || channels > 65535 || sampleRate < 1 ||
        static_cast<uint64_t>(sampleRate) * channels * (bitsPerSample / 8) > 0xFFFFFFFFull) {
        error_ = "Impossible WAV format";
        return false;
    }
    output_ = std::make_unique<CVOutputFile>(path, options.commit, options.suffix);
    if (!output_->create()) {
        error_ = output_->errorString();
        return false;
    }
    // A second descriptor for the buffered stream, so the output keeps its own for the sync
    // before the rename.
    const int fd = ::dup(output_->fd());
    file_.reset(fd >= 0 ? ::fdopen(fd, "wb") : nullptr);
    if (!file_) {
        if (fd >= 0) ::close(fd);
        error_ = "Cannot write \"" + path + "\"";
        output_->discard();
        return false;
    }
    std::setvbuf(file_.get(), nullptr, _IOFBF, kFileBufferBytes);
    options_ = options;
    tag_ = encoding == Encoding::Float ? 3 : 1;
    channels_ = channels;
    sampleRate_ = sampleRate;
    bitsPerSample_ = bitsPerSample;
    dataBytes_ = 0;
    bytesAtHeader_ = 0;
    failed_ = false;
    // Written now so that even a file cut off at once is a readable empty WAV.
    const auto header = makeHeader(tag_, channels, sampleRate, bitsPerSample, 0);
    if (std::fwrite(header.data(), 1, header.size(), file_.get()) != header.size() ||
        std::fflush(file_.get()) != 0) {
        error_ = "Cannot write \"" + path + "\"";
        discard();
        return false;
    }
    return true;
}

int64_t CVWavFileWriter::framesWritten() const {
    const int64_t frameBytes = int64_t{channels_} * (bitsPerSample_ / 8);
    return frameBytes > 0 ? static_cast<int64_t>(dataBytes_) / frameBytes : 0;
}

const std::string& CVWavFileWriter::committedPath() const {
    static const std::string none;
    return output_ ? output_->committedPath() : none;
}

const std::string& CVWavFileWriter::errorString() const {
    return error_;
}

bool CVWavFileWriter::write(const void* bytes, size_t size) {
    if (!file_ || failed_) return false;
    if (size == 0) return true;
    if (dataBytes_ + size > kMaxDataBytes) return false;
    if (std::fwrite(bytes, 1, size, file_.get()) != size) {
        // A short write leaves a partial frame; later data would be misaligned.
        failed_ = true;
        error_ = "Cannot write \"" + output_->target() + "\": " + std::strerror(errno);
        return false;
    }
    dataBytes_ += size;
    const uint64_t refreshBytes = static_cast<uint64_t>(options_.headerRefreshFrames) *
                                  static_cast<uint64_t>(channels_) * (bitsPerSample_ / 8);
    if (refreshBytes > 0 && dataBytes_ - bytesAtHeader_ >= refreshBytes) updateHeader();
    return true;
}

// The sizes are written only after the data they count has left the stream buffer.
bool CVWavFileWriter::writeHeader() {
    if (std::fflush(file_.get()) != 0) return false;
    const auto header =
        makeHeader(tag_, channels_, sampleRate_, bitsPerSample_, static_cast<uint32_t>(dataBytes_));
    if (!writeAllAt(::fileno(file_.get()), header.data(), header.size(), 0)) return false;
    bytesAtHeader_ = dataBytes_;
    return true;
}

void CVWavFileWriter::updateHeader() {
    if (!file_ || bytesAtHeader_ == dataBytes_) return;
    if (!writeHeader() && !failed_) {
        failed_ = true;
        error_ = "Cannot write \"" + output_->target() + "\": " + std::strerror(errno);
    }
}

bool CVWavFileWriter::close() {
    if (!file_) return false;
    // The stream goes first, so nothing it still buffers can land after the final header.
    bool whole = std::fclose(file_.release()) == 0 && !failed_;
    if (!whole && !options_.keepAfterWriteError) {
        if (error_.empty()) error_ = "Cannot write \"" + output_->target() + "\"";
        output_->discard();
        return false;
    }
    const int fd = output_->fd();
    // Whatever a failed write left past the counted frames is cut off.
    if (!whole) {
        [[maybe_unused]] const int ignored =
            ::ftruncate(fd, static_cast<off_t>(kHeaderBytes + dataBytes_));
    }
    const auto header =
        makeHeader(tag_, channels_, sampleRate_, bitsPerSample_, static_cast<uint32_t>(dataBytes_));
    if (!writeAllAt(fd, header.data(), header.size(), 0)) {
        whole = false;
        if (!options_.keepAfterWriteError) {
            error_ = "Cannot write \"" + output_->target() + "\": " + std::strerror(errno);
            output_->discard();
            return false;
        }
    }
    if (!output_->commit()) {
        error_ = output_->errorString();
        return false;
    }
    return whole;
}

void CVWavFileWriter::discard() {
    file_.reset();
    if (output_) output_->discard();
}
