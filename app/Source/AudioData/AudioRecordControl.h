#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class AudioRecorder;
class QTimer;

// The editor's recording engine: one recorder, the elapsed time of the running recording and its
// input levels, twelve a second, from which the growing recording is drawn. The level tick runs
// from construction to destruction, in nested event loops too (menus, modal dialogs).
// UI thread only.
class AudioRecordControl : public QObject {
    Q_OBJECT
public:
    static constexpr int kLevelTicksPerSecond = 12;

    explicit AudioRecordControl(QObject* parent = nullptr);
    ~AudioRecordControl() override; // stops a running recording

    // One level tick: reads the recorder's level and, while recording, the elapsed time.
    void getAudioLevel();

    // False, staying idle, when the recorder cannot start (no path, no sound server).
    bool startRecord();
    void stopRecord();
    // Paused time counts neither in the elapsed time nor in the level history, so both keep
    // matching the audio in the file.
    void pauseRecord();
    void resumeRecord();
    bool isRecording() const { return dataValue_.has_value(); }
    // The running recording could not be written on (a full disk): the owner stops it, and the
    // file keeps what was written before.
    bool hasWriteError() const;
    // After stopRecord: why the recording stopped being written ("Not enough space in FOLDER");
    // empty when it was written to the end.
    QString writeError() const;

    void setSaveRecordAudioPath(const QString& path);
    QString recordAudioPath() const;

    // The level recorded at that time of the recording (seconds); the newest level past the end,
    // 1.0 when no level has been recorded.
    float getAudioValueForTime(float seconds) const;
    // The levels of the running recording, one per twelfth of a second recorded (index i holds
    // the level read at about (i + 1) / 12 s); null when idle.
    const std::vector<float>* levelHistory() const { return dataValue_ ? &*dataValue_ : nullptr; }

    // Records with the keys "DeviceName", "DeviceID", "IsMonitor".
    QList<QVariantMap> audioInputDevices() const;
    // What a window's input box says when there is no input: recording then stays off rather
    // than take the sound server's default source, which may be the computer's own output.
    // kNoInputDevice is the English; noInputDeviceText() what a window shows.
    static inline const QString kNoInputDevice =
        QStringLiteral(QT_TRANSLATE_NOOP("AudioRecordControl", "No input device"));
    static QString noInputDeviceText() {
        return QCoreApplication::translate("AudioRecordControl", "No input device");
    }
    void configAudioDevice(const QVariantMap& device);

    double recordVolume() const;
    void setRecordVolume(double volume);

    float recordAudioLength() const { return recordAudioLength_; } // seconds; 0 when idle
    float audioLevelValue() const { return audioLevelValue_; }     // see AudioRecorder::audioLevel

    // The owner; a back link, never called.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

private:
    static uint64_t monotonicNanoseconds();
    float elapsedSeconds(uint64_t now) const;

    std::unique_ptr<AudioRecorder> audioRecord_;
    std::optional<std::vector<float>> dataValue_;
    float recordAudioLength_ = 0.0f;
    float audioLevelValue_ = 0.0f;
    uint64_t startTime_ = 0;         // nanoseconds, monotonic
    uint64_t pausedNanoseconds_ = 0; // total of finished pauses
    std::optional<uint64_t> pauseStartTime_;
    QTimer* audioValueTimer_ = nullptr;
    QObject* delegate_ = nullptr;
};
