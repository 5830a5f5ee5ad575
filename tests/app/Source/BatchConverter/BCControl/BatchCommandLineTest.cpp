/*
 * Runs the batch converter's command line inside the test process, with temporary files in place
 * of standard output and standard error, and checks the exit code, the printed paths, the messages
 * and the files written. Sources are mostly tones made by ffmpeg, some then cut or damaged;
 * results are probed or decoded again. runCommandLine() gathers one run into a CommandRun, while
 * capturedStderr() goes lower and redirects the process's own error stream. An output whose name
 * is taken gets a numbered one, so tests that reuse an output folder depend on the order of their
 * runs.
 */
#include "BatchConverter/BCControl/BatchCommandLine.h"

#include "BatchConverter/BCControl/FormatInfo.h"
#include "Fixtures.h"
#include "Probe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTranslator>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

// Starts from the beginning each time, so a file can be read right after a run wrote to it. The
// rewind is also what C requires between writing to a stream and reading from it.
std::string readAll(FILE* f) {
    std::string text;
    std::rewind(f);
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, f))
        text.append(buf, n);
    return text;
}

} // namespace

TEST(BatchCommandLine, ExitCodesTellWhetherEveryFileWasWritten) {
    // One folder serves all the cases: the outputs of the good ones pile up in it, so adding a
    // case that writes a file changes the list of names checked at the end.
    TempDir dir;
    const std::string good = testsupport::fixture(
        "tone-440-stereo-44100.wav", "-f lavfi -i sine=frequency=440:duration=1 -ac 2");
    testsupport::writeFile(dir.file("bad.mp3"), "not audio");
    const QString out = QString::fromStdString(dir.file("out"));
    const QString mp3 = QStringLiteral("MP3 - MPEG Layer-3 Audio(*.mp3)");
    const QString goodPath = QString::fromStdString(good);
    const QString badPath = QString::fromStdString(dir.file("bad.mp3"));
    struct Case {
        const char* what;
        QStringList args;
        int exitCode;
        int written; // lines on standard output
    };
    const QStringList base = {QStringLiteral("--convert"), QStringLiteral("--format"), mp3,
                              QStringLiteral("--output"), out};
    // Exit code 0 means each file was written, 1 that a file failed, 2 that the arguments were
    // refused. One bad file does not stop the others: "one bad of two" ends with 1 and still
    // prints one path.
    const Case cases[] = {
        {"all good", base + QStringList{goodPath}, 0, 1},
        {"one bad of two", base + QStringList{badPath, goodPath}, 1, 1},
        {"only bad", base + QStringList{badPath}, 1, 0},
        {"chosen options",
         base + QStringList{"--bitrate", "128 kbps", "--channels", "Mono", "--sample-rate",
                            "22050 Hz", "--jobs", "1", goodPath},
         0, 1},
        {"unknown format", {"--convert", "--format", "nope", "--output", out, goodPath}, 2, 0},
        {"no output", {"--convert", "--format", mp3, goodPath}, 2, 0},
        {"no files", base, 2, 0},
        {"title not offered", base + QStringList{"--bitrate", "999 kbps", goodPath}, 2, 0},
        {"jobs zero", base + QStringList{"--jobs", "0", goodPath}, 2, 0},
        {"unknown option", base + QStringList{"--loud", goodPath}, 2, 0},
    };
    const FormatInfo formats = FormatInfo::fromResource();
    for (const Case& c : cases) {
        FILE* stdoutFile = std::tmpfile();
        FILE* stderrFile = std::tmpfile();
        EXPECT_EQ(BatchCommandLine::run(c.args, formats, stdoutFile, stderrFile), c.exitCode)
            << c.what << ": " << readAll(stderrFile);
        const std::string printed = readAll(stdoutFile);
        // Each written file is one line holding its path, so counting line ends counts files.
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), c.written) << c.what;
        std::fclose(stdoutFile);
        std::fclose(stderrFile);
    }
    // Four good runs, never overwriting: tone-440-stereo-44100.mp3, then _1, _2.
    std::vector<std::string> names;
    // Folder entries come in no set order, hence the sort. It puts the plain name first because
    // '.' comes before '_' in ASCII.
    for (const auto& e : fs::directory_iterator(dir.path() / "out"))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"tone-440-stereo-44100.mp3", "tone-440-stereo-44100_1.mp3",
                                        "tone-440-stereo-44100_2.mp3"}));
}

