/*
 * Keeps a list of audio items and a list of gain ramps in step through edits, and turns them into
 * stretches for playback, export and drawing. Edits end in refreshPlaybackLists, which flattens
 * both lists into a snapshot and swaps it in under a mutex. mediaSourceAtTime, and
 * renderFramesFromFrame through it, read that snapshot, while audioDataAtTime and
 * levelsFromTimeToTime walk the live lists. Item names are resolved to audio when the snapshot is
 * built, so a new data manager or an undo step needs a rebuild too. Transport calls go on to the
 * play manager and do nothing without one.
 */
#include "Editor/Control/AudioEditController.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioPlayManager.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/FadeRatioReferenceList.h"
#include "Editor/Model/FadeRatioReferenceListItem.h"
#include "Editor/Model/UndoManager.h"

#include <QThread>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <vector>

// The playable contents of both lists at one moment, for the playback thread. Built on the UI
// thread and never changed afterwards. Spans follow the lists' own containment rule:
// start <= t < end, zero-length items never found.
struct AudioEditController::PlaybackLists {
    struct AudioSpan {
        double start, end;
        // Source time at which the span begins: list time t reads the source at startPoint + (t -
        // start).
        double startPoint;
        std::shared_ptr<const AudioDataItem> data; // none for silence or audio not loaded
        int32_t channel;
        // An identity for the playing-item getters. It is not dereferenced on the playback side,
        // because the list may have dropped the item since the snapshot was built.
        const BaseReferenceListItem* item;
    };
    struct FadeSpan {
        double start, end;
        double startValue, endValue;
        const BaseReferenceListItem* item;
    };

    double length = 0.0;
    std::vector<AudioSpan> audio;
    std::vector<FadeSpan> fades;

    // A binary search, so the spans must ascend by start and not overlap. It relies on
    // refreshPlaybackLists appending them in the order of the lists' time cache.
    template <class Span>
    static const Span* spanContaining(const std::vector<Span>& spans, double time) {
        // Finds the first span that starts after the time, so the one before it is the last that
        // starts at or before it. With [0, 2) and [2, 5), time 2.0 lands on the second span.
        auto after = std::upper_bound(spans.begin(), spans.end(), time,
                                      [](double t, const Span& span) { return t < span.start; });
        if (after == spans.begin()) return nullptr;
        const Span& span = *(after - 1);
        return time < span.end ? &span : nullptr;
    }
};

namespace {

// "path_1" -> 1. The suffix is always two characters; anything but a digit reads as 0.
int32_t channelOfNameID(const QString& nameID) {
    // The emptiness test must come first, since back() needs at least one character. digitValue
    // gives -1 for a character that is not a digit.
    const int digit = nameID.isEmpty() ? -1 : nameID.back().digitValue();
    return digit < 0 ? 0 : digit;
}

// Silence has an empty name, so it gets null here without a lookup. A null result is what leaves a
// span without data in the snapshot.
std::shared_ptr<const AudioDataItem> dataItemOfNameID(const AudioDataManager* store,
                                                      const QString& nameID) {
    if (nameID.size() < 2 || !store) return nullptr;
    return store->findAudioDataItem(nameID);
}

} // namespace

// Starts with an empty snapshot instead of a null pointer, so mediaSourceAtTime can read it before
// the first refresh. It has length 0 and no spans, and so yields nothing.
AudioEditController::AudioEditController(const QString& ID, QObject* parent)
    : QObject(parent), ID_(ID), audioReferenceList_(std::make_unique<AudioReferenceList>()),
      fadeRatioReferenceList_(std::make_unique<FadeRatioReferenceList>()),
      playbackLists_(std::make_shared<const PlaybackLists>()) {}

// Defined here because the list types are complete only in this file; the header merely declares
// them, and unique_ptr needs the full type to delete.
AudioEditController::~AudioEditController() = default;

std::unique_ptr<AudioEditController>
AudioEditController::audioEditControllerWithID(const QString& ID) {
    return std::make_unique<AudioEditController>(ID);
}

void AudioEditController::setDataManager(AudioDataManager* dataManager) {
    dataManager_ = dataManager;
    // What plays was looked up in the store the lists were last read with.
    refreshPlaybackLists();
}

