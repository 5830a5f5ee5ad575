#pragma once

#include <taglib/tiostream.h>

#include <string>

// A TagLib stream on a file that remembers every write it could not make. TagLib's own file
// stream drops the result of each write, so a full disk would leave a tag half written while
// the save reports success. Reads and writes go through pread and pwrite at the stream's
// position.
class CheckedFileStream : public TagLib::IOStream {
public:
    // `path` in the file system's encoding. Opened for reading and writing, or for reading alone
    // when that is all the file allows.
    explicit CheckedFileStream(const std::string& path);
    ~CheckedFileStream() override;

    // True once a write, a move of the file's bytes or a truncation failed.
    bool failed() const { return failed_; }
    // Why the first of them failed (an errno value); 0 while none did.
    int error() const { return error_; }
    // True once any byte of the file was written or its length set: false, the file holds
    // what it held when it was opened.
    bool changed() const { return changed_; }

    TagLib::FileName name() const override;
    TagLib::ByteVector readBlock(unsigned long length) override;
    void writeBlock(const TagLib::ByteVector& data) override;
    void insert(const TagLib::ByteVector& data, unsigned long start = 0,
                unsigned long replace = 0) override;
    void removeBlock(unsigned long start = 0, unsigned long length = 0) override;
    bool readOnly() const override;
    bool isOpen() const override;
    void seek(long offset, Position p = Beginning) override;
    long tell() const override;
    long length() override;
    void truncate(long length) override;

private:
    bool writeAt(const char* data, size_t size, long offset);
    // Remembers a failure; answers false.
    bool fail(int error);
    // Copies `size` bytes at `from` to `to`, in the direction that never reads a byte it wrote.
    bool move(long from, long to, long size);

    std::string path_;
    int fd_ = -1;
    bool readOnly_ = false;
    int openError_ = 0; // why it could not be opened for writing
    bool failed_ = false;
    int error_ = 0;
    bool changed_ = false;
    long position_ = 0;
};
