// Every format of the bundled table, written through the media layer's file output: the
// table must only offer what the installed encoders really produce.
#include "BatchConverter/BCControl/FormatInfo.h"

#include "CVFFMovieFileOutput.h"
#include "Fixtures.h"
#include "Probe.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <vector>

namespace {

// Loaded on first use and then shared. The instantiation below takes its format names from here
// too, before any test body runs.
const FormatInfo& table() {
    static const FormatInfo info = FormatInfo::fromResource();
    return info;
}

// The defaults stand for "not found", so a file that cannot be probed fails the comparisons
// instead of matching by chance.
struct Probe {
    QString codec;
    int sampleRate = 0;
    int channels = 0;
    double duration = -1;
};

Probe probe(const std::string& path) {
    Probe result;
    const QJsonObject root =
        QJsonDocument::fromJson(QByteArray::fromStdString(testsupport::ffprobe(
                                    path, "-of json -show_streams -show_format")))
            .object();
    // The first stream is enough, since the tests write a single audio stream.
    const QJsonObject stream = root["streams"].toArray().first().toObject();
    result.codec = stream["codec_name"].toString();
    // ffprobe prints the sample rate as a JSON string but the channel count as a number, hence the
    // two ways of reading them.
    result.sampleRate = stream["sample_rate"].toString().toInt();
    result.channels = stream["channels"].toInt();
    // Matroska gives only the file's duration.
    const QString duration = stream.contains("duration")
                                 ? stream["duration"].toString()
                                 : root["format"].toObject()["duration"].toString();
    bool ok = false;
    result.duration = duration.toDouble(&ok);
    if (!ok) result.duration = -1;
    return result;
}

class FormatInfoOutputTest : public ::testing::TestWithParam<QString> {
protected:
    testsupport::TempDir dir;
};

TEST_P(FormatInfoOutputTest, DefaultsWriteOneSecondOfTheCodecAsked) {
    const QString& format = GetParam();
    const CVFFMovieFileOutputFormat record = table().defaultMovieFormatFor(format);
    const std::string path =
        dir.file("tone." + table().pathExtentionWithFormat(format).toStdString());

    // The order of calls matters: path and format come before openAudio, the encoder's own format
    // can be read once it is open, and the input format must be set before startOutput.
    CVFFMovieFileOutput out;
    out.setPath(path);
    out.setMovieFormat(record);
    out.openAudio();
    ASSERT_TRUE(out.isAudioOpen());
    CVAudioFormat input = out.outputAudioFormat();
    EXPECT_EQ(input.sample_rate, record.sample_rate);
    EXPECT_EQ(input.channel_layout, record.channel_layout);
    // Only the sample format changes. Rate and layout stay those of the encoder, so the samples
    // below are generated at the output rate.
    input.sample_fmt = cv_get_default_sample_fmt();
    out.setAudioInputFormat(input);
    ASSERT_TRUE(out.startOutput());
    const int channels = cv_get_channel_layout_nb_channels(input.channel_layout);
    std::vector<float> chunk(1024 * static_cast<size_t>(channels));
    // Writes exactly one second in pieces of 1024 frames, the last one shorter: at 44100 Hz, 43
    // full pieces make 44032 frames and 68 remain.
    for (int frame = 0; frame < input.sample_rate; frame += 1024) {
        const int n = std::min(1024, input.sample_rate - frame);
        // The phase counts from the start of the tone, not of the piece, so the sine runs on
        // across pieces. Each channel gets the same sample.
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                chunk[static_cast<size_t>(i * channels + c)] = static_cast<float>(
                    0.5 * std::sin(2 * M_PI * 440.0 * (frame + i) / input.sample_rate));
        // The size is in bytes, four for each float: a full stereo piece is 1024 * 2 * 4 = 8192.
        ASSERT_TRUE(out.writeAudioData(chunk.data(), static_cast<size_t>(n * channels) * 4));
    }
    // Finishes the file, so it must come before the probe reads it back.
    out.stopOutput();

    const Probe got = probe(path);
    // Compares codec ids, so the name ffprobe prints need not be spelled like one in the table.
    EXPECT_EQ(cv_get_codec_id_by_name(got.codec.toUtf8().constData()), record.audio_codec)
        << got.codec.toStdString();
    EXPECT_EQ(got.sampleRate, record.sample_rate);
    EXPECT_EQ(got.channels, cv_get_channel_layout_nb_channels(record.channel_layout));
    // Encoder padding and priming: at most two frames of the longest codec here.
    EXPECT_GE(got.duration, 0.995);
    EXPECT_LE(got.duration, 1.06);
}

// Every rate and channel option the pop-ups offer is taken as it is, not replaced by a
// nearest one: the table offers nothing the encoder refuses.
TEST_P(FormatInfoOutputTest, EveryOptionOpensUnchanged) {
    const QString& format = GetParam();
    const std::string path =
        dir.file("probe." + table().pathExtentionWithFormat(format).toStdString());
    QStringList bitRates = table().getResultsDicFor("BitRate", format).array;
    // A format without bit rate options gets one empty entry; otherwise the innermost loop would
    // not run and its rates and channels would go untested.
    if (bitRates.isEmpty()) bitRates.append(QString());
    for (const QString& rate : table().getResultsDicFor("SampleRate", format).array)
        for (const QString& channel : table().getResultsDicFor("Channel", format).array)
            for (const QString& bitRate : bitRates) {
                SCOPED_TRACE((rate + " " + channel + " " + bitRate).toStdString());
                const CVFFMovieFileOutputFormat record =
                    table().movieFormatFor(format, rate, channel, bitRate);
                // A new output for each combination, on the same path. It is opened but not
                // started, so no audio is written and many combinations stay quick.
                CVFFMovieFileOutput out;
                out.setPath(path);
                out.setMovieFormat(record);
                out.openAudio();
                ASSERT_TRUE(out.isAudioOpen());
                EXPECT_EQ(out.outputAudioFormat().sample_rate, record.sample_rate);
                EXPECT_EQ(out.outputAudioFormat().channel_layout, record.channel_layout);
            }
}

INSTANTIATE_TEST_SUITE_P(BundledTable, FormatInfoOutputTest,
                         ::testing::ValuesIn(table().formatNames()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             std::string name;
                             // googletest allows no spaces or punctuation in these names, so they
                             // are dropped: "MP3 - MPEG Layer-3 Audio(*.mp3)" becomes
                             // "MP3MPEGLayer3Audiomp3". Two formats that differ only in such
                             // characters would clash.
                             for (const QChar c : info.param)
                                 if (c.isLetterOrNumber()) name += static_cast<char>(c.toLatin1());
                             return name;
                         });

// An empty or missing table would leave the cases above without a single instance.
TEST(FormatInfoOutputTableTest, TableIsBundled) {
    EXPECT_FALSE(table().isEmpty());
}

} // namespace