void AudioEditController::setUndoManager(UndoManager* undoManager) {
    audioReferenceList_->setUndoManager(undoManager);
    fadeRatioReferenceList_->setUndoManager(undoManager);
    // Dropped before connecting again, so a replaced stack no longer triggers refreshes here.
    // Disconnecting a connection that was never made is harmless.
    disconnect(undoStackConnection_);
    // Undo and redo change the lists behind the controller's back; every step of the stack
    // (a push as well) ends with this signal.
    if (undoManager)
        undoStackConnection_ = connect(undoManager->undoStack(), &QUndoStack::indexChanged, this,
                                       &AudioEditController::refreshPlaybackLists);
}

// --- editing -----------------------------------------------------------------------------------

AudioEditChannelCopy AudioEditController::copyFromTimeToTime(double from, double to) {
    // Both parts are taken over the same span, which lets insertAtTime line the gains up with the
    // audio again.
    AudioEditChannelCopy copy;
    copy.audioReferenceListItems = audioReferenceList_->duplicationFromTo(from, to);
    copy.fadeRatioReferenceListItems = fadeRatioReferenceList_->duplicationFromTo(from, to);
    return copy;
}

// The refresh follows both deletions, so the snapshot left in place has the same span cut from
// audio and gains.
void AudioEditController::deleFromTimeToTime(double from, double to) {
    audioReferenceList_->deleteFromTo(from, to);
    fadeRatioReferenceList_->deleteFromTo(from, to);
    refreshPlaybackLists();
}

// Rebuilds a temporary list from the copy to measure and trim its audio, inserts that, then
// inserts gains for exactly the same length at the same place.
double AudioEditController::insertAtTime(const AudioEditChannelCopy* channelCopy, double time) {
    if (!channelCopy) return 0.0;
    const auto audio = AudioReferenceList::baseReferenceListWithSerializedListItems(
        channelCopy->audioReferenceListItems);
    if (!audio) return 0.0;
    const double length = audio->getAvailableTimeLength();
    // Written as a negated comparison so that a NaN length is refused along with zero.
    if (!(length > 0.0)) return 0.0;
    // Both lists take the insertion at the same place.
    const double at = audioReferenceList_->safeOperationTimeOf(time);
    audioReferenceList_->insertSerializedListItemsAtTime(audio->availableDuplication(), at);

    // Stays 0 if the copy's gains do not form a list, and the whole inserted length then gets
    // unity gain below.
    double fadeLength = 0.0;
    if (const auto fade = FadeRatioReferenceList::baseReferenceListWithSerializedListItems(
            channelCopy->fadeRatioReferenceListItems)) {
        // Asked for the length of the audio just inserted, not the copy's whole span, so gains
        // that belonged to the dropped trailing silence do not lengthen the fade list.
        const SerializedListItems ramps = fade->availableDuplicationOfAvailableLength(length);
        fadeRatioReferenceList_->insertSerializedListItemsAtTime(ramps, at);
        fadeLength = ramps.totalRangeLength();
    }
    // A copy whose gains cover less than its audio (a foreign clipboard) would leave the fade
    // list shorter than the audio list: the rest plays at unity gain.
    if (fadeLength < length) {
        // With 5.0 s of audio and 3.0 s of ramps, this adds a 2.0 s ramp from 1.0 to 1.0 at at +
        // 3.0.
        SerializedListItems rest;
        rest.append(
            std::make_unique<FadeRatioReferenceListItem>(0.0, length - fadeLength, 1.0, 1.0));
        fadeRatioReferenceList_->insertSerializedListItemsAtTime(rest, at + fadeLength);
    }
    refreshPlaybackLists();
    return length;
}

void AudioEditController::insertExistedAudioListRangeLengthAtTime(const AudioReferenceList* list,
                                                                  double rangeLength, double time) {
    const SerializedListItems items =
        BaseReferenceList::serializedListItemsOfBaseReferenceList(list);
    // Leaving before either insertion keeps an empty list from adding gain where no audio was
    // added.
    if (items.isEmpty()) return;
    const double at = audioReferenceList_->safeOperationTimeOf(time);
    audioReferenceList_->insertSerializedListItemsAtTime(items, at);
    SerializedListItems unity;
    unity.append(std::make_unique<FadeRatioReferenceListItem>(0.0, rangeLength, 1.0, 1.0));
    fadeRatioReferenceList_->insertSerializedListItemsAtTime(unity, at);
    refreshPlaybackLists();
}

