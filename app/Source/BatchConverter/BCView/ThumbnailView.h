#pragma once

#include <QWidget>

struct MediaData;
class MediaDataView;
class PlayPauseView;

// The record's preview picture in its row, with the preview control over it.
class ThumbnailView : public QWidget {
    Q_OBJECT
public:
    // `row` (may be null) holds the picture and tells the preview control its size.
    ThumbnailView(MediaData* media, MediaDataView* row);

    MediaData* media() const { return media_; }
    PlayPauseView* playPauseView() const { return playPauseView_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MediaData* media_;
    MediaDataView* row_;
    PlayPauseView* playPauseView_ = nullptr;
};
