/*
 * Keeps the loaded audio items in one list behind a lock and answers questions about them by ID
 * string, a path with a two-character channel suffix. A load fills a new item outside the lock and
 * takes it just to append, so lookups from other threads go on during a long decode. Lookups cut
 * off the suffix and compare the rest with the items' paths in load order; the value lookup also
 * turns the last character into the channel to read.
 */
#include "AudioData/AudioDataManager.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/SpectrogramStore.h"

std::unique_ptr<AudioDataManager> g_audioDataManage;

namespace {

// "path_0" → "path"; empty for anything too short to carry a channel suffix.
QString pathOfIDString(const QString& idString) {
    return idString.size() < 2 ? QString() : idString.left(idString.size() - 2);
}

int channelOfIDString(const QString& idString) {
    // digitValue gives -1 for a character that is no digit, the same answer as for an empty ID
    // string.
    return idString.isEmpty() ? -1 : idString.back().digitValue();
}

} // namespace

AudioDataManager::AudioDataManager(QString workspacePath)
    : workspacePath_(std::move(workspacePath)),
      spectrograms_(std::make_unique<SpectrogramStore>()) {}

AudioDataManager::~AudioDataManager() = default;

bool AudioDataManager::loadAudioDataFromPath(const QString& path, QString* error,
                                             const std::atomic<bool>* cancel, LoadingPeaks* shown) {
    auto item = std::make_shared<AudioDataItem>(workspacePath_);
    const bool loaded = item->loadAudioFromPath(path, cancel, shown);
    // Copied out whether or not the load worked, so a text left in error by an earlier call does
    // not outlive this one.
    if (error) *error = item->errorString();
    if (!loaded) return false;
    std::lock_guard lock(mutex_);
    aryAudioDatas_.push_back(std::move(item));
    return true;
}

bool AudioDataManager::adoptChannelFiles(const QString& path, const QString& channel0,
                                         const QString& channel1, int64_t frames) {
    auto item = std::make_shared<AudioDataItem>(workspacePath_);
    if (!item->adoptChannelFiles(path, channel0, channel1, frames)) return false;
    std::lock_guard lock(mutex_);
    aryAudioDatas_.push_back(std::move(item));
    return true;
}

std::shared_ptr<const AudioDataItem>
AudioDataManager::findAudioDataItem(const QString& idString) const {
    const QString path = pathOfIDString(idString);
    if (path.isEmpty()) return nullptr;
    std::lock_guard lock(mutex_);
    // Repeated questions about one file skip the walk. The slot is written in this const method,
    // so it too needs the lock.
    if (lastFoundItem_ && lastFoundItem_->audioPath() == path) return lastFoundItem_;
    for (const auto& item : aryAudioDatas_)
        if (item->audioPath() == path) {
            lastFoundItem_ = item;
            return item;
        }
    return nullptr;
}

float AudioDataManager::audioValueForIDStringTagatTime(const QString& idString, float time) const {
    const auto item = findAudioDataItem(idString);
    return item ? item->getAudioValueInchannel(time, channelOfIDString(idString)) : 0.0f;
}

double AudioDataManager::audioLengthForIDStringTag(const QString& idString) const {
    const QString path = pathOfIDString(idString);
    if (path.isEmpty()) return 0.0;
    std::lock_guard lock(mutex_);
    for (const auto& item : aryAudioDatas_)
        if (item->audioPath() == path) return item->audioLength();
    return 0.0f;
}

std::vector<std::shared_ptr<const AudioDataItem>> AudioDataManager::aryAudioDatas() const {
    std::lock_guard lock(mutex_);
    // A copy, so the caller can walk it while other threads append.
    return aryAudioDatas_;
}