void AudioEditController::muteFromTimeToTime(double from, double to) {
    const double a = audioReferenceList_->safeOperationTimeOf(from);
    const double b = audioReferenceList_->safeOperationTimeOf(to);
    // An empty span would make the delete reach to the end of the channel.
    if (!(b > a)) return;
    deleFromTimeToTime(a, b);
    const AudioReferenceListItem silence(QString(), 0.0, b - a);
    const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&silence);
    insertExistedAudioListRangeLengthAtTime(list.get(), b - a, a);
}

// Fades and amplification change the gain list alone, so the audio items and lengthOfDataSource
// stay as they are.
void AudioEditController::fadeInFromTimeToTime(double from, double to) {
    fadeRatioReferenceList_->fadeFromToWithAscending(from, to, true);
    refreshPlaybackLists();
}

void AudioEditController::fadeOutFromTimeToTime(double from, double to) {
    fadeRatioReferenceList_->fadeFromToWithAscending(from, to, false);
    refreshPlaybackLists();
}

void AudioEditController::amplifyFromTimeToTimeByRatio(double from, double to, double ratio) {
    fadeRatioReferenceList_->multiplyFromToByRatio(from, to, ratio);
    refreshPlaybackLists();
}

double AudioEditController::lengthOfDataSource() const {
    return audioReferenceList_->getAbsoluteTimeLength();
}

// --- reading -----------------------------------------------------------------------------------

double AudioEditController::audioReferenceTimeAtTime(double time) const {
    const double t = audioReferenceList_->safeOperationTimeOf(time);
    const BaseReferenceListItem* item =
        audioReferenceList_->getBaseReferenceListItemWhichContainsTheTime(t);
    const BaseReferenceTimeCache* entry =
        audioReferenceList_->getBaseReferenceTimeCacheOfListItem(item);
    if (!entry) return 0.0;
    // An item placed at list time 4 with startPoint 10 gives 10 + (6 - 4) = 12 for t = 6.
    return item->startPoint() + (t - entry->listStartPoint());
}

double AudioEditController::audioDataAtTime(double time) const {
    double value = 0.0;
    const auto* item = static_cast<const AudioReferenceListItem*>(
        audioReferenceList_->getBaseReferenceListItemWhichContainsTheTime(time));
    // Silence has no name, so the data manager answers 0 for it; without a data manager every
    // sample reads the default 1.0, silence included.
    if (item)
        value =
            audioValueForIDStringTagatTime(item->nameID(), float(audioReferenceTimeAtTime(time)));
    return value * fadeRatioReferenceList_->getFadeRatioAtTime(time);
}

// Works in two passes: the first writes the peaks of the audio items, the second multiplies them
// by the gain ramps. Value k stands for time from + k / perSecond. Values no loaded audio covers
// stay 0, and values no ramp covers keep their level.
std::vector<float> AudioEditController::levelsFromTimeToTime(double from, double to,
                                                             int perSecond) const {
    if (!(to > from) || perSecond <= 0) return {};
    // Rounded up so that a partial last step still gets a value: 2.5 s at 3 per second makes 8.
    std::vector<float> levels(size_t(std::ceil((to - from) * perSecond)), 0.0f);
    // The values k whose times from + k / perSecond lie in [start, end).
    auto valuesIn = [&](double start, double end) {
        // With from 1.0 and 10 values a second, the span [1.25, 1.5) gives ceil(2.5) = 3 and
        // ceil(5) = 5, so k is 3 and 4. Value 5 goes to the span that starts at 1.5, so neighbours
        // neither overlap nor leave a gap.
        const double first = std::max(0.0, std::ceil((start - from) * perSecond));
        const double last = std::min(double(levels.size()), std::ceil((end - from) * perSecond));
        // A span wholly outside the requested range would give last below first, or even negative.
        // Taking the larger makes the range empty and keeps the conversion to size_t valid.
        return std::pair{size_t(first), size_t(std::max(first, last))};
    };
    for (const BaseReferenceTimeCache& entry : audioReferenceList_->listItemsTimeCache()) {
        const auto* item = dynamic_cast<const AudioReferenceListItem*>(entry.listItem());
        if (!item) continue;
        const auto data = dataItemOfNameID(dataManager_, item->nameID());
        if (!data) continue;
        // The shared pointer in data keeps the item alive while peaks refers to it.
        const std::vector<float>& peaks =
            channelOfNameID(item->nameID()) == 0 ? data->dataValue0() : data->dataValue1();
        const auto [first, last] = valuesIn(entry.listStartPoint(), entry.listEndPoint());
        for (size_t k = first; k < last; ++k) {
            const double source =
                item->startPoint() + (from + double(k) / perSecond) - entry.listStartPoint();
            // Rounding can put the source time just below zero, which must not be converted to an
            // unsigned index.
            const auto index = size_t(std::max(0.0, source * AudioDataItem::kPeaksPerSecond));
            levels[k] = index < peaks.size() ? peaks[index] : 0.0f;
        }
    }
    for (const BaseReferenceTimeCache& entry : fadeRatioReferenceList_->listItemsTimeCache()) {
        const auto* item = dynamic_cast<const FadeRatioReferenceListItem*>(entry.listItem());
        const double length = entry.listEndPoint() - entry.listStartPoint();
        // The length test also protects the division for the slope below.
        if (!item || !(length > 0)) continue;
        const auto [first, last] = valuesIn(entry.listStartPoint(), entry.listEndPoint());
        const double slope = (item->endValue() - item->startValue()) / length;
        for (size_t k = first; k < last; ++k)
            levels[k] *= float(item->startValue() +
                               slope * (from + double(k) / perSecond - entry.listStartPoint()));
    }
    return levels;
}

