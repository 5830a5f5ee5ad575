// tessaro-bench draw-waveform SECONDS WIDTH [FRAMES] [SCALE]: paints both waveforms, the edit
// overlay and the ruler offscreen, WIDTH points wide at device pixel ratio SCALE (default 1),
// for a synthetic document of SECONDS: a 30 s speech-like take loaded through the audio data
// store, cut into 1-5 s pieces at random places with some silence, a few hundred fades and
// 50 split marks, read through the real channel controllers. Each zoom paints FRAMES frames
// (default 200) at random scroll positions and prints the frame time's median and maximum.
#include "BenchCommand.h"
#include "SyntheticDocument.h"

#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/View/AudioEditView.h"
#include "Editor/View/AudioEditViewDataSource.h"
#include "Editor/View/AudioRulerView.h"
#include "Editor/View/AudioWaveformView.h"

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

using syntheticdocument::fillChannel;
using syntheticdocument::writeSpeechLikeTake;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWaveformHeight = 150;
constexpr int kRulerHeight = 20;

using syntheticdocument::median;
using syntheticdocument::Pane;

struct Views {
    AudioWaveformView left, right;
    AudioEditView overlay;
    AudioRulerView ruler;

    // Sizes the widgets to the whole content at this zoom, not to the visible part; paintFrame
    // then picks out a window of it.
    void setScale(double pps, int width) {
        left.setPixelsCountPerSecond(pps);
        right.setPixelsCountPerSecond(pps);
        overlay.setPixelsCountPerSecond(pps);
        ruler.setPixelsCountPerSecond(pps);
        left.resize(width, kWaveformHeight);
        right.resize(width, kWaveformHeight);
        overlay.resize(width, 2 * kWaveformHeight);
        ruler.resize(width, kRulerHeight);
    }
};

// One frame: what the pane repaints when its visible part moves to x0.
// CPU time of this thread in milliseconds: on a busy machine it leaves out the waits for a core.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Wall and CPU milliseconds of one frame.
std::pair<double, double> paintFrame(Views& views, int x0, int width, qreal scale) {
    // Kept between calls so that only the first frame pays for allocation. The first call fixes
    // their size, so width and scale must not change during a run. Both channels paint into the
    // same waveform image, one after the other.
    static QImage waveform, overlay, ruler;
    const auto image = [&](QImage& target, int height) {
        if (target.isNull()) {
            // The image holds device pixels while painting stays in points: 1000 points at scale 2
            // make 2000 pixels across.
            target = QImage(QSize(width, height) * scale, QImage::Format_ARGB32_Premultiplied);
            target.setDevicePixelRatio(scale);
        }
        return &target;
    };
    const auto start = Clock::now();
    const double cpuStart = threadMilliseconds();
    // The region selects the columns from x0 on, and the empty target offset puts them at the
    // image's left edge.
    views.left.render(image(waveform, kWaveformHeight), QPoint(),
                      QRegion(x0, 0, width, kWaveformHeight));
    views.right.render(image(waveform, kWaveformHeight), QPoint(),
                       QRegion(x0, 0, width, kWaveformHeight));
    // Empty render flags keep Qt from filling a background first, as the overlay lies on top of
    // the waveforms.
    views.overlay.render(image(overlay, 2 * kWaveformHeight), QPoint(),
                         QRegion(x0, 0, width, 2 * kWaveformHeight), QWidget::RenderFlags());
    views.ruler.render(image(ruler, kRulerHeight), QPoint(), QRegion(x0, 0, width, kRulerHeight));
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
            threadMilliseconds() - cpuStart};
}

