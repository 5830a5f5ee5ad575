#pragma once

#include <QImage>
#include <QSizeF>
#include <QWidget>

class IndicatorViewDataSource;
class QTimer;

// A horizontal level meter made of image pieces: a bar lit from the left (green, then yellow
// from 60 %, red from 90 % of its width), a one-segment marker holding the recent peak for a
// second, and a clip light at the right end that lights when the level goes over full scale and
// goes out a second after it came back (or when clicked). Polls its data source every 0.05 s
// while enabled.
class IndicatorView : public QWidget {
    Q_OBJECT
public:
    // Polls the clip light stays lit once the level is back within full scale: one second.
    static constexpr int kClipHoldPolls = 20;

    explicit IndicatorView(QWidget* parent = nullptr);
    ~IndicatorView() override;

    IndicatorViewDataSource* dataSource() const { return dataSource_; }
    void setDataSource(IndicatorViewDataSource* source) { dataSource_ = source; }

    double currentDisplayRatio() const { return dCurrentDisplayRatio_; }
    // Clamped to 0..1; a value above 1 also lights the clip light.
    void setCurrentDisplayRatio(double ratio);
    double maximunDisplayRatio() const { return dMaximunDisplayRatio_; }
    void setMaximunDisplayRatio(double ratio);
    bool biggerThanMaxRatioOnce() const { return bBiggerThanMaxRatioOnce_; }
    void setBiggerThanMaxRatioOnce(bool latched);

    // true starts polling; false stops it and the peak hold, leaving an unlit bar and light.
    void updateIndicationActionEnableness(bool enable);
    void updateCurrentDisplayRatio();
    // Captures the current level as the peak and re-arms the one-second hold.
    void initMaximunRatioTimer();
    void releaseCurrentRatioTimer();
    void releaseMaximunRatioTimer();
    void updateContentsWhenFrameDidChange();

    // Widths rounded to an even number of points; the display is the bar without the light,
    // empty when the view is too narrow for the end pieces and the light.
    QSizeF getSafeViewSize() const;
    QSizeF getSafeDisplaySize() const;
    static QSizeF safeViewSizeForBounds(const QSizeF& bounds);
    QSizeF safeDisplaySizeForBounds(const QSizeF& bounds) const;
    // Where the clip light sits, in widget coordinates.
    QRectF lightRect() const;

    QSizeF leftImageSize() const { return leftImageSize_; }
    QSizeF middleImageSize() const { return middleImageSize_; }
    QSizeF rightImageSize() const { return rightImageSize_; }
    QSizeF lightImageSize() const { return lightImageSize_; }
    // The unlit and the fully lit bar composed for the current size; null when too narrow.
    const QImage& indicatorBackgroundImage() const { return indicatorBackgroundImage_; }
    const QImage& indicatorDisplayImage() const { return indicatorDisplayImage_; }
    QTimer* currentRatioTimer() const { return currentRatioTimer_; }
    QTimer* maximunRatioTimer() const { return maximunRatioTimer_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void updateIndicatorBackgroundImage();
    void updateDisplayImage();
    QImage composeBar(bool lit) const;

    IndicatorViewDataSource* dataSource_ = nullptr;
    double dCurrentDisplayRatio_ = 0;
    double dMaximunDisplayRatio_ = 0;
    bool bBiggerThanMaxRatioOnce_ = false;
    int clipHoldPollsLeft_ = 0;
    QTimer* currentRatioTimer_ = nullptr;
    QTimer* maximunRatioTimer_ = nullptr;
    QSizeF leftImageSize_, middleImageSize_, rightImageSize_, lightImageSize_;
    QImage indicatorBackgroundImage_;
    QImage indicatorDisplayImage_;
    qreal composedRatio_ = 0; // device pixel ratio the composites were made for
};
