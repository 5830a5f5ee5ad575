// `export FOLDER "FORMAT" single` in `tessaro-bench editor`: the whole document as one file
// with a chapter at each segment, read back by ffprobe and by opening the file again, and the
// cue sheet beside it describing the same tracks.
#include "EditorDriverRun.h"
#include "Fixtures.h"
#include "Probe.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <string>

namespace {

using benchtest::EditorRun;
using benchtest::runEditor;
using benchtest::tone;

// "start title" per chapter, as ffprobe reads them.
QStringList chaptersOf(const QString& path) {
    const QString csv = QString::fromStdString(testsupport::ffprobe(
        path.toStdString(), "-of csv=p=0 -show_entries chapter=start_time:chapter_tags=title"));
    return csv.split('\n', Qt::SkipEmptyParts);
}

TEST(BenchEditorExportSingleTest, OneFileWithChaptersRoundTripsInEveryFormatThatKeepsThem) {
    const struct {
        const char* format;
        const char* extension;
    } formats[] = {
        {"MP3 - MPEG Layer-3 Audio(*.mp3)", "mp3"}, {"M4A - MPEG-4 Audio(*.m4a)", "m4a"},
        {"OGG - Ogg Vorbis Audio(*.ogg)", "ogg"},   {"MKA - Matroska Audio(*.mka)", "mka"},
        {"FLAC - Raw Audio(*.flac)", "flac"},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.extension);
        testsupport::TempDir out;
        const std::string folder = out.path().string();
        const EditorRun run =
            runEditor("open " + tone() + "\nline 1.6\nsplit\nline 3.2\nsplit\ntag title Third\n" +
                      "line 0\ntag title Opening\ntag artist Band\ntag album Live\n" + "export " +
                      folder + " \"" + f.format + "\" single\n");
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_EQ(run.lines.size(), 3) << run.lines.join('\n').toStdString();
        const QString audio = run.lines[0];
        const QString cue = run.lines[1];
        EXPECT_TRUE(audio.endsWith(QStringLiteral(".") + f.extension)) << audio.toStdString();
        EXPECT_EQ(cue,
                  QFileInfo(audio).path() + "/" + QFileInfo(audio).completeBaseName() + ".cue");
        EXPECT_TRUE(run.lines[2].startsWith("exported 1 files in ")) << run.lines[2].toStdString();

        EXPECT_EQ(chaptersOf(audio),
                  QStringList({"0.000000,Opening", "1.600000,Chapter 2", "3.200000,Third"}));
        // The file's own tags are the first segment's.
        // (Ogg keeps its tags with the stream.)
        const std::string album =
            testsupport::ffprobeEntry(audio.toStdString(), "format_tags=album") +
            testsupport::ffprobeEntry(audio.toStdString(), "stream_tags=album");
        EXPECT_EQ(album, "Live");

        // Opened again, and through its cue sheet: the same marks.
        const EditorRun again = runEditor("open " + audio.toStdString() + "\nmarks\n");
        EXPECT_EQ(again.lines, QStringList{"marks 1.600 3.200"}) << again.err.toStdString();
        const EditorRun sheet = runEditor("open " + cue.toStdString() + "\nmarks\n");
        EXPECT_EQ(sheet.lines, QStringList{"marks 1.600 3.200"}) << sheet.err.toStdString();
        QFile text(cue);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(text.readAll());
        for (const char* line :
             {"PERFORMER \"Band\"", "TITLE \"Live\"", "  TRACK 02 AUDIO", "    INDEX 01 00:01:45",
              "    TITLE \"Third\"", "    INDEX 01 00:03:15"})
            EXPECT_TRUE(written.contains(QString::fromUtf8(line) + "\r\n")) << line;
        EXPECT_TRUE(
            written.contains(QStringLiteral("FILE \"%1\" ").arg(QFileInfo(audio).fileName())));
    }
}

// A WAV keeps its chapters as a cue chunk with labelled points, as other editors read them.
TEST(BenchEditorExportSingleTest, AWavGetsCuePointsWithLabels) {
    testsupport::TempDir out;
    const EditorRun run =
        runEditor("open " + tone() + "\nline 2\nsplit\ntag title Two\nexport " +
                  out.path().string() + " \"WAV - Waveform Audio(*.wav)\" single\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(run.lines.size(), 3) << run.lines.join('\n').toStdString();
    QFile wav(run.lines[0]);
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    const QByteArray bytes = wav.readAll();
    // The RIFF size covers the chunks added after the audio.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));
    const qsizetype cue = bytes.indexOf("cue ");
    ASSERT_GT(cue, 0);
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + cue + 8), 2u); // points
    // The second point's sample offset, at 44100 Hz.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + cue + 12 + 24 + 20), 88200u);
    EXPECT_TRUE(bytes.contains(QByteArray("labl\x0e\0\0\0\x01\0\0\0Chapter 1\0", 22)));
    EXPECT_TRUE(bytes.contains(QByteArray("labl\x08\0\0\0\x02\0\0\0Two\0", 16)));
    // ffmpeg still reads the whole audio.
    EXPECT_EQ(testsupport::ffmpegDecode(run.lines[0].toStdString()).size(), 2u * 5 * 44100);
}

} // namespace