std::optional<AudioSourceItem> AudioEditController::mediaSourceAtTime(double time) const {
    // Holding the pointer for the whole call keeps the spans valid even if the UI thread swaps in
    // a new snapshot meanwhile.
    const std::shared_ptr<const PlaybackLists> lists = playbackListsLocked();
    // NaN fails the first test. A time equal to the length passes both, but then no span contains
    // it.
    if (!(time >= 0.0) || time > lists->length) return std::nullopt;
    const auto* audio = PlaybackLists::spanContaining(lists->audio, time);
    if (!audio) return std::nullopt;
    const auto* fade = PlaybackLists::spanContaining(lists->fades, time);
    // Stored on each successful lookup, so renderFramesFromFrame updates these as well as playback
    // does.
    playingAudioReferenceListItem_.store(audio->item);
    playingFadeRatioReferenceListItem_.store(fade ? fade->item : nullptr);

    const double audioOffset = time - audio->start;
    double span = (audio->end - audio->start) - audioOffset;
    // Past the end of the gain envelope the audio plays unchanged.
    double gainFrom = 1.0;
    double gainTo = 1.0;
    if (fade) {
        const double fadeOffset = time - fade->start;
        const double fadeLength = fade->end - fade->start;
        // The stretch ends at whichever boundary comes first. Audio [0, 10) from source 30 with a
        // ramp 1 to 0 over [2, 6), asked at 3: 7 s of audio and 3 s of ramp remain, so span is 3,
        // the gain runs from 0.75 to 0, and the source from 33 to 36.
        span = std::min(span, fadeLength - fadeOffset);
        const double slope = (fade->endValue - fade->startValue) / fadeLength;
        gainFrom = fade->startValue + slope * fadeOffset;
        // Uses the shortened span, so a ramp cut off by the end of its audio stops at the gain
        // reached there, not at endValue.
        gainTo = fade->startValue + slope * (fadeOffset + span);
    }
    const double source = audio->startPoint + audioOffset;

    AudioSourceItem item(audio->data, audio->channel, time);
    item.setPlayStartTime(source);
    item.setPlayEndTime(source + span);
    item.setFadeFromValue(float(gainFrom));
    item.setFadeToValue(float(gainTo));
    return item;
}

