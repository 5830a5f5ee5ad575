#pragma once

// What the editor's scrolling area tells its owner (the editor pane). UI thread.
class AudioEditScrollViewDelegate {
public:
    virtual ~AudioEditScrollViewDelegate() = default;
    // The user scrolled sideways.
    virtual void audioEditScrollViewDidScrollHorizontally() {}
    // The user scrolled up or down: a zoom request of `amount` slider ratio.
    virtual void audioEditScrollViewDidScrollVertically(double amount) { (void)amount; }
    // The visible part moved, by any means.
    virtual void audioEditScrollViewDidScroll() {}
};
