#pragma once

#include <cstdint>
#include <string>

// Streams interleaved 32-bit float frames into a WAV file. The header's sizes are brought up to
// date after the data they count has been written, at least once a second of audio, so a file
// cut off by a crash stays readable up to that point. Not thread-safe; one writer per file.
class WavFileWriter {
public:
    WavFileWriter(int channels, int sampleRate);
    ~WavFileWriter(); // closes like close()
    WavFileWriter(const WavFileWriter&) = delete;
    WavFileWriter& operator=(const WavFileWriter&) = delete;

    // Creates or truncates the file and writes a header for zero frames.
    bool open(const std::string& path);
    // Appends frames; false once the file cannot take more (write error or the 4 GiB limit),
    // after which the frames already written stay valid.
    bool append(const float* samples, int64_t frames);
    // Rewrites the header's sizes for everything written so far.
    void updateHeader();
    void close();

    bool isOpen() const { return fd_ >= 0; }
    int64_t framesWritten() const { return framesWritten_; }

private:
    bool writeAll(const void* data, size_t bytes, long at);

    int channels_;
    int sampleRate_;
    int fd_ = -1;
    bool failed_ = false;
    int64_t framesWritten_ = 0;
    int64_t framesAtHeader_ = 0;
};