TEST(BatchCommandLine, HelpListsTheOptionsAndFormats) {
    const QString help = BatchCommandLine::helpText(FormatInfo::fromResource());
    for (const char* text :
         {"--convert", "--format", "--jobs", "--output", "--loudness LUFS",
          "--replaygain track|album", "Exit status", "MP3 - MPEG Layer-3 Audio(*.mp3)"})
        EXPECT_TRUE(help.contains(QLatin1String(text))) << text;
    EXPECT_TRUE(BatchCommandLine::wantsCommandLine({"--convert", "x"}));
    EXPECT_FALSE(BatchCommandLine::wantsCommandLine({}));
}

// A translation changes the words of the help and the messages, never the option names, the
// "tessaro: " prefix or the format lines scripts read.
TEST(BatchCommandLine, TranslatedHelpAndMessagesKeepWhatScriptsRead) {
    // Puts "[de] " before each text of this one context, so a check can see which parts of the
    // output went through translation and which were printed as they are.
    struct Marking : QTranslator {
        // A QTranslator that has loaded no file counts as empty, and installTranslator() answers
        // false for an empty one; the ASSERT below needs true.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* text, const char*,
                          int n) const override {
            // A null string means no translation, and Qt falls back to the source text.
            if (QLatin1String(context) != QLatin1String("BatchCommandLine")) return {};
            QString t = QStringLiteral("[de] ") + QString::fromUtf8(text);
            return n >= 0 ? t.replace(QLatin1String("%n"), QString::number(n)) : t;
        }
    } german;
    // The command line runs before any window; translators need an application object only.
    static int argc = 1;
    static char name[] = "tessaro";
    // QCoreApplication refers to argc and argv as long as it lives, so both are static.
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    // A process may have only one application object, and another test may have made it already.
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);
    const FormatInfo formats = FormatInfo::fromResource();
    const QString english = BatchCommandLine::helpText(formats);
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    const QString help = BatchCommandLine::helpText(formats);
    TempDir dir;
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    const int code = BatchCommandLine::run({"--convert", "--jobs", "0"}, formats, out, err);
    // Removed before the checks, so text made from here on, in this test or a later one, is in the
    // source language again.
    QCoreApplication::removeTranslator(&german);

    EXPECT_NE(help, english);
    // The mark opens the usage text but stands after an option's name and its column, which shows
    // that the names are added outside the translated text.
    EXPECT_TRUE(help.startsWith(QLatin1String("[de] Usage: tessaro [FILE...]\n")));
    EXPECT_TRUE(help.contains(QLatin1String("\n  --format FORMAT     [de] a short name")));
    EXPECT_TRUE(help.contains(QLatin1String("\n                      {album} {albumartist}")))
        << "the description's later lines keep their column";
    // listFormatsText() is called here with the translator gone, so a translated list at the end
    // of the help would not match.
    EXPECT_TRUE(help.endsWith(BatchCommandLine::listFormatsText(formats)));
    EXPECT_EQ(code, BatchCommandLine::kUsage);
    EXPECT_EQ(readAll(err), "tessaro: [de] --jobs needs a number of 1 or more\n");
    std::fclose(out);
    std::fclose(err);
}

// A length guessed from the bitrate is not taken for the end: the whole file is converted,
// sample for sample, and nothing is said to have ended early.
TEST(BatchCommandLine, ALengthGuessedFromTheBitrateIsMeasured) {
    // One length is guessed too short and one too long: trusting the first would cut the sound
    // off, trusting the second would look like a source that ended early.
    for (const std::string& source :
         {testsupport::mp3LengthGuessedTooShort(), testsupport::mp3LengthGuessedTooLong()}) {
        SCOPED_TRACE(source);
        TempDir dir;
        FILE* stdoutFile = std::tmpfile();
        FILE* stderrFile = std::tmpfile();
        const QStringList args = {"--convert",
                                  "--format",
                                  "wav",
                                  "--output",
                                  QString::fromStdString(dir.file("out")),
                                  QString::fromStdString(source)};
        EXPECT_EQ(BatchCommandLine::run(args, FormatInfo::fromResource(), stdoutFile, stderrFile),
                  0)
            << readAll(stderrFile);
        EXPECT_EQ(readAll(stderrFile), "");
        std::fclose(stdoutFile);
        std::fclose(stderrFile);
        const std::string written = dir.file("out/" + fs::path(source).stem().string() + ".wav");
        // ffprobe counts a WAV's duration_ts in sample frames, while the decoded vector holds one
        // float per channel, so its size is halved for stereo.
        EXPECT_EQ(testsupport::ffprobeEntry(written, "stream=duration_ts"),
                  std::to_string(testsupport::ffmpegDecode(source).size() / 2));
    }
}

