#pragma once

#include "AudioData/AudioConvertManagerDelegate.h"

#include <vector>

class CVFFMovie;
class QWidget;
class ResultLineView;

// What the export asks of the editor window. UI thread; the export thread never calls it.
class AudioExportControllerDelegate {
public:
    virtual ~AudioExportControllerDelegate() = default;

    // The window the dialogs and the progress sheet belong to; none for free-standing ones.
    virtual QWidget* exportWindow() { return nullptr; }
    // Where what the last export wrote is said; none to say it only when it failed.
    virtual ResultLineView* exportResultLine() { return nullptr; }
    // The playback manager's movie, which the export reads through while the window answers
    // the playback source with both channels.
    virtual CVFFMovie* exportMovie() { return nullptr; }
    // Pauses playback if it runs.
    virtual void stopPlaying() {}
    // Copies of the marks that begin export segments, the start mark first.
    virtual std::vector<AudioExportMark> getExportSplitMarkInfors() { return {}; }
    // Seconds.
    virtual double getAudioLength() { return 0.0; }
    // Status 3 with its controls disabled, and back to 2.
    virtual void willStartExporting() {}
    virtual void willEndExporting() {}
};
