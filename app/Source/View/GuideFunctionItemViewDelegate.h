#pragma once

// Receives the choice made on a launcher tile.
class GuideFunctionItemViewDelegate {
public:
    virtual ~GuideFunctionItemViewDelegate() = default;
    virtual void intoAudioEditorInterface() {}
    virtual void intoAudioRecorderInterface() {}
    virtual void intoBatchConverterInterface() {}
};