// A source cut off part way is written as far as it decodes, and the run says so and fails,
// whatever its container: those that state their length (FLAC, WAV) and those that do not
// (Ogg). A whole file, and a WAV whose writer could not state its size, are not cut.
TEST(BatchCommandLine, ASourceThatEndsEarlyIsReportedAndFails) {
    struct Case {
        const char* ext;
        const char* codec;
        bool cut;
        // The WAV's data size left as a writer to a pipe leaves it: all ones (FFmpeg), just
        // under 2 GiB (arecord).
        const char* placeholder = nullptr;
    };
    const Case cases[] = {
        {"flac", "flac", true},
        {"wav", "pcm_s16le", true},
        {"ogg", "libvorbis", true},
        {"opus", "libopus", true},
        {"ogg", "libvorbis", false},
        {"opus", "libopus", false},
        {"wav", "pcm_s16le", false, "\xff\xff\xff\xff"},
        {"wav", "pcm_s16le", false, "\xff\xff\xff\x7f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ext) + (c.cut ? " cut" : " whole"));
        TempDir dir;
        const std::string whole = testsupport::fixture(
            std::string("tone-440-stereo-44100-10s-") + c.codec + "." + c.ext,
            std::string("-f lavfi -i sine=frequency=440:sample_rate=44100:duration=10 -ac 2 "
                        "-c:a ") +
                c.codec);
        std::ifstream in(whole, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (c.placeholder) {
            // In a WAV the four bytes after "data" hold the size of the sound, and bytes 4 to 7
            // hold the size of the RIFF chunk around it. Both get the placeholder, so neither
            // gives the true length away.
            const size_t data = bytes.find("data");
            ASSERT_NE(data, std::string::npos);
            bytes.replace(data + 4, 4, std::string(c.placeholder, 4));
            bytes.replace(4, 4, std::string(c.placeholder, 4));
        }
        const std::string source = dir.file(std::string("source.") + c.ext);
        testsupport::writeFile(source, c.cut ? bytes.substr(0, bytes.size() / 2) : bytes);

        FILE* stdoutFile = std::tmpfile();
        FILE* stderrFile = std::tmpfile();
        const QStringList args = {"--convert",
                                  "--format",
                                  "WAV - Waveform Audio(*.wav)",
                                  "--output",
                                  QString::fromStdString(dir.file("out")),
                                  QString::fromStdString(source)};
        // A cut source makes the run fail with 1, yet the shortened file is kept and its path
        // printed, as the checks below ask of both kinds.
        EXPECT_EQ(BatchCommandLine::run(args, FormatInfo::fromResource(), stdoutFile, stderrFile),
                  c.cut ? 1 : 0);
        const std::string printed = readAll(stdoutFile);
        const std::string errors = readAll(stderrFile);
        std::fclose(stdoutFile);
        std::fclose(stderrFile);
        EXPECT_EQ(printed, dir.file("out/source.wav") + "\n");
        if (c.cut) {
            // Matches any time from 0:00 to 0:09: half the bytes of a 10 s tone end somewhere near
            // the middle, and the exact second may differ with the codec.
            EXPECT_NE(errors.find("tessaro: " + source + " ended early at 0:0"), std::string::npos)
                << errors;
            EXPECT_NE(errors.find("; the rest could not be read\n"), std::string::npos) << errors;
        } else {
            EXPECT_EQ(errors, "");
        }
        EXPECT_TRUE(fs::exists(dir.file("out/source.wav")));
    }
}

namespace {

// The codec of a file's first audio stream, as ffprobe names it.
std::string codecOf(const QString& path) {
    return testsupport::ffprobeEntry(path.toStdString(), "stream=codec_name", "a:0");
}

struct CommandRun {
    int exitCode;
    std::string out, err;
};

// Reads both streams once the run is over and keeps them apart. Arguments go in as a list, so no
// shell quoting comes into play.
CommandRun runCommandLine(const QStringList& args) {
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    CommandRun run{BatchCommandLine::run(args, FormatInfo::fromResource(), out, err), "", ""};
    run.out = readAll(out);
    run.err = readAll(err);
    std::fclose(out);
    std::fclose(err);
    return run;
}

} // namespace

// The names people type: extensions and button titles in any case, full names as written.
// m4a is AAC in M4A; ALAC, which shares the extension, answers only to alac.
TEST(BatchCommandLine, ShortFormatNamesAndTheirClashes) {
    TempDir dir;
    const QString source = QString::fromStdString(testsupport::fixture(
        "tone-440-stereo-44100.wav", "-f lavfi -i sine=frequency=440:duration=1 -ac 2"));
    // The extension cannot tell AAC from ALAC, as both give m4a, so the codec inside the output is
    // probed as well.
    const struct {
        const char* typed;
        const char* extension;
        const char* codec;
    } cases[] = {
        {"m4a", "m4a", "aac"},
        {"M4A", "m4a", "aac"},
        {"alac", "m4a", "alac"},
        {"ALAC", "m4a", "alac"},
        {"Mp3", "mp3", "mp3"},
        {"aiff", "aiff", "pcm_s16be"},
        {"MP3 - MPEG Layer-3 Audio(*.mp3)", "mp3", "mp3"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A folder for each case, numbered by n, so no case meets the output of another.
        const QString out = QString::fromStdString(dir.file("out" + std::to_string(n++)));
        const CommandRun run =
            runCommandLine({"--convert", "--format", c.typed, "--quiet", "--output", out, source});
        ASSERT_EQ(run.exitCode, 0) << c.typed << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.typed;
        const QString written = QString::fromStdString(run.out).trimmed();
        EXPECT_EQ(QFileInfo(written).suffix(), c.extension) << c.typed;
        EXPECT_EQ(codecOf(written), c.codec) << c.typed;
    }
    // Three near misses: a codec's name, a full name in the wrong case and the start of an
    // extension. Short names ignore case, full names do not, and a prefix is not enough.
    for (const char* unknown : {"vorbis", "mp3 - mpeg layer-3 audio(*.mp3)", "m4"}) {
        const CommandRun run = runCommandLine({"--convert", "--format", unknown, "--output",
                                               QString::fromStdString(dir.file("x")), source});
        EXPECT_EQ(run.exitCode, BatchCommandLine::kUsage) << unknown;
        // rfind() with position 0 can match at the start only, so 0 means the message begins with
        // this text.
        EXPECT_EQ(run.err.rfind("tessaro: unknown format", 0), 0u) << run.err;
    }
}

TEST(BatchCommandLine, ListFormatsVersionAndWhatTheArgumentsAsk) {
    const FormatInfo formats = FormatInfo::fromResource();
    const QStringList lines =
        BatchCommandLine::listFormatsText(formats).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), formats.formatNames().size());
    // Columns are at least two spaces apart, so splitting there keeps the single spaces inside the
    // full name. Index 1 expects MP3 as the second format of the list.
    const QStringList mp3 = lines[1].split(QRegularExpression("\\s{2,}"));
    EXPECT_EQ(mp3, (QStringList{"mp3", "MP3 - MPEG Layer-3 Audio(*.mp3)", "44100 Hz", "Stereo",
                                "192 kbps"}));
    for (const QString& line : lines)
        if (line.startsWith("flac ")) {
            EXPECT_TRUE(line.endsWith("Stereo  -")) << line.toStdString();
        }
    EXPECT_TRUE(BatchCommandLine::versionText().startsWith("tessaro 0."));
    EXPECT_TRUE(BatchCommandLine::helpText(formats).contains("--list-formats"));

    using V = BatchCommandLine::Verbosity;
    EXPECT_EQ(BatchCommandLine::verbosityOf({"a.mp3"}), V::Normal);
    EXPECT_EQ(BatchCommandLine::verbosityOf({"--verbose", "a.mp3"}), V::Verbose);
    EXPECT_EQ(BatchCommandLine::verbosityOf({"--quiet", "--convert"}), V::Quiet);
    // Options are left out until a bare "--"; what follows it is a file even when it starts with
    // dashes, as --odd.wav does.
    EXPECT_EQ(BatchCommandLine::filesToOpen({"a.mp3", "--verbose", "b c.flac", "--", "--odd.wav"}),
              (QStringList{"a.mp3", "b c.flac", "--odd.wav"}));
    EXPECT_TRUE(BatchCommandLine::wantsVersion({"--version"}));
    EXPECT_TRUE(BatchCommandLine::wantsListFormats({"--quiet", "--list-formats"}));
    EXPECT_FALSE(BatchCommandLine::wantsCommandLine({"a.mp3"}));
}

// Runs `body` with the process's standard error going to a file; what was written there.
std::string capturedStderr(const std::function<void()>& body) {
    // Text still buffered from before goes to the real standard error and not into the capture.
    std::fflush(stderr);
    FILE* file = std::tmpfile();
    // The swap is made on descriptor 2 itself, so it also catches what a library writes there, not
    // just what goes to a FILE handed to it. The copy in saved is the way back.
    const int saved = ::dup(2);
    ::dup2(::fileno(file), 2);
    body();
    // Without this flush, what the body left in the buffer would be written after the swap back
    // and be missing from the file.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    const std::string text = readAll(file);
    std::fclose(file);
    return text;
}

// Quiet by default: an MP3 with damaged frames converts without a word from FFmpeg, which
// speaks only with --verbose, and then after "tessaro: " like every line of Tessaro's own.
TEST(BatchCommandLine, FFmpegSpeaksOnlyWhenVerbose) {
    TempDir dir;
    std::ifstream in(testsupport::fixture("tone-440-stereo-44100-2s.mp3",
                                          "-f lavfi -i sine=frequency=440:duration=2 -ac 2"),
                     std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Overwrites 200 bytes at 4000, 7000, 10000 and so on. The start stays whole, so the file can
    // still be recognised as MP3. Each patch replaces as many bytes as it writes, so the size does
    // not change, and the bound keeps it inside the file.
    for (size_t at = 4000; at + 200 < bytes.size(); at += 3000)
        bytes.replace(at, 200, std::string(200, '\x55'));
    const QString damaged = QString::fromStdString(dir.file("damaged.mp3"));
    testsupport::writeFile(damaged.toStdString(), bytes);
    using V = BatchCommandLine::Verbosity;
    for (const V verbosity : {V::Normal, V::Verbose}) {
        const std::string err = capturedStderr([&] {
            BatchCommandLine::installLogging(verbosity);
            const QString out = QString::fromStdString(dir.file("out"));
            // The real stderr is passed on, which at this moment leads to the capture file, so the
            // program's messages and FFmpeg's end up in one text.
            BatchCommandLine::run({"--convert", "--format", "wav", "--output", out, damaged},
                                  FormatInfo::fromResource(), stdout, stderr);
        });
        // Puts the default back, so that Verbose does not carry over into the tests that run later
        // in this process.
        BatchCommandLine::installLogging(V::Normal);
        bool ffmpeg = false;
        // One line from FFmpeg is enough to set the flag. Comparing it with the verbosity checks
        // both ways: silent at Normal, heard at Verbose.
        for (const QString& line : QString::fromStdString(err).split('\n', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(line.startsWith("tessaro: ")) << line.toStdString();
            ffmpeg = ffmpeg || line.startsWith("tessaro: ffmpeg: ");
        }
        EXPECT_EQ(ffmpeg, verbosity == V::Verbose) << err;
    }
}

TEST(BatchCommandLine, LoudnessOptionsAreCheckedBeforeAnythingIsConverted) {
    TempDir dir;
    const QString tone = QString::fromStdString(testsupport::fixture(
        "tone-440-stereo-44100.wav", "-f lavfi -i sine=frequency=440:duration=1 -ac 2"));
    const QStringList base = {"--convert", "--format", "mp3", "--output",
                              QString::fromStdString(dir.file("out"))};
    struct Case {
        QStringList options;
        const char* message; // empty: accepted
    };
    // Both ends of the range are allowed and a step beyond either is refused: -40 and -5 pass,
    // -40.1 and -4 do not. nan has its own case, as it compares false with each bound and could
    // slip through a plain range check. The two options are tried in both orders, so the refusal
    // cannot depend on which comes first.
    const Case cases[] = {
        {{"--loudness", "-40"}, ""},
        {{"--loudness", "-5"}, ""},
        {{"--loudness", "-16.5"}, ""},
        {{"--replaygain", "album"}, ""},
        {{"--loudness", "-40.1"}, "tessaro: --loudness needs a target from -40 to -5 LUFS"},
        {{"--loudness", "-4"}, "tessaro: --loudness needs a target from -40 to -5 LUFS"},
        {{"--loudness", "loud"}, "tessaro: --loudness needs a target from -40 to -5 LUFS"},
        {{"--loudness", "nan"}, "tessaro: --loudness needs a target from -40 to -5 LUFS"},
        {{"--replaygain", "disc"}, "tessaro: --replaygain needs track or album"},
        {{"--loudness", "-16", "--replaygain", "track"},
         "tessaro: --loudness and --replaygain exclude each other"},
        {{"--replaygain", "track", "--loudness", "-16"},
         "tessaro: --loudness and --replaygain exclude each other"},
    };
    for (const Case& c : cases) {
        const CommandRun run = runCommandLine(base + c.options + QStringList{tone});
        if (*c.message) {
            EXPECT_EQ(run.exitCode, BatchCommandLine::kUsage) << c.options.join(' ').toStdString();
            EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
            // No path is printed, so the refusal came before any output was reported.
            EXPECT_TRUE(run.out.empty());
        } else {
            EXPECT_EQ(run.exitCode, BatchCommandLine::kAllWritten) << run.err;
        }
    }
}

TEST(BatchCommandLine, AHeldBackFileIsToldOnStandardError) {
    TempDir dir;
    // A quiet tone with a 10 ms burst near full scale at one second. 0.0447 is about -27 dB, so
    // reaching -14 LUFS asks for some 13 dB more, about 4.5 times; the 0.9 burst would then go far
    // past full scale, and the peak ceiling limits the gain. The backslashes keep the commas of
    // between() from ending the filter.
    const std::string expr = "0.0447*sin(2*PI*1000*t)+between(t\\,1\\,1.01)*0.9*sin(2*PI*3000*t)";
    const QString burst = QString::fromStdString(
        testsupport::fixture("tone-1000-stereo-27lufs-burst-0dbfs-3s.wav",
                             "-f lavfi -i aevalsrc=exprs='" + expr + "|" + expr + "':s=44100:d=3"));
    const QStringList args = {"--convert",
                              "--format",
                              "flac",
                              "--loudness",
                              "-14",
                              "--output",
                              QString::fromStdString(dir.file("out")),
                              burst};
    const CommandRun run = runCommandLine(args);
    EXPECT_EQ(run.exitCode, BatchCommandLine::kAllWritten);
    const std::string path = run.out.substr(0, run.out.find('\n'));
    EXPECT_TRUE(fs::exists(path));
    const QString messages = QString::fromStdString(run.err);
    // Anchored at both ends, so this line must be all there is on standard error. The path is
    // escaped because its dots would otherwise match any character.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^tessaro: %1: -[0-9]+\\.[0-9] LUFS: held back by "
                                          "the true-peak ceiling\n$")
                               .arg(QRegularExpression::escape(QString::fromStdString(path))))
            .match(messages)
            .hasMatch())
        << run.err;
    // Not an error: --quiet keeps it back.
    EXPECT_EQ(runCommandLine(args + QStringList{"--quiet"}).err, "");
}

