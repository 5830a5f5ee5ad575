#pragma once

// Told when a picture was dropped on the cover well. UI thread.
class ImagePreviewViewDelegate {
public:
    virtual ~ImagePreviewViewDelegate() = default;

    virtual void didAcceptNewThumbnail() {}
};
