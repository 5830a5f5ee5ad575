#pragma once

#include "BatchConverter/BCControl/LoudnessSettings.h"
#include "BatchConverter/BCControl/MusicConverterItem.h"

#include "CVMetadata.h"
#include "CVOutputFile.h"
#include "CVTypes.h"
#include "Lirotag.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CVFFMovie;

// One output file of the encode queue: where its audio comes from, what is done to it, how it
// is tagged and where it goes. Everything here is copied or read on a worker thread, so the
// functions must be safe to call from one.
struct EncodeJob {
    // The media file read, one movie of its own per job. Also what the output may never be.
    QString sourcePath;
    // Opens the source instead of sourcePath (a mix of two recordings, the editor's playback
    // movie); null or an error text when it cannot be.
    std::function<std::shared_ptr<CVFFMovie>(QString* error)> openSource;
    // The stretches written one after the other, their movie left empty: the queue fills it.
    // None: the whole source, as long as it says it is.
    std::vector<MusicConverterItem> stretches;
    // What the progress counts this job as: the seconds it writes.
    double seconds = 0.0;

    CVFFMovieFileOutputFormat format{};
    // Normalising measures the source first; ReplayGain measures the written file.
    LoudnessSettings loudness;
    // A constant gain on every sample when not normalising (1 = as it is).
    float gain = 1.0f;

    // Text tags the encoder itself writes: these, or the source's own, read by the worker.
    CVTextTags metadata;
    bool keepsSourceTextTags = false;
    // The tags written into the complete file before its commit, together with the ReplayGain
    // values, in one change of the file. Fills the fields of a tag object on the worker; answers
    // false when it has nothing to write. Null: no tags but ReplayGain's.
    std::function<bool(Lirotag& tag)> fillTags;
    // Every tag the encoder wrote goes before the fields are written.
    bool replacesTags = false;
    // Chapters, where the container keeps them its own way (MP4, Matroska, MP3 CHAP frames).
    std::vector<CVChapter> chapters;
    // Run on the complete file under its temporary name, after its tags and before its commit,
    // for what the encoder cannot write (a WAV's markers); answers why it failed, empty when
    // done. The file is then not placed.
    std::function<QString(const QString& temporaryPath)> finishFile;
    // How the output's tags are written; None for a format that keeps none.
    Lirotag::FileType tagType = Lirotag::FileType::None;

    QString target;
    CVOutputFile::Commit commit = CVOutputFile::Commit::NoReplace;
    CVOutputFile::Suffix suffix = CVOutputFile::Suffix::Numbered;
};

struct EncodeResult {
    // Where the output went; empty when nothing was committed.
    QString path;
    bool opened = false; // the source opened and holds audio
    // Why nothing was written, or why what was written is incomplete; empty after a cancel.
    QString error;
    // Seconds into the source where reading stopped short; negative when it read through.
    double endedEarlyAt = -1.0;
    // fillTags had fields to write and the file did not take them; it was committed without.
    bool tagsFailed = false;
    // ReplayGain values were asked for and are not in the file.
    bool replayGainFailed = false;
    // What the loudness settings did not do as asked, "; "-separated, for the user.
    QString note;

    bool written() const { return !path.isEmpty(); }
};
