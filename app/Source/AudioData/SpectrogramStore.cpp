/*
 * Serves spectrogram columns from two sources, chosen by columnAt from the hop that suits the
 * view. At kLowResHop it reads the item's finished LowRes, or queues the item and reports the
 * column as pending; at smaller hops it goes through tileAt, which computes and caches tiles on
 * the calling thread. The worker in run takes items from queue_, computes them without the lock
 * and publishes them in lowRes_. mutex_ guards the queue, the two item maps and the busy and
 * stopping flags, while the tile cache and lastLowRes_ have no lock.
 */
#include "AudioData/SpectrogramStore.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/SpectrumTransform.h"

#include "CVMediaSource.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cmath>

namespace {

const CVMediaSource* sourceOf(const AudioDataItem& item, int channel) {
    return channel == 0 ? item.source_channel_0() : item.source_channel_1();
}

// Frames [start, start + count) of one channel file as mono samples; silence before the start
// and after the end of the file, and for a file that cannot be read.
void readMono(const CVMediaSource* source, int64_t start, int count, std::vector<float>& stereo,
              float* mono) {
    // Zeros go in first, so whatever the read does not cover stays silent, including the rest
    // after a short read.
    std::fill(mono, mono + count, 0.0f);
    if (!source) return;
    const int64_t from = std::max<int64_t>(start, 0);
    const int64_t to = std::min<int64_t>(start + count, source->wavFrameCount());
    if (to <= from) return;
    stereo.resize(size_t(to - from) * 2);
    const int32_t got = source->readWav(stereo.data(), from, int32_t(to - from));
    // The first sample of each stereo pair is taken. For start = -512 the read begins at frame 0
    // and lands at mono[512].
    for (int32_t i = 0; i < got; ++i)
        mono[from - start + i] = stereo[2 * size_t(i)];
}

} // namespace

SpectrogramStore::SpectrogramStore() = default;

SpectrogramStore::~SpectrogramStore() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    // Set after the locked block: run clears cancel_ under the mutex once it has seen stopping_
    // false, so it cannot overwrite this request.
    cancel_ = true;
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SpectrogramStore::precompute(std::shared_ptr<const AudioDataItem> item) {
    if (!item || item->channelFrameCount() <= 0) return;
    std::lock_guard lock(mutex_);
    if (stopping_ || known_.count(item.get())) return;
    // Holding the item here keeps its address from being reused, which the maps keyed by pointer
    // depend on.
    known_[item.get()] = item;
    queue_.push_back(std::move(item));
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    wake_.notify_one();
}

void SpectrogramStore::cancelPrecompute() {
    std::lock_guard lock(mutex_);
    // Queued items are forgotten here; the running one is forgotten by run once computeLowRes
    // gives up.
    for (const auto& item : queue_)
        known_.erase(item.get());
    queue_.clear();
    if (busy_) cancel_ = true;
}

bool SpectrogramStore::isPrecomputed(const AudioDataItem& item) const {
    std::lock_guard lock(mutex_);
    return lowRes_.count(&item) != 0;
}

void SpectrogramStore::waitForPrecompute() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

size_t SpectrogramStore::lowResBytes() const {
    std::lock_guard lock(mutex_);
    size_t bytes = 0;
    for (const auto& [item, lowRes] : lowRes_)
        bytes += lowRes->codes[0].size() + lowRes->codes[1].size();
    return bytes;
}

void SpectrogramStore::run() {
    // Idle priority: the precompute takes only what playback, decoding and drawing leave.
    sched_param param{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        auto item = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Cleared under the lock as the item is taken, so a cancel meant for an earlier item does
        // not end this one.
        cancel_ = false;
        lock.unlock();
        auto lowRes = computeLowRes(*item);
        lock.lock();
        busy_ = false;
        if (lowRes)
            lowRes_[item.get()] = std::move(lowRes);
        else
            known_.erase(item.get());
        // Asked of the map because lowRes has been moved from by now.
        const bool done = lowRes_.count(item.get()) != 0;
        if (queue_.empty()) idle_.notify_all();
        if (done) {
            // The signal goes out without the lock: a directly connected slot that calls
            // isPrecomputed would otherwise deadlock.
            lock.unlock();
            emit precomputed();
            lock.lock();
        }
    }
    busy_ = false;
    idle_.notify_all();
}

std::shared_ptr<SpectrogramStore::LowRes>
SpectrogramStore::computeLowRes(const AudioDataItem& item) {
    auto lowRes = std::make_shared<LowRes>();
    SpectrumTransform transform(kLowResWindow);
    const int bins = transform.bins();
    // One column per full hop and one at frame 0: 44100 frames give 5 + 1 = 6.
    lowRes->columns = item.channelFrameCount() / kLowResHop + 1;
    std::vector<float> stereo, mono(kLowResWindow);
    for (int channel = 0; channel < 2; ++channel) {
        auto& codes = lowRes->codes[channel];
        codes.resize(size_t(lowRes->columns) * size_t(bins));
        for (int64_t j = 0; j < lowRes->columns; ++j) {
            // Relaxed order is enough, since the flag only asks for an early end and publishes no
            // other data.
            if (cancel_.load(std::memory_order_relaxed)) return nullptr;
            // The window is centred on the column's time, so column 0 starts at frame -512, where
            // readMono supplies silence.
            readMono(sourceOf(item, channel), j * kLowResHop - kLowResWindow / 2, kLowResWindow,
                     stereo, mono.data());
            transform.transform(mono.data(), codes.data() + size_t(j) * size_t(bins));
        }
    }
    return lowRes;
}

