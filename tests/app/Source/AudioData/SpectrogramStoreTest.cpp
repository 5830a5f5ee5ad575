/*
 * Checks the spectrogram from a single transform up to the store that serves columns to a view,
 * along with its frequency scales and saved settings. The store tests write sine tones to WAV
 * files, load them through an AudioDataManager and ask its store for columns; the loudest bin
 * times the column's binHz must then give back the tone's frequency. Columns come from tiles
 * computed when asked for and kept in a bounded cache, or, zoomed out, from a low-resolution
 * version made on a background thread. A zoomed-out column can therefore be pending until
 * waitForPrecompute() has returned.
 */
#include "AudioTestFiles.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/SpectrogramScale.h"
#include "AudioData/SpectrogramSettings.h"
#include "AudioData/SpectrogramStore.h"
#include "AudioData/SpectrumTransform.h"
#include "Control/UserDefaultControl.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

using audiotest::makeFrames;
using audiotest::writeFloatWav;

namespace {

// The lowest of equally loud bins wins, so a column of equal codes gives bin 0. The column must
// have codes; callers check for null first where a column may be missing.
int loudestBin(const SpectrogramStore::Column& column) {
    return int(std::max_element(column.codes, column.codes + column.bins) - column.codes);
}

// Turns the strongest code back into decibels. Codes are single bytes, so the level is a rounded
// one and the tests allow a margin.
double loudestDb(const SpectrogramStore::Column& column) {
    return SpectrumTransform::dbOfCode(column.codes[loudestBin(column)]);
}

// A stereo file: a sine of `leftHz` on the left and `rightHz` on the right between `from` and
// `to` seconds, silence elsewhere.
QString toneFile(const testsupport::TempDir& dir, const std::string& name, double seconds,
                 double leftHz, double rightHz, double from, double to) {
    // The tone fills [from, to): the frame at `to` is already silent. Its amplitude of 0.5 is 20 *
    // log10(0.5), about -6.02 dB, the level the tests below expect. The phase runs from the start
    // of the file, not from `from`.
    const std::string path = dir.file(name);
    writeFloatWav(path, makeFrames(int64_t(seconds * 44100), [=](int64_t i, int c) {
                      const double t = double(i) / 44100;
                      if (t < from || t >= to) return 0.0f;
                      return float(0.5 * std::sin(2 * M_PI * (c == 0 ? leftHz : rightHz) * t));
                  }));
    return QString::fromStdString(path);
}

class SpectrogramStoreTest : public ::testing::Test {
protected:
    // The store files an item under its path with "_0" appended, so the lookup must add the same
    // suffix. A failed load is recorded but does not stop the test; callers that go on to use the
    // item check it for null.
    std::shared_ptr<const AudioDataItem> load(const QString& path) {
        EXPECT_TRUE(store_.loadAudioDataFromPath(path));
        return store_.findAudioDataItem(path + "_0");
    }
    testsupport::TempDir dir_;
    // Declared after dir_, so it is destroyed first and its workspace folder is still there while
    // it shuts down.
    AudioDataManager store_{QString::fromStdString(dir_.file("ws"))};
};

} // namespace

