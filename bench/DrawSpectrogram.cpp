// tessaro-bench draw-spectrogram SECONDS WIDTH [FRAMES] [SCALE]: paints both channels'
// spectrograms (the default settings: 2048 frames, Mel, viridis) with the frequency ruler, the
// edit overlay and the time ruler offscreen, WIDTH points wide at device pixel ratio SCALE
// (default 1), for the synthetic document of draw-waveform, SECONDS long. The take's
// low-resolution spectrogram is computed first and timed on its own; then each zoom paints FRAMES
// frames (default 200) at random scroll positions, and the frame time's median and maximum are
// printed, the close-up columns computed on demand included.
#include "BenchCommand.h"
#include "SyntheticDocument.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/SpectrogramColorMap.h"
#include "AudioData/SpectrogramSettings.h"
#include "AudioData/SpectrogramStore.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/ChannelSpectrogramSource.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/View/AudioEditView.h"
#include "Editor/View/AudioEditViewDataSource.h"
#include "Editor/View/AudioRulerView.h"
#include "Editor/View/AudioSpectrogramView.h"
#include "Editor/View/FrequencyRulerView.h"

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// In points, not image pixels: paintFrame multiplies by the device pixel ratio. The overlay and
// the frequency ruler span both channels, hence the 2 * kChannelHeight wherever they are sized.
constexpr int kChannelHeight = 150;
constexpr int kRulerHeight = 20;

using syntheticdocument::median;
using syntheticdocument::Pane;

// The widgets of one pane, never shown on screen: paintFrame renders them straight into images, so
// their sizes come from setScale and not from a layout.
struct Views {
    AudioSpectrogramView left, right;
    FrequencyRulerView frequencies;
    AudioEditView overlay;
    AudioRulerView ruler;

    // width is that of the whole scrollable content, not of the visible part. Call it before
    // painting a zoom, since paintFrame picks its strip out of views this wide. The frequency
    // ruler has no time axis, so it takes no pps and keeps its own width.
    void setScale(double pps, int width) {
        for (AudioSpectrogramView* view : {&left, &right}) {
            view->setPixelsCountPerSecond(pps);
            view->resize(width, kChannelHeight);
        }
        overlay.setPixelsCountPerSecond(pps);
        ruler.setPixelsCountPerSecond(pps);
        overlay.resize(width, 2 * kChannelHeight);
        ruler.resize(width, kRulerHeight);
        frequencies.resize(FrequencyRulerView::kWidth, 2 * kChannelHeight);
    }
};

