#pragma once

#include <QScrollArea>

class AudioEditScrollViewDelegate;

// The editor's scrolling area: sideways scrolling scrolls, up-and-down scrolling becomes a zoom
// request to the delegate, and every move of the visible part is reported. UI thread only.
class AudioEditScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit AudioEditScrollView(QWidget* parent = nullptr);
    ~AudioEditScrollView() override;

    // Non-owning.
    AudioEditScrollViewDelegate* delegate() const { return delegate_; }
    void setDelegate(AudioEditScrollViewDelegate* delegate) { delegate_ = delegate; }

    // Whether elastic (rubber-band) scrolling can be switched: never, Qt's scroll areas have
    // none; so updateScrollHorizontallyAbility does nothing.
    bool canSetScrollMove() const { return false; }
    void updateScrollHorizontallyAbility(bool enable);

protected:
    bool focusNextPrevChild(bool next) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AudioEditScrollViewDelegate* delegate_ = nullptr;
};