// Feeds a sine straight to the transform, without files or the store, at window sizes from 512 to
// 4096 and levels down to 0.01, which is -40 dB.
TEST(SpectrumTransformTest, ASineLightsItsBinAtItsLevel) {
    const struct {
        int window;
        double hz;
        double amplitude;
    } cases[] = {{512, 1000, 1.0}, {1024, 440, 0.5}, {2048, 3000, 0.1}, {4096, 60, 1.0},
                 {4096, 15000, 0.01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window << " frames, " << c.hz << " Hz");
        SpectrumTransform transform(c.window);
        std::vector<float> samples(size_t(c.window));
        for (int i = 0; i < c.window; ++i)
            samples[size_t(i)] = float(c.amplitude * std::sin(2 * M_PI * c.hz * i / 44100.0));
        std::vector<uint8_t> codes(size_t(transform.bins()));
        transform.transform(samples.data(), codes.data());
        const int peak = int(std::max_element(codes.begin(), codes.end()) - codes.begin());
        // The sine seldom falls exactly on a bin: 1000 Hz with 512 frames lies at 1000 * 512 /
        // 44100 = 11.61, so bin 12 must be the peak. Half a bin is the most that rounding to the
        // nearest can be off; the tiny extra absorbs floating-point error.
        EXPECT_NEAR(peak, c.hz * c.window / 44100.0, 0.5 + 1e-9);
        // Between bins a Hann window loses up to 1.42 dB.
        EXPECT_NEAR(SpectrumTransform::dbOfCode(codes[size_t(peak)]), 20 * std::log10(c.amplitude),
                    1.6);
    }
    SpectrumTransform transform(1024);
    std::vector<float> silence(1024, 0.0f);
    // Filled with 99 so that the zeros checked below must have been written by the transform.
    std::vector<uint8_t> codes(size_t(transform.bins()), 99);
    transform.transform(silence.data(), codes.data());
    EXPECT_EQ(*std::max_element(codes.begin(), codes.end()), 0);
}

TEST(SpectrogramScaleTest, PositionsAndFrequenciesMeetAtBothEndsAndInBetween) {
    using Kind = SpectrogramScale::Kind;
    // The middles follow from the ends. Linear is half of 22050. Logarithmic is the geometric
    // mean, sqrt(20 * 22050) = 664.08. Mel halves the mel value, which gives 700 * (sqrt(1 + 22050
    // / 700) - 1) = 3290.6. The logarithmic scale starts at 20 Hz because it cannot reach 0.
    const struct {
        Kind kind;
        double bottomHz;
        double middleHz; // at position 0.5
    } cases[] = {{Kind::Linear, 0, 11025}, {Kind::Logarithmic, 20, 664.08}, {Kind::Mel, 0, 3290.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(SpectrogramScale::nameOfKind(c.kind).toStdString());
        const SpectrogramScale scale(c.kind);
        EXPECT_NEAR(scale.frequencyOfPosition(0), c.bottomHz, 1e-6);
        EXPECT_NEAR(scale.frequencyOfPosition(1), 22050, 1e-6);
        EXPECT_NEAR(scale.frequencyOfPosition(0.5), c.middleHz, 0.5);
        for (double hz : {25.0, 440.0, 1000.0, 8000.0, 21000.0})
            EXPECT_NEAR(scale.frequencyOfPosition(scale.positionOfFrequency(hz)), hz, 1e-6 * hz);
        // Each set of labels is coarser than the one before and lies inside the scale.
        size_t previous = SIZE_MAX;
        // Starting from SIZE_MAX lets the first set pass whatever its size. The first and last
        // label must lie strictly inside the scale, not on its ends.
        for (const auto& ticks : scale.tickSets()) {
            ASSERT_FALSE(ticks.empty());
            EXPECT_LT(ticks.size(), previous);
            previous = ticks.size();
            EXPECT_TRUE(std::is_sorted(ticks.begin(), ticks.end()));
            EXPECT_GT(scale.positionOfFrequency(ticks.front()), 0);
            EXPECT_LT(scale.positionOfFrequency(ticks.back()), 1);
        }
        bool known = false;
        EXPECT_EQ(SpectrogramScale::kindOfName(SpectrogramScale::nameOfKind(c.kind), &known),
                  c.kind);
        EXPECT_TRUE(known);
    }
    // Starts as true so that the check sees the flag being cleared. An unknown name falls back to
    // Mel.
    bool known = true;
    EXPECT_EQ(SpectrogramScale::kindOfName("bark", &known), Kind::Mel);
    EXPECT_FALSE(known);
}

// Close up and zoomed out, the tone is in its bin while it sounds and nowhere before.
TEST_F(SpectrogramStoreTest, AToneShowsInItsBinWhileItSoundsAtEveryZoom) {
    const auto item = load(toneFile(dir_, "tone.wav", 6.0, 1000, 5000, 2.0, 4.0));
    ASSERT_NE(item, nullptr);
    store_.spectrograms().precompute(item);
    // Without this wait the widest columns below could still be pending and have no codes to look
    // at.
    store_.spectrograms().waitForPrecompute();
    const struct {
        double secondsPerColumn;
        int window;
    } cases[] = {{0.005, 2048}, {0.02, 512}, {0.05, 4096}, {0.5, 2048}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.secondsPerColumn << " s a column, " << c.window);
        auto& spectrograms = store_.spectrograms();
        for (int channel : {0, 1}) {
            const double hz = channel == 0 ? 1000 : 5000;
            // 3.0 s is the middle of the tone and 1.0 s is a full second before it. Even a window
            // of 4096 frames, about 93 ms, or a column of 0.5 s around either moment stays clear
            // of the edges.
            const auto on = spectrograms.columnAt(item, channel, 3.0, c.secondsPerColumn, c.window);
            ASSERT_NE(on.codes, nullptr);
            // Uses the column's own binHz rather than one worked out from the requested window, so
            // the check holds whichever resolution the store answered with.
            EXPECT_NEAR(loudestBin(on) * on.binHz, hz, on.binHz / 2 + 1e-9);
            EXPECT_NEAR(loudestDb(on), 20 * std::log10(0.5), 1.6);
            const auto off = spectrograms.columnAt(item, channel, 1.0, c.secondsPerColumn, c.window);
            ASSERT_NE(off.codes, nullptr);
            EXPECT_LT(loudestDb(off), -100);
        }
        // Past the item's end there is nothing.
        EXPECT_EQ(spectrograms.columnAt(item, 0, 6.5, c.secondsPerColumn, c.window).codes, nullptr);
    }
}