// Tags asked for and impossible are an error, even with --quiet; the audio is still written.
TEST(BatchCommandLine, ReplayGainIntoAFormatWithoutTagsFails) {
    TempDir dir;
    const QString tone = QString::fromStdString(testsupport::fixture(
        "tone-440-stereo-44100.wav", "-f lavfi -i sine=frequency=440:duration=1 -ac 2"));
    for (const char* mode : {"track", "album"}) {
        const CommandRun run =
            runCommandLine({"--convert", "--format", "wav", "--replaygain", mode, "--quiet",
                            "--output", QString::fromStdString(dir.file(mode)), tone});
        // The missing tags alone make the run fail, since the file itself exists. The whole of
        // standard error is compared below, so no second message may come with it.
        EXPECT_EQ(run.exitCode, BatchCommandLine::kSomeFailed) << mode;
        const std::string path = run.out.substr(0, run.out.find('\n'));
        EXPECT_TRUE(fs::exists(path)) << mode;
        EXPECT_EQ(run.err,
                  "tessaro: " + path + ": ReplayGain tags not written: this format keeps no tags\n")
            << mode;
    }
}

// A one-second FLAC tone at `path` with ffmpeg's `-metadata` options in `tags`; false when
// ffmpeg could not make it.
static bool writeTaggedTone(const std::string& path, const std::string& tags = {}) {
    // tags goes into the command as it is, so the caller quotes values with spaces; path gets
    // single quotes and must hold none itself. -nostdin keeps ffmpeg from reading the test's
    // input, and -y lets it replace a file without asking.
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i "
                                "sine=frequency=440:duration=1 -ac 2 " +
                                tags + " '" + path + "'";
    return std::system(command.c_str()) == 0;
}

