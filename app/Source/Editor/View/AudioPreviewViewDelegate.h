#pragma once

// What the overview strip tells its owner (the editor pane). UI thread.
class AudioPreviewViewDelegate {
public:
    virtual ~AudioPreviewViewDelegate() = default;
    // A press or a scroll over the strip: the editor stops following the moving line.
    virtual void previewDidMakeAction() {}
    // The visible-part frame moved; `ratio` is its x over the strip's width.
    virtual void previewFrameDidChangeOriginXRatioTo(double ratio) { (void)ratio; }
};
