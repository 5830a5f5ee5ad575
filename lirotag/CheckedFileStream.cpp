/*
 * Gives TagLib a file through which edits are made in place, with each failed write remembered.
 * Reads and writes use position_ instead of the descriptor's own offset. writeBlock and insert put
 * their bytes down through writeAt, insert and removeBlock shift the rest of the file with move,
 * and truncate sets the length. Failures on these paths end in fail, which callers find through
 * failed() and error() after the edit, since the TagLib calls return nothing.
 */
#include "CheckedFileStream.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr long kMoveChunk = 1 << 20;

} // namespace

CheckedFileStream::CheckedFileStream(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0) {
        // Kept so that a later write can report why the file would not open for writing. readOnly_
        // is set even if the second open fails too; isOpen tells the cases apart.
        openError_ = errno;
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        readOnly_ = true;
    }
}

CheckedFileStream::~CheckedFileStream() {
    if (fd_ >= 0) ::close(fd_);
}

TagLib::FileName CheckedFileStream::name() const {
    return path_.c_str();
}

TagLib::ByteVector CheckedFileStream::readBlock(unsigned long length) {
    if (fd_ < 0 || length == 0) return {};
    // TagLib asks for more than the file holds when it reads "the rest".
    const long available = std::max(0L, this->length() - position_);
    // With 100 bytes and position 90, a request for 50 becomes 10; past the end it becomes 0.
    length = std::min<unsigned long>(length, static_cast<unsigned long>(available));
    TagLib::ByteVector buffer(static_cast<unsigned>(length));
    size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd_, buffer.data() + got, length - got, position_ + long(got));
        if (n < 0 && errno == EINTR) continue;
        // End of file or a read error just gives a shorter block; failed_ is for changes only.
        if (n <= 0) break;
        got += size_t(n);
    }
    buffer.resize(static_cast<unsigned>(got));
    position_ += long(got);
    return buffer;
}

bool CheckedFileStream::fail(int error) {
    // Later failures often follow from the first, so only its errno is kept.
    if (!failed_) error_ = error;
    failed_ = true;
    return false;
}

bool CheckedFileStream::writeAt(const char* data, size_t size, long offset) {
    if (fd_ < 0 || readOnly_) return fail(openError_ ? openError_ : EBADF);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd_, data + done, size - done, offset + long(done));
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so it counts as EIO instead of looping forever.
        if (n <= 0) return fail(n < 0 ? errno : EIO);
        // Set after each partial write, so a write that fails half way still counts as a change.
        changed_ = true;
        done += size_t(n);
    }
    return true;
}

void CheckedFileStream::writeBlock(const TagLib::ByteVector& data) {
    if (writeAt(data.data(), data.size(), position_)) position_ += long(data.size());
}

bool CheckedFileStream::move(long from, long to, long size) {
    std::vector<char> buffer(size_t(std::min(size, kMoveChunk)));
    const bool forwards = to < from;
    for (long done = 0; done < size;) {
        const long chunk = std::min(kMoveChunk, size - done);
        // Moving 2.5 MiB towards the end copies from offsets 1.5, 0.5 and 0 MiB; towards the
        // start, from 0, 1 and 2.
        const long offset = forwards ? done : size - done - chunk;
        long got = 0;
        while (got < chunk) {
            const ssize_t n =
                ::pread(fd_, buffer.data() + got, size_t(chunk - got), from + offset + got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return fail(n < 0 ? errno : EIO);
            got += n;
        }
        if (!writeAt(buffer.data(), size_t(chunk), to + offset)) return false;
        done += chunk;
    }
    return true;
}

void CheckedFileStream::insert(const TagLib::ByteVector& data, unsigned long start,
                               unsigned long replace) {
    if (fd_ < 0) return;
    const long at = long(start), size = long(data.size()), replaced = long(replace);
    const long end = length();
    const long tail = std::max(0L, end - at - replaced);
    // The tail moves before the data is written, which could otherwise overwrite it. In a 100-byte
    // file, putting 30 bytes over 20 at 10 moves 70 bytes from 30 to 40.
    if (size != replaced && !move(at + replaced, at + size, tail)) return;
    // Only shrinking needs this; growth comes from writing past the end.
    if (size < replaced) truncate(at + size + tail);
    if (writeAt(data.data(), data.size(), at)) position_ = at + size;
}

void CheckedFileStream::removeBlock(unsigned long start, unsigned long length) {
    if (fd_ < 0 || length == 0) return;
    const long at = long(start), removed = long(length);
    const long end = this->length();
    if (at >= end) return;
    // A range running past the end leaves no tail: removing 50 at 90 of 100 just cuts the file to
    // 90.
    const long tail = std::max(0L, end - at - removed);
    if (!move(at + removed, at, tail)) return;
    truncate(at + tail);
    position_ = at + tail; // where TagLib's own streams leave it
}

bool CheckedFileStream::readOnly() const {
    return readOnly_;
}

bool CheckedFileStream::isOpen() const {
    return fd_ >= 0;
}

void CheckedFileStream::seek(long offset, Position p) {
    switch (p) {
    case Beginning:
        position_ = offset;
        break;
    case Current:
        position_ += offset;
        break;
    case End:
        position_ = length() + offset;
        break;
    }
    // Only the lower bound is held; a position past the end is allowed.
    position_ = std::max(0L, position_);
}

long CheckedFileStream::tell() const {
    return position_;
}

long CheckedFileStream::length() {
    struct stat info {};
    // 0 also stands for a file that is not open or cannot be examined.
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
    return long(info.st_size);
}

void CheckedFileStream::truncate(long length) {
    if (fd_ < 0 || readOnly_) {
        fail(openError_ ? openError_ : EBADF);
        return;
    }
    if (::ftruncate(fd_, length) != 0) {
        fail(errno);
        return;
    }
    changed_ = true;
}
