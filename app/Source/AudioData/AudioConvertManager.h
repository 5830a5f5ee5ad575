#pragma once

#include "AudioData/AudioConvertManagerDelegate.h"
#include "BatchConverter/BCControl/EncodeJob.h"
#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/LoudnessSettings.h"
#include "BatchConverter/BCControl/NamePattern.h"

#include "CVTypes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class CVFFMovie;
class EncodeQueue;
class ID3Information;
class Lirotag;
class QTimer;

// Writes an edited document to files in two passes, each a run of an encode queue: the whole
// document rendered through the playback movie into one intermediate WAV file, then that file
// cut at the export marks into one file per segment in the chosen format, each tagged with its
// mark's tags where the format carries tags. The tags are written before a file is moved into
// place, so a tag failure never touches a finished file; it is reported and the audio kept. Files
// are never overwritten: a taken name gets " (2)", " (3)", ... before the extension. Segments are
// encoded one per core unless encoding in parallel is off. Format facts come from the format table.
// With a loudness target each segment is measured and normalised on its own (a measuring pass,
// then its file with one gain).
//
// Threads: the two passes run one after the other on an export thread and block it; the
// progress timer and its report run on the UI thread and read the progress atomically. The
// setters are for the UI thread while no export runs.
class AudioConvertManager {
    Q_DECLARE_TR_FUNCTIONS(AudioConvertManager)

public:
    enum ConverterType : int32_t { Idle = -1, Rendering = 0, Splitting = 1, Finished = 2 };

    AudioConvertManager();
    ~AudioConvertManager();
    AudioConvertManager(const AudioConvertManager&) = delete;
    AudioConvertManager& operator=(const AudioConvertManager&) = delete;

    CVFFMovieFileOutputFormat movieFormat() const { return movieFormat_; }
    void setMovieFormat(const CVFFMovieFileOutputFormat& format) { movieFormat_ = format; }
    // The editor's format number (FormatInfo::editorFormatForNumber); one no format has is
    // refused by the export.
    int32_t exportFormatNum() const { return exportFormatNum_; }
    void setExportFormatNum(int32_t number) { exportFormatNum_ = number; }
    // The bundled table unless set.
    const FormatInfo& formatInfo() const { return formatInfo_; }
    void setFormatInfo(FormatInfo formatInfo) { formatInfo_ = std::move(formatInfo); }
    // Non-owning.
    AudioConvertManagerDelegate* delegate() const { return delegate_; }
    void setDelegate(AudioConvertManagerDelegate* delegate) { delegate_ = delegate; }

    // One segment at a time when false. Taken from the user defaults at construction.
    bool encodesInParallel() const { return encodesInParallel_; }
    void setEncodesInParallel(bool parallel) { encodesInParallel_ = parallel; }
    // The whole document as one file with a chapter at each segment (titled with the segment's
    // title, else "Chapter N") and NAME.cue beside it, instead of one file per segment; off by
    // default. The file's tags are the first segment's.
    bool writesOneFileWithChapters() const { return oneFileWithChapters_; }
    void setWritesOneFileWithChapters(bool on) { oneFileWithChapters_ = on; }
    // Only normalising is done here; off by default.
    const LoudnessSettings& loudness() const { return loudness_; }
    void setLoudness(const LoudnessSettings& loudness) { loudness_ = loudness; }
    // After the split pass: what the loudness target did not do as asked, one line per
    // segment file ("NAME: -17.8 LUFS: held back by the true-peak ceiling").
    QStringList loudnessNotes() const;
    // Segment files named from their tags and number, in folders where the pattern has "/";
    // none: "ExportAudio<time>_<n>". Names that clash get " (2)", as ever.
    const std::optional<NamePattern>& namePattern() const { return namePattern_; }
    void setNamePattern(std::optional<NamePattern> pattern) { namePattern_ = std::move(pattern); }
    // The path below the export folder of segment `index` (0 for the first) with its tags:
    // `pattern` filled in, or, without one or when it gives nothing, `fallback`.
    static QString segmentFileName(const NamePattern* pattern, const ID3Information& tags,
                                   int index, const QString& extension, const QString& fallback,
                                   bool restrictive);
    // Segments encoded at once when in parallel; the number of cores by default.
    int maxParallelEncodes() const { return maxParallelEncodes_; }
    void setMaxParallelEncodes(int count) { maxParallelEncodes_ = count < 1 ? 1 : count; }

