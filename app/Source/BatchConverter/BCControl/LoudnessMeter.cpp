/*
 * Feeds interleaved float frames to a libebur128 state and reads loudness, true peak and length
 * back from it. The constructor sets up the state and the channel roles, which must be in place
 * before the first frames arrive. Each meter keeps its own gating blocks, so several can later be
 * evaluated together without the audio being fed again.
 */
#include "BatchConverter/BCControl/LoudnessMeter.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>

// Owns the C handle, so destroying or moving a meter releases or hands over the library state
// exactly once.
struct LoudnessMeter::State {
    ebur128_state* st = nullptr;
    ~State() {
        if (st) ebur128_destroy(&st);
    }
};

LoudnessMeter::LoudnessMeter(int channels, int sampleRate)
    : state_(std::make_unique<State>()), channels_(channels), sampleRate_(sampleRate) {
    // Leaving early keeps the handle null, which is what isValid() tests.
    if (channels < 1 || channels > 64 || sampleRate < 8000 || sampleRate > 384000) return;
    state_->st = ebur128_init(unsigned(channels), unsigned(sampleRate),
                              EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    // libebur128 reads the fourth channel as a surround; in 5.1 it is the LFE, which BS.1770
    // leaves out and the surrounds come after it.
    if (state_->st && channels == 6) {
        const int map[] = {EBUR128_LEFT,   EBUR128_RIGHT,         EBUR128_CENTER,
                           EBUR128_UNUSED, EBUR128_LEFT_SURROUND, EBUR128_RIGHT_SURROUND};
        for (unsigned c = 0; c < 6; ++c)
            ebur128_set_channel(state_->st, c, map[c]);
    }
}

LoudnessMeter::~LoudnessMeter() = default;
LoudnessMeter::LoudnessMeter(LoudnessMeter&&) noexcept = default;
LoudnessMeter& LoudnessMeter::operator=(LoudnessMeter&&) noexcept = default;

bool LoudnessMeter::isValid() const {
    // The first test covers a moved-from meter, whose state_ is null.
    return state_ && state_->st;
}

void LoudnessMeter::addFrames(const float* interleaved, int64_t frames) {
    if (!isValid() || !interleaved || frames <= 0) return;
    // Frames count only once the library has accepted them, so the reported seconds never include
    // rejected input.
    if (ebur128_add_frames_float(state_->st, interleaved, size_t(frames)) == EBUR128_SUCCESS)
        frames_ += frames;
}

LoudnessMeter::Measurement LoudnessMeter::measurement() const {
    Measurement m;
    if (!isValid()) return m;
    m.seconds = double(frames_) / sampleRate_;
    // Silence can come back as a successful call with minus infinity, so the finite check is what
    // leaves integratedLufs empty.
    double lufs = -HUGE_VAL;
    if (ebur128_loudness_global(state_->st, &lufs) == EBUR128_SUCCESS && std::isfinite(lufs))
        m.integratedLufs = lufs;
    for (int c = 0; c < channels_; ++c) {
        double peak = 0.0;
        if (ebur128_true_peak(state_->st, unsigned(c), &peak) == EBUR128_SUCCESS)
            m.truePeak = std::max(m.truePeak, peak);
    }
    return m;
}

LoudnessMeter::Measurement
LoudnessMeter::measurementOf(const std::vector<const LoudnessMeter*>& meters) {
    std::vector<ebur128_state*> states;
    Measurement m;
    for (const LoudnessMeter* meter : meters) {
        if (!meter || !meter->isValid()) continue;
        // The handles are borrowed, so the meters must outlive this call and must not be receiving
        // frames during it.
        states.push_back(meter->state_->st);
        const Measurement part = meter->measurement();
        m.truePeak = std::max(m.truePeak, part.truePeak);
        m.seconds += part.seconds;
    }
    double lufs = -HUGE_VAL;
    // The library gates the pooled blocks of all the meters. Averaging their separate LUFS values
    // would give a different result, because the relative gate depends on the loudness of the
    // whole set.
    if (!states.empty() &&
        ebur128_loudness_global_multiple(states.data(), states.size(), &lufs) == EBUR128_SUCCESS &&
        std::isfinite(lufs))
        m.integratedLufs = lufs;
    return m;
}

std::optional<double>
LoudnessMeter::albumLoudness(const std::vector<const LoudnessMeter*>& meters) {
    return measurementOf(meters).integratedLufs;
}
