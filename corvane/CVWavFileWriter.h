#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// Writes a canonical 44-byte-header WAV file: "RIFF", a 16-byte "fmt " chunk with format tag
// 1 (integer PCM) or 3 (IEEE float), then "data". FFmpeg's own muxer writes an extensible
// header with a "fact" chunk for float and for samples wider than 16 bits, which small RIFF
// readers (ours included) do not take; this writer keeps the file readable by any of them.
class CVWavFileWriter {
public:
    enum class Encoding { Integer, Float };

    CVWavFileWriter() = default;
    ~CVWavFileWriter();
    CVWavFileWriter(const CVWavFileWriter&) = delete;
    CVWavFileWriter& operator=(const CVWavFileWriter&) = delete;
    CVWavFileWriter(CVWavFileWriter&&) = default;
    CVWavFileWriter& operator=(CVWavFileWriter&&) = default;

    // Creates the file and writes a header for an empty data chunk. False, with no file made,
    // for impossible parameters or a path that cannot be created.
    bool open(const std::string& path, Encoding encoding, int channels, int sampleRate,
              int bitsPerSample);
    bool isOpen() const { return file_ != nullptr; }
    // Interleaved frames exactly as they go into the data chunk. Refuses what would grow the
    // file past the 4 GiB a RIFF size field can describe, so the file stays valid.
    bool write(const void* bytes, size_t size);
    // Fills in the chunk sizes and closes the file.
    bool close();

    uint64_t dataBytes() const { return dataBytes_; }

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    std::unique_ptr<std::FILE, FileCloser> file_;
    uint64_t dataBytes_ = 0;
    bool failed_ = false;
};
