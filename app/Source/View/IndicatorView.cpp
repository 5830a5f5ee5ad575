/*
 * Draws a level meter with a peak mark and a clipping light, fed by a timer that polls the data
 * source. Each poll stores the level clamped to 0 to 1, latches the light if the raw level was
 * above 1, raises the peak if needed and asks for a repaint. A second, single-shot timer holds the
 * peak. The unlit and the lit bar are composed as whole images when the size or the pixel ratio
 * changes, and painting copies parts of the lit one over the unlit one.
 */
#include "View/IndicatorView.h"

#include "View/IndicatorViewAccessible.h"
#include "View/IndicatorViewDataSource.h"
#include "View/NamedImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

const QString kLeftBack = QStringLiteral("IndicatorBackgroundLeft.png");
const QString kMiddleBack = QStringLiteral("IndicatorBackgroundMiddle.png");
const QString kRightBack = QStringLiteral("IndicatorBackgroundRight.png");
const QString kLightBack = QStringLiteral("IndicatorBackgroundLight.png");
const QString kLeftLit = QStringLiteral("IndicatorDisplayLeft.png");
const QString kGreenLit = QStringLiteral("IndicatorDisplayMiddle_Green.png");
const QString kYellowLit = QStringLiteral("IndicatorDisplayMiddle_Yellow.png");
const QString kRedLit = QStringLiteral("IndicatorDisplayMiddle_Red.png");
const QString kRightLit = QStringLiteral("IndicatorDisplayRight.png");
const QString kLightLit = QStringLiteral("IndicatorDisplayLight.png");

// The clipping light's hold is counted in polls, so a change here also changes how long it stays
// lit.
constexpr int kPollMs = 50;
constexpr int kPeakHoldMs = 1000;

} // namespace

IndicatorView::IndicatorView(QWidget* parent) : QWidget(parent) {
    IndicatorViewAccessible::install();
    // Only the unlit pieces give sizes; the lit ones are drawn into the same boxes.
    leftImageSize_ = NamedImage::sizeOf(kLeftBack);
    middleImageSize_ = NamedImage::sizeOf(kMiddleBack);
    rightImageSize_ = NamedImage::sizeOf(kRightBack);
    lightImageSize_ = NamedImage::sizeOf(kLightBack);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Needs the piece sizes read above, since the bars are laid out from them.
    updateContentsWhenFrameDidChange();
    // Polling starts at once; until a data source is set, each poll returns without doing
    // anything.
    updateIndicationActionEnableness(true);
}

IndicatorView::~IndicatorView() = default; // timers are children and stop with the view

QSize IndicatorView::sizeHint() const {
    return QSize(200, qMax(12, int(std::ceil(lightImageSize_.height()))));
}

// Looks for clipping before clamping, because the stored value cannot show it: 1.2 latches the
// light and is stored as 1.0. Each such level also refills the hold. NaN fails the comparison and
// is stored as 0.
void IndicatorView::setCurrentDisplayRatio(double ratio) {
    if (ratio > 1.0) {
        bBiggerThanMaxRatioOnce_ = true;
        clipHoldPollsLeft_ = kClipHoldPolls;
    }
    dCurrentDisplayRatio_ = std::isnan(ratio) ? 0.0 : qBound(0.0, ratio, 1.0);
}

void IndicatorView::setMaximunDisplayRatio(double ratio) {
    dMaximunDisplayRatio_ = std::isnan(ratio) ? 0.0 : qBound(0.0, ratio, 1.0);
}

// The count is set before the early return, so latching a light that is already lit starts its
// hold afresh.
void IndicatorView::setBiggerThanMaxRatioOnce(bool latched) {
    clipHoldPollsLeft_ = latched ? kClipHoldPolls : 0;
    if (bBiggerThanMaxRatioOnce_ == latched) return;
    bBiggerThanMaxRatioOnce_ = latched;
    update();
}

// Enabling twice keeps the running timer and its level. Disabling drops both timers, the level,
// the peak and the latch, then repaints, so the meter goes dark at once.
void IndicatorView::updateIndicationActionEnableness(bool enable) {
    if (enable) {
        if (!currentRatioTimer_) {
            dCurrentDisplayRatio_ = 0;
            currentRatioTimer_ = new QTimer(this);
            currentRatioTimer_->setInterval(kPollMs);
            connect(currentRatioTimer_, &QTimer::timeout, this,
                    &IndicatorView::updateCurrentDisplayRatio);
            currentRatioTimer_->start();
        }
        return;
    }
    releaseCurrentRatioTimer();
    releaseMaximunRatioTimer();
    setBiggerThanMaxRatioOnce(false);
    update();
}