// Milliseconds of one frame: what the pane repaints when its visible part moves to x0.
double paintFrame(Views& views, int x0, int width, qreal scale) {
    // Kept between calls so that only the first frame pays for allocation. Images are made once
    // and not resized, which holds because width and scale stay the same for the whole run; a
    // caller that varied them would need new images.
    static QImage channel, overlay, ruler, frequencies;
    const auto image = [&](QImage& target, int w, int h) {
        if (target.isNull()) {
            target = QImage(QSize(w, h) * scale, QImage::Format_ARGB32_Premultiplied);
            target.setDevicePixelRatio(scale);
        }
        return &target;
    };
    const auto start = Clock::now();
    // The region selects the visible strip and render moves its corner to the target offset, so an
    // image of width points is enough at any x0. Both channels paint into the same image, as only
    // the time matters.
    for (AudioSpectrogramView* view : {&views.left, &views.right})
        view->render(image(channel, width, kChannelHeight), QPoint(),
                     QRegion(x0, 0, width, kChannelHeight));
    // Rendered whole, without a region, because this ruler does not move when the pane scrolls.
    views.frequencies.render(image(frequencies, FrequencyRulerView::kWidth, 2 * kChannelHeight));
    // Empty flags replace the defaults, which would also draw the window background and the
    // children.
    views.overlay.render(image(overlay, width, 2 * kChannelHeight), QPoint(),
                         QRegion(x0, 0, width, 2 * kChannelHeight), QWidget::RenderFlags());
    views.ruler.render(image(ruler, width, kRulerHeight), QPoint(),
                       QRegion(x0, 0, width, kRulerHeight));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int runDrawSpectrogram(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        std::fprintf(stderr,
                     "usage: tessaro-bench draw-spectrogram SECONDS WIDTH [FRAMES] [SCALE]\n");
        return 2;
    }
    // atof and atoi give 0 for text that is no number, so such arguments end up at the lower
    // bound: 10 s, 100 points, 1 frame or scale 1.
    const double seconds = std::max(10.0, std::atof(args[0].c_str()));
    const int width = std::clamp(std::atoi(args[1].c_str()), 100, 10000);
    const int frames = args.size() > 2 ? std::max(1, std::atoi(args[2].c_str())) : 200;
    const qreal scale = args.size() > 3 ? std::clamp(std::atof(args[3].c_str()), 1.0, 4.0) : 1.0;

    // Declared before the store so that it is destroyed after it, and the directory outlasts the
    // store working in it.
    QTemporaryDir workspace;
    AudioDataManager store(workspace.path());
    const QString take = workspace.filePath(QStringLiteral("speech-like.wav"));
    if (!workspace.isValid() || !syntheticdocument::writeSpeechLikeTake(take) ||
        !store.loadAudioDataFromPath(take)) {
        std::fprintf(stderr, "draw-spectrogram: cannot make the synthetic take\n");
        return 1;
    }
    // A fixed seed makes runs with the same arguments comparable. The one generator feeds the left
    // channel, the right channel and then the scroll positions, so reordering these calls changes
    // the document and the frames painted.
    std::mt19937 random(11);
    AudioEditController leftChannel(QStringLiteral("_0")), rightChannel(QStringLiteral("_1"));
    leftChannel.setDataManager(&store);
    rightChannel.setDataManager(&store);
    syntheticdocument::fillChannel(leftChannel, take + QStringLiteral("_0"), seconds, random);
    syntheticdocument::fillChannel(rightChannel, take + QStringLiteral("_1"), seconds, random);
    SplitMarkInforManager marks;
    for (int k = 1; k <= 50; ++k)
        marks.insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(seconds * k / 51));

    // The clock stops only after waitForPrecompute, so the figure covers the finished work and no
    // precomputing started here runs into the frame times.
    const auto precomputeStart = Clock::now();
    store.spectrograms().precompute(store.findAudioDataItem(take + QStringLiteral("_0")));
    store.spectrograms().waitForPrecompute();
    const double precomputed =
        std::chrono::duration<double>(Clock::now() - precomputeStart).count();

    const SpectrogramSettings settings;
    // The sources, and the pane below, are declared before the views that get pointers to them, so
    // they are destroyed later.
    ChannelSpectrogramSource leftSource(leftChannel, &store), rightSource(rightChannel, &store);
    Pane pane;
    // The zooms and line positions use the length the channel really has, not the seconds asked
    // for.
    pane.length = leftChannel.lengthOfDataSource();
    Views views;
    const auto colors =
        SpectrogramColorMap::levelColors(settings.colorMap, settings.floorDb, settings.gainDb);
    views.left.setDataSource(&leftSource);
    views.right.setDataSource(&rightSource);
    for (AudioSpectrogramView* view : {&views.left, &views.right})
        view->setLevelColors(colors);
    const SpectrogramScale frequencyScale(settings.scale);
    // One set of ticks, built from the first that the frequency scale offers, serves both channel
    // areas.
    std::vector<std::vector<FrequencyRulerView::Tick>> ticks(1);
    const auto tickSets = frequencyScale.tickSets();
    for (double hz : tickSets.front())
        ticks.front().push_back(
            {frequencyScale.positionOfFrequency(hz), SpectrogramScale::labelOfFrequency(hz)});
    views.frequencies.setTickSets(std::move(ticks));
    // Stacked like the channels: the first area covers y 0 to 150, the second 150 to 300.
    views.frequencies.setAreas({QRectF(0, 0, FrequencyRulerView::kWidth, kChannelHeight),
                                QRectF(0, kChannelHeight, FrequencyRulerView::kWidth,
                                       kChannelHeight)});
    views.overlay.setDataSource(&pane);
    views.overlay.setSplitMarkDataSource(&marks);
    views.overlay.setEditLineValue(pane.length * 0.3);
    views.overlay.setAssistLineValue(pane.length * 0.6);
    views.ruler.setIsOnTheBottom(true);

    std::printf("document %.0f s, %d points wide at scale %.1f, %d frames a zoom\n", pane.length,
                width, scale, frames);
    std::vector<double> all;
    // The most zoomed-out scale, the whole document across the width, either side of where the
    // low-resolution columns give way to close-up ones, and the closest zoom.
    for (const double pps : {1.0 / pane.length, width / pane.length, 5.0, 40.0, 200.0}) {
        // Never narrower than the visible part. For a 60 s document at width 1000, 1/60 points per
        // second gives 21, raised to 1000, so each frame sits at 0; at 200 points per second it is
        // 12020.
        const int contentWidth = std::max(width, int(std::ceil(pane.length * pps)) + 20);
        views.setScale(pps, contentWidth);
        // Both bounds are inclusive, so the strip from x0 to x0 + width stays within the content:
        // 0 to 11020 in that last case.
        std::uniform_int_distribution<int> position(0, contentWidth - width);
        std::vector<double> times;
        for (int f = 0; f < frames; ++f)
            times.push_back(paintFrame(views, position(random), width, scale));
        // Pooled over the zooms, each with the same number of frames, for the overall figures. As
        // frames is at least 1, neither list is empty when its maximum is read.
        all.insert(all.end(), times.begin(), times.end());
        std::printf("%10.5f points per second: frame median %.2f ms, max %.2f ms\n", pps,
                    median(times), *std::max_element(times.begin(), times.end()));
    }
    // Read after the last zoom, so the cache size reflects the painting of all of them.
    std::printf("close-up cache %.1f MB, low-resolution spectrograms %.1f MB\n",
                double(store.spectrograms().cacheBytes()) / (1 << 20),
                double(store.spectrograms().lowResBytes()) / (1 << 20));
    std::printf("spectrogram frame median %.2f ms, max %.2f ms\n", median(all),
                *std::max_element(all.begin(), all.end()));
    std::printf("precomputed in %.3f s\n", precomputed);
    return 0;
}

// Initialising this constant is what registers the command; its value is not read here.
const bool registered = registerBenchCommand(
    {"draw-spectrogram", "SECONDS WIDTH [FRAMES] [SCALE]", runDrawSpectrogram, true});

} // namespace
