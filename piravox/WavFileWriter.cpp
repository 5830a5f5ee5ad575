/*
 * Writes 32-bit float samples to a WAV file whose header is kept current while audio is appended.
 * open() writes a header for zero frames, append() puts each block behind the frames counted so
 * far, and close() brings the header up to date a last time. The frame count advances only after a
 * whole block is written, and both the data offsets and the header sizes derive from it. After a
 * failure, appends are refused until the next successful open().
 */
#include "WavFileWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// RIFF, fmt (IEEE float, 18 bytes), fact and data chunk headers.
constexpr int kHeaderBytes = 12 + 8 + 18 + 12 + 8;
// Keeps the 32-bit RIFF size from wrapping: at the limit it is 0xFFFFFFFF - 58 + 50, or
// 0xFFFFFFF7.
constexpr int64_t kMaxDataBytes = 0xFFFFFFFFLL - kHeaderBytes;

void put16(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void put32(unsigned char* p, uint32_t v) {
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}
} // namespace

WavFileWriter::WavFileWriter(int channels, int sampleRate)
    : channels_(channels), sampleRate_(sampleRate) {}

WavFileWriter::~WavFileWriter() {
    close();
}

bool WavFileWriter::open(const std::string& path) {
    close();
    if (path.empty()) return false;
    // Knowing whether the file is ours decides whether a failed start may remove it.
    bool created = true;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0 && errno == EEXIST) {
        created = false;
        // Non-blocking, so a FIFO without a reader fails instead of hanging.
        fd_ = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        // The order matters: only a file found to be regular is truncated.
        if (fd_ >= 0 &&
            (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd_, 0) != 0)) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    if (fd_ < 0) return false;
    failed_ = false;
    framesWritten_ = 0;
    // No frame count equals -1, so updateHeader() does not skip the first header at zero frames.
    framesAtHeader_ = -1;
    updateHeader();
    if (failed_) {
        ::close(fd_);
        fd_ = -1;
        if (created) ::unlink(path.c_str());
        return false;
    }
    return true;
}

bool WavFileWriter::writeAll(const void* data, size_t bytes, long at) {
    const auto* p = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::pwrite(fd_, p, bytes, at);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure, since retrying it could loop forever.
        if (n <= 0) return false;
        p += n;
        at += n;
        bytes -= static_cast<size_t>(n);
    }
    return true;
}

bool WavFileWriter::append(const float* samples, int64_t frames) {
    // An empty block succeeds while the file is usable.
    if (fd_ < 0 || failed_ || frames <= 0) return fd_ >= 0 && !failed_;
    const int64_t frameBytes = int64_t(channels_) * 4;
    if ((framesWritten_ + frames) * frameBytes > kMaxDataBytes) {
        failed_ = true;
        updateHeader();
        return false;
    }
    // With 2 channels and 100 frames written: 58 + 100 * 8 = byte 858.
    const off_t at = kHeaderBytes + framesWritten_ * frameBytes;
    if (!writeAll(samples, static_cast<size_t>(frames * frameBytes), at)) {
        // Drop a partly written block; the header counts only the frames written before it.
        [[maybe_unused]] const int ignored = ::ftruncate(fd_, at);
        failed_ = true;
        updateHeader();
        return false;
    }
    framesWritten_ += frames;
    if (framesWritten_ - framesAtHeader_ >= sampleRate_) updateHeader();
    return true;
}

void WavFileWriter::updateHeader() {
    if (fd_ < 0 || framesAtHeader_ == framesWritten_) return;
    const uint32_t frameBytes = uint32_t(channels_) * 4;
    const uint32_t dataBytes = static_cast<uint32_t>(framesWritten_ * frameBytes);
    unsigned char h[kHeaderBytes];
    std::memcpy(h, "RIFF", 4);
    // Excludes the first 8 bytes: 100 stereo frames give 50 + 800 = 850 in an 858-byte file.
    put32(h + 4, kHeaderBytes - 8 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 18);
    put16(h + 20, 3); // IEEE float
    put16(h + 22, uint32_t(channels_));
    put32(h + 24, uint32_t(sampleRate_));
    put32(h + 28, uint32_t(sampleRate_) * frameBytes);
    put16(h + 32, frameBytes);
    put16(h + 34, 32);
    put16(h + 36, 0);
    std::memcpy(h + 38, "fact", 4);
    put32(h + 42, 4);
    put32(h + 46, static_cast<uint32_t>(framesWritten_));
    std::memcpy(h + 50, "data", 4);
    put32(h + 54, dataBytes);
    ssize_t n;
    do {
        n = ::pwrite(fd_, h, sizeof h, 0);
    } while (n < 0 && errno == EINTR);
    // framesAtHeader_ keeps its old value here, so a later call tries the header again.
    if (n != static_cast<ssize_t>(sizeof h)) {
        failed_ = true;
        return;
    }
    framesAtHeader_ = framesWritten_;
}

void WavFileWriter::close() {
    if (fd_ < 0) return;
    updateHeader();
    ::close(fd_);
    // Marks the file closed, so a second close() does nothing.
    fd_ = -1;
}