    // UI thread: resets the progress and reports it every 0.1 s until the split pass ends.
    void startGetConverterProgress();
    // Export thread: renders the document (getAudioLength seconds of `movie`) into `path`.
    void startExportAudioMovie(const QString& path, CVFFMovie* movie);
    // Export thread: one file per export mark in `folder`; the files written, in segment order
    // (a segment that wrote nothing is left out). What went wrong is in errors().
    QList<QUrl> startSplitAudioExportPath(const QString& path, const QString& folder);
    // Sets `info`'s fields on `tag` as the export writes them into each segment's file.
    static void setTagFieldsFromInfo(Lirotag& tag, const ID3Information& info);
    // The same fields as the text tags FFmpeg writes ("track" as "N/T"), for the formats the
    // tag library does not write; the cover is not among them.
    static CVTextTags textTagsOf(const ID3Information& info);
    // The title of segment `index` (from 0) as a chapter: its own, else "Chapter N".
    static QString chapterTitle(const ID3Information& info, size_t index);
    // The file extension of a format number; empty for a number no format has.
    QString getExportType(int32_t number) const;
    // Whether files of a format number get their segment's tags.
    bool carriesTags(int32_t number) const;
    // The other way: the fields of `info` that are still empty take the tags the file at
    // `path`, opened as `type`, carries, in the fields the export writes them from; what is
    // filled in stays. Any thread.
    static void fillEmptyID3InfoFromFile(const QString& path, Lirotag::FileType type,
                                         ID3Information* info);
    // "ExportAudio%@_%d.%@" with the local time as "yyyy-MM-dd HH_mm_ss".
    static QString exportFileName(const QDateTime& time, int32_t index, const QString& extension);
    // "audiotemp_%lld.wav" in `folder` with a monotonic tick, never the same twice in a run.
    static QString intermediatePathInFolder(const QString& folder);
    // Bytes the render of a document `seconds` long takes in the workspace (float samples,
    // header and a margin included).
    static quint64 renderBytesForLength(double seconds);

    // The overall fraction: rendering fills the first half, the segments the second, each an
    // equal share; `segmentsDone` counts finished segments plus the fractions of running ones.
    static double overallProgress(int32_t phase, double renderProgress, double segmentsDone,
                                  uint64_t splitCounts);
    // The current overall fraction, never below what it last reported in this export.
    float currentProgress();
    // UI thread: passes currentProgress to convertProgress.
    void converterProgress();
    void convertProgress(float progress);

    std::vector<AudioExportMark> getExportSplitMarkInfors();
    double getAudioLength();
    // What went wrong in the last export, rendering first, then the segments in order: files
    // not written ("Could not write 'NAME' in FOLDER: REASON"), files cut short by a source
    // that could not be read to its end, files written without their tags, a format number no
    // format has. Empty after a cancel.
    QStringList errors() const;
    void willStartExporting();
    void willEndExporting();
    // Any thread: the running render or segments stop within a chunk, those not begun never
    // start; what they would have written is not committed. Until startGetConverterProgress.
    void cancelExport();
    bool isCancelled() const { return cancelled_; }

    // The first of errors(): why the render or a segment wrote no file; the first such
    // reason of the current export, empty when everything was written. Read once it returned.
    QString errorString() const { return errors().value(0); }

    int32_t converterType() const { return converterType_; }
    uint64_t splitCounts() const { return splitCounts_; }
    // Segments finished so far.
    int32_t currentNum() const { return currentNum_; }

private:
    // The one job of a chaptered export; `starts` gets the chapters' starts (seconds).
    EncodeJob chapteredJob(const QString& path, const std::vector<AudioExportMark>& marks,
                           double duration, const QString& extension, Lirotag::FileType tagType,
                           std::vector<double>* starts) const;
    // NAME.cue beside the audio file, never over a file; its path, or empty with `error` set.
    static QString writeCueSheetBeside(const QString& audioPath, const std::vector<double>& starts,
                                       const std::vector<ID3Information>& tags, QString* error);

    // Runs `queue` as the current pass, which cancelExport and the progress reach.
    void runPass(std::unique_ptr<EncodeQueue> queue, int32_t phase);
    void stopProgressTimer();

    CVFFMovieFileOutputFormat movieFormat_;
    int32_t exportFormatNum_ = 0;
    FormatInfo formatInfo_;
    AudioConvertManagerDelegate* delegate_ = nullptr;
    LoudnessSettings loudness_;
    std::optional<NamePattern> namePattern_;
    bool encodesInParallel_ = true;
    bool oneFileWithChapters_ = false;
    int maxParallelEncodes_ = 1;
    std::unique_ptr<QTimer> timerProgress_;

    std::atomic<int32_t> converterType_{Idle};
    std::atomic<uint64_t> splitCounts_{0};
    std::atomic<int32_t> currentNum_{0};
    // The pass that runs or ran last; replaced only under the lock, which the progress report
    // and a cancel take to reach it.
    mutable std::mutex passMutex_;
    std::unique_ptr<EncodeQueue> pass_;
    float reportedProgress_ = 0.0f; // guarded by passMutex_
    QStringList errors_;            // guarded by passMutex_
    QStringList notes_;             // guarded by passMutex_
    std::atomic<bool> cancelled_{false};
};
