#pragma once

#include <QWidget>

class AudioConvertWindowController;
struct MediaData;
class PlayPauseView;

// The record's preview picture in its row, with the preview control over it.
class ThumbnailView : public QWidget {
    Q_OBJECT
public:
    // `window` (may be null) is handed to the preview control.
    ThumbnailView(MediaData* media, AudioConvertWindowController* window, QWidget* parent);

    MediaData* media() const { return media_; }
    PlayPauseView* playPauseView() const { return playPauseView_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MediaData* media_;
    PlayPauseView* playPauseView_ = nullptr;
};