// The channel controllers' share of a frame: one level per column and channel.
double timeLookups(const AudioEditController& left, const AudioEditController& right, int x0,
                   int width, double pps) {
    const auto start = Clock::now();
    double sum = 0;
    for (int i = 0; i < width; ++i) {
        // Column to time: x0 = 400 and i = 100 at 200 points per second is 2.5 s. At the most
        // zoomed-out scale every column after the first falls at or beyond the document's end.
        const double t = (x0 + i) / pps;
        sum += left.audioDataAtTime(t) + right.audioDataAtTime(t);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Making the result depend on the sum keeps the optimiser from dropping the look-ups.
    return sum < 0 ? -ms : ms;
}

int runDrawWaveform(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tessaro-bench draw-waveform SECONDS WIDTH [FRAMES] [SCALE]\n");
        return 2;
    }
    // Text that is not a number reads as 0 and is raised to the minimum. The 10 s floor also meets
    // fillChannel's need for more than 2 s.
    const double seconds = std::max(10.0, std::atof(args[0].c_str()));
    const int width = std::clamp(std::atoi(args[1].c_str()), 100, 10000);
    // At least one frame, because the maximum below is read from the list of times without a check
    // for empty.
    const int frames = args.size() > 2 ? std::max(1, std::atoi(args[2].c_str())) : 200;
    const qreal scale = args.size() > 3 ? std::clamp(std::atof(args[3].c_str()), 1.0, 4.0) : 1.0;

    // Declared before the store, so the folder is removed only after the store is gone.
    QTemporaryDir workspace;
    AudioDataManager store(workspace.path());
    const QString take = workspace.filePath(QStringLiteral("speech-like.wav"));
    if (!workspace.isValid() || !writeSpeechLikeTake(take) || !store.loadAudioDataFromPath(take)) {
        std::fprintf(stderr, "draw-waveform: cannot make the synthetic take\n");
        return 1;
    }
    // Also fixed, and used on for the scroll positions, so equal arguments repeat the same
    // document and the same views.
    std::mt19937 random(11);
    AudioEditController leftChannel(QStringLiteral("_0")), rightChannel(QStringLiteral("_1"));
    leftChannel.setDataManager(&store);
    rightChannel.setDataManager(&store);
    // The store names a file's channels by its path plus _0 or _1; the pieces must use those names
    // to find their audio.
    fillChannel(leftChannel, take + QStringLiteral("_0"), seconds, random);
    fillChannel(rightChannel, take + QStringLiteral("_1"), seconds, random);
    SplitMarkInforManager marks;
    // Dividing by 51 spaces the marks evenly and keeps them off both ends: a 51 s document has
    // them at 1 to 50 s.
    for (int k = 1; k <= 50; ++k)
        marks.insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(seconds * k / 51));

    Pane pane;
    pane.length = leftChannel.lengthOfDataSource();
    // Declared after the channels, marks and pane it points to, so the widgets are destroyed
    // first.
    Views views;
    views.left.setDataSource(&leftChannel);
    views.right.setDataSource(&rightChannel);
    views.overlay.setDataSource(&pane);
    views.overlay.setSplitMarkDataSource(&marks);
    // Two different line positions give the overlay a selection to paint, from 30% to 60% of the
    // document.
    views.overlay.setEditLineValue(pane.length * 0.3);
    views.overlay.setAssistLineValue(pane.length * 0.6);
    views.ruler.setIsOnTheBottom(true);

    std::printf("document %.0f s, %d points wide at scale %.1f, %d frames a zoom\n", pane.length,
                width, scale, frames);
    std::vector<double> all;
    // The most zoomed-out scale (the whole document in one point), the whole document across
    // the width, and the closest zoom.
    for (const double pps : {1.0 / pane.length, width / pane.length, 200.0}) {
        // Never narrower than the view, so the scroll range below is valid. With 60 s and width
        // 1200, the closest zoom gives 12020 points and x0 from 0 to 10820; the most zoomed-out
        // gives 1200, so x0 is always 0.
        const int contentWidth = std::max(width, int(std::ceil(pane.length * pps)) + 20);
        views.setScale(pps, contentWidth);
        std::uniform_int_distribution<int> position(0, contentWidth - width);
        std::vector<double> times, cpuTimes, lookups;
        for (int f = 0; f < frames; ++f) {
            const int x0 = position(random);
            const auto [wall, cpu] = paintFrame(views, x0, width, scale);
            times.push_back(wall);
            cpuTimes.push_back(cpu);
            // Timed after the frame is painted, so the look-ups add nothing to the frame's own
            // figures.
            lookups.push_back(timeLookups(leftChannel, rightChannel, x0, width, pps));
        }
        all.insert(all.end(), times.begin(), times.end());
        std::printf("%10.5f points per second: frame median %.2f ms, max %.2f ms"
                    " (CPU median %.2f ms; level look-ups alone: median %.2f ms)\n",
                    pps, median(times), *std::max_element(times.begin(), times.end()),
                    median(cpuTimes), median(lookups));
    }
    // Pools the wall times of all three zooms, so 200 frames a zoom make a median over 600.
    std::printf("frame median %.2f ms, max %.2f ms\n", median(all),
                *std::max_element(all.begin(), all.end()));
    return 0;
}

// The initialiser registers the command before main runs; the variable only gives the call a
// place. The final true is passed by the commands that create widgets, and left out by decode and
// edit.
const bool registered = registerBenchCommand(
    {"draw-waveform", "SECONDS WIDTH [FRAMES] [SCALE]", runDrawWaveform, true});

} // namespace