// The onset: read at the centre of each view column, the first lit one is the column the tone
// starts in, or a neighbour.
TEST_F(SpectrogramStoreTest, AToneStartsInTheColumnOfItsStart) {
    const auto item = load(toneFile(dir_, "onset.wav", 3.0, 2000, 2000, 1.5, 3.0));
    ASSERT_NE(item, nullptr);
    for (const double spc : {0.005, 0.02, 0.08}) {
        SCOPED_TRACE(spc);
        const int hop = SpectrogramStore::hopForColumnSeconds(spc);
        // Stays -1 if no column lights up, which then fails the check after the loop.
        int firstLit = -1;
        for (int column = 0; column < 3.0 / spc; ++column) {
            const auto at =
                store_.spectrograms().columnAt(item, 0, (column + 0.5) * spc, spc, 512);
            // The full tone is at about -6 dB. Asking for more than -12 passes over columns whose
            // window only touches the tone's beginning.
            if (at.codes && loudestDb(at) > -12) {
                firstLit = column;
                break;
            }
        }
        // The neighbour is needed: at 0.08 s a column the tone starts in column 18 (1.44 s to 1.52
        // s), but that column is read at its centre, 1.48 s, before the onset.
        EXPECT_NEAR(firstLit, std::floor(1.5 / spc), 1);
        // Successive transforms may lie at most two columns apart, or an onset could be drawn too
        // far from its place: at 0.005 s a column that is 441 frames.
        EXPECT_LE(hop, 2 * spc * 44100);
    }
}

