#pragma once

#include "CVOutputFile.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// Writes a plain WAV file: "RIFF", a "JUNK" placeholder, a 16-byte "fmt " chunk with format
// tag 1 (integer PCM) or 3 (IEEE float), then "data". FFmpeg's own muxer writes an extensible
// header with a "fact" chunk for float and for samples wider than 16 bits, which small RIFF
// readers do not all take; this writer keeps the file readable by any of them.
// Once the data outgrows what a RIFF size field holds (4 GiB), the file becomes RF64: the
// placeholder turns into the "ds64" chunk with the 64-bit sizes, so no data has to move.
// The file is written beside its target (CVOutputFile) and moved there by close().
// Not thread-safe; one writer per file.
class CVWavFileWriter {
public:
    enum class Encoding { Integer, Float };
    // Where the data starts: "RIFF"/"RF64", the placeholder or "ds64", "fmt ", "data".
    static constexpr uint32_t kHeaderBytes = 80;

    struct Options {
        CVOutputFile::Commit commit = CVOutputFile::Commit::Replace;
        CVOutputFile::Suffix suffix = CVOutputFile::Suffix::Numbered;
        // When > 0, the header's sizes are brought up to date after at least this many frames,
        // so a file cut off by a crash stays readable up to there.
        int64_t headerRefreshFrames = 0;
        // A write error keeps the whole frames written before it, and close() still moves
        // the file into place (a recording is worth keeping); otherwise the file is dropped.
        bool keepAfterWriteError = false;
        // Data bytes past which the file is written as RF64; 0 for the 4 GiB a RIFF header
        // can describe. Lowered only to try the switch without writing gigabytes.
        uint64_t riffDataLimit = 0;
        // Run on the complete file before close() moves it into place (CVOutputFile).
        CVOutputFile::BeforeCommit beforeCommit;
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
    // Interleaved frames exactly as they go into the data chunk. False after a write error,
    // which keeps failing every later write (a partial frame would misalign the rest).
    bool write(const void* bytes, size_t size);
    // Stretches written by several threads at once: room is made for `frames` frames, and each
    // thread then fills its own frames with writeFramesAt. Call once, before any write; the
    // file is not buffered from then on, and close() declares the data to end where the last
    // frame written ends.
    bool reserveFrames(int64_t frames);
    // Any thread, for stretches that do not overlap: `size` bytes of whole frames from frame
    // `first`, also past the frames reserved. False after any write error (which close() then
    // reports).
    bool writeFramesAt(int64_t first, const void* bytes, size_t size);
    // Rewrites the header's sizes for everything written so far (the file stays hidden).
    void updateHeader();
    // Fills in the chunk sizes and moves the file into place. False when the file is not
    // whole (it is then removed, unless kept after a write error) or could not be moved.
    bool close();
    // Removes the file; whatever was at the target stays as it was.
    void discard();

    uint64_t dataBytes() const { return dataBytes_; }
    bool isRF64() const { return rf64_; }
    int64_t framesWritten() const;
    // Where close() put the file; empty before.
    const std::string& committedPath() const;
    const std::string& errorString() const;
    // The errno of the failed write or header update; 0 when none failed.
    int errorNumber() const { return errno_; }

    // What the user is told about a write into `target` that failed with `err`: a full disk
    // (or a file-size limit) names the folder that ran out of space.
    static std::string writeErrorString(const std::string& target, int err);
    // What the before-commit hook answered; empty when it succeeded or there is none.
    const std::string& beforeCommitError() const;

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    bool writeHeader();
    void fail(int err);

    std::unique_ptr<CVOutputFile> output_;
    // The stream's buffer: glibc ignores a size given without one and writes 4 KiB at a time.
    // Declared before file_ so that it outlives the stream.
    std::unique_ptr<char[]> buffer_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    Options options_;
    uint16_t tag_ = 1;
    int channels_ = 0;
    int sampleRate_ = 0;
    int bitsPerSample_ = 0;
    uint64_t dataBytes_ = 0;
    uint64_t bytesAtHeader_ = 0;
    bool failed_ = false;
    bool rf64_ = false;
    int errno_ = 0;
    bool reserved_ = false;
    // writeFramesAt's failure, set from any thread; folded into failed_ by close().
    std::atomic<int> positionalErrno_{0};
    std::atomic<uint64_t> positionalEnd_{0}; // data bytes up to the end of the last frame written
    std::string error_;
};
