#pragma once

#include "CVTypes.h"

#include <cstddef>
#include <memory>
#include <string>

// Writes one audio file. The container follows the path's extension; the encoder, rate,
// layout and bit rate follow the movie format. Where the encoder cannot take the asked rate
// or layout, the nearest it supports is used (outputAudioFormat tells which).
class CVFFMovieFileOutput {
public:
    CVFFMovieFileOutput();
    ~CVFFMovieFileOutput();
    CVFFMovieFileOutput(const CVFFMovieFileOutput&) = delete;
    CVFFMovieFileOutput& operator=(const CVFFMovieFileOutput&) = delete;

    void setPath(const std::string& path);
    const std::string& path() const;
    void setMovieFormat(const CVFFMovieFileOutputFormat& format);
    CVFFMovieFileOutputFormat movieFormat() const;

    // Chooses container and encoder; nothing is written yet.
    void openAudio();
    bool isAudioOpen() const;
    // The encoder's own sample format, layout and rate.
    CVAudioFormat outputAudioFormat() const;

    // What writeAudioData receives; the system always feeds interleaved float.
    void setAudioInputFormat(const CVAudioFormat& format);
    CVAudioFormat audioInputFormat() const;

    // Creates the file and writes its header.
    bool startOutput();
    // Bytes of whole frames in the input format.
    bool writeAudioData(const void* bytes, size_t size);
    // Flushes the encoder and completes the file.
    void stopOutput();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};
