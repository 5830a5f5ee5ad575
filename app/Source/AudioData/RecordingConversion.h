#pragma once

#include <QCoreApplication>

#include "CVTypes.h"

#include <QString>
#include <QStringList>

// One finished recording of the recorder window, as handed to its conversion thread. Everything
// the conversion needs is copied here on the UI thread when the recording stops.
struct RecordConvertJob {
    QString inputPath1;      // "InputPath1": the built-in input's recording, or empty
    QString inputPath2;      // "InputPath2": the computer audio's recording, or empty
    QString exportPath;      // "ExportPath": the output as named; a clash takes " (2)", " (3)", ...
    QString creatDate;       // "CreatDate": "%Y-%m-%d %H_%M_%S"
    QString bitRateTitle;    // "192 kbps"
    QString sampleRateTitle; // "44100 Hz"
    QString extension;       // "mp3", "m4a" or "wav"
    int stateType = 0;       // the window's state when the recording stopped
    float elapsed = 0;       // seconds shown when it stopped
    // With both sources: also write each one alone as NAME-microphone.EXT and NAME-computer.EXT.
    bool keepEachSource = false;
};

struct RecordConvertResult {
    QStringList savedPaths; // complete outputs, the mix first
    // Recordings left on disk because an output could not be written: the user's audio is
    // never deleted before a complete file holds it.
    QStringList keptRecordings;
    QString errorString; // why an output is missing; empty when all were written
    bool succeeded() const { return errorString.isEmpty(); }
};

// Converts a recorder job into its output files. Runs on the calling thread (the job's own
// conversion thread) with a converter of its own, so conversions may overlap.
class RecordingConversion {
    Q_DECLARE_TR_FUNCTIONS(RecordingConversion)
public:
    RecordingConversion() = delete;

    // 1000 × the number before the title's 5-character unit ("128 kbps" → 128000); 0 when
    // there is none.
    static int32_t audioBitrateForTitle(const QString& title);
    // The number before the title's 3-character unit ("44100 Hz" → 44100); 0 when none.
    static int32_t sampleRateForTitle(const QString& title);
    static CVFFMovieFileOutputFormat movieFormatForJob(const RecordConvertJob& job);

    // Writes the mix (and each source when asked), then deletes the recordings only when every
    // output is complete. Otherwise each recording is moved to a visible name beside the
    // outputs (NAME.wav, or NAME-microphone.wav and NAME-computer.wav), or left where it is if
    // even that fails, and reported in keptRecordings.
    static RecordConvertResult convert(const RecordConvertJob& job);

    // "folder/NAME.ext" → "folder/NAME-suffix.ext".
    static QString companionPath(const QString& path, const QString& suffix,
                                 const QString& extension);
    // Moves a file to `target` or, when that name is taken, the next free " (n)" name; never
    // replaces anything. The new path, or empty when it could not be moved.
    static QString moveToFreeName(const QString& from, const QString& target);
};
