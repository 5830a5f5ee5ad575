#pragma once

#include <QString>
#include <QVariant>

// The user defaults: the application's QSettings store. Values read back from it may come as
// strings (the store is a text file); callers convert with toInt(), toString() and the like.
class UserDefaultControl {
public:
    UserDefaultControl() = delete;

    // Whether the editor's export encodes its segments in parallel (true unless set otherwise).
    static inline const QString kEncodeSegmentsInParallelKey =
        QStringLiteral("EncodeSegmentsInParallel");
    // The loudness the editor's export normalises each segment to, in LUFS; 0 for off.
    static inline const QString kNormaliseLoudnessKey = QStringLiteral("ExportNormaliseLoudnessTo");
    // Whether the editor's export writes one file with chapters (false: one file per segment).
    static inline const QString kExportOneFileWithChaptersKey =
        QStringLiteral("ExportOneFileWithChapters");

    // The editor's view of the channels ("waveform", "spectrogram", "both"), as last chosen.
    static inline const QString kEditorViewModeKey = QStringLiteral("EditorViewMode");
    // The spectrogram's settings: window size in frames, frequency scale ("linear", "log",
    // "mel"), the range's floor and the gain in dB, and the colour map ("viridis", "magma",
    // "grey").
    static inline const QString kSpectrogramWindowSizeKey = QStringLiteral("SpectrogramWindowSize");
    static inline const QString kSpectrogramScaleKey = QStringLiteral("SpectrogramScale");
    static inline const QString kSpectrogramFloorKey = QStringLiteral("SpectrogramFloorDb");
    static inline const QString kSpectrogramGainKey = QStringLiteral("SpectrogramGainDb");
    static inline const QString kSpectrogramColorMapKey = QStringLiteral("SpectrogramColorMap");

    // The stored value, or defaultValue itself when nothing is stored under the key.
    static QVariant preferenceValueForKeyDefault(const QString& key, const QVariant& defaultValue);
    // An invalid value removes the key; an empty key is ignored.
    static void setPreferenceValueForKey(const QVariant& value, const QString& key);

    // A private store in an INI file (drivers and tests, so the user's settings stay
    // untouched); empty goes back to the user's. Set before any window reads its settings.
    static void setStoreFile(const QString& iniPath);
    static QString storeFilePath();
};