// Names from tags: folders from the pattern, a tag that tries to climb out stays inside the
// output folder, two sources with one name get "_1", and a bad pattern stops before anything.
TEST(BatchCommandLine, NamesOutputsFromAPatternOfTags) {
    TempDir dir;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda answers a
    // path.
    const auto tagged = [&](const std::string& name, const std::string& tags) {
        EXPECT_TRUE(writeTaggedTone(dir.file(name), tags)) << name;
        return QString::fromStdString(dir.file(name));
    };
    // A part of the pattern in square brackets drops out when its tag is missing, here the album.
    // That gives "The Band/03 - Song": track 3/12 loses its total and is padded to two digits.
    const QString a = tagged("a.flac", "-metadata artist='The Band' -metadata title=Song "
                                       "-metadata track=3/12");
    const QString b = tagged("b.flac", "-metadata artist='The Band' -metadata title=Song "
                                       "-metadata track=3 -metadata album=First");
    // Slashes inside a tag become underscores, so ../.. turns into the single folder name .._..
    // and x/y into x_y. There is no track, so the number and its dash go as well.
    const QString c = tagged("c.flac", "-metadata artist=../.. -metadata title=x/y");
    const QString out = QString::fromStdString(dir.file("out"));
    const CommandRun run =
        runCommandLine({"--convert", "--format", "flac", "--quiet", "--output", out, "--name",
                        "{artist}/[{album}/][{track:02} - ]{title}", a, b, c});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QStringList written = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    const QStringList expected = {out + "/The Band/03 - Song.flac",
                                  out + "/The Band/First/03 - Song.flac", out + "/.._../x_y.flac"};
    // Compared as sets, so the order in which the paths are printed does not matter.
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()),
              QSet<QString>(expected.begin(), expected.end()));
    for (const QString& path : expected)
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();

    // This shorter pattern leads back to "The Band/03 - Song.flac", which the first run wrote, so
    // the output gets _1 instead of replacing it.
    const CommandRun again = runCommandLine({"--convert", "--format", "flac", "--quiet", "--output",
                                             out, "--name", "{artist}/{track:02} - {title}", a});
    EXPECT_EQ(again.out, (out + "/The Band/03 - Song_1.flac\n").toStdString());

    const CommandRun bad =
        runCommandLine({"--convert", "--format", "flac", "--output", out, "--name", "{titel}", a});
    EXPECT_EQ(bad.exitCode, BatchCommandLine::kUsage);
    EXPECT_EQ(bad.err, "tessaro: bad --name: unknown field {titel}\n");
}

