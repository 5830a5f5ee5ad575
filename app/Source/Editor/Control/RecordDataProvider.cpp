/*
 * Holds the list and ID of the running recording, stretches the list's head item as the recording
 * grows, and answers waveform level requests from the recording control.
 */
#include "Editor/Control/RecordDataProvider.h"

#include "AudioData/AudioRecordControl.h"
#include "Editor/Model/AudioReferenceList.h"

#include <algorithm>

void RecordDataProvider::setupInfoWithListIDList(const QString& listID,
                                                 std::shared_ptr<AudioReferenceList> list) {
    listID_ = listID;
    recordingAudioList_ = std::move(list);
}

void RecordDataProvider::updateRangeLength(double rangeLength) {
    // Without a list, or with an empty one, the update is dropped.
    if (!recordingAudioList_ || !recordingAudioList_->listHead()) return;
    recordingAudioList_->listHead()->setRangeLength(std::max(rangeLength, 0.0));
    // The list's length and lookups come from its time cache.
    recordingAudioList_->updateListItemsTimeCache();
}

void RecordDataProvider::clearInfo() {
    // The recording control stays set, so levels can still be read.
    listID_ = QString();
    recordingAudioList_.reset();
}

double RecordDataProvider::recordDataAtTime(double time) const {
    return audioRecordControl_ ? audioRecordControl_->getAudioValueForTime(float(time)) : 0.0;
}
