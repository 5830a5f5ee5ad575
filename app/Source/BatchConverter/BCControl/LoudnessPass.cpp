#include "BatchConverter/BCControl/LoudnessPass.h"

#include "CVFFMovie.h"

#include <thread>

namespace {

// libebur128's gating step: a block ends every this many frames.
int64_t stepFrames(int rate) {
    return (rate + 5) / 10;
}

// Each gating block spans four steps; the first half runs on by the three that a block ending
// after the cut still needs from before it.
constexpr int64_t kOverlapSteps = 3;

} // namespace

LoudnessPass::LoudnessPass() = default;
LoudnessPass::~LoudnessPass() = default;

void LoudnessPass::cancel() {
    cancelled_ = true;
    for (MusicConverter& half : halves_)
        half.cancel();
}

double LoudnessPass::measuredSeconds() const {
    return halves_[0].convertingTime() + halves_[1].convertingTime();
}

void LoudnessPass::resetMeasuredSeconds() {
    for (MusicConverter& half : halves_)
        half.setConvertingTime(0.0);
}

LoudnessMeter::Measurement LoudnessPass::run(const QString& path,
                                             const CVFFMovieFileOutputFormat& format,
                                             const MusicConverterItem& item) {
    // A cancel is never cleared here: one that came before the pass began must still stop it.
    meters_.clear();
    std::unique_ptr<LoudnessMeter> meters[2];
    auto measureInto = [&](MusicConverter& converter, std::unique_ptr<LoudnessMeter>& meter,
                           const MusicConverterItem& part) {
        converter.setMovieFormat(format);
        converter.setChunkObserver(
            [&meter](const float* samples, int64_t frames, int channels, int rate) {
                if (!meter) meter = std::make_unique<LoudnessMeter>(channels, rate);
                meter->addFrames(samples, frames);
            });
        converter.measurePathItems(path, {part});
        converter.setChunkObserver({});
    };

    // Fades would move with the cut; a movie without a path cannot be opened twice. The cut
    // falls on a step at the rate the encoder is fed, which may not be the one asked for.
    halves_[0].setMovieFormat(format);
    const int rate = halves_[0].encoderInputRate(path);
    auto second = std::make_shared<CVFFMovie>();
    const bool split = rate > 0 && item.duration >= kShortestSplit && item.fadeIn <= 0.0 &&
                       item.fadeOut <= 0.0 && item.movie && !item.movie->path().empty() &&
                       second->open(item.movie->path());
    if (!split) {
        measureInto(halves_[0], meters[0], item);
    } else {
        const int64_t step = stepFrames(rate);
        const int64_t frames = MusicConverter::frameAtTime(item.duration, rate);
        const int64_t cut = frames / 2 / step * step;
        MusicConverterItem first = item, rest = item;
        first.duration = double(cut + kOverlapSteps * step) / rate;
        rest.movie = second;
        rest.start = item.start + double(cut) / rate;
        rest.duration = item.duration - double(cut) / rate;
        std::thread helper([&] { measureInto(halves_[1], meters[1], rest); });
        measureInto(halves_[0], meters[0], first);
        helper.join();
        second->close();
    }
    if (cancelled_) return {};
    meters_.clear();
    std::vector<const LoudnessMeter*> parts;
    for (auto& meter : meters)
        if (meter) {
            parts.push_back(meter.get());
            meters_.push_back(std::move(meter));
        }
    LoudnessMeter::Measurement m = LoudnessMeter::measurementOf(parts);
    if (split && parts.size() == 2) m.seconds -= double(kOverlapSteps * stepFrames(rate)) / rate;
    return m;
}
