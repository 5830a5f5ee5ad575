#include "Editor/View/AudioWaveformView.h"
#include "Editor/View/AudioWaveformViewDataSource.h"
#include "Editor/View/BottomLeftPainter.h"

#include "EditorViewTestSupport.h"
#include "View/ThemeColors.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace {

using viewtest::pixelFromBottom;

// A level for every time, and the times it was asked for.
struct FakeChannel : AudioWaveformViewDataSource {
    double length = 0.0;
    std::function<double(double)> level = [](double) { return 0.5; };
    mutable std::vector<double> audioTimes, recordTimes;

    double lengthOfDataSource() const override { return length; }
    double audioDataAtTime(double time) const override {
        audioTimes.push_back(time);
        return level(time);
    }
    double recordDataAtTime(double time) const override {
        recordTimes.push_back(time);
        return 0.25;
    }
};

// In the application's palette, as the views draw it.
QRgb waveColour() {
    return AudioWaveformView().waveformColor().rgb();
}

// Draws the view's contents for `target` into an image as big as the target.
QImage draw(AudioWaveformView& view, const QRectF& source, const QRectF& target, qreal dpr = 1.0) {
    QImage image(QSize(int(target.right()), int(target.height())) * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    BottomLeftPainter flipped(painter, target.height());
    view.drawContentsOfFrameInFrame(flipped, source, target);
    return image;
}

// The rows of column x (device pixels) in the waveform colour, from the bottom.
std::set<int> waveRows(const QImage& image, int x) {
    std::set<int> rows;
    const QRgb wave = waveColour();
    for (int y = 0; y < image.height(); ++y)
        if (pixelFromBottom(image, x, y) == wave) rows.insert(y);
    return rows;
}

TEST(AudioWaveformViewTest, ColoursFollowThePalette) {
    AudioWaveformView view;
    view.setPalette(ThemeColors::darkPalette());
    EXPECT_EQ(view.waveformColor().rgb(), qRgb(250, 184, 26)); // amber on dark fields
    EXPECT_EQ(view.backgroundDeepColor(), ThemeColors::darkPalette().color(QPalette::Base));
    view.setPalette(ThemeColors::lightPalette());
    EXPECT_NE(view.waveformColor().rgb(), qRgb(250, 184, 26)); // too pale on white
    EXPECT_EQ(view.backgroundDeepColor(), QColor(Qt::white));
    EXPECT_EQ(view.recordLength(), 0.0);
    EXPECT_EQ(view.viewDataSourceLength(), 0.0); // no data source
}

TEST(AudioWaveformViewTest, EmptyDocumentDrawsTheBackgroundOnly) {
    AudioWaveformView view;
    FakeChannel channel;
    view.setDataSource(&channel);
    view.setPixelsCountPerSecond(10);
    const QImage image = draw(view, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    EXPECT_TRUE(channel.audioTimes.empty());
    // Deep lower half, light upper half, black quarter lines; no waveform, no centre line.
    EXPECT_EQ(pixelFromBottom(image, 10, 10), view.backgroundDeepColor().rgb());
    EXPECT_EQ(pixelFromBottom(image, 10, 90), view.backgroundLightColor().rgb());
    EXPECT_EQ(pixelFromBottom(image, 10, 75), view.middleLineColor().rgb());
    EXPECT_EQ(pixelFromBottom(image, 10, 25), view.middleLineColor().rgb());
    EXPECT_TRUE(waveRows(image, 10).empty());
}

TEST(AudioWaveformViewTest, OneLevelPerColumnUpToTheDocumentsEnd) {
    AudioWaveformView view;
    FakeChannel channel;
    channel.length = 5.0; // 50 columns at 10 points per second
    view.setDataSource(&channel);
    view.setPixelsCountPerSecond(10);
    // The visible part starts at x = 30 (3 s) and reaches past the end.
    const QImage image = draw(view, QRectF(30, 0, 40, 100), QRectF(30, 0, 40, 100));
    ASSERT_EQ(channel.audioTimes.size(), 20u);
    for (size_t i = 0; i < channel.audioTimes.size(); ++i)
        EXPECT_NEAR(channel.audioTimes[i], 3.0 + 0.1 * double(i), 1e-9);
    // Level 0.5 in 100 points: 25 points each side of the centre line at 50.
    const std::set<int> rows = waveRows(image, 40);
    EXPECT_EQ(rows.size(), 50u);
    EXPECT_EQ(*rows.begin(), 25);
    EXPECT_EQ(*rows.rbegin(), 74);
    // Past the last column inside the document only the background shows.
    EXPECT_TRUE(waveRows(image, 50).empty());
    EXPECT_TRUE(waveRows(image, 69).empty());
}

TEST(AudioWaveformViewTest, LevelsAreTruncatedToWholePoints) {
    struct Case {
        double level;
        int height;
        int halfHeight; // whole points each side of the centre line
    };
    for (const Case c : {Case{1.0, 100, 50}, Case{0.3, 101, 15}, Case{0.3, 100, 15},
                         Case{0.0, 100, 0}, Case{1.7, 100, 50}}) {
        SCOPED_TRACE(c.level);
        AudioWaveformView view;
        FakeChannel channel;
        channel.length = 10.0;
        channel.level = [&](double) { return c.level; };
        view.setDataSource(&channel);
        view.setPixelsCountPerSecond(10);
        const QRectF frame(0, 0, 20, c.height);
        const QImage image = draw(view, frame, frame);
        const std::set<int> rows = waveRows(image, 5);
        // d points each side of the centre; a level of 0 leaves the one-point centre line.
        ASSERT_EQ(rows.size(), size_t(std::max(2 * c.halfHeight, 1)));
        EXPECT_EQ(*rows.begin(), int(c.height / 2.0 - c.halfHeight));
        if (c.halfHeight == c.height / 2) {
            EXPECT_EQ(*rows.rbegin(), c.height - 1);
        }
    }
}

TEST(AudioWaveformViewTest, RecordingIsInsertedAtItsStartInWholeColumns) {
    AudioWaveformView view;
    FakeChannel channel, recording;
    channel.length = 10.0;
    view.setDataSource(&channel);
    view.setRecordSource(&recording);
    view.setPixelsCountPerSecond(8); // 0.125 s a column
    view.setRecordStart(3.0);
    view.setRecordLength(2.3);                                  // 18 whole columns: 2.25 s
    draw(view, QRectF(24, 0, 20, 100), QRectF(24, 0, 20, 100)); // 3.0 s to 5.375 s
    ASSERT_EQ(recording.recordTimes.size(), 18u);
    EXPECT_DOUBLE_EQ(recording.recordTimes.front(), 0.0);
    EXPECT_DOUBLE_EQ(recording.recordTimes.back(), 2.125);
    // After the recording the document continues where it was cut.
    ASSERT_EQ(channel.audioTimes.size(), 2u);
    EXPECT_DOUBLE_EQ(channel.audioTimes[0], 3.0);
    EXPECT_DOUBLE_EQ(channel.audioTimes[1], 3.125);
}

TEST(AudioWaveformViewTest, WholeChannelShrinksIntoTheOverviewImage) {
    AudioWaveformView view;
    FakeChannel channel;
    channel.length = 60.0;
    view.setDataSource(&channel);
    view.setPixelsCountPerSecond(10);
    view.resize(600, 150);
    const QImage image = view.imageOfWholeContents(QSizeF(300, 30), 1.0);
    EXPECT_EQ(image.size(), QSize(300, 30));
    ASSERT_EQ(channel.audioTimes.size(), 300u);
    EXPECT_NEAR(channel.audioTimes[1] - channel.audioTimes[0], 0.2, 1e-12);
    EXPECT_NEAR(channel.audioTimes.back(), 59.8, 1e-9);
}

TEST(AudioWaveformViewTest, TwiceTheDevicePixelsAndNoBlur) {
    AudioWaveformView view;
    FakeChannel channel;
    channel.length = 10.0;
    channel.level = [](double t) { return t < 1.0 ? 0.8 : 0.2; };
    view.setDataSource(&channel);
    view.setPixelsCountPerSecond(10);
    const QRectF frame(0, 0, 40, 100);
    const QImage image = draw(view, frame, frame, 2.0);
    ASSERT_EQ(image.size(), QSize(80, 200));
    // Every pixel has one of the view's own colours: nothing half-covered or smoothed.
    const std::set<QRgb> colours{view.waveformColor().rgb(), view.backgroundDeepColor().rgb(),
                                 view.backgroundLightColor().rgb(), view.middleLineColor().rgb()};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_TRUE(colours.count(image.pixel(x, y) | 0xff000000u)) << x << "," << y;
    // The centre line is one point: two device rows where the level is 0.
    AudioWaveformView flat;
    FakeChannel silent;
    silent.length = 10.0;
    silent.level = [](double) { return 0.0; };
    flat.setDataSource(&silent);
    flat.setPixelsCountPerSecond(10);
    EXPECT_EQ(waveRows(draw(flat, frame, frame, 2.0), 10), (std::set<int>{100, 101}));
}

} // namespace
