#pragma once

#include <QImage>
#include <QString>

// The tags of one export segment, as the user typed them (all empty at first). Every field is
// plain text, numbers included: the export decides how they are written into a file. A null
// image means no cover.
class ID3Information {
public:
    ID3Information() = default;

    const QImage& thumbnailImage() const { return thumbnailImage_; }
    void setThumbnailImage(const QImage& image) { thumbnailImage_ = image; }

    const QString& id3Title() const { return id3Title_; }
    void setId3Title(const QString& text) { id3Title_ = text; }
    const QString& id3Artist() const { return id3Artist_; }
    void setId3Artist(const QString& text) { id3Artist_ = text; }
    const QString& id3Album() const { return id3Album_; }
    void setId3Album(const QString& text) { id3Album_ = text; }
    const QString& id3Composer() const { return id3Composer_; }
    void setId3Composer(const QString& text) { id3Composer_ = text; }
    const QString& id3Year() const { return id3Year_; }
    void setId3Year(const QString& text) { id3Year_ = text; }
    // Track position: id3Track and id3TrackOf are its two numbers; likewise for the disk.
    const QString& id3Track() const { return id3Track_; }
    void setId3Track(const QString& text) { id3Track_ = text; }
    const QString& id3TrackOf() const { return id3TrackOf_; }
    void setId3TrackOf(const QString& text) { id3TrackOf_ = text; }
    const QString& id3Disk() const { return id3Disk_; }
    void setId3Disk(const QString& text) { id3Disk_ = text; }
    const QString& id3DiskOf() const { return id3DiskOf_; }
    void setId3DiskOf(const QString& text) { id3DiskOf_ = text; }
    const QString& id3Genre() const { return id3Genre_; }
    void setId3Genre(const QString& text) { id3Genre_ = text; }
    const QString& id3Comments() const { return id3Comments_; }
    void setId3Comments(const QString& text) { id3Comments_ = text; }

private:
    QImage thumbnailImage_;
    QString id3Title_;
    QString id3Artist_;
    QString id3Album_;
    QString id3Composer_;
    QString id3Year_;
    QString id3Track_;
    QString id3TrackOf_;
    QString id3Disk_;
    QString id3DiskOf_;
    QString id3Genre_;
    QString id3Comments_;
};
