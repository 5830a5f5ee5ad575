#include "BatchConverter/BCControl/MediaData.h"

#include "CVFFMovie.h"
#include "CVRegularFile.h"

#include <QFileInfo>

#include <algorithm>

std::unique_ptr<MediaData> MediaData::createMediaByPath(const QString& path, bool withPreview,
                                                        QString* refusal) {
    auto refuse = [&](const QString& why) {
        if (refusal) *refusal = why;
        return nullptr;
    };
    const std::string nonRegular = CVRegularFile::refusal(path.toStdString());
    if (!nonRegular.empty()) return refuse(QString::fromStdString(nonRegular));
    const QFileInfo info(path);
    if (!info.exists()) return refuse(QStringLiteral("does not exist"));
    if (info.size() == 0) return refuse(QStringLiteral("is empty"));
    CVFFMovie movie;
    movie.open(path.toStdString());
    if (movie.audios().empty()) return refuse(QStringLiteral("holds no audio Tessaro can read"));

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
    return std::min<CVTime>(3 * cv_default_time_base(), duration / 2);
}
