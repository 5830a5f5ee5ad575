#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

class AudioDataItem;

// Spectrograms of the loaded audio items, never of documents: the edit lists refer to items,
// so an edit changes which columns a view asks for and recomputes nothing.
//
// Two kinds of columns, byte codes of SpectrumTransform per bin:
// - a low-resolution spectrogram of every item (kLowResWindow frames every kLowResHop frames,
//   about 20 MB per hour of stereo), computed once on a background thread, for zoomed-out views;
// - close up, columns computed on demand at the view's window size and a hop of the power of two
//   next above a view column, in tiles of kTileColumns kept while the cache stays under
//   kCacheBytes (the least recently drawn go first).
//
// Threads: precompute, cancelPrecompute and isPrecomputed may be called from any thread; the
// background thread runs at idle priority and reads the channel files as playback does, without
// a lock playback takes. columnAt and cacheBytes are for one thread (the UI thread). precomputed
// is emitted on the background thread; connect with a receiver on the UI thread.
class SpectrogramStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kLowResWindow = 1024; // frames
    static constexpr int kLowResHop = 8192;    // frames
    static constexpr int kTileColumns = 128;
    static constexpr size_t kCacheBytes = size_t(24) << 20;
    static constexpr double kFrameRate = 44100.0;

    struct Column {
        const uint8_t* codes = nullptr; // null: nothing there (or not computed yet)
        int bins = 0;
        double binHz = 0.0;
        // The low-resolution spectrogram of the item is still being computed.
        bool pending = false;
    };

    SpectrogramStore();
    ~SpectrogramStore() override;

    // Queues the item's low-resolution spectrogram; nothing when it is done or queued already.
    void precompute(std::shared_ptr<const AudioDataItem> item);
    // Stops the running precompute at its next column and drops the queue; items asked for
    // again later are queued anew.
    void cancelPrecompute();
    bool isPrecomputed(const AudioDataItem& item) const;
    // Blocks until the queue is empty (tests and the bench).
    void waitForPrecompute();

    // The column of `channel` (0, 1) nearest to `time` seconds of the item, for a view column
    // `secondsPerColumn` wide, at `windowSize` frames close up.
    Column columnAt(const std::shared_ptr<const AudioDataItem>& item, int channel, double time,
                    double secondsPerColumn, int windowSize);
    // The hop in frames a view column of `secondsPerColumn` is drawn with; kLowResHop for the
    // low-resolution spectrogram.
    static int hopForColumnSeconds(double secondsPerColumn);
    // Bytes of the close-up tiles now held.
    size_t cacheBytes() const { return cacheBytes_; }
    // Bytes of the low-resolution spectrograms done so far.
    size_t lowResBytes() const;

signals:
    void precomputed();

private:
    struct LowRes {
        std::vector<uint8_t> codes[2];
        int64_t columns = 0;
    };
    using TileKey = std::tuple<const AudioDataItem*, int, int, int, int64_t>;
    struct Tile {
        std::shared_ptr<const AudioDataItem> item; // keeps the key's pointer meaningful
        std::vector<uint8_t> codes;
        std::list<TileKey>::iterator age;
    };

    void run();
    std::shared_ptr<LowRes> computeLowRes(const AudioDataItem& item);
    std::shared_ptr<const LowRes> lowResOf(const AudioDataItem* item) const;
    const Tile& tileAt(const std::shared_ptr<const AudioDataItem>& item, const TileKey& key);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<const AudioDataItem>> queue_;
    std::map<const AudioDataItem*, std::shared_ptr<const LowRes>> lowRes_;
    std::map<const AudioDataItem*, std::shared_ptr<const AudioDataItem>> known_; // queued or done
    bool busy_ = false;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::thread worker_;

    // UI thread only.
    std::map<TileKey, Tile> tiles_;
    std::list<TileKey> ages_; // most recently drawn first
    size_t cacheBytes_ = 0;
    const AudioDataItem* lastLowResItem_ = nullptr;
    std::shared_ptr<const LowRes> lastLowRes_;
};
