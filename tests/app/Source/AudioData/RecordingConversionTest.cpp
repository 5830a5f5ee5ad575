/*
 * Converts synthetic recordings in a temporary folder and checks both what is heard in the result
 * and what is left on disk. A job names one or two recordings, and convert() returns the saved
 * paths or an error with the paths where the recordings were kept. Microphone recordings carry 440
 * Hz and computer recordings 1000 Hz, so measuring the two tones tells which source went into a
 * file. The tests hold to one rule throughout: a hidden original disappears when its sound is
 * saved or it is renamed, and otherwise stays.
 */
#include "AudioData/RecordingConversion.h"

#include "AudioTestFiles.h"
#include "DecodedAudio.h"
#include "Fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using audiotest::DecodedAudio;
using testsupport::TempDir;
namespace fs = std::filesystem;

namespace {

// A hidden recording as the recorder leaves it: `seconds` of a sine at `hz`, amplitude 0.25.
QString makeRecording(const TempDir& dir, const std::string& name, double hz,
                      double seconds = 0.5) {
    // The leading dot hides the file. The default half second holds 220 full cycles of 440 Hz and
    // 500 of 1000 Hz, so in a measurement over the whole length neither tone leaks into the other.
    const std::string path = dir.file("." + name + ".wav");
    audiotest::writeFloatWav(path,
                             audiotest::makeFrames(int64_t(seconds * 44100), [&](int64_t i, int) {
                                 return float(0.25 * std::sin(2 * M_PI * hz * double(i) / 44100));
                             }));
    return QString::fromStdString(path);
}

RecordConvertJob jobFor(const TempDir& dir, const QString& in1, const QString& in2,
                        const std::string& output, const char* extension = "wav") {
    // An empty input path stands for a source that was not recorded. The extension is set apart
    // from the output name, so a test passing a name with another ending must pass the extension
    // too.
    RecordConvertJob job;
    job.inputPath1 = in1;
    job.inputPath2 = in2;
    job.exportPath = QString::fromStdString(dir.file(output));
    job.bitRateTitle = QStringLiteral("128 kbps");
    job.sampleRateTitle = QStringLiteral("44100 Hz");
    job.extension = QLatin1String(extension);
    return job;
}

QString inDir(const TempDir& dir, const std::string& name) {
    return QString::fromStdString(dir.file(name));
}

TEST(RecordingConversion, MenuTitlesGiveBitRateAndSampleRate) {
    // A title without a leading number gives 0 and no error, even when the unit is right, as in
    // "abc kbps".
    const struct {
        const char* title;
        int32_t value;
    } bitRates[] = {{"128 kbps", 128000},
                    {"320 kbps", 320000},
                    {"kbps", 0},
                    {"", 0},
                    {"abc kbps", 0}},
      sampleRates[] = {{"44100 Hz", 44100}, {"22050 Hz", 22050}, {" Hz", 0}, {"x", 0}};
    for (const auto& c : bitRates)
        EXPECT_EQ(RecordingConversion::audioBitrateForTitle(QLatin1String(c.title)), c.value)
            << c.title;
    for (const auto& c : sampleRates)
        EXPECT_EQ(RecordingConversion::sampleRateForTitle(QLatin1String(c.title)), c.value)
            << c.title;
    RecordConvertJob job;
    job.bitRateTitle = QStringLiteral("128 kbps");
    job.sampleRateTitle = QStringLiteral("44100 Hz");
    job.extension = QStringLiteral("mp3");
    const CVFFMovieFileOutputFormat format = RecordingConversion::movieFormatForJob(job);
    EXPECT_EQ(format.audio_bitrate, 128000);
    EXPECT_EQ(format.sample_rate, 44100);
    EXPECT_EQ(format.audio_codec, cv_get_codec_id_by_name("mp3"));
}

TEST(RecordingConversion, BothRecordingsAreMixedAndDeletedOnceSaved) {
    TempDir dir;
    const QString mic = makeRecording(dir, "audioBuiltIn1", 440);
    const QString computer = makeRecording(dir, "audioComputer1", 1000);
    const RecordConvertResult result =
        RecordingConversion::convert(jobFor(dir, mic, computer, "AudioRecord.wav"));
    ASSERT_TRUE(result.succeeded()) << result.errorString.toStdString();
    ASSERT_EQ(result.savedPaths, QStringList{inDir(dir, "AudioRecord.wav")});
    EXPECT_FALSE(QFile::exists(mic));
    EXPECT_FALSE(QFile::exists(computer));
    const DecodedAudio mix = DecodedAudio::read(dir.file("AudioRecord.wav"));
    ASSERT_TRUE(mix.valid);
    // The two tones are added at full strength. A mix that halved its inputs would give 0.125,
    // well outside the tolerance of 0.03.
    EXPECT_NEAR(mix.amplitudeAt(440), 0.25, 0.03);
    EXPECT_NEAR(mix.amplitudeAt(1000), 0.25, 0.03);
}

TEST(RecordingConversion, EachSourceIsKeptBesideTheMixWithTheClashRule) {
    TempDir dir;
    // This file takes the name the microphone's output would get, so that output has to move to
    // "Take-microphone (2).wav" and leave this one untouched.
    testsupport::writeFile(dir.file("Take-microphone.wav"), "someone else's file");
    RecordConvertJob job = jobFor(dir, makeRecording(dir, "audioBuiltIn2", 440),
                                  makeRecording(dir, "audioComputer2", 1000), "Take.wav");
    job.keepEachSource = true;
    const RecordConvertResult result = RecordingConversion::convert(job);
    ASSERT_TRUE(result.succeeded()) << result.errorString.toStdString();
    // The order is part of the check: the mix first, then the microphone, then the computer.
    EXPECT_EQ(result.savedPaths,
              (QStringList{inDir(dir, "Take.wav"), inDir(dir, "Take-microphone (2).wav"),
                           inDir(dir, "Take-computer.wav")}));
    std::ifstream untouched(dir.file("Take-microphone.wav"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(untouched), {}), "someone else's file");
    const DecodedAudio microphone = DecodedAudio::read(dir.file("Take-microphone (2).wav"));
    const DecodedAudio computer = DecodedAudio::read(dir.file("Take-computer.wav"));
    // Each file must hold its own tone and almost nothing of the other, which catches swapped
    // sources as well as a mix saved under a source's name.
    EXPECT_NEAR(microphone.amplitudeAt(440), 0.25, 0.03);
    EXPECT_LT(microphone.amplitudeAt(1000), 0.01);
    EXPECT_NEAR(computer.amplitudeAt(1000), 0.25, 0.03);
    EXPECT_LT(computer.amplitudeAt(440), 0.01);
}

TEST(RecordingConversion, ADatedNameTakenTwiceTakesANumber) {
    TempDir dir;
    const std::string dated = "AudioRecord2014-05-01 10_20_30.wav";
    // The first round gets the plain name. The second finds it taken and puts " (2)" before the
    // extension, not after it.
    for (int i = 0; i < 2; ++i) {
        const RecordConvertResult result = RecordingConversion::convert(
            jobFor(dir, makeRecording(dir, "audioBuiltIn" + std::to_string(i), 440), {}, dated));
        ASSERT_TRUE(result.succeeded());
    }
    EXPECT_TRUE(fs::exists(dir.file(dated)));
    EXPECT_TRUE(fs::exists(dir.file("AudioRecord2014-05-01 10_20_30 (2).wav")));
}

// A conversion that writes nothing must leave the user's recording on disk, visible where it
// can be and where it was otherwise.
TEST(RecordingConversion, AFailedConversionKeepsTheRecording) {
    TempDir dir;
    {
        SCOPED_TRACE("no encoder for the name: the recording becomes NAME.wav");
        // With Take.wav taken, the kept recording has to follow the same numbering as a normal
        // output and becomes "Take (2).wav" instead of replacing this file.
        testsupport::writeFile(dir.file("Take.wav"), "taken");
        const QString recording = makeRecording(dir, "audioComputer3", 1000);
        const RecordConvertResult result =
            RecordingConversion::convert(jobFor(dir, {}, recording, "Take.nosuchformat", "zzz"));
        EXPECT_FALSE(result.succeeded());
        EXPECT_TRUE(result.savedPaths.isEmpty());
        EXPECT_EQ(result.keptRecordings, QStringList{inDir(dir, "Take (2).wav")});
        EXPECT_FALSE(QFile::exists(recording));
        EXPECT_NEAR(DecodedAudio::read(dir.file("Take (2).wav")).amplitudeAt(1000), 0.25, 0.03);
    }
    {
        SCOPED_TRACE("an unusable folder: the recordings stay where they are");
        // A plain file stands where the output folder should be, so neither the result nor a
        // renamed recording can be put there. The recordings then keep their hidden names, and the
        // result lists those.
        testsupport::writeFile(dir.file("file"), "not a folder");
        const QString mic = makeRecording(dir, "audioBuiltIn4", 440);
        const QString computer = makeRecording(dir, "audioComputer4", 1000);
        const RecordConvertResult result =
            RecordingConversion::convert(jobFor(dir, mic, computer, "file/Take.wav"));
        EXPECT_FALSE(result.succeeded());
        EXPECT_FALSE(result.errorString.isEmpty());
        EXPECT_EQ(result.keptRecordings, (QStringList{mic, computer}));
        EXPECT_TRUE(QFile::exists(mic));
        EXPECT_TRUE(QFile::exists(computer));
    }
}

// One of the two recordings cannot be read: a mix of the other alone would pass for the whole
// take. It is reported, and both recordings are kept where the user sees them.
TEST(RecordingConversion, OneUnreadableSourceOfTwoFailsAndKeepsBoth) {
    for (const bool keepEach : {false, true}) {
        SCOPED_TRACE(keepEach ? "each source kept" : "the mix alone");
        TempDir dir;
        const QString broken = inDir(dir, ".audioBuiltIn6.wav");
        // Four bytes begin a WAV header but hold no format or samples, so the recording exists on
        // disk yet cannot be decoded.
        testsupport::writeFile(broken.toStdString(), "RIFF");
        const QString computer = makeRecording(dir, "audioComputer6", 1000);
        RecordConvertJob job = jobFor(dir, broken, computer, "Take.wav");
        job.keepEachSource = keepEach;
        const RecordConvertResult result = RecordingConversion::convert(job);
        EXPECT_FALSE(result.succeeded());
        EXPECT_FALSE(result.errorString.isEmpty());
        ASSERT_EQ(result.keptRecordings.size(), 2);
        // The unreadable recording is renamed to a visible name as well; its bytes may still be of
        // use to the user.
        EXPECT_EQ(result.keptRecordings[0], inDir(dir, "Take-microphone.wav"));
        // Beside the computer's own output when that was written.
        EXPECT_EQ(result.keptRecordings[1],
                  inDir(dir, keepEach ? "Take-computer (2).wav" : "Take-computer.wav"));
        EXPECT_NEAR(DecodedAudio::read(result.keptRecordings[1].toStdString()).amplitudeAt(1000),
                    0.25, 0.03);
        EXPECT_FALSE(QFile::exists(broken));
    }
}

TEST(RecordingConversion, AnUnreadableRecordingIsKeptAndReported) {
    TempDir dir;
    const QString broken = inDir(dir, ".audioBuiltIn5.wav");
    testsupport::writeFile(broken.toStdString(), "RIFF");
    const RecordConvertResult result =
        RecordingConversion::convert(jobFor(dir, broken, {}, "Take.mp3", "mp3"));
    EXPECT_FALSE(result.succeeded());
    EXPECT_FALSE(fs::exists(dir.file("Take.mp3")));
    // A single source gets no -microphone suffix, and the name ends in wav because the recording
    // is kept as it is, not as the MP3 that was asked for.
    EXPECT_EQ(result.keptRecordings, QStringList{inDir(dir, "Take.wav")});
}

} // namespace