// --keep-dates gives each output its source's modification time, also after the album values
// rewrote it; without it an output is dated when it was written.
TEST(BatchCommandLine, KeepDatesGivesEachOutputItsSourcesTime) {
    TempDir dir;
    const std::string source = dir.file("old.flac");
    ASSERT_TRUE(writeTaggedTone(source));
    // 3650 days back, so a freshly written output cannot match by chance.
    const std::filesystem::file_time_type old =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 10);
    // Set after ffmpeg has finished, as its writing would change the time again.
    std::filesystem::last_write_time(source, old);
    const struct {
        std::vector<QString> options;
        bool kept;
    } cases[] = {
        {{"--keep-dates"}, true},
        {{"--keep-dates", "--replaygain", "album"}, true},
        {{}, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        QStringList args = {
            "--convert", "--format", "flac",
            "--quiet",   "--output", QString::fromStdString(dir.file("out" + std::to_string(n++)))};
        for (const QString& option : c.options)
            args << option;
        args << QString::fromStdString(source);
        const CommandRun run = runCommandLine(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string written = QString::fromStdString(run.out).trimmed().toStdString();
        // Compared to the full precision of the file clock, so a time copied in whole seconds
        // would hardly pass as kept.
        EXPECT_EQ(std::filesystem::last_write_time(written) == old, c.kept) << written;
    }
}

// --copy-covers puts the folder's cover beside the outputs, once per output folder, and never
// over a file that is there.
TEST(BatchCommandLine, CopyCoversPutsTheFoldersCoverBesideTheOutputs) {
    TempDir dir;
    // ffmpeg does not create folders, so this one has to be there first.
    std::filesystem::create_directory(dir.file("album"));
    ASSERT_TRUE(writeTaggedTone(dir.file("album/a.flac"), "-metadata title=a"));
    ASSERT_TRUE(writeTaggedTone(dir.file("album/b.flac"), "-metadata title=b"));
    testsupport::writeFile(dir.file("album/cover.jpg"), "cover bytes");
    const QString out = QString::fromStdString(dir.file("out"));
    const QStringList sources = {QString::fromStdString(dir.file("album/a.flac")),
                                 QString::fromStdString(dir.file("album/b.flac"))};
    // The pattern {title}/{title} sends a.flac to out/a/a.flac and b.flac to out/b/b.flac. One
    // source folder thus feeds two output folders, and each must get its cover.
    CommandRun run =
        runCommandLine(QStringList{"--convert", "--format", "flac", "--quiet", "--copy-covers",
                                   "--output", out, "--name", "{title}/{title}"} +
                       sources);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* folder : {"/a/", "/b/"}) {
        // A missing copy reads as an empty string and fails the comparison.
        std::ifstream copied((out + folder + "cover.jpg").toStdString());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), "cover bytes") << folder;
    }

    // Other content under the cover's name before the second run, which converts the same sources
    // into the same folders: a copy over it would show.
    testsupport::writeFile(dir.file("out/a/cover.jpg"), "mine");
    run = runCommandLine(QStringList{"--convert", "--format", "flac", "--quiet", "--copy-covers",
                                     "--output", out, "--name", "{title}/{title}"} +
                         sources);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream kept(dir.file("out/a/cover.jpg"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");
}

// A cue sheet converts to one file per track, each exactly its samples of the image and tagged
// from its track; unsafe characters in a title never make a folder, and a bad sheet is named.
TEST(BatchCommandLine, ACueSheetWritesOneTaggedFilePerTrack) {
    TempDir dir;
    const std::string image = dir.file("image.flac");
    // The fixed seed makes the same three seconds of noise on each run.
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i "
                           "anoisesrc=d=3:c=pink:r=44100:a=0.3:seed=3 -ac 2 -c:a flac '" +
                           image + "'")
                              .c_str()),
              0);
    // Cue times are minutes:seconds:frames, with 75 frames to a second. Track 2 starts at its
    // INDEX 01, 00:01:12; the stretch from INDEX 00 at 00:00:50 stays at the end of track 1.
    testsupport::writeFile(dir.file("album.cue"),
                           "PERFORMER \"Band\"\nTITLE \"Live\"\nFILE \"image.flac\" WAVE\n"
                           "  TRACK 01 AUDIO\n    TITLE \"Intro\"\n    INDEX 01 00:00:00\n"
                           "  TRACK 02 AUDIO\n    TITLE \"AC/DC: cover?\"\n"
                           "    INDEX 00 00:00:50\n    INDEX 01 00:01:12\n");
    // Its track starts at 4 seconds, one past the end of the image.
    testsupport::writeFile(dir.file("bad.cue"), "FILE \"image.flac\" WAVE\n  TRACK 01 AUDIO\n"
                                                "    INDEX 01 00:04:00\n");
    const QString out = QString::fromStdString(dir.file("out"));
    const CommandRun run = runCommandLine({"--convert", "--format", "flac", "--quiet", "--output",
                                           out, QString::fromStdString(dir.file("album.cue")),
                                           QString::fromStdString(dir.file("bad.cue"))});
    // The bad sheet makes the run end with kSomeFailed, but the tracks of the good sheet are still
    // written.
    EXPECT_EQ(run.exitCode, BatchCommandLine::kSomeFailed);
    EXPECT_EQ(run.err, "tessaro: Cannot use bad.cue: track 1 starts after the end of image.flac\n");
    const QStringList written = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    // The slash becomes an underscore, while the colon and the question mark stay.
    const QStringList expected = {out + "/01 - Intro.flac", out + "/02 - AC_DC: cover?.flac"};
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()),
              QSet<QString>(expected.begin(), expected.end()));

    const std::vector<float> whole = testsupport::ffmpegDecode(image);
    // 00:01:12 is 75 + 12 = 87 cue frames of 588 samples (44100 / 75), or 51156 samples per
    // channel and 102312 floats for the two.
    const size_t split = 2 * (75 + 12) * 588; // floats before track 2
    // Track i runs from bounds[i] up to bounds[i + 1], so the two tracks together cover the image
    // without a gap or an overlap.
    const size_t bounds[] = {0, split, whole.size()};
    const char* titles[] = {"Intro", "AC/DC: cover?"};
    for (int i = 0; i < 2; ++i) {
        const std::string path = expected[i].toStdString();
        SCOPED_TRACE(path);
        // Written at 16 bits: within one step of the image, where a sample off is off by the
        // noise itself.
        const std::vector<float> got = testsupport::ffmpegDecode(path);
        // ASSERT, because the loop below could read past the end of whole if a track came out too
        // long.
        ASSERT_EQ(got.size(), bounds[i + 1] - bounds[i]);
        float worst = 0;
        for (size_t k = 0; k < got.size(); ++k)
            worst = std::max(worst, std::abs(got[k] - whole[bounds[i] + k]));
        EXPECT_LE(worst, 1.0f / 32768);
        EXPECT_EQ(testsupport::ffprobeEntry(path, "format_tags=title"), titles[i]);
        EXPECT_EQ(testsupport::ffprobeEntry(path, "format_tags=artist"), "Band");
        EXPECT_EQ(testsupport::ffprobeEntry(path, "format_tags=album"), "Live");
        EXPECT_EQ(testsupport::ffprobeEntry(path, "format_tags=track"),
                  std::to_string(i + 1) + "/2");
    }
}