std::shared_ptr<const SpectrogramStore::LowRes>
SpectrogramStore::lowResOf(const AudioDataItem* item) const {
    std::lock_guard lock(mutex_);
    const auto it = lowRes_.find(item);
    return it == lowRes_.end() ? nullptr : it->second;
}

// Picks the first power of two, from 64 up, that is no smaller than the column width: 0.01 s is
// 441 frames and gives 512. Widths over 4096 frames reach kLowResHop and so the low-resolution
// spectrogram.
int SpectrogramStore::hopForColumnSeconds(double secondsPerColumn) {
    const double frames = secondsPerColumn * kFrameRate;
    int hop = 64;
    while (hop < frames && hop < kLowResHop)
        hop *= 2;
    return hop;
}

SpectrogramStore::Column
SpectrogramStore::columnAt(const std::shared_ptr<const AudioDataItem>& item, int channel,
                           double time, double secondsPerColumn, int windowSize) {
    Column column;
    if (!item || (channel != 0 && channel != 1) || !std::isfinite(time) || time < 0) return column;
    const int hop = hopForColumnSeconds(secondsPerColumn);
    const int64_t j = std::llround(time * kFrameRate / hop);
    if (j * hop > item->channelFrameCount()) return column;

    if (hop >= kLowResHop) {
        // Remembering the last item saves taking the mutex for every column drawn. A missing
        // result is looked up again on each call until it appears.
        if (item.get() != lastLowResItem_ || !lastLowRes_) {
            lastLowRes_ = lowResOf(item.get());
            lastLowResItem_ = item.get();
        }
        if (!lastLowRes_) {
            precompute(item);
            column.pending = true;
            return column;
        }
        const int bins = kLowResWindow / 2 + 1;
        if (j >= lastLowRes_->columns) return column;
        column.codes = lastLowRes_->codes[channel].data() + size_t(j) * size_t(bins);
        column.bins = bins;
        column.binHz = kFrameRate / kLowResWindow;
        return column;
    }

    // The same limits as in SpectrumTransform, so the bin count here matches the layout of the
    // tile.
    windowSize = std::clamp(windowSize, 64, 16384);
    // Column 300 is in tile 2, at offset 300 - 256 = 44.
    const TileKey key{item.get(), channel, windowSize, hop, j / kTileColumns};
    const Tile& tile = tileAt(item, key);
    const int bins = windowSize / 2 + 1;
    // This points into the cached tile, so a later call that evicts the tile leaves it dangling.
    column.codes = tile.codes.data() + size_t(j % kTileColumns) * size_t(bins);
    column.bins = bins;
    column.binHz = kFrameRate / windowSize;
    return column;
}

const SpectrogramStore::Tile&
SpectrogramStore::tileAt(const std::shared_ptr<const AudioDataItem>& item, const TileKey& key) {
    if (auto it = tiles_.find(key); it != tiles_.end()) {
        // splice moves the node without invalidating the iterator stored as the tile's age.
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second;
    }
    const auto& [itemKey, channel, windowSize, hop, tileIndex] = key;
    (void)itemKey;
    SpectrumTransform transform(windowSize);
    const int bins = transform.bins();
    Tile tile;
    tile.item = item;
    tile.codes.resize(size_t(kTileColumns) * size_t(bins));
    const CVMediaSource* source = sourceOf(*item, channel);
    const int64_t first = tileIndex * kTileColumns;
    std::vector<float> stereo;
    if (hop < windowSize) {
        // Overlapping windows: one read for the whole tile.
        const int64_t start = first * hop - windowSize / 2;
        // The span reaches from the first window's start to the last one's end: window 2048 and
        // hop 512 need 127 × 512 + 2048 = 67072 frames.
        const int span = (kTileColumns - 1) * hop + windowSize;
        std::vector<float> mono(static_cast<size_t>(span));
        readMono(source, start, span, stereo, mono.data());
        for (int c = 0; c < kTileColumns; ++c)
            transform.transform(mono.data() + size_t(c) * size_t(hop),
                                tile.codes.data() + size_t(c) * size_t(bins));
    } else {
        std::vector<float> mono(static_cast<size_t>(windowSize));
        for (int c = 0; c < kTileColumns; ++c) {
            // Windows that do not overlap are read one by one, which skips the frames between
            // them.
            readMono(source, (first + c) * hop - windowSize / 2, windowSize, stereo, mono.data());
            transform.transform(mono.data(), tile.codes.data() + size_t(c) * size_t(bins));
        }
    }
    cacheBytes_ += tile.codes.size();
    // Eviction runs before the new key joins ages_, so the tile just made cannot be dropped. At
    // window 2048 a tile takes 128 × 1025 = 131200 bytes.
    while (cacheBytes_ > kCacheBytes && !ages_.empty()) {
        const auto oldest = tiles_.find(ages_.back());
        cacheBytes_ -= oldest->second.codes.size();
        tiles_.erase(oldest);
        ages_.pop_back();
    }
    ages_.push_front(key);
    tile.age = ages_.begin();
    // Map nodes stay in place, so the reference holds until this tile is evicted.
    return tiles_.emplace(key, std::move(tile)).first->second;
}
