#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class AudioDataItem;
class LoadingPeaks;
class SpectrogramStore;

// The one store of loaded audio shared by every editor window. Items are only added, never
// removed or changed once loaded, so a found item can be kept and read on any thread.
// Every method may be called from any thread: the list and the last-found slot are guarded
// by one lock, and decoding runs outside it.
class AudioDataManager {
public:
    // Channel files go to `workspacePath`, a workspace the caller claimed and keeps (AppDelegate
    // at start-up); with an empty path every load is refused.
    explicit AudioDataManager(QString workspacePath);
    ~AudioDataManager();
    AudioDataManager(const AudioDataManager&) = delete;
    AudioDataManager& operator=(const AudioDataManager&) = delete;

    // Loads the file and appends it; false, with the store unchanged, when it is refused or
    // `cancel` (read while decoding, from any thread) was set meanwhile. `error`, when given,
    // gets why the channel files could not be written ("Not enough space in FOLDER"); it stays
    // empty for a file refused as undecodable or too short, or cancelled.
    // `shown`, when given, gets the peaks as the decode reaches them.
    bool loadAudioDataFromPath(const QString& path, QString* error = nullptr,
                               const std::atomic<bool>* cancel = nullptr,
                               LoadingPeaks* shown = nullptr);
    // Appends `path` as decoded by an earlier run into the channel files given (see
    // AudioDataItem::adoptChannelFiles); false, the store unchanged, when they cannot be used.
    bool adoptChannelFiles(const QString& path, const QString& channel0, const QString& channel1,
                           int64_t frames);
    // `idString` is a loaded path followed by "_0" or "_1"; null when no item has that path.
    std::shared_ptr<const AudioDataItem> findAudioDataItem(const QString& idString) const;
    // 0 when the ID string names no item.
    float audioValueForIDStringTagatTime(const QString& idString, float time) const;
    double audioLengthForIDStringTag(const QString& idString) const;

    // The items in load order, as of now.
    std::vector<std::shared_ptr<const AudioDataItem>> aryAudioDatas() const;
    const QString& workspacePath() const { return workspacePath_; }
    // The spectrograms of the items, shared by every window as the items are.
    SpectrogramStore& spectrograms() const { return *spectrograms_; }

private:
    QString workspacePath_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<const AudioDataItem>> aryAudioDatas_;
    mutable std::shared_ptr<const AudioDataItem> lastFoundItem_;
    // Goes first: its background thread reads the items.
    std::unique_ptr<SpectrogramStore> spectrograms_;
};

extern std::unique_ptr<AudioDataManager> g_audioDataManage;
