#pragma once

#include "AudioData/RecordingLog.h"
#include "AudioData/UnattendedRecordingOptions.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <thread>
#include <vector>

class AudioRecorder;
class QTimer;
class RecordingClock;
struct RecordConvertResult;

// A recording that runs by itself: it starts at a set time or at once, rolls to a new file
// every so often or at silences, stops after a duration, a silence or a size, rides out a
// sound server restart or an application that stops playing, and never asks anything. What
// happens is told through noted() and stateChanged() and kept in the log beside the files.
// Lives on the UI thread (or the command line's main thread); each finished file is converted
// on a thread of its own and handed back with a queued call.
class UnattendedRecording : public QObject {
    Q_OBJECT
public:
    enum class Phase { Idle, Scheduled, Recording, WaitingForSound, Finishing, Finished };

    // `clock` (not owned) defaults to the system's.
    explicit UnattendedRecording(UnattendedRecordingOptions options,
                                 const RecordingClock* clock = nullptr, QObject* parent = nullptr);
    ~UnattendedRecording() override;

    // Starts now, or waits for the start time. False, with the reason, when it cannot record
    // (no sound server, no such application playing, a folder it cannot write).
    bool start(QString* why);
    // Finishes the current file (converted and told like any other); finished() follows.
    void stop(const QString& cause);
    // Cancels a recording that has not begun yet; nothing is written.
    void cancel();

    Phase phase() const { return phase_; }
    QString stateLine() const { return stateLine_; }
    QString logPath() const { return log_.path(); }
    // Seconds by the clock since the recording began; 0 before.
    double elapsedSeconds() const;
    // Some file could not be written whole.
    bool hadFailure() const { return failed_; }

    // One step of the schedule and the stop rules; a timer runs it every 100 ms.
    void tick();

    // The next time the clock shows `at`: today, or tomorrow when that has passed.
    static QDateTime nextOccurrence(const QDateTime& now, const QTime& at);
    // "Starts at 21:30 (in 2 h 14 min)".
    static QString startsAtText(const QDateTime& now, const QDateTime& at);
    // "1:02:03" or "2:03".
    static QString lengthText(double seconds);

signals:
    void fileFinished(const QString& path); // a complete output, as soon as it is written
    void noted(const QString& line);        // what happened ("waiting for Firefox")
    void problem(const QString& line);      // what went wrong ("... could not be written")
    void stateChanged(const QString& stateLine);
    void finished(bool allWritten);

private:
    struct Capture {
        std::unique_ptr<AudioRecorder> recorder;
        QString role; // "microphone", "computer" or the application's name
        QString wavPath;
        int link = 0; // AudioRecorder::Link as last seen
        int64_t sessions = 0;
        QString device; // the server's name of what it records from, as last seen
        QDateTime gapStart;
    };

    bool begin(QString* why);
    bool startFile(QString* why);
    void finishFile(bool rollOn);
    void convert(const QString& microphone, const QString& other, const QDateTime& started,
                 double seconds);
    void converted(const RecordConvertResult& result, uint64_t id);
    void watchLinks(const QDateTime& now);
    void checkStopRules(const QDateTime& now);
    void endIfDone();
    double currentFileSeconds() const;
    QString newWavPath(const Capture& capture) const;
    QString sourceText() const;
    void setState(const QString& line);
    void note(const QString& line, bool logged = true);
    void warn(const QString& line);
    void logLine(const QString& line);

    UnattendedRecordingOptions options_;
    const RecordingClock* clock_;
    RecordingLog log_;
    QTimer* timer_ = nullptr;
    Phase phase_ = Phase::Idle;
    QString stateLine_;
    QString workFolder_; // hidden, beside the outputs: the raw recordings until converted
    std::vector<Capture> captures_;
    QDateTime startAt_, began_, fileStarted_, lastSound_;
    QString stopCause_;
    bool failed_ = false;
    bool logFailed_ = false;
    uint64_t nextConversion_ = 0;
    std::map<uint64_t, std::thread> conversions_;
};
