#pragma once

#include "CVOutputFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// Writes a canonical 44-byte-header WAV file: "RIFF", a 16-byte "fmt " chunk with format tag
// 1 (integer PCM) or 3 (IEEE float), then "data". FFmpeg's own muxer writes an extensible
// header with a "fact" chunk for float and for samples wider than 16 bits, which small RIFF
// readers do not all take; this writer keeps the file readable by any of them.
// The file is written beside its target (CVOutputFile) and moved there by close().
// Not thread-safe; one writer per file.
class CVWavFileWriter {
public:
    enum class Encoding { Integer, Float };

    struct Options {
        CVOutputFile::Commit commit = CVOutputFile::Commit::Replace;
        CVOutputFile::Suffix suffix = CVOutputFile::Suffix::Numbered;
        // When > 0, the header's sizes are brought up to date after at least this many frames,
        // so a file cut off by a crash stays readable up to there.
        int64_t headerRefreshFrames = 0;
        // A write error keeps the whole frames written before it, and close() still moves
        // the file into place (a recording is worth keeping); otherwise the file is dropped.
        bool keepAfterWriteError = false;
    };

    CVWavFileWriter() = default;
    ~CVWavFileWriter();
    CVWavFileWriter(const CVWavFileWriter&) = delete;
    CVWavFileWriter& operator=(const CVWavFileWriter&) = delete;

    // Creates the temporary file and writes a header for an empty data chunk. False, with no
    // file made, for impossible parameters or a folder that cannot be written.
    bool open(const std::string& path, Encoding encoding, int channels, int sampleRate,
              int bitsPerSample, const Options& options);
    bool open(const std::string& path, Encoding encoding, int channels, int sampleRate,
              int bitsPerSample) {
        return open(path, encoding, channels, sampleRate, bitsPerSample, Options{});
    }
    bool isOpen() const { return file_ != nullptr; }
    // Interleaved frames exactly as they go into the data chunk. Refuses what would grow the
    // file past the 4 GiB a RIFF size field can describe, so the file stays valid.
    bool write(const void* bytes, size_t size);
    // Rewrites the header's sizes for everything written so far (the file stays hidden).
    void updateHeader();
    // Fills in the chunk sizes and moves the file into place. False when the file is not
    // whole (it is then removed, unless kept after a write error) or could not be moved.
    bool close();
    // Removes the file; whatever was at the target stays as it was.
    void discard();

    uint64_t dataBytes() const { return dataBytes_; }
    int64_t framesWritten() const;
    // Where close() put the file; empty before.
    const std::string& committedPath() const;
    const std::string& errorString() const;

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    bool writeHeader();

    std::unique_ptr<CVOutputFile> output_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    Options options_;
    uint16_t tag_ = 1;
    int channels_ = 0;
    int sampleRate_ = 0;
    int bitsPerSample_ = 0;
    uint64_t dataBytes_ = 0;
    uint64_t bytesAtHeader_ = 0;
    bool failed_ = false;
    std::string error_;
};
