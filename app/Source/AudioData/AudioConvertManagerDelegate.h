#pragma once

#include "Editor/Model/ID3Information.h"

#include <vector>

// The start of one export segment and the tags of its file: a copy of a split mark, so the
// export thread never reads the marks the UI thread owns.
struct AudioExportMark {
    double markTime = 0.0; // seconds
    ID3Information ID3Infor;
};

// What the export engine asks of its owner (the editor window). The engine calls the first two
// on the export thread: answer from what was copied before the export began. The rest come on
// the UI thread (the progress timer) or from whoever runs the export.
class AudioConvertManagerDelegate {
public:
    virtual ~AudioConvertManagerDelegate() = default;

    // The marks that begin export segments, the start mark first, in time order.
    virtual std::vector<AudioExportMark> getExportSplitMarkInfors() { return {}; }
    // Seconds.
    virtual double getAudioLength() { return 0.0; }
    // 0..1, never falling during one export.
    virtual void convertProgress(float progress) { (void)progress; }
    virtual void willStartExporting() {}
    virtual void willEndExporting() {}
};
