#include "CVAudioPlayer.h"
#include "CVFFMovie.h"
#include "CVWavSource.h"
#include "PrivatePulseServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A 440 Hz tone that notes where it was asked to read from.
class ToneSource : public CVWavSource {
public:
    int32_t readData(uint8_t* buffer, int64_t offset, int32_t size) override {
        const int64_t first = (offset + 7) / 8;
        const int32_t pad = static_cast<int32_t>(first * 8 - offset);
        const int32_t frames = (size - pad) / 8;
        std::memset(buffer, 0, static_cast<size_t>(size));
        for (int32_t i = 0; i < frames; ++i) {
            const auto v =
                static_cast<float>(0.2 * std::sin(2 * M_PI * 440 * (first + i) / 44100.0));
            std::memcpy(buffer + pad + 8 * i, &v, 4);
            std::memcpy(buffer + pad + 8 * i + 4, &v, 4);
        }
        int64_t expected = -1;
        firstOffset.compare_exchange_strong(expected, offset);
        ++reads;
        return pad + frames * 8;
    }
    std::atomic<int64_t> firstOffset{-1}; // of the first read since the last reset
    std::atomic<int> reads{0};
};

double seconds(CVTime time) {
    return cv_ff_time_to_double(time);
}

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool soundServerReachable() {
    return std::system("pactl info >/dev/null 2>&1") == 0;
}

class CVAudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(movie_.openSource(source_)); }
    void TearDown() override { movie_.close(); }
    ToneSource source_;
    CVFFMovie movie_;
};

} // namespace

TEST_F(CVAudioPlayerTest, WithoutASoundServerPlayDoesNothing) {
    testsupport::NoSoundServer noServer;
    CVAudioPlayer player(movie_);
    player.seek(cv_double_to_ff_time(1.5));
    EXPECT_FALSE(player.play());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_DOUBLE_EQ(seconds(player.heardTime()), 1.5);
    player.pause();
    EXPECT_FALSE(player.play()); // tried again, still nothing
    EXPECT_DOUBLE_EQ(seconds(player.heardTime()), 1.5);

    // Through the movie as the application uses it.
    movie_.play();
    EXPECT_FALSE(movie_.isPlay());
    movie_.stop();
    EXPECT_EQ(movie_.currentTime(), 0);
}

// The heard time trails the wall clock (the server's latency is taken off), holds while paused
// and restarts from a seek, whose first pull reads exactly the new position. The waits are
// generous: an idle null sink can take a long moment to start consuming a new stream.
TEST_F(CVAudioPlayerTest, HeardTimeFollowsPlayPauseAndSeek) {
    TESSARO_REQUIRE_SOUND_SERVER(soundServerReachable());
    CVAudioPlayer player(movie_);
    const auto started = Clock::now();
    ASSERT_TRUE(player.play());
    EXPECT_TRUE(player.isPlaying());
    double heard = 0;
    for (int i = 0; i < 500 && heard < 0.3; ++i) {
        sleepMs(10);
        heard = seconds(player.heardTime());
        const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
        ASSERT_LE(heard, elapsed + 0.002) << "heard ahead of the wall clock";
    }
    EXPECT_GE(heard, 0.3);

    player.pause();
    EXPECT_FALSE(player.isPlaying());
    const CVTime paused = player.heardTime();
    sleepMs(150);
    EXPECT_EQ(player.heardTime(), paused);

    ASSERT_TRUE(player.play());
    sleepMs(100);
    EXPECT_GE(player.heardTime(), paused);

    source_.firstOffset = -1;
    // Positioned first, then told, as the movie does with its own player.
    movie_.setCurrentTime(cv_double_to_ff_time(2.0));
    player.seek(cv_double_to_ff_time(2.0));
    EXPECT_GE(seconds(player.heardTime()), 2.0);
    for (int i = 0; i < 100 && source_.firstOffset < 0; ++i)
        sleepMs(10);
    EXPECT_EQ(source_.firstOffset.load(), 2 * 44100 * 8);
    for (int i = 0; i < 500 && seconds(player.heardTime()) <= 2.0; ++i)
        sleepMs(10);
    EXPECT_GT(seconds(player.heardTime()), 2.0);
    EXPECT_LT(seconds(player.heardTime()), 8.0);
    player.pause();
}

TEST_F(CVAudioPlayerTest, MoviePlaysThroughItsPlayer) {
    TESSARO_REQUIRE_SOUND_SERVER(soundServerReachable());
    movie_.play();
    EXPECT_TRUE(movie_.isPlay());
    for (int i = 0; i < 500 && movie_.currentTime() <= 0; ++i)
        sleepMs(10);
    EXPECT_GT(movie_.currentTime(), 0);
    movie_.pause();
    EXPECT_FALSE(movie_.isPlay());
    const CVTime paused = movie_.currentTime();
    sleepMs(100);
    EXPECT_EQ(movie_.currentTime(), paused);
    movie_.stop();
    EXPECT_EQ(movie_.currentTime(), 0);
    // Closing while playing stops the player's thread before the source goes.
    movie_.play();
    sleepMs(50);
    movie_.close();
    const int reads = source_.reads;
    sleepMs(50);
    EXPECT_EQ(source_.reads.load(), reads);
}
