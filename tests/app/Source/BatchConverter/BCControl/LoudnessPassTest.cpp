#include "BatchConverter/BCControl/LoudnessPass.h"

#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/MusicConverter.h"
#include "CVFFMovie.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 40 s whose loudness swings by 20 dB, with 3 s of silence, so gating has work to do on both
// sides of the cut.
std::string swinging(const std::string& extension) {
    const std::string expr =
        "0.3*sin(2*PI*440*t)*(1.05+sin(2*PI*0.07*t))*not(between(t\\,12\\,15))";
    return testsupport::fixture("tone-440-stereo-swinging-40s." + extension,
                                "-f lavfi -i aevalsrc=exprs='" + expr + "|" + expr +
                                    "':s=44100:d=40");
}

// The whole item fed to one meter, as the pass does for short items.
LoudnessMeter::Measurement inOnePiece(const QString& target,
                                      const CVFFMovieFileOutputFormat& format,
                                      const MusicConverterItem& item) {
    MusicConverter converter;
    converter.setMovieFormat(format);
    std::unique_ptr<LoudnessMeter> meter;
    converter.setChunkObserver([&](const float* samples, int64_t frames, int channels, int rate) {
        if (!meter) meter = std::make_unique<LoudnessMeter>(channels, rate);
        meter->addFrames(samples, frames);
    });
    converter.measurePathItems(target, {item});
    return meter ? meter->measurement() : LoudnessMeter::Measurement{};
}

} // namespace

// Two halves measured at once see the gating blocks one meter sees: the same loudness, peak
// and length, for a source that seeks exactly (WAV) and one that decodes from a seek (MP3),
// whole or from a start into the file, and at a rate the encoder is fed after resampling.
TEST(LoudnessPass, TwoHalvesMeasureAsOneStream) {
    const FormatInfo formats = FormatInfo::fromResource();
    const QString mp3 = QStringLiteral("MP3 - MPEG Layer-3 Audio(*.mp3)");
    CVFFMovieFileOutputFormat resampled = formats.defaultMovieFormatFor(mp3);
    resampled.sample_rate = 48000;
    const struct {
        const char* extension;
        double start;
        CVFFMovieFileOutputFormat format;
    } cases[] = {
        {"wav", 0.0, formats.defaultMovieFormatFor(mp3)},
        {"wav", 3.3, formats.defaultMovieFormatFor(mp3)},
        {"mp3", 0.0, formats.defaultMovieFormatFor(mp3)},
        {"wav", 0.0, resampled},
    };
    testsupport::TempDir dir;
    const QString target = QString::fromStdString(dir.file("out.mp3"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " from " + std::to_string(c.start) + " s at " +
                     std::to_string(c.format.sample_rate));
        const std::string path = swinging(c.extension);
        MusicConverterItem item;
        item.movie = std::make_shared<CVFFMovie>();
        ASSERT_TRUE(item.movie->open(path));
        item.start = c.start;
        item.duration = 40.0 - c.start;
        ASSERT_GE(item.duration, LoudnessPass::kShortestSplit);
        const LoudnessMeter::Measurement whole = inOnePiece(target, c.format, item);
        LoudnessPass pass;
        const LoudnessMeter::Measurement split = pass.run(target, c.format, item);
        ASSERT_TRUE(whole.integratedLufs && split.integratedLufs);
        EXPECT_EQ(pass.takeMeters().size(), 2u);
        // Only the K-weighting filters' first milliseconds after the cut differ.
        EXPECT_NEAR(*split.integratedLufs, *whole.integratedLufs, 0.01);
        EXPECT_NEAR(split.truePeak, whole.truePeak, 1e-4);
        EXPECT_NEAR(split.seconds, whole.seconds, 1e-9);
        if (c.start == 0.0 && c.format.sample_rate == 44100) {
            const testsupport::Ebur128 ffmpeg = testsupport::ffmpegEbur128({path});
            EXPECT_NEAR(*split.integratedLufs, ffmpeg.integrated, 0.1);
        }
    }
}

// A batch's cancel can come while the next file is being opened, before its pass starts: the
// pass must still stop rather than measure the whole file.
TEST(LoudnessPass, ACancelBeforeTheRunStopsIt) {
    const FormatInfo formats = FormatInfo::fromResource();
    const CVFFMovieFileOutputFormat format =
        formats.defaultMovieFormatFor(QStringLiteral("MP3 - MPEG Layer-3 Audio(*.mp3)"));
    testsupport::TempDir dir;
    MusicConverterItem item;
    item.movie = std::make_shared<CVFFMovie>();
    ASSERT_TRUE(item.movie->open(swinging("wav")));
    item.duration = 40.0;
    LoudnessPass pass;
    pass.cancel();
    const LoudnessMeter::Measurement m =
        pass.run(QString::fromStdString(dir.file("out.mp3")), format, item);
    EXPECT_TRUE(pass.wasCancelled());
    EXPECT_FALSE(m.integratedLufs);
    EXPECT_LT(pass.measuredSeconds(), 1.0);
}
