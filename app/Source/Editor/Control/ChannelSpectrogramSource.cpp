/*
 * Answers the spectrogram view for one edited channel without computing spectra itself. A time in
 * the document is led through the channel's reference list to the audio item it plays, and that
 * item's column is fetched from the store's spectrograms. The channel's fade is then added as a
 * level offset.
 */
#include "Editor/Control/ChannelSpectrogramSource.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/SpectrogramStore.h"
#include "AudioData/SpectrumTransform.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/FadeRatioReferenceList.h"

#include <cmath>

ChannelSpectrogramSource::ChannelSpectrogramSource(const AudioEditController& channel,
                                                   AudioDataManager* store)
    : channel_(channel), store_(store) {}

double ChannelSpectrogramSource::lengthOfDataSource() const {
    return channel_.lengthOfDataSource();
}

bool ChannelSpectrogramSource::spectrumAtTime(double time, double secondsPerColumn,
                                              SpectrogramViewColumn& column) {
    // Reset first, so a false return leaves no data of an earlier column behind.
    column = SpectrogramViewColumn();
    if (!store_) return false;
    const auto* item = static_cast<const AudioReferenceListItem*>(
        channel_.audioReferenceList()->getBaseReferenceListItemWhichContainsTheTime(time));
    if (!item || item->isSilence()) return false;
    const QString& nameID = item->nameID();
    const auto data = store_->findAudioDataItem(nameID);
    if (!data) return false;
    // The last character of the name ID is the channel digit: an ID ending in 1 reads channel 1.
    const int sourceChannel = nameID.back().digitValue();
    const SpectrogramStore::Column found = store_->spectrograms().columnAt(
        data, sourceChannel, channel_.audioReferenceTimeAtTime(time), secondsPerColumn,
        windowSize_);
    // Passed on before the codes are tested, so the caller receives it even when false is
    // returned.
    column.pending = found.pending;
    if (!found.codes) return false;
    column.levels = found.codes;
    column.bins = found.bins;
    column.binHz = found.binHz;
    const double gain = channel_.fadeRatioReferenceList()->getFadeRatioAtTime(time);
    // The gain becomes decibels and then code steps: 1.0 gives 0, and 0.5 gives about -6.02 dB
    // divided by kDbPerCode. Zero gain has no logarithm and takes -255 instead.
    column.levelOffset =
        gain > 0 ? int(std::lround(20.0 * std::log10(gain) / SpectrumTransform::kDbPerCode)) : -255;
    return true;
}

double ChannelSpectrogramSource::frequencyOfPosition(double position) const {
    return scale_.frequencyOfPosition(position);
}

double ChannelSpectrogramSource::levelOfCode(int code) const {
    return SpectrumTransform::dbOfCode(code);
}
