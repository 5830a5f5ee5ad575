#pragma once

#include "BatchConverter/BCControl/MusicConverterItem.h"

#include "CVMetadata.h"
#include "CVOutputFile.h"
#include "CVTypes.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class CVFFMovie;
class CVFFMovieFileOutput;
class QObject;

// Writes one audio file from stretches of decoded movies, 1024 frames at a time, with
// per-chunk fade gains and channel copying. Runs on the calling thread; cancel() and the
// progress reads come from the UI thread meanwhile. A movie is only read and positioned with
// setReadPosition, so an export may read the editor's playback movie, whose player stays the
// UI thread's.
class MusicConverter {
public:
    static constexpr int kChunkFrames = 1024;

    MusicConverter();

    static CVFFMovieFileOutputFormat defaultFormat();

    void startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
        const std::shared_ptr<CVFFMovie>& movie, float leftTrim, float rightTrim, float fadeIn,
        float fadeOut, const QString& path);
    void startConvertChannelMusicChannelExportPath(const std::shared_ptr<CVFFMovie>& movie,
                                                   int32_t channel, const QString& path);
    void exportPathItems(const QString& path, const std::vector<MusicConverterItem>& items);
    void exportPathBlock(const QString& path,
                         const std::function<void(CVFFMovieFileOutput&)>& block);

    // Reads one chunk into `sample` and scales it by the chunk's fade gain; false when the
    // read failed (the buffer is then as it was).
    static bool readMovieSampleFrameHasReadTotalFadeInFadeOut(CVFFMovie& movie, float* sample,
                                                              int32_t frames, int64_t hasRead,
                                                              int64_t total, int64_t fadeIn,
                                                              int64_t fadeOut);
    // The gain of the chunk starting at `hasRead`, as a linear fade sampled once per chunk.
    static float fadeGain(int64_t hasRead, int64_t total, int64_t fadeIn, int64_t fadeOut);

    // How a complete file is moved to the export path; by default it replaces what is there.
    void setCommit(CVOutputFile::Commit commit,
                   CVOutputFile::Suffix suffix = CVOutputFile::Suffix::Numbered) {
        commit_ = commit;
        suffix_ = suffix;
    }
    // Text tags for the files written from now on (the source's, carried over); none by default.
    void setMetadata(const CVTextTags& tags) { tags_ = tags; }

    // Where the last export put its file (the path or the next free name); empty when it
    // wrote none. This and errorString are read once the export has returned.
    QString exportedPath() const { return exportedPath_; }
    // Why the last export wrote no file; empty when it did, or when it was cancelled.
    QString errorString() const { return errorString_; }

    double progress() const;
    void cancel() { cancel_ = true; }

    CVFFMovieFileOutputFormat movieFormat() const { return movieFormat_; }
    void setMovieFormat(const CVFFMovieFileOutputFormat& format) { movieFormat_ = format; }
    double convertingTime() const { return convertingTime_; }
    void setConvertingTime(double seconds) { convertingTime_ = seconds; }
    double totalTime() const { return totalTime_; }
    void setTotalTime(double seconds) { totalTime_ = seconds; }
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

private:
    void writeItems(CVFFMovieFileOutput& output, const std::vector<MusicConverterItem>& items);

    bool refusesSameFile(const std::string& target, const std::vector<MusicConverterItem>& items);

    std::atomic<bool> cancel_{false};
    CVOutputFile::Commit commit_ = CVOutputFile::Commit::Replace;
    CVOutputFile::Suffix suffix_ = CVOutputFile::Suffix::Numbered;
    CVTextTags tags_;
    QString exportedPath_;
    QString errorString_;
    CVFFMovieFileOutputFormat movieFormat_;
    std::atomic<double> totalTime_{0.0};
    std::atomic<double> convertingTime_{0.0};
    QObject* delegate_ = nullptr; // not owned; never called by the engine
};
