/*
 * Computes the level codes of one frame of samples. The constructor prepares the window, its scale
 * and an FFTW plan tied to the object's own buffers; transform then reuses them for each call,
 * which is why one object cannot serve two threads at once.
 */
#include "AudioData/SpectrumTransform.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

std::mutex& plannerMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

SpectrumTransform::SpectrumTransform(int windowSize)
    : size_(std::clamp(windowSize, 64, 16384)), window_(size_t(size_)) {
    double sum = 0;
    for (int i = 0; i < size_; ++i) {
        // Dividing by size_ makes the Hann window periodic; its sum is size_ / 2, so 64 frames
        // give a scale of 2 / 32.
        window_[size_t(i)] = float(0.5 - 0.5 * std::cos(2 * M_PI * i / size_));
        sum += window_[size_t(i)];
    }
    // A sine of amplitude A gives |X| = A × sum / 2 in its bin.
    scale_ = float(2.0 / sum);
    std::lock_guard lock(plannerMutex());
    in_ = fftwf_alloc_real(size_t(size_));
    auto* out = fftwf_alloc_complex(size_t(bins()));
    out_ = out;
    // ESTIMATE: planning takes microseconds and never touches the buffers.
    plan_ = fftwf_plan_dft_r2c_1d(size_, in_, out, FFTW_ESTIMATE);
}

SpectrumTransform::~SpectrumTransform() {
    std::lock_guard lock(plannerMutex());
    if (plan_) fftwf_destroy_plan(static_cast<fftwf_plan>(plan_));
    fftwf_free(in_);
    fftwf_free(out_);
}

uint8_t SpectrumTransform::codeOfDb(double db) {
    // The negated comparison also sends NaN to code 0.
    if (!(db > kBottomDb)) return 0;
    // -50 dB gives 77.5 / 0.5 = 155.
    return uint8_t(std::min(255.0, std::round((db - kBottomDb) / kDbPerCode)));
}

void SpectrumTransform::transform(const float* samples, uint8_t* codes) {
    for (int i = 0; i < size_; ++i)
        in_[i] = samples[i] * window_[size_t(i)];
    fftwf_execute(static_cast<fftwf_plan>(plan_));
    const auto* out = static_cast<const fftwf_complex*>(out_);
    const float scale2 = scale_ * scale_;
    for (int k = 0; k < bins(); ++k) {
        // Squared amplitude avoids a root; 10 × log10 of it equals 20 × log10 of the amplitude.
        const float power = (out[k][0] * out[k][0] + out[k][1] * out[k][1]) * scale2;
        codes[k] = power > 0 ? codeOfDb(10.0 * std::log10(double(power))) : 0;
    }
}
