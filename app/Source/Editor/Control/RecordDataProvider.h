#pragma once

#include "Editor/View/AudioWaveformViewDataSource.h"

#include <QString>

#include <memory>

class AudioRecordControl;
class AudioReferenceList;

// Lets a waveform show a recording that is still running, and carries the audio list the
// recording becomes: one item named listID, starting at 0, growing with every recording tick.
// UI thread only.
class RecordDataProvider : public AudioWaveformViewDataSource {
public:
    RecordDataProvider() = default;

    // Non-owning.
    AudioRecordControl* audioRecordControl() const { return audioRecordControl_; }
    void setAudioRecordControl(AudioRecordControl* control) { audioRecordControl_ = control; }

    // listID is the recording's path followed by "_0" or "_1".
    void setupInfoWithListIDList(const QString& listID, std::shared_ptr<AudioReferenceList> list);
    // Sets the length (seconds, at least 0) of the held list's head item.
    void updateRangeLength(double rangeLength);
    void clearInfo();
    // The recorded level at `time` (seconds); 0 without a recording control.
    double recordDataAtTime(double time) const override;

    const QString& listID() const { return listID_; }
    const std::shared_ptr<AudioReferenceList>& recordingAudioList() const {
        return recordingAudioList_;
    }

private:
    AudioRecordControl* audioRecordControl_ = nullptr;
    QString listID_;
    std::shared_ptr<AudioReferenceList> recordingAudioList_;
};