void IndicatorView::updateCurrentDisplayRatio() {
    if (!dataSource_) return;
    const double level = dataSource_->getCurrentIndicatorDisplayRatio(this);
    // Passes the raw level, and the check below uses it too, since the clamped member never
    // exceeds 1.
    setCurrentDisplayRatio(level);
    // Once the level is back within full scale the light holds a second, then goes out: a
    // light that stayed on after the clipping ended read as clipping still going on.
    if (!(level > 1.0) && clipHoldPollsLeft_ > 0 && --clipHoldPollsLeft_ == 0)
        bBiggerThanMaxRatioOnce_ = false;
    // Only a higher level touches the peak here; a lower one leaves the hold timer running.
    if (dCurrentDisplayRatio_ > dMaximunDisplayRatio_) initMaximunRatioTimer();
    update();
}

// Runs for a new peak and also when the hold times out. With the peak at 0.8 and the level at 0.5,
// the timeout drops the peak to 0.5 and starts another hold; the next poll's repaint shows it.
void IndicatorView::initMaximunRatioTimer() {
    dMaximunDisplayRatio_ = dCurrentDisplayRatio_;
    if (!maximunRatioTimer_) {
        maximunRatioTimer_ = new QTimer(this);
        maximunRatioTimer_->setSingleShot(true);
        maximunRatioTimer_->setInterval(kPeakHoldMs);
        connect(maximunRatioTimer_, &QTimer::timeout, this, &IndicatorView::initMaximunRatioTimer);
    }
    maximunRatioTimer_->start(); // restarting cancels the pending hold
}

// The null pointer is what lets updateIndicationActionEnableness make a new timer later.
void IndicatorView::releaseCurrentRatioTimer() {
    delete currentRatioTimer_;
    currentRatioTimer_ = nullptr;
    dCurrentDisplayRatio_ = 0;
}

void IndicatorView::releaseMaximunRatioTimer() {
    delete maximunRatioTimer_;
    maximunRatioTimer_ = nullptr;
    dMaximunDisplayRatio_ = 0;
}

// Rounds the width and then takes it down to an even number: 201 gives 200. Negative widths become
// 0.
QSizeF IndicatorView::safeViewSizeForBounds(const QSizeF& bounds) {
    double w = std::round(bounds.width());
    if (std::fmod(w, 2.0) != 0.0) w -= 1;
    return {qMax(0.0, w), bounds.height()};
}

// The bar's width without the light: 200 with a light of 12 leaves 188. If the end pieces and the
// light do not fit, or there is no middle piece, the size is 0 by 0, which callers take as nothing
// to draw; this also keeps composeBar from dividing by a zero width.
QSizeF IndicatorView::safeDisplaySizeForBounds(const QSizeF& bounds) const {
    const QSizeF safe = safeViewSizeForBounds(bounds);
    if (safe.width() < leftImageSize_.width() + rightImageSize_.width() + lightImageSize_.width() ||
        middleImageSize_.width() <= 0)
        return {0, 0};
    return {safe.width() - lightImageSize_.width(), safe.height()};
}

QSizeF IndicatorView::getSafeViewSize() const {
    return safeViewSizeForBounds(QSizeF(size()));
}

QSizeF IndicatorView::getSafeDisplaySize() const {
    return safeDisplaySizeForBounds(QSizeF(size()));
}

QRectF IndicatorView::lightRect() const {
    // Pieces stand on the view's bottom edge.
    const QSizeF safe = getSafeViewSize();
    // Measured from the even width, so in a view 201 wide a light of 12 starts at 188, right where
    // the bar ends.
    return {safe.width() - lightImageSize_.width(), height() - lightImageSize_.height(),
            lightImageSize_.width(), lightImageSize_.height()};
}

void IndicatorView::updateContentsWhenFrameDidChange() {
    // Set first, because composeBar takes the images' resolution from it.
    composedRatio_ = devicePixelRatioF();
    updateIndicatorBackgroundImage();
    updateDisplayImage();
    update();
}

