#pragma once

#include <QString>

// What the editor pane shows of each channel.
enum class EditorViewMode { Waveform, Spectrogram, Both };

// "waveform", "spectrogram", "both": the names the user defaults and the bench use.
inline QString nameOfEditorViewMode(EditorViewMode mode) {
    switch (mode) {
    case EditorViewMode::Waveform:
        return QStringLiteral("waveform");
    case EditorViewMode::Spectrogram:
        return QStringLiteral("spectrogram");
    case EditorViewMode::Both:
        return QStringLiteral("both");
    }
    return QStringLiteral("waveform");
}

// False for anything else, leaving `mode` as it was.
inline bool editorViewModeOfName(const QString& name, EditorViewMode& mode) {
    for (EditorViewMode m :
         {EditorViewMode::Waveform, EditorViewMode::Spectrogram, EditorViewMode::Both})
        if (name.trimmed().compare(nameOfEditorViewMode(m), Qt::CaseInsensitive) == 0) {
            mode = m;
            return true;
        }
    return false;
}
