#pragma once

#include <QCoreApplication>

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
// per-frame fade gains and channel copying. A stretch covers exactly the frames between its
// boundaries: the boundary at t seconds is output frame round(t × rate), so stretches that
// meet tile their source once. Runs on the calling thread; cancel() and the progress reads
// come from the UI thread meanwhile. A movie is only read and positioned with
// setReadPosition, so an export may read the editor's playback movie, whose player stays the
// UI thread's.
class MusicConverter {
    Q_DECLARE_TR_FUNCTIONS(MusicConverter)
public:
    static constexpr int kChunkFrames = 1024;
    // How far before the end of its stretch a source may stop without counting as ended early:
    // containers overstate their length a little (an MP3's counts the encoder's padding, one
    // without a frame count is estimated from its size). Seconds.
    static constexpr double kEndSlackSeconds = 0.25;

    MusicConverter();

    static CVFFMovieFileOutputFormat defaultFormat();

    void startConverterMusicLeftTrimTimeRightTrimTimeFadeInTimeFadeOutTimeExportPath(
        const std::shared_ptr<CVFFMovie>& movie, double leftTrim, double rightTrim, double fadeIn,
        double fadeOut, const QString& path);
    void startConvertChannelMusicChannelExportPath(const std::shared_ptr<CVFFMovie>& movie,
                                                   int32_t channel, const QString& path);
    void exportPathItems(const QString& path, const std::vector<MusicConverterItem>& items);
    void exportPathBlock(const QString& path,
                         const std::function<void(CVFFMovieFileOutput&)>& block);
    // The measuring pass: the items read exactly as exportPathItems would write them to `path`
    // in movieFormat, handed to the chunk observer only. Nothing is written; progress and
    // cancel work as in an export.
    void measurePathItems(const QString& path, const std::vector<MusicConverterItem>& items);
    // The sample rate the encoder for `path` in movieFormat is fed; 0 when there is none.
    int encoderInputRate(const QString& path) const;

    // Reads up to `frames` frames into `sample`, each scaled by its own fade gain; answers how
    // many came from the movie (the rest of the buffer is silence), 0 when none did.
    static int32_t readMovieSampleFrameHasReadTotalFadeInFadeOut(CVFFMovie& movie, float* sample,
                                                                 int32_t frames, int64_t hasRead,
                                                                 int64_t total, int64_t fadeIn,
                                                                 int64_t fadeOut);
    // The gain of frame `hasRead` of a stretch of `total` frames: a linear ramp up over the
    // first `fadeIn` frames and down over the last `fadeOut`; the fade-in wins where both apply.
    static float fadeGain(int64_t hasRead, int64_t total, int64_t fadeIn, int64_t fadeOut);
    // The output frame on which a boundary at `seconds` falls.
    static int64_t frameAtTime(double seconds, int64_t rate);
    // "FILE ended early at M:SS; the rest could not be read"; an empty source reads "The source".
    static QString endedEarlyMessage(const QString& source, double seconds);

    // How a complete file is moved to the export path; by default it replaces what is there.
    void setCommit(CVOutputFile::Commit commit,
                   CVOutputFile::Suffix suffix = CVOutputFile::Suffix::Numbered) {
        commit_ = commit;
        suffix_ = suffix;
    }
    // Text tags for the files written from now on (the source's, carried over); none by default.
    void setMetadata(const CVTextTags& tags) { tags_ = tags; }
    void setChapters(const std::vector<CVChapter>& chapters) { chapters_ = chapters; }
    // Run on each complete file under its temporary name, just before it is moved into place
    // (the tag library writes tags there); it answers an error text or an empty one, and
    // whether the file is still whole: one that is not is dropped and the export fails.
    // Runs on the export's thread.
    struct BeforeCommitAnswer {
        BeforeCommitAnswer(QString error = {}, bool whole = true)
            : error(std::move(error)), whole(whole) {}
        QString error;
        bool whole = true;
    };
    void setBeforeCommit(std::function<BeforeCommitAnswer(const QString& temporaryPath)> hook) {
        beforeCommit_ = std::move(hook);
    }
    // What the hook answered in the last export; empty when it succeeded or did not run.
    QString beforeCommitError() const { return beforeCommitError_; }

    // One constant gain (linear, 1 = unchanged) on every chunk from now on, after the fades.
    void setGain(float gain) { gain_ = gain; }
    float gain() const { return gain_; }
    // Sees every chunk as it is written (or, in the measuring pass, would be): interleaved
    // floats at the output's rate and channel count. Called on the converting thread.
    using ChunkObserver =
        std::function<void(const float* samples, int64_t frames, int channels, int sampleRate)>;
    void setChunkObserver(ChunkObserver observer) { observer_ = std::move(observer); }
    // Whether the last export or measuring pass was cancelled before its end.
    bool wasCancelled() const { return cancel_; }

    // Where the last export put its file (the path or the next free name); empty when it
    // wrote none. This and errorString are read once the export has returned.
    QString exportedPath() const { return exportedPath_; }
    // Why the last export wrote no file, or why the file it wrote is incomplete; empty when it
    // wrote everything, or when it was cancelled.
    QString errorString() const { return errorString_; }
    // Seconds into the source at which the last export's reading stopped short of its stretch
    // (what came before is in the file, nothing after it); negative when it read through.
    double endedEarlyAt() const { return endedEarlyAt_; }
    bool endedEarly() const { return endedEarlyAt_ >= 0.0; }

    double progress() const;
    // Stays in force for every later export of this converter, so a cancel that comes before an
    // export begins is not lost; resetCancel lets the converter be used again.
    void cancel() { cancel_ = true; }
    void resetCancel() { cancel_ = false; }
    bool isCancelled() const { return cancel_; }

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
    // False when the export must stop: the source ended early or the output failed.
    bool writeItem(CVFFMovieFileOutput& output, const MusicConverterItem& item,
                   std::vector<float>& buffer, int64_t& written);

    // Notes that reading stopped at output frame `frame` short of the stretch; false.
    bool stopEndedEarly(const CVFFMovie& movie, int64_t frame, int64_t rate);
    bool refusesSameFile(const std::string& target, const std::vector<MusicConverterItem>& items);

    std::atomic<bool> cancel_{false};
    float gain_ = 1.0f;
    ChunkObserver observer_;
    bool measuring_ = false; // the chunks go to the observer only
    CVOutputFile::Commit commit_ = CVOutputFile::Commit::Replace;
    CVOutputFile::Suffix suffix_ = CVOutputFile::Suffix::Numbered;
    CVTextTags tags_;
    std::vector<CVChapter> chapters_;
    std::function<BeforeCommitAnswer(const QString&)> beforeCommit_;
    QString beforeCommitError_;
    QString exportedPath_;
    QString errorString_;
    double endedEarlyAt_ = -1.0;
    bool anyFrameWritten_ = false;
    CVFFMovieFileOutputFormat movieFormat_;
    std::atomic<double> totalTime_{0.0};
    std::atomic<double> convertingTime_{0.0};
    QObject* delegate_ = nullptr; // not owned; never called by the engine
};