TEST_F(SpectrogramStoreTest, KeepsItsMemoryWithinItsBudget) {
    const auto item = load(toneFile(dir_, "long.wav", 40.0, 300, 3000, 0.0, 40.0));
    ASSERT_NE(item, nullptr);
    auto& spectrograms = store_.spectrograms();
    // Close up over both channels of 40 s: more tiles than the cache keeps.
    for (double t = 0; t < 40.0; t += 0.1)
        for (int channel : {0, 1})
            spectrograms.columnAt(item, channel, t, 0.005, 4096);
    // The upper bound is the budget. The lower one shows that the loop really filled the cache; a
    // cache that kept nothing would pass the first check alone.
    EXPECT_LE(spectrograms.cacheBytes(), SpectrogramStore::kCacheBytes);
    EXPECT_GT(spectrograms.cacheBytes(), SpectrogramStore::kCacheBytes / 2);
    // The first tiles went; asking again computes them anew, as they were.
    const auto again = spectrograms.columnAt(item, 1, 0.5, 0.005, 4096);
    EXPECT_NEAR(loudestBin(again) * again.binHz, 3000, again.binHz / 2);

    spectrograms.precompute(item);
    spectrograms.waitForPrecompute();
    // Scales the low-resolution size of 40 s up to an hour, a factor of 90. Together with a full
    // cache, an hour of audio must stay under 64 MiB.
    const double perHour = double(spectrograms.lowResBytes()) * 3600 / 40.0;
    EXPECT_LT(perHour + SpectrogramStore::kCacheBytes, 64.0 * (1 << 20));
}

// The low-resolution spectrogram is made on its own thread while columns are read close up:
// a cancelled precompute leaves nothing half made and can be asked for again.
TEST_F(SpectrogramStoreTest, PrecomputesInTheBackgroundWhileColumnsAreRead) {
    std::vector<std::shared_ptr<const AudioDataItem>> items;
    // Each item has its own left tone, 500, 1000, 1500 and 2000 Hz, so a column served from the
    // wrong item shows up as a wrong frequency. The right channel's 700 Hz would likewise betray a
    // mixed-up channel.
    for (int k = 0; k < 4; ++k)
        items.push_back(load(toneFile(dir_, "item" + std::to_string(k) + ".wav", 20.0,
                                      500 + 500 * k, 700, 0.0, 20.0)));
    auto& spectrograms = store_.spectrograms();
    // Atomic because the lambda below is connected without a receiver object, so it runs directly
    // on whichever thread emits the signal.
    std::atomic<int> finished{0};
    // Let go of before `finished` goes, however the test ends: a zoomed-out look may start
    // another precompute that ends after it.
    struct Counting {
        SpectrogramStore& store;
        QMetaObject::Connection connection;
        ~Counting() {
            // No call starts after this; one under way ends with the job it is in.
            QObject::disconnect(connection);
            store.waitForPrecompute();
        }
    } counting{spectrograms, QObject::connect(&spectrograms, &SpectrogramStore::precomputed,
                                              [&] { ++finished; })};
    for (const auto& item : items)
        spectrograms.precompute(item);
    // Comes right after the requests, so it may strike before, during or after a job. The same
    // items are then asked for again and must all be finished by the end.
    spectrograms.cancelPrecompute();
    spectrograms.waitForPrecompute();
    for (const auto& item : items)
        spectrograms.precompute(item);
    // Away from the item's ends, where a window is half silence.
    for (double t = 0.5; t < 19.5; t += 0.25) {
        SCOPED_TRACE(t);
        // Close-up columns must be there at once, even with the background work still running;
        // only the zoomed-out ones may be pending.
        const auto column = spectrograms.columnAt(items[1], 0, t, 0.01, 1024);
        ASSERT_NE(column.codes, nullptr);
        EXPECT_NEAR(loudestBin(column) * column.binHz, 1000, column.binHz / 2);
        // Zoomed out: pending or done, never half made.
        const auto far = spectrograms.columnAt(items[0], 0, t, 1.0, 1024);
        if (!far.pending) {
            EXPECT_NEAR(loudestBin(far) * far.binHz, 500, far.binHz / 2);
        }
    }
    spectrograms.waitForPrecompute();
    for (const auto& item : items)
        EXPECT_TRUE(spectrograms.isPrecomputed(*item));
    // Only a lower bound, as the number of signals depends on how far the first round came before
    // it was cancelled. That each item is finished is checked just above.
    EXPECT_GE(finished.load(), 1);
    for (size_t k = 0; k < items.size(); ++k) {
        const auto far = spectrograms.columnAt(items[k], 0, 10.0, 1.0, 1024);
        // Once the wait is over nothing may be pending, and each item must show its own tone: k =
        // 2 gives 1500 Hz.
        ASSERT_FALSE(far.pending);
        EXPECT_NEAR(loudestBin(far) * far.binHz, 500 + 500.0 * k, far.binHz / 2);
    }
}

