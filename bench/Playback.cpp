// tessaro-bench playback SRC [--items N] [--seconds S] [--trace]
// Plays SRC through the editor's pull source with an edit list of N stretches (each lookup a
// linear search, as a plain list would do it) and reports how long sound takes to start after
// play, and how often the sound server ran dry.
#include "BenchCommand.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioPlayManager.h"
#include "AudioData/AudioWaveDataSource.h"
#include "AudioData/AudioWaveDataSourceDelegate.h"

#include "CVAudioPlayer.h"
#include "CVFFMovie.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// N equal stretches over the whole item, both channels, each with a slight fade.
class ManyStretches : public AudioWaveDataSourceDelegate {
public:
    // The members initialise in their declared order, data_ before length_, so the length can be
    // read through data_ once the argument has been moved from. The count is raised to at least 1,
    // which keeps the division below away from zero.
    ManyStretches(std::shared_ptr<const AudioDataItem> data, int count)
        : data_(std::move(data)), length_(data_->audioLength()), count_(std::max(count, 1)) {
        // There is one bound more than there are stretches, so stretch i runs from bounds_[i] to
        // bounds_[i + 1]. A length of 10 with a count of 4 gives 0, 2.5, 5, 7.5 and 10.
        for (int i = 0; i <= count_; ++i)
            bounds_.push_back(length_ * i / count_);
    }
    void mediaSourceAtTime(double time, std::vector<AudioSourceItem>& items) override {
        // Stretches are half-open: with the bounds above, time 2.5 belongs to the second stretch,
        // not the first. A time before 0, or at or past the last bound, matches nothing and leaves
        // both the items and the counter untouched.
        for (int i = 0; i < count_; ++i) // deliberately linear
            if (time >= bounds_[i] && time < bounds_[i + 1]) {
                // Each item starts at the time asked for rather than at the start of its stretch,
                // and lasts to the end of the stretch. Asking for 3.0 in the example gives two
                // items from 3.0 to 5.
                for (int channel = 0; channel < 2; ++channel) {
                    AudioSourceItem item(data_, channel, time);
                    item.setPlayStartTime(time);
                    item.setPlayEndTime(bounds_[i + 1]);
                    item.setFadeFromValue(1.0f);
                    item.setFadeToValue(0.9f);
                    items.push_back(item);
                }
                ++lookups;
                return;
            }
    }
    // Atomic, so runPlayback can read the total even if the lookups are made on another thread.
    std::atomic<long> lookups{0};

private:
    std::shared_ptr<const AudioDataItem> data_;
    double length_;
    int count_;
    std::vector<double> bounds_;
};

int runPlayback(const std::vector<std::string>& args) {
    std::string source;
    int items = 5000;
    double seconds = 5.0;
    bool trace = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // A flag that takes a value is recognised only when another argument follows it.
        if (args[i] == "--items" && i + 1 < args.size())
            items = std::stoi(args[++i]);
        else if (args[i] == "--seconds" && i + 1 < args.size())
            seconds = std::stod(args[++i]);
        else if (args[i] == "--trace")
            trace = true;
        else if (source.empty())
            source = args[i];
        else
            return std::fprintf(stderr, "playback: unexpected argument %s\n", args[i].c_str()), 2;
    }
    if (source.empty())
        return std::fprintf(
                   stderr,
                   "usage: tessaro-bench playback SRC [--items N] [--seconds S] [--trace]\n"),
               2;

    // mkdtemp replaces the six X characters in place, so after the call the string holds the name
    // of the directory really created, and is used as such below.
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaro-play-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return std::fprintf(stderr, "playback: cannot make a temporary workspace\n"), 1;
    // Declared before the store, manager and player, so it is destroyed after them and the
    // directory goes last. The error_code form of remove_all reports failures without throwing, as
    // a destructor should not throw.
    struct Cleanup {
        std::string dir;
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    } cleanup{pattern};

    AudioDataManager store(QString::fromStdString(pattern));
    if (!store.loadAudioDataFromPath(QString::fromStdString(source)))
        return std::fprintf(stderr, "playback: %s was refused\n", source.c_str()), 1;
    // The manager's source is given a plain pointer to this delegate, so the delegate is declared
    // first and outlives the manager.
    ManyStretches delegate(store.aryAudioDatas().front(), items);
    AudioPlayManager manager;
    manager.source()->setDelegate(&delegate);
    // The player the movie would make, held here so its underflow count can be read.
    CVAudioPlayer player(*manager.movie());

    std::vector<double> starts;
    for (int round = 0; round < 5; ++round) {
        // The movie and this separate player are both put back to the start, so that each round
        // measures the same beginning.
        manager.movie()->setCurrentTime(0);
        player.seek(0);
        const auto t0 = Clock::now();
        if (!player.play()) return std::fprintf(stderr, "playback: no sound server\n"), 1;
        // Polls every half millisecond and gives up after 2 seconds. A round in which nothing is
        // heard is therefore still recorded, as about 2000 ms.
        while (player.heardTime() <= 0 && Clock::now() - t0 < std::chrono::seconds(2))
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        starts.push_back(std::chrono::duration<double>(Clock::now() - t0).count() * 1000);
        if (trace)
            for (int i = 0; i < 10; ++i) {
                std::printf("  round %d, %.1f ms after play: heard %.1f ms\n", round,
                            std::chrono::duration<double>(Clock::now() - t0).count() * 1000,
                            cv_ff_time_to_double(player.heardTime()) * 1000);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        // Lets the sound run for a while before the pause, so that each round is a real start and
        // stop.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        player.pause();
    }
    // Sorting puts the extremes at the ends, and with five rounds the median is the element at
    // index 2.
    std::sort(starts.begin(), starts.end());
    std::printf("underruns while starting and stopping: %d\n", player.underflowCount());
    std::printf(
        "server reports the first sound after play: min %.1f ms, median %.1f ms, max %.1f ms\n",
        starts.front(), starts[starts.size() / 2], starts.back());

    // The player's underflow count has been running since the first round, so it is noted here and
    // subtracted at the end.
    const int before = player.underflowCount();
    manager.movie()->setCurrentTime(0);
    player.seek(0);
    const auto t0 = Clock::now();
    player.play();
    // Time passes in half-second steps, so the run is rounded up: 5.0 takes ten steps, while 0.7
    // takes two and lasts about one second. The report therefore uses the measured time.
    for (double waited = 0; waited < seconds; waited += 0.5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (trace)
            std::printf("  %.3f s after play: heard %.3f s\n",
                        std::chrono::duration<double>(Clock::now() - t0).count(),
                        cv_ff_time_to_double(player.heardTime()));
    }
    // Both readings are taken before the pause, so that stopping does not count towards either.
    const double heard = cv_ff_time_to_double(player.heardTime());
    const double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
    player.pause();
    // The lookups include those of the five short rounds, whereas the underruns are those of this
    // long run alone.
    std::printf("%d stretches, %ld lookups: played %.2f s (heard %.2f s), %d underruns\n", items,
                delegate.lookups.load(), elapsed, heard, player.underflowCount() - before);
    return 0;
}

const bool registered =
    registerBenchCommand({"playback", "SRC [--items N] [--seconds S] [--trace]", runPlayback});

} // namespace
