#pragma once

#include <QString>
#include <QTime>

#include <optional>

// What an unattended recording takes, where it goes and when it starts, rolls and stops.
// Durations in seconds; 0 leaves that rule off.
struct UnattendedRecordingOptions {
    enum class Source { Microphone, Computer, Both, Application };

    Source source = Source::Microphone;
    QString application;         // with Source::Application: its name as the sound server gives it
    bool withMicrophone = false; // with Source::Application: mixed with the microphone
    QString folder;
    // Not translated: file names keep one form ("PREFIX yyyy-MM-dd HH_mm_ss.EXT")
    QString namePrefix = QStringLiteral("Recording");
    QString extension = QStringLiteral("mp3"); // "mp3", "m4a" or "wav"
    QString bitRateTitle = QStringLiteral("192 kbps");
    QString sampleRateTitle = QStringLiteral("44100 Hz");
    std::optional<QTime> startAt; // today, or tomorrow once the time has passed
    double stopAfterSeconds = 0;
    double splitEverySeconds = 0;
    double splitAtSilenceSeconds = 0;
    double stopAfterSilenceSeconds = 0;
    qint64 stopAtBytes = 0; // per file, as encoded (estimated from the bit rate while recording)
};