// What the user defaults hold may be anything; it is read back within range.
TEST(SpectrogramSettingsTest, StoredValuesAreReadBackWithinRange) {
    testsupport::TempDir dir;
    // Points the defaults at a file in the temporary folder, so the test neither reads nor changes
    // the user's real settings. With nothing stored yet, reading must give the default settings.
    UserDefaultControl::setStoreFile(QString::fromStdString(dir.file("settings.ini")));
    EXPECT_EQ(SpectrogramSettings::fromUserDefaults(), SpectrogramSettings());
    // Stored values on the left, what must be read on the right. Numbers out of range go to the
    // nearest limit: floor -500 becomes -120 and 0 becomes -20, gain 99 becomes 40. A window of
    // 3000 or "many" falls back to 2048, a floor of "nan" to -100, and unknown names to Mel and
    // Viridis. Names match in any case, as "LINEAR" and "Grey" show.
    const struct {
        QVariant window, scale, floor, gain, map;
        int windowSize;
        SpectrogramScale::Kind kind;
        double floorDb, gainDb;
        SpectrogramColorMap::Kind colorMap;
    } cases[] = {
        {1024, "log", -80.0, 6.0, "magma", 1024, SpectrogramScale::Kind::Logarithmic, -80, 6,
         SpectrogramColorMap::Kind::Magma},
        {3000, "bark", -500.0, 99.0, "rainbow", 2048, SpectrogramScale::Kind::Mel, -120, 40,
         SpectrogramColorMap::Kind::Viridis},
        {"many", "LINEAR", "nan", -99.0, "Grey", 2048, SpectrogramScale::Kind::Linear, -100, -40,
         SpectrogramColorMap::Kind::Grey},
        {4096, "mel", 0.0, 0.0, "viridis", 4096, SpectrogramScale::Kind::Mel, -20, 0,
         SpectrogramColorMap::Kind::Viridis},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.toString().toStdString());
        // Written past SpectrogramSettings, straight into the defaults, so that bad values really
        // get stored. Every case sets all five keys, so nothing is left over from the one before.
        UserDefaultControl::setPreferenceValueForKey(c.window,
                                                     UserDefaultControl::kSpectrogramWindowSizeKey);
        UserDefaultControl::setPreferenceValueForKey(c.scale, UserDefaultControl::kSpectrogramScaleKey);
        UserDefaultControl::setPreferenceValueForKey(c.floor, UserDefaultControl::kSpectrogramFloorKey);
        UserDefaultControl::setPreferenceValueForKey(c.gain, UserDefaultControl::kSpectrogramGainKey);
        UserDefaultControl::setPreferenceValueForKey(c.map,
                                                     UserDefaultControl::kSpectrogramColorMapKey);
        const SpectrogramSettings read = SpectrogramSettings::fromUserDefaults();
        EXPECT_EQ(read.windowSize, c.windowSize);
        EXPECT_EQ(read.scale, c.kind);
        EXPECT_EQ(read.floorDb, c.floorDb);
        EXPECT_EQ(read.gainDb, c.gainDb);
        EXPECT_EQ(read.colorMap, c.colorMap);
        // What is saved reads back the same.
        read.saveToUserDefaults();
        EXPECT_EQ(SpectrogramSettings::fromUserDefaults(), read);
    }
    // Reached even when a check above fails, because EXPECT does not leave the test, and run
    // before the temporary folder is removed.
    UserDefaultControl::setStoreFile(QString());
}
