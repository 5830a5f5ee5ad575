#pragma once

#include "CVMetadata.h"
#include "CVOutputFile.h"
#include "CVTypes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Writes one audio file. The container follows the path's extension; the encoder, rate,
// layout and bit rate follow the movie format. Where the encoder cannot take the asked rate
// or layout, the nearest it supports is used (outputAudioFormat tells which).
// The file is written beside the path under a hidden name and moved there by stopOutput once
// complete (CVOutputFile); until then a file already at the path is untouched.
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
    // How the complete file is moved to the path; by default it replaces what is there.
    void setCommit(CVOutputFile::Commit commit,
                   CVOutputFile::Suffix suffix = CVOutputFile::Suffix::Numbered);

    // Run on the complete file just before stopOutput moves it into place (CVOutputFile);
    // set before startOutput.
    void setBeforeCommit(CVOutputFile::BeforeCommit hook);
    // What that hook answered; empty when it succeeded or did not run.
    const std::string& beforeCommitError() const;

    // Text tags written into the file where its container can hold them; set before
    // startOutput.
    void setMetadata(const CVTextTags& tags);
    // Chapters written where the container keeps them (MP4, Matroska, MP3's ID3 CHAP frames,
    // FLAC and Ogg comments); set before startOutput.
    void setChapters(const std::vector<CVChapter>& chapters);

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
    // Flushes the encoder, completes the file and moves it into place.
    void stopOutput();
    // Drops what was written; a file at the path stays as it was.
    void cancelOutput();
    // Where stopOutput put the file (the path, or the next free name); empty until then.
    const std::string& committedPath() const;
    // Why the last step failed, for the user; empty when nothing did.
    const std::string& errorString() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};
