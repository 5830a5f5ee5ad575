#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// One capture device as offered to the user. Keys: "DeviceName" (what the user recognises),
// "DeviceID" (the sound server's name for it), "IsMonitor" ("1" for a capture of an output; a
// record for a monitor may be made by hand and passed to configAudioDevice).
using AudioDeviceRecord = std::map<std::string, std::string>;

// Records one capture device into a WAV file: 2 channels of 32-bit float at 44100 Hz, streamed
// to disk, so memory stays flat however long it runs (past 4 GiB the file becomes RF64). Capture
// runs on a thread of its own from construction on (the level is live whether or not a recording
// runs); it reconnects by itself when the sound server comes back. Methods are called from one
// thread (the UI thread) and never block for long; start() waits at most a few seconds for a device
// that is still connecting. The capture thread writes the file: pause(), isRecording() and
// recordedSeconds() never wait on the disk; start() makes the file and stop() waits for the last
// write and completes it.
class AudioRecorder {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    enum class Link {
        Connecting,
        Ready, // audio flows
        Down,  // no server, or the device went away: retried by itself
        WaitingForApplication,
    };

    // One finished file of a recording.
    struct FinishedFile {
        std::string path; // where it was committed; empty when it could not be
        double seconds = 0.0;
        std::string error; // why it is not whole ("Not enough space in FOLDER"), or empty
    };

    AudioRecorder();  // the default input device
    ~AudioRecorder(); // stops a running recording, leaving a complete file
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    // The real inputs (microphones, line inputs), not the monitors of outputs: the computer's
    // own audio is chosen with configComputerAudioDevice. Empty without a sound server.
    std::vector<AudioDeviceRecord> audioInputDevices() const;
    // Takes effect at once when idle, otherwise when the current recording stops.
    void configAudioDevice(const AudioDeviceRecord& device);
    // The computer's own audio: the monitor of the default output.
    void configComputerAudioDevice();
    // One application's sound alone: the first stream of that application name, followed to
    // any output it moves to. While the application plays nothing, link() answers
    // WaitingForApplication and a recording takes nothing, so the gap holds no silence.
    void configApplicationAudio(const std::string& applicationName);

    Link link() const; // safe from any thread
    // Sessions that have delivered audio since construction. One more during a recording means
    // the capture was cut (the server restarted, the device went, the stream ended or moved)
    // and goes on in the same file. Safe from any thread.
    int64_t deliveringSessions() const;
    // The sound server's name of the device the capture reads now (it may have put the capture
    // on the default one when the chosen one went away); empty while nothing is captured.
    std::string capturingFrom() const;

    void setOutputPath(const std::string& path);
    std::string outputPath() const;

    // Starts a new file for the output path, or continues the paused one. False, with no file
    // made, when there is no output path or the device does not deliver audio. Until stop()
    // the file is a hidden one beside the path, readable up to about the last second.
    bool start();
    // Stops writing; the file stays open and the capture thread brings its header up to date.
    void pause();
    // Finishes the file and moves it to the output path; it is complete and decodable. Should
    // a file have appeared at that path meanwhile, the next free name ("NAME (2).wav") is taken
    // and outputPath() answers it.
    void stop();
    // Goes on in a new file at nextPath: every captured frame lands in exactly one of the two.
    // The previous file is completed as stop() completes it and described in `finished`. False,
    // with the recording going on in the old file, when the new one cannot be made.
    bool roll(const std::string& nextPath, FinishedFile* finished);
    bool isRecording() const; // started and not stopped, paused or not
    // A write of the running recording failed (a full disk): nothing more is saved. The file
    // keeps every whole frame written before; stop() completes it. Safe from any thread.
    bool hasWriteError() const;
    // After stop(): why the recording could not be written to the end ("Not enough space in
    // FOLDER"); empty when it was.
    std::string writeError() const;

    // Root mean square of both channels over the last 50 ms of captured audio, after the record
    // volume: 0..1 for a signal within full scale (a full-scale sine reads 0.707); exactly 0
    // below 1e-6 and while the device delivers nothing. Safe from any thread.
    double audioLevel() const;

    // Gain applied to the captured samples; negative values count as 0, non-finite are ignored.
    double recordVolume() const;
    void setRecordVolume(double volume);

    // Seconds of audio in the running recording, or in the last one after stop().
    double recordedSeconds() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
