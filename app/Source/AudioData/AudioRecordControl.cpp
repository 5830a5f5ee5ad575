/*
 * Samples the recorder's input level on a timer and, while recording, keeps one level per twelfth
 * of a second. That history also marks the state: it exists from a successful start until the
 * stop, pauses included. Elapsed time comes from a monotonic clock less the pauses, and each tick
 * fills the history up to that time.
 */
#include "AudioData/AudioRecordControl.h"

#include "AudioRecorder.h"

#include <QTimer>

#include <chrono>
#include <cmath>

AudioRecordControl::AudioRecordControl(QObject* parent)
    : QObject(parent), audioRecord_(std::make_unique<AudioRecorder>()),
      audioValueTimer_(new QTimer(this)) {
    // Precise: the history's index is time × 12, so ticks must not drift.
    audioValueTimer_->setTimerType(Qt::PreciseTimer);
    audioValueTimer_->setInterval(1000 / kLevelTicksPerSecond); // ms
    connect(audioValueTimer_, &QTimer::timeout, this, &AudioRecordControl::getAudioLevel);
    audioValueTimer_->start();
}

AudioRecordControl::~AudioRecordControl() {
    stopRecord();
    audioValueTimer_->stop();
}

uint64_t AudioRecordControl::monotonicNanoseconds() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

float AudioRecordControl::elapsedSeconds(uint64_t now) const {
    uint64_t paused = pausedNanoseconds_;
    // A pause still open counts up to `now`, so the elapsed time stands still during it. Paused at
    // 10 s and asked at 15 s: 15 - 5 = 10.
    if (pauseStartTime_) paused += now - *pauseStartTime_;
    return static_cast<float>(double(now - startTime_ - paused) / 1'000'000'000.0);
}

void AudioRecordControl::getAudioLevel() {
    // Read when idle as well, so the input level can be shown before a recording starts.
    const float level = static_cast<float>(audioRecord_->audioLevel());
    if (dataValue_) {
        recordAudioLength_ = elapsedSeconds(monotonicNanoseconds());
        // One value per twelfth of a second of the clock rather than per tick: the timer's
        // whole milliseconds (83) and ticks lost while the thread was busy would otherwise
        // shift the drawn recording against its audio as it grows.
        const auto due = static_cast<size_t>(recordAudioLength_ * float(kLevelTicksPerSecond));
        // With 9 values held at 1.0 s, 12 are due and this level fills the three missing. During a
        // pause the due count stands still and nothing is added.
        if (dataValue_->size() < due) dataValue_->resize(due, level);
    } else {
        recordAudioLength_ = 0.0f;
    }
    audioLevelValue_ = level;
}

bool AudioRecordControl::startRecord() {
    // Also true during a pause, which this call does not end; resumeRecord does.
    if (dataValue_) return true;
    if (!audioRecord_->start()) return false;
    recordAudioLength_ = 0.0f;
    // Taken once the recorder has started, so the time its start takes is not counted as recorded.
    startTime_ = monotonicNanoseconds();
    pausedNanoseconds_ = 0;
    pauseStartTime_.reset();
    dataValue_.emplace();
    // Room for an hour, 12 × 3600 = 43200 values, before the storage has to move.
    dataValue_->reserve(size_t(kLevelTicksPerSecond) * 3600);
    return true;
}

bool AudioRecordControl::hasWriteError() const {
    return isRecording() && audioRecord_->hasWriteError();
}

QString AudioRecordControl::writeError() const {
    return QString::fromStdString(audioRecord_->writeError());
}

void AudioRecordControl::stopRecord() {
    recordAudioLength_ = 0.0f;
    audioRecord_->stop();
    // From here isRecording answers false and a pointer got from levelHistory is no longer valid.
    dataValue_.reset();
    pauseStartTime_.reset();
}

void AudioRecordControl::pauseRecord() {
    // A second pause must not move the start of the first, or the time between them would count as
    // recorded.
    if (!dataValue_ || pauseStartTime_) return;
    audioRecord_->pause();
    pauseStartTime_ = monotonicNanoseconds();
}

void AudioRecordControl::resumeRecord() {
    if (!dataValue_ || !pauseStartTime_) return;
    // When the recorder refuses, the pause stays open: its time keeps being left out and resuming
    // can be tried again.
    if (!audioRecord_->start()) return;
    pausedNanoseconds_ += monotonicNanoseconds() - *pauseStartTime_;
    pauseStartTime_.reset();
}

void AudioRecordControl::setSaveRecordAudioPath(const QString& path) {
    audioRecord_->setOutputPath(path.toStdString());
}

QString AudioRecordControl::recordAudioPath() const {
    return QString::fromStdString(audioRecord_->outputPath());
}

float AudioRecordControl::getAudioValueForTime(float seconds) const {
    if (!dataValue_ || dataValue_->empty()) return 1.0f;
    const float scaled = std::trunc(seconds * float(kLevelTicksPerSecond));
    const size_t last = dataValue_->size() - 1;
    size_t index = 0;
    // Compared as floats before the cast, because converting a negative, NaN or too large float to
    // size_t is undefined. With 24 values, 1.5 s gives index 18, 5 s gives the last, 23, and a
    // negative time gives 0.
    if (scaled >= float(last))
        index = last;
    else if (scaled > 0.0f) // also false for NaN
        index = static_cast<size_t>(scaled);
    return (*dataValue_)[index];
}

QList<QVariantMap> AudioRecordControl::audioInputDevices() const {
    QList<QVariantMap> devices;
    for (const AudioDeviceRecord& record : audioRecord_->audioInputDevices()) {
        QVariantMap device;
        for (const auto& [key, value] : record)
            device.insert(QString::fromStdString(key), QString::fromStdString(value));
        devices.push_back(device);
    }
    return devices;
}

void AudioRecordControl::configAudioDevice(const QVariantMap& device) {
    AudioDeviceRecord record;
    // The recorder's record holds only strings, so each value goes through its text form.
    for (auto it = device.cbegin(); it != device.cend(); ++it)
        record[it.key().toStdString()] = it.value().toString().toStdString();
    audioRecord_->configAudioDevice(record);
}

double AudioRecordControl::recordVolume() const {
    return audioRecord_ ? audioRecord_->recordVolume() : 1.0;
}

void AudioRecordControl::setRecordVolume(double volume) {
    audioRecord_->setRecordVolume(volume);
}