void AudioEditController::renderFramesFromFrame(float* out, int64_t start, int64_t frames) const {
    constexpr int32_t kChunk = 4096;
    // The reads deliver two interleaved floats a frame; the loop below takes the first of each
    // pair.
    std::vector<float> buffer(2 * size_t(kChunk));
    std::fill(out, out + frames, 0.0f);
    int64_t done = 0;
    while (done < frames) {
        const int64_t frame = start + done;
        const std::optional<AudioSourceItem> item =
            mediaSourceAtTime(double(frame) / AudioSourceItem::kSampleRate);
        // Past the end nothing more can follow, and the rest of out is already zero.
        if (!item) break;
        const auto wanted = int32_t(std::min<int64_t>(kChunk, frames - done));
        int32_t n = item->readStartFrame(buffer.data(), frame, wanted);
        if (n > 0) {
            for (int32_t i = 0; i < n; ++i)
                out[done + i] = buffer[2 * size_t(i)];
        } else {
            // Silence, or audio that cannot be read: the stretch stays zeros.
            n = int32_t(std::clamp<int64_t>(item->total_frames(), 1, wanted));
        }
        // n is at least 1 on both paths, because the clamp's lower bound is 1, so the loop ends
        // even when a stretch is shorter than a frame. A short read is fine: the next round looks
        // up the source again from the frame reached.
        done += n;
    }
}

float AudioEditController::audioValueForIDStringTagatTime(const QString& idString,
                                                          float time) const {
    return dataManager_ ? dataManager_->audioValueForIDStringTagatTime(idString, time) : 1.0f;
}

void AudioEditController::clearPlayConfiguration() {
    setPlayingAudioReferenceListItem(nullptr);
    setPlayingFadeRatioReferenceListItem(nullptr);
    // Called before every play run: playback starts from the lists as they are now.
    refreshPlaybackLists();
}

void AudioEditController::refreshPlaybackLists() {
    Q_ASSERT_X(QThread::currentThread() == thread(), "AudioEditController",
               "the edit lists belong to the UI thread");
    auto lists = std::make_shared<PlaybackLists>();
    lists->length = audioReferenceList_->getAbsoluteTimeLength();
    for (const BaseReferenceTimeCache& entry : audioReferenceList_->listItemsTimeCache()) {
        const auto* item = dynamic_cast<const AudioReferenceListItem*>(entry.listItem());
        // Leaving out zero-length items keeps the span search simple and fadeLength in
        // mediaSourceAtTime above zero.
        if (!item || !(entry.listEndPoint() > entry.listStartPoint())) continue;
        // The span shares ownership of its audio, so a reader can go on using it while it holds
        // the snapshot. A name whose audio is loaded later stays without data until the next
        // refresh.
        lists->audio.push_back({entry.listStartPoint(), entry.listEndPoint(), item->startPoint(),
                                dataItemOfNameID(dataManager_, item->nameID()),
                                channelOfNameID(item->nameID()), item});
    }
    for (const BaseReferenceTimeCache& entry : fadeRatioReferenceList_->listItemsTimeCache()) {
        const auto* item = dynamic_cast<const FadeRatioReferenceListItem*>(entry.listItem());
        if (!item || !(entry.listEndPoint() > entry.listStartPoint())) continue;
        lists->fades.push_back({entry.listStartPoint(), entry.listEndPoint(), item->startValue(),
                                item->endValue(), item});
    }
    std::shared_ptr<const PlaybackLists> replaced = std::move(lists);
    {
        std::lock_guard lock(playbackListsMutex_);
        playbackLists_.swap(replaced);
    }
    // The old copy goes here, or with the last reader still holding it, outside the lock.
}

// Returns a copy of the pointer made under the lock; the lock is already released when the caller
// uses it.
std::shared_ptr<const AudioEditController::PlaybackLists>
AudioEditController::playbackListsLocked() const {
    std::lock_guard lock(playbackListsMutex_);
    return playbackLists_;
}

// --- playback ----------------------------------------------------------------------------------

void AudioEditController::play() {
    if (playManager_) playManager_->play();
}

void AudioEditController::pause() {
    if (playManager_) playManager_->pause();
}

void AudioEditController::stop() {
    if (playManager_) playManager_->stop();
}

void AudioEditController::seekAtTime(double time) {
    if (playManager_) playManager_->setCurrentTime(time);
}

int AudioEditController::playState() const {
    // The manager's state is passed on as a number, so its values must agree with PlayState.
    return playManager_ ? int(playManager_->playState()) : int(Stopped);
}

void AudioEditController::startPlaying() {
    if (playState() != Playing) play();
}

// When already paused, this leaves the snapshot and the playing items alone. Otherwise the pause
// comes before the clearing, because a request still being served could store the playing items
// again.
void AudioEditController::pausePlaying() {
    if (playState() == Paused) return;
    pause();
    clearPlayConfiguration();
}

void AudioEditController::seekPlayingAtTime(double time) {
    seekAtTime(time);
}
