#pragma once

#include <cstdint>

// What a RIFF/WAVE header says, as read by every WAV reader of the system (and written by
// CVWavFileWriter), RF64 included. The declared sizes are kept as they are: a file cut off by
// a crash declares less, or more, than it holds, and each reader decides how far to trust them.
struct CVWavHeader {
    static constexpr uint16_t kFormatInteger = 1;
    static constexpr uint16_t kFormatFloat = 3;

    // 1 integer PCM, 3 IEEE float; an extensible header gives its sub-format here.
    uint16_t formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    bool rf64 = false;
    // From the "ds64" chunk in an RF64 file.
    uint64_t declaredRiffBytes = 0;
    uint64_t declaredDataBytes = 0;
    int64_t dataOffset = 0; // bytes from the start of the file
    int64_t fileBytes = 0;

    // The data bytes really present: the declared size capped at the end of the file.
    int64_t availableDataBytes() const;

    // Reads the header of an open file (with pread: the file offset is left alone). False when
    // the file is no RIFF/WAVE or RF64/WAVE, or holds no "fmt " chunk before its "data" chunk.
    static bool read(int fd, CVWavHeader& header);
};
