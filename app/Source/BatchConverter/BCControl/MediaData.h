#pragma once

#include <QCoreApplication>

#include "CVMetadata.h"
#include "CVTypes.h"

#include <QImage>
#include <QString>

#include <memory>

class CVFFMovie;

// One source file of the batch converter. Plain data; the source list owns it.
struct MediaData {
    Q_DECLARE_TR_FUNCTIONS(MediaData)

public:
    static constexpr int kPreviewSize = 70; // points, square

    QString path;
    QString name; // the file name with its extension, or a track's "03 · Song title"
    // Its own folder below the folder it was added with ("Artist/Album"); empty for a file added
    // by itself or at the top of that folder. Where its output goes when folders are kept.
    QString relativeFolder;
    CVTime duration = 0;
    // A cue sheet's track of the file at `path`: trackStart to trackEnd (seconds, exact where
    // `duration` is rounded to its units), with the track's own tags.
    bool isTrack = false;
    double trackStart = 0.0;
    double trackEnd = 0.0;
    CVTextTags trackTags;
    QImage previewImage;
    bool isSelected = false;
    QString outputPath;
    // What the last batch's loudness option could not do for this record; empty when all went
    // as asked.
    QString note;
    // Why the last batch did not convert it; empty when it did or was not asked to.
    QString failedReason;

    double seconds() const { return cv_ff_time_to_double(duration); }

    // Opens `path` and keeps what the list needs: null when the file cannot be opened or holds
    // no audio stream, with the reason in `refusal` as words that follow the file's name ("is a
    // folder", "holds no audio Tessaro can read"). With `withPreview`, the preview image is made
    // too (a video frame or the cover, else none: the caller picks its default). Safe on any
    // thread.
    static std::unique_ptr<MediaData> createMediaByPath(const QString& path, bool withPreview,
                                                        QString* refusal = nullptr);
    // Why `path` cannot be taken as media, in words that follow its name; empty when it can, and
    // `movie` is then open on it. Every window that refuses a file says it in these words.
    static QString refusalOf(const QString& path, CVFFMovie& movie);
    // Where the thumbnail is taken: at 3 s, or at half the length of a shorter file.
    static CVTime thumbnailTime(CVTime duration);
};
