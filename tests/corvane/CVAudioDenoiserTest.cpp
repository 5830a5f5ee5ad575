/*
 * Checks a streaming noise reducer on generated mono samples. A shared helper feeds the input in
 * pieces, then finishes the stream, and collects everything in one vector that can be compared
 * with the input by index. On that rest the checks of length, of level in chosen stretches and of
 * the tone's position. Settings and sample rate are tried on the constructor alone.
 */
#include "CVAudioDenoiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kRate = 44100;

// The last piece is cut to what is left: 123457 samples in pieces of 1000 end with one of 457. An
// empty input skips the loop and only finishes the stream.
std::vector<float> denoise(const std::vector<float>& in, const CVAudioDenoiser::Settings& settings,
                           int64_t piece = 10000) {
    CVAudioDenoiser denoiser(settings, kRate);
    EXPECT_TRUE(denoiser.isValid()) << denoiser.errorString();
    std::vector<float> out;
    for (size_t at = 0; at < in.size(); at += size_t(piece))
        EXPECT_TRUE(denoiser.process(in.data() + at,
                                     std::min<int64_t>(piece, int64_t(in.size() - at)), out));
    EXPECT_TRUE(denoiser.finish(out)) << denoiser.errorString();
    return out;
}

double rmsDb(const std::vector<float>& s, double from, double to) {
    double sum = 0;
    // Times are in seconds and cut down to whole samples. The stretch must not be empty and must
    // end within the vector, as neither is checked.
    const auto a = size_t(from * kRate), b = size_t(to * kRate);
    for (size_t i = a; i < b; ++i)
        sum += double(s[i]) * s[i];
    return 10 * std::log10(sum / double(b - a));
}

// White noise at 0.02 (about -39 dBFS RMS) throughout, a 1 kHz tone at 0.3 from 2 s to 5 s.
std::vector<float> toneInNoise() {
    // The fixed seed makes the noise the same on each run, so the limits below do not depend on
    // chance.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-0.02f, 0.02f);
    std::vector<float> s(size_t(6 * kRate));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        s[i] = noise(random) + (t >= 2 && t < 5 ? float(0.3 * std::sin(2 * M_PI * 1000 * t)) : 0);
    }
    return s;
}

TEST(CVAudioDenoiser, GivesBackExactlyAsManySamplesAsItWasGiven) {
    for (size_t length : {size_t(0), size_t(1), size_t(4095), size_t(4097), size_t(123457)}) {
        SCOPED_TRACE(length);
        std::vector<float> in(length, 0.1f);
        EXPECT_EQ(denoise(in, {}, 1000).size(), length);
    }
}

// The noise goes down by the reduction asked for and the tone stays, in place: the output
// follows the input sample for sample where the tone is far above the noise.
TEST(CVAudioDenoiser, LowersTheNoiseAndKeepsTheToneInPlace) {
    const std::vector<float> in = toneInNoise();
    CVAudioDenoiser::Settings settings;
    // The checks ask for a drop of more than 20 dB, which leaves 4 dB of slack below the 24 set
    // here. The stretches measured keep clear of the tone's edges at 2 s and 5 s.
    settings.reductionDb = 24;
    settings.noiseFloorDb = -30;
    const std::vector<float> out = denoise(in, settings);
    ASSERT_EQ(out.size(), in.size());
    EXPECT_LT(rmsDb(out, 0.5, 1.8), rmsDb(in, 0.5, 1.8) - 20);
    EXPECT_LT(rmsDb(out, 5.3, 5.9), rmsDb(in, 5.3, 5.9) - 20);
    EXPECT_NEAR(rmsDb(out, 3, 4), rmsDb(in, 3, 4), 1.0);
    double worst = 0;
    for (size_t i = size_t(3 * kRate); i < size_t(4 * kRate); ++i)
        worst = std::max(worst, double(std::fabs(out[i] - in[i])));
    // This bound catches a shift that the level checks would miss: at 1 kHz, a delay of two
    // samples alone changes the tone by up to about 0.085.
    EXPECT_LT(worst, 0.05);
}

TEST(CVAudioDenoiser, SettingsOutsideTheFiltersRangeAreBroughtIntoIt) {
    // Extreme settings must still give a working denoiser, whereas a sample rate of 0 has to leave
    // it invalid.
    CVAudioDenoiser::Settings settings;
    settings.reductionDb = 500;
    settings.noiseFloorDb = 10;
    settings.gainSmoothing = -3;
    CVAudioDenoiser denoiser(settings, kRate);
    EXPECT_TRUE(denoiser.isValid()) << denoiser.errorString();
    CVAudioDenoiser noRate({}, 0);
    EXPECT_FALSE(noRate.isValid());
}

} // namespace
