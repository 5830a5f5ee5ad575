#include "CVWavFileWriter.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "RIFF" + size + "WAVE", a "JUNK" chunk as big as the "ds64" chunk that may replace it, the
// 16-byte "fmt " chunk, then the "data" chunk's own header.
constexpr uint32_t kJunkBodyBytes = 28;
constexpr uint32_t kHeaderBytes = CVWavFileWriter::kHeaderBytes;
static_assert(kHeaderBytes == 12 + (8 + kJunkBodyBytes) + (8 + 16) + 8);
// The RIFF size field counts everything after itself: the header minus 8 bytes plus the data.
constexpr uint64_t kMaxRiffDataBytes = 0xFFFFFFFFull - (kHeaderBytes - 8);
// Large enough that a 1024-frame chunk does not cost a system call of its own.
constexpr size_t kFileBufferBytes = 256 * 1024;

void putLE(uint8_t* at, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// An RF64 header (EBU Tech 3306) keeps the sizes in its "ds64" chunk and marks the 32-bit
// fields as unused; the data starts at the same offset in both forms.
std::array<uint8_t, kHeaderBytes> makeHeader(uint16_t tag, int channels, int sampleRate,
                                             int bitsPerSample, uint64_t dataBytes, bool rf64) {
    const uint32_t blockAlign = static_cast<uint32_t>(channels) * (bitsPerSample / 8);
    const uint64_t riffBytes = kHeaderBytes - 8 + dataBytes;
    std::array<uint8_t, kHeaderBytes> h{};
    std::memcpy(&h[0], rf64 ? "RF64" : "RIFF", 4);
    putLE(&h[4], rf64 ? 0xFFFFFFFFu : riffBytes, 4);
    std::memcpy(&h[8], "WAVE", 4);
    std::memcpy(&h[12], rf64 ? "ds64" : "JUNK", 4);
    putLE(&h[16], kJunkBodyBytes, 4);
    if (rf64) {
        putLE(&h[20], riffBytes, 8);
        putLE(&h[28], dataBytes, 8);
        putLE(&h[36], blockAlign ? dataBytes / blockAlign : 0, 8); // frames
        // h[44..48): no table of other chunk sizes.
    }
    uint8_t* fmt = &h[20 + kJunkBodyBytes];
    std::memcpy(fmt, "fmt ", 4);
    putLE(fmt + 4, 16, 4);
    putLE(fmt + 8, tag, 2);
    putLE(fmt + 10, static_cast<uint32_t>(channels), 2);
    putLE(fmt + 12, static_cast<uint32_t>(sampleRate), 4);
    putLE(fmt + 16, static_cast<uint32_t>(sampleRate) * blockAlign, 4);
    putLE(fmt + 20, blockAlign, 2);
    putLE(fmt + 22, static_cast<uint32_t>(bitsPerSample), 2);
    uint8_t* data = fmt + 24;
    std::memcpy(data, "data", 4);
    putLE(data + 4, rf64 ? 0xFFFFFFFFu : dataBytes, 4);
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

std::string CVWavFileWriter::writeErrorString(const std::string& target, int err) {
    if (err == ENOSPC || err == EFBIG || err == EDQUOT) {
        std::error_code ignored;
        std::filesystem::path folder = std::filesystem::absolute(target, ignored).parent_path();
        return "Not enough space in " + folder.lexically_normal().string();
    }
    return "Cannot write \"" + target + "\"" + (err ? std::string(": ") + std::strerror(err) : "");
}

void CVWavFileWriter::fail(int err) {
    if (failed_) return;
    failed_ = true;
    errno_ = err;
    error_ = writeErrorString(output_->target(), err);
}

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
    output_->setBeforeCommit(options.beforeCommit);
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
    if (!buffer_) buffer_ = std::make_unique<char[]>(kFileBufferBytes);
    std::setvbuf(file_.get(), buffer_.get(), _IOFBF, kFileBufferBytes);
    options_ = options;
    tag_ = encoding == Encoding::Float ? 3 : 1;
    channels_ = channels;
    sampleRate_ = sampleRate;
    bitsPerSample_ = bitsPerSample;
    dataBytes_ = 0;
    bytesAtHeader_ = 0;
    failed_ = false;
    errno_ = 0;
    reserved_ = false;
    positionalErrno_ = 0;
    positionalEnd_ = 0;
    // Written now so that even a file cut off at once is a readable empty WAV.
    rf64_ = false;
    const auto header = makeHeader(tag_, channels, sampleRate, bitsPerSample, 0, false);
    if (std::fwrite(header.data(), 1, header.size(), file_.get()) != header.size() ||
        std::fflush(file_.get()) != 0) {
        error_ = writeErrorString(path, errno);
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

const std::string& CVWavFileWriter::beforeCommitError() const {
    static const std::string none;
    return output_ ? output_->beforeCommitError() : none;
}

const std::string& CVWavFileWriter::errorString() const {
    return error_;
}

bool CVWavFileWriter::write(const void* bytes, size_t size) {
    if (!file_ || failed_ || reserved_) return false;
    if (size == 0) return true;
    const uint64_t riffLimit = options_.riffDataLimit > 0
                                   ? std::min(options_.riffDataLimit, kMaxRiffDataBytes)
                                   : kMaxRiffDataBytes;
    if (dataBytes_ + size > riffLimit) rf64_ = true;
    if (std::fwrite(bytes, 1, size, file_.get()) != size) {
        fail(errno);
        return false;
    }
    dataBytes_ += size;
    const uint64_t refreshBytes = static_cast<uint64_t>(options_.headerRefreshFrames) *
                                  static_cast<uint64_t>(channels_) * (bitsPerSample_ / 8);
    if (refreshBytes > 0 && dataBytes_ - bytesAtHeader_ >= refreshBytes) updateHeader();
    return true;
}

namespace {
// Space is taken on the disk, not only the size set, where the file system can: a full disk
// then shows before any decoding, not part way through.
bool reserveSpace(int fd, uint64_t bytes) {
    const int taken = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes));
    if (taken == 0) return true;
    if (taken != EOPNOTSUPP && taken != EINVAL) return errno = taken, false;
    return ::ftruncate(fd, static_cast<off_t>(bytes)) == 0;
}
} // namespace

bool CVWavFileWriter::reserveFrames(int64_t frames) {
    if (!file_ || failed_ || dataBytes_ > 0 || frames < 0) return false;
    const uint64_t riffLimit = options_.riffDataLimit > 0
                                   ? std::min(options_.riffDataLimit, kMaxRiffDataBytes)
                                   : kMaxRiffDataBytes;
    dataBytes_ = static_cast<uint64_t>(frames) * static_cast<uint64_t>(channels_) *
                 static_cast<uint64_t>(bitsPerSample_ / 8);
    rf64_ = dataBytes_ > riffLimit;
    reserved_ = true;
    // The size first, so that a full disk shows now rather than part way through.
    if (!writeHeader() || !reserveSpace(::fileno(file_.get()), kHeaderBytes + dataBytes_)) {
        fail(errno);
        return false;
    }
    return true;
}

bool CVWavFileWriter::writeFramesAt(int64_t first, const void* bytes, size_t size) {
    if (!reserved_ || positionalErrno_.load() != 0) return false;
    const uint64_t frameBytes =
        static_cast<uint64_t>(channels_) * static_cast<uint64_t>(bitsPerSample_ / 8);
    const uint64_t at = static_cast<uint64_t>(first) * frameBytes;
    if (first < 0) {
        positionalErrno_ = EINVAL;
        return false;
    }
    // A sparse file's blocks are only taken as they are written: a full disk shows here.
    if (!writeAllAt(::fileno(file_.get()), static_cast<const uint8_t*>(bytes), size,
                    static_cast<off_t>(kHeaderBytes + at))) {
        int expected = 0;
        positionalErrno_.compare_exchange_strong(expected, errno ? errno : EIO);
        return false;
    }
    uint64_t end = positionalEnd_.load();
    while (end < at + size && !positionalEnd_.compare_exchange_weak(end, at + size)) {
    }
    return true;
}

// The sizes are written only after the data they count has left the stream buffer.
bool CVWavFileWriter::writeHeader() {
    if (std::fflush(file_.get()) != 0) return false;
    const auto header = makeHeader(tag_, channels_, sampleRate_, bitsPerSample_, dataBytes_, rf64_);
    if (!writeAllAt(::fileno(file_.get()), header.data(), header.size(), 0)) return false;
    bytesAtHeader_ = dataBytes_;
    return true;
}

void CVWavFileWriter::updateHeader() {
    if (!file_ || bytesAtHeader_ == dataBytes_) return;
    if (!writeHeader()) fail(errno);
}

bool CVWavFileWriter::close() {
    if (!file_) return false;
    if (const int err = positionalErrno_.exchange(0); err != 0) fail(err);
    if (reserved_ && !failed_) {
        dataBytes_ = positionalEnd_;
        const uint64_t riffLimit = options_.riffDataLimit > 0
                                       ? std::min(options_.riffDataLimit, kMaxRiffDataBytes)
                                       : kMaxRiffDataBytes;
        rf64_ = dataBytes_ > riffLimit;
        if (::ftruncate(::fileno(file_.get()), static_cast<off_t>(kHeaderBytes + dataBytes_)) != 0)
            fail(errno);
    }
    // The stream goes first, so nothing it still buffers can land after the final header.
    if (std::fclose(file_.release()) != 0) fail(errno);
    bool whole = !failed_;
    if (!whole && !options_.keepAfterWriteError) {
        output_->discard();
        return false;
    }
    const int fd = output_->fd();
    if (!whole) {
        // The stream buffer may have counted bytes that never reached the disk: keep the whole
        // frames that did, and cut off a partial one.
        struct stat info {};
        const uint64_t frameBytes = static_cast<uint64_t>(channels_) * (bitsPerSample_ / 8);
        if (::fstat(fd, &info) == 0 && frameBytes > 0) {
            const uint64_t onDisk = info.st_size > static_cast<off_t>(kHeaderBytes)
                                        ? static_cast<uint64_t>(info.st_size) - kHeaderBytes
                                        : 0;
            dataBytes_ = std::min(dataBytes_, onDisk) / frameBytes * frameBytes;
        }
        [[maybe_unused]] const int ignored =
            ::ftruncate(fd, static_cast<off_t>(kHeaderBytes + dataBytes_));
    }
    const auto header = makeHeader(tag_, channels_, sampleRate_, bitsPerSample_, dataBytes_, rf64_);
    if (!writeAllAt(fd, header.data(), header.size(), 0)) {
        fail(errno);
        whole = false;
        if (!options_.keepAfterWriteError) {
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