void IndicatorView::updateIndicatorBackgroundImage() {
    indicatorBackgroundImage_ = composeBar(false);
}

void IndicatorView::updateDisplayImage() {
    indicatorDisplayImage_ = composeBar(true);
}

QImage IndicatorView::composeBar(bool lit) const {
    const QSizeF display = getSafeDisplaySize();
    const qreal W = display.width(), H = display.height();
    if (W <= 0 || H <= 0 || leftImageSize_.width() + rightImageSize_.width() > W) return {};
    const qreal dpr = composedRatio_ > 0 ? composedRatio_ : 1.0;
    // The image is sized in device pixels; the ratio set on it lets the drawing below stay in view
    // units.
    QImage bar((display * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    bar.setDevicePixelRatio(dpr);
    bar.fill(Qt::transparent);
    QPainter p(&bar);
    auto piece = [&](const QString& name, qreal x, const QSizeF& size) {
        NamedImage::draw(p, name, QRectF(QPointF(x, H - size.height()), size));
    };
    piece(lit ? kLeftLit : kLeftBack, 0, leftImageSize_);
    piece(lit ? kRightLit : kRightBack, W - rightImageSize_.width(), rightImageSize_);
    const qreal mw = middleImageSize_.width();
    // Whole pieces only, the rest stays transparent before the right end: W 188 with ends of 4 and
    // pieces of 8 gives 22 pieces and a gap of 4.
    const int n = int(std::floor((W - leftImageSize_.width() - rightImageSize_.width()) / mw));
    for (int i = 0; i < n; ++i) {
        const qreal x = leftImageSize_.width() + i * mw;
        QString name = kMiddleBack;
        // A piece has one colour, chosen by its left edge: at W 200, green below 120, yellow below
        // 180, red from there on.
        if (lit) name = x < 0.6 * W ? kGreenLit : (x < 0.9 * W ? kYellowLit : kRedLit);
        piece(name, x, middleImageSize_);
    }
    return bar;
}

void IndicatorView::resizeEvent(QResizeEvent*) {
    updateContentsWhenFrameDidChange();
}

void IndicatorView::mousePressEvent(QMouseEvent* event) {
    // A click on the light puts it out before its hold is over; clicks elsewhere change nothing.
    if (lightRect().contains(event->position())) setBiggerThanMaxRatioOnce(false);
}

void IndicatorView::paintEvent(QPaintEvent*) {
    // The pixel ratio can change without a resize, as on a move to another screen, and the images
    // would then have the wrong resolution.
    if (!qFuzzyCompare(composedRatio_, devicePixelRatioF())) updateContentsWhenFrameDidChange();
    const QSizeF display = getSafeDisplaySize();
    const qreal W = display.width(), H = display.height();
    if (W <= 0 || H <= 0 || indicatorBackgroundImage_.isNull()) return;
    QPainter p(this);
    const qreal dpr = indicatorDisplayImage_.devicePixelRatio();
    p.drawImage(QRectF(0, 0, W, H), indicatorBackgroundImage_);

    // The lit bar is revealed, not stretched: copy its own pixels up to the level.
    auto reveal = [&](qreal x, qreal w) {
        // The source rectangle counts the image's own pixels, hence the factor: a width of 50 at
        // ratio 2 copies 100 pixels.
        p.drawImage(QRectF(x, 0, w, H), indicatorDisplayImage_,
                    QRectF(x * dpr, 0, w * dpr, H * dpr));
    };
    const qreal level = W * dCurrentDisplayRatio_;
    if (level > 0) reveal(0, level);
    long peak = std::lround(W * dMaximunDisplayRatio_);
    if (peak % 2 != 0) peak -= 1;
    const qreal mw = middleImageSize_.width();
    // The mark is one middle piece of the lit bar ending at the even peak position: W 188 at 0.4
    // rounds to 75, then 74, so a piece 8 wide starts at 66. A peak too near the left end gets no
    // mark.
    const qreal x0 = qreal(peak) - mw;
    if (x0 > 0) reveal(x0, mw);

    const QRectF light = lightRect();
    NamedImage::draw(p, kLightBack, light);
    if (bBiggerThanMaxRatioOnce_) NamedImage::draw(p, kLightLit, light);
}
