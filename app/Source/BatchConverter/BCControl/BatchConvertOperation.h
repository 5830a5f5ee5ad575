#pragma once

#include <QCoreApplication>

#include "BatchConverter/BCControl/EncodeQueue.h"
#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/LoudnessSettings.h"
#include "BatchConverter/BCControl/NamePattern.h"

#include "CVMetadata.h"
#include "CVTypes.h"

struct MediaData;

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// One batch of the converter: every source written to one format into one folder, as jobs of
// an encode queue that writes one or several at once. Output names are fixed before the first file
// is written
// ("name.ext", then "name_1.ext", "name_2.ext", ...) and the files are moved into place without
// ever replacing one, so nothing that exists is overwritten, even a file that appears
// meanwhile. Each output keeps its source's text tags and, in the formats the tag library
// writes, its cover picture. Each output may be normalised to a loudness target (a measuring
// pass, then the conversion with one gain) or tagged with ReplayGain values measured on the
// written file: track values before it is moved into place, album values into the placed files
// once every file is written. Shared by the converter window and the command line.
//
// run() blocks its (worker) thread; cancel(), progress(), finishedCount() and the accessors of
// the atomics may be called from any thread meanwhile.
class BatchConvertOperation {
    Q_DECLARE_TR_FUNCTIONS(BatchConvertOperation)
public:
    struct Source {
        QString path;
        QString name;         // file name with extension; the output is named after it
        double seconds = 0.0; // length, for the progress
        // Where the output goes below the output folder when folders are kept: the source's
        // own folder below the folder it was added from ("Artist/Album"); empty at the top.
        QString relativeFolder;
        // A cue sheet's track: only `seconds` from `start` are written, tagged with `tags`
        // instead of the file's own and named "NN - TITLE" (unless a pattern names it).
        bool isTrack = false;
        double start = 0.0;
        CVTextTags tags{};
    };
    struct Result {
        QString outputPath; // where the file went; the planned name until it is written
        bool written = false;
        // Why it was not written, or why what was written is incomplete; empty when the batch
        // was cancelled.
        QString error;
        // Seconds into the source where reading stopped short; negative when it read through.
        // The file then holds what was read before, and the source counts as failed.
        double endedEarlyAt = -1.0;
        // ReplayGain tags were asked for and the file did not take them: it is there, but
        // counts as failed.
        bool replayGainFailed = false;
        bool failed() const { return !written || endedEarlyAt >= 0.0 || replayGainFailed; }
        QString warning; // what the written file lacks (its cover), or empty
        // What the loudness option did not do as asked ("-17.8 LUFS: held back by the
        // true-peak ceiling", tags not written), for the user; empty when all went as asked.
        QString note;
    };

    static const QString kCDFormatName;

    // `jobs` engines convert at once (at least 1, at most one per source).
    BatchConvertOperation(std::vector<Source> sources, const CVFFMovieFileOutputFormat& format,
                          const QString& outputFolder, const QString& extension, int jobs = 1);
    ~BatchConvertOperation();
    BatchConvertOperation(const BatchConvertOperation&) = delete;
    BatchConvertOperation& operator=(const BatchConvertOperation&) = delete;

    // The "CD" format goes to the workspace's "TempAudioConverter" folder, every other one to
    // the chosen folder.
    static QString outputFolderFor(const QString& formatName, const QString& chosenFolder,
                                   const QString& workspace);
    // The sources of a cue sheet, one per track, named "03 · Song title"; none, with the line
    // that says why ("Cannot use album.cue: …"), when the sheet or its audio cannot be used.
    // Opens each audio file it names.
    static std::vector<Source> tracksOfCueSheet(const QString& path, QString* error);
    // What the batch writes for a record of the list.
    static Source sourceOf(const MediaData& media);

    // Set before run(); off by default.
    void setLoudness(const LoudnessSettings& loudness) { loudness_ = loudness; }
    // Outputs named from each source's tags, in folders when the pattern has "/"; none: after
    // the source's name.
    void setNamePattern(std::optional<NamePattern> pattern) { namePattern_ = std::move(pattern); }
    // Each output goes into its source's relativeFolder below the output folder, the pattern's
    // folders below that; off by default.
    void setKeepsFolders(bool keeps) { keepsFolders_ = keeps; }
    // The file-system type (statfs's f_type) of a folder; tests stand in a FAT one.
    void setFileSystemTypeOf(std::function<long(const QString& folder)> typeOf) {
        fileSystemTypeOf_ = std::move(typeOf);
    }
    // Each output takes its source's modification time once every file is written; off by
    // default.
    void setKeepsDates(bool keeps) { keepsDates_ = keeps; }
    // A "cover.jpg", "folder.jpg" or "front.jpg" beside a source is copied beside its output,
    // once per folder and never over a file; off by default.
    void setCopiesCovers(bool copies) { copiesCovers_ = copies; }
    // What the finishing steps could not do (a date kept, a cover copied), one line each; the
    // files themselves are whole. After run().
    const QStringList& finishingErrors() const { return finishingErrors_; }
    const LoudnessSettings& loudness() const { return loudness_; }

    // The output's path below the output folder, without extension, as a batch names it: the
    // kept folders, then the pattern filled from `tags` or, without one, the source's name.
    // `restrictive`: the output folder refuses what FAT refuses.
    static QString baseNameFor(const Source& source, const CVTextTags& tags,
                               const NamePattern* pattern, bool keepsFolders,
                               const QString& extension, bool restrictive);

    // The next output path for a base name in this batch: taken neither by a file nor by an
    // earlier call. Called by run() for every source in order before converting.
    QString getOutputPathWithFormat(const QString& baseName);

    // Converts every source. A source that cannot be opened or written is skipped with its
    // error; the others go on. Returns when all are done or the batch was cancelled.
    void run();
    // Stops every running file (its partial output removed) and skips the rest.
    void cancel() { queue_.cancel(); }
    bool isCancelled() const { return queue_.isCancelled(); }

    // 0..1 over the total length; never falls back while a batch runs.
    double progress() const { return queue_.progress(); }
    int finishedCount() const { return queue_.finishedCount(); }
    double totalTime() const { return totalTime_; }
    int jobs() const { return jobs_; }

    // Valid after run() (the planned paths are there once run() has started).
    std::vector<Result> results() const;
    const std::vector<Source>& sources() const { return sources_; }

    // Called on a worker thread after each file, written or not, with its index.
    std::function<void(int index, const Result& result)> onFileFinished;

private:
    QString errorOf(const Source& source, const EncodeResult& encoded) const;
    void copyCovers();

    std::vector<Source> sources_;
    CVFFMovieFileOutputFormat format_;
    QString folder_;
    QString extension_;
    FormatInfo formats_; // how the tag library opens sources and outputs
    QStringList usedPaths_;
    LoudnessSettings loudness_;
    std::optional<NamePattern> namePattern_;
    bool keepsDates_ = false;
    bool keepsFolders_ = false;
    std::function<long(const QString&)> fileSystemTypeOf_ = NamePattern::fileSystemTypeOfFolder;
    bool copiesCovers_ = false;
    QStringList finishingErrors_;
    int jobs_ = 1;
    EncodeQueue queue_;

    mutable std::mutex resultsMutex_;
    std::vector<Result> results_;

    std::atomic<double> totalTime_{0.0};
};
