/*
 * Decides whether a path can be taken as media and builds its record from a single open movie.
 * createMediaByPath hands refusalOf a fresh CVFFMovie; the file checks run first and the open
 * comes last, so after an empty answer the same movie supplies the length and the thumbnail
 * without a second open.
 */
#include "BatchConverter/BCControl/MediaData.h"

#include "CVFFMovie.h"
#include "CVRegularFile.h"

#include <QFileInfo>

#include <algorithm>

QString MediaData::refusalOf(const QString& path, CVFFMovie& movie) {
    // Asked before anything opens the path, because opening a FIFO, for one, can block until a
    // writer appears.
    const std::string nonRegular = CVRegularFile::refusal(path.toStdString());
    if (!nonRegular.empty()) return QString::fromStdString(nonRegular);
    const QFileInfo info(path);
    if (!info.exists()) return MediaData::tr("does not exist");
    if (!info.isReadable()) return MediaData::tr("cannot be read (no permission)");
    if (info.size() == 0) return MediaData::tr("is empty");
    movie.open(path.toStdString());
    if (movie.audios().empty()) return MediaData::tr("holds no audio Tessaro can read");
    return {};
}

std::unique_ptr<MediaData> MediaData::createMediaByPath(const QString& path, bool withPreview,
                                                        QString* refusal) {
    CVFFMovie movie;
    // An empty answer is the only success signal, and only then is `movie` open.
    const QString why = refusalOf(path, movie);
    if (!why.isEmpty()) {
        if (refusal) *refusal = why;
        return nullptr;
    }

    auto media = std::make_unique<MediaData>();
    media->duration = movie.duration();
    media->path = path;
    media->name = QFileInfo(path).fileName();
    if (withPreview) {
        const CVImage thumb =
            movie.thumbnailAtTime(thumbnailTime(media->duration), kPreviewSize, kPreviewSize);
        movie.flushOperation();
        if (!thumb.isNull()) {
            const QImage frame(thumb.rgba.data(), thumb.width, thumb.height, thumb.width * 4,
                               QImage::Format_RGBA8888);
            // copy(): the frame only borrows the thumbnail's bytes, and scaled() to the same
            // size would hand them out as they are.
            media->previewImage = frame.copy().scaled(
                kPreviewSize, kPreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    return media;
}

CVTime MediaData::thumbnailTime(CVTime duration) {
    // A 10 s file is sampled at 3 s, a 4 s file at 2 s, and one of length 0 at 0.
    return std::min<CVTime>(3 * cv_default_time_base(), duration / 2);
}
