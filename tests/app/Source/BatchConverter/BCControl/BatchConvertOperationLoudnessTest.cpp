/*
 * Runs whole batch conversions with loudness settings and judges the written files with
 * independent tools: ffmpeg for loudness and true peak, mutagen for tags. The sources are tones
 * synthesised by ffmpeg at known levels, so the expected gains follow from arithmetic. A test
 * builds a batch through batchOf, installs a callback if it needs one, calls run() and then reads
 * results(), whose notes and flags are checked along with the files. The progress and cancel tests
 * call run() on a second thread and poll the same batch object from the test thread. Output goes
 * to a fresh temporary directory in each test or case, so directory contents can be asserted as
 * well.
 */
#include "BatchConverter/BCControl/BatchConvertOperation.h"

#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/MediaData.h"
#include "CVMediaSource.h"
#include "FileSizeLimit.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;
using testsupport::Ebur128;
using testsupport::FileSizeLimit;
using testsupport::TempDir;

namespace {

// These strings are lookup keys: batchOf hands them to FormatInfo to get both the movie format and
// the file extension, so they have to match its format names.
const QString kMp3 = QStringLiteral("MP3 - MPEG Layer-3 Audio(*.mp3)");
const QString kFlac = QStringLiteral("FLAC - Raw Audio(*.flac)");
const QString kM4a = QStringLiteral("M4A - MPEG-4 Audio(*.m4a)");
const QString kWav = QStringLiteral("WAV - Waveform Audio(*.wav)");

// A stereo 1 kHz tone at `lufs` (a full-scale sine in both channels measures 0 LUFS).
std::string toneAt(int lufs, double seconds) {
    // Decibels to linear amplitude: -20 gives 0.1 and -30 gives about 0.0316.
    const double amplitude = std::pow(10.0, lufs / 20.0);
    const std::string expr = std::to_string(amplitude) + "*sin(2*PI*1000*t)";
    // The name carries the level without its sign and the length in tenths of a second, so -30
    // LUFS for 0.3 s becomes "tone-1000-stereo-at-30lufs-3.wav". Lengths that differ by less than
    // a tenth can end up with the same name.
    return testsupport::fixture("tone-1000-stereo-at-" + std::to_string(-lufs) + "lufs-" +
                                    std::to_string(int(seconds * 10)) + ".wav",
                                "-f lavfi -i aevalsrc=exprs='" + expr + "|" + expr +
                                    "':s=44100:d=" + std::to_string(seconds));
}

// A -27 LUFS tone with a 10 ms burst that peaks near 0 dBFS: normalising it to -16 LUFS would
// need 10 dB more than its peak allows.
std::string quietWithBurst() {
    // 0.0447 is 10^(-27/20), the -27 LUFS tone; the burst adds 0.9 on top from 5 s to 5.01 s, for
    // a peak of at most about 0.945. The commas inside between() are escaped because a bare comma
    // separates filters in an ffmpeg filter graph.
    const std::string expr = "0.0447*sin(2*PI*1000*t)+between(t\\,5\\,5.01)*0.9*sin(2*PI*3000*t)";
    return testsupport::fixture("tone-1000-stereo-27lufs-burst-0dbfs.wav",
                                "-f lavfi -i aevalsrc=exprs='" + expr + "|" + expr +
                                    "':s=44100:d=10");
}

// Collects the command's standard output until end of file. The result is empty if the pipe cannot
// be opened, and standard error is included if the command itself redirects it.
std::string run(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buf;
        while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
            output.append(buf.data(), n);
        ::pclose(pipe);
    }
    return output;
}

// Single quotes keep dollar signs, double quotes and newlines literal for the shell. The text must
// not contain a single quote itself, which is why the Python script below uses double quotes
// throughout.
std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

Ebur128 ffmpegMeasure(const std::vector<std::string>& paths) {
    return testsupport::ffmpegEbur128(paths);
}

// The ReplayGain values as mutagen (Debian's, not a private Python's) reads them, by lower-case
// name without the format's prefix.
std::map<std::string, std::string> replayGainTags(const std::string& path) {
    // Taking the part after the last colon strips the prefixes that ID3 and MP4 keys carry, so
    // "TXXX:REPLAYGAIN_TRACK_GAIN" becomes "replaygain_track_gain". The value also differs by
    // format: an ID3 frame has a text list, FLAC gives a list of strings and MP4 a list of bytes,
    // hence the three-way choice and the decode.
    const std::string script = R"(
import mutagen, sys
f = mutagen.File(sys.argv[1])
for k, v in (f.tags.items() if f and f.tags else []):
    name = k.split(":")[-1].lower()
    if not name.startswith("replaygain_"): continue
    value = v if isinstance(v, str) else (v.text[0] if hasattr(v, "text") else v[0])
    if isinstance(value, bytes): value = value.decode()
    print(name + "=" + str(value))
)";
    std::map<std::string, std::string> tags;
    const QString out = QString::fromStdString(
        run("/usr/bin/python3 -c " + quoted(script) + " " + quoted(path) + " 2>&1"));
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Splits at the first equals sign, so a value may contain further ones. Lines without a
        // name before the sign are dropped, such as most of a Python traceback, which arrives here
        // because standard error is merged in.
        if (eq > 0) tags[line.left(eq).toStdString()] = line.mid(eq + 1).toStdString();
    }
    return tags;
}

double decibels(const std::string& text) {
    return QString::fromStdString(text).remove(QStringLiteral(" dB")).toDouble();
}

// The duration comes from opening the media, and falls back to 0.0 when no media object can be
// made for the path.
BatchConvertOperation::Source sourceOf(const std::string& path) {
    auto media = MediaData::createMediaByPath(QString::fromStdString(path), false);
    return {QString::fromStdString(path), QFileInfo(QString::fromStdString(path)).fileName(),
            media ? media->seconds() : 0.0, {}};
}

// Returns a configured batch that has not started, so a test can still set onFileFinished before
// calling run(). Outputs are expected in the order of the paths, and tests index results()
// accordingly.
std::unique_ptr<BatchConvertOperation> batchOf(const std::vector<std::string>& paths,
                                               const QString& format, const fs::path& out,
                                               const LoudnessSettings& loudness, int jobs = 1) {
    const FormatInfo formats = FormatInfo::fromResource();
    std::vector<BatchConvertOperation::Source> sources;
    for (const std::string& path : paths)
        sources.push_back(sourceOf(path));
    auto batch = std::make_unique<BatchConvertOperation>(
        std::move(sources), formats.defaultMovieFormatFor(format),
        QString::fromStdString(out.string()), formats.pathExtentionWithFormat(format), jobs);
    batch->setLoudness(loudness);
    return batch;
}

LoudnessSettings normaliseTo(double lufs) {
    LoudnessSettings s;
    s.mode = LoudnessSettings::Mode::Normalise;
    s.targetLufs = lufs;
    return s;
}

// With album false the tests expect track tags alone; with true they expect album tags as well,
// computed over the whole batch.
LoudnessSettings replayGain(bool album) {
    LoudnessSettings s;
    s.mode = LoudnessSettings::Mode::ReplayGain;
    s.album = album;
    return s;
}

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives 0 when the file cannot be examined. The number tells a file that was replaced by another
// from one that was rewritten in place, which contents alone cannot show.
ino_t inodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

std::vector<float> samplesOf(const QString& path) {
    auto source = CVMediaSource::mediaWithPath(path.toStdString());
    if (!source->open()) return {};
    // Room for two floats per frame, one per channel: one second at 44100 Hz needs 88200.
    std::vector<float> frames(size_t(source->wavFrameCount()) * 2);
    source->readWav(frames.data(), 0, int32_t(source->wavFrameCount()));
    return frames;
}

} // namespace

// Going from -30 to -16 LUFS takes 14 dB, which lifts the tone's peak to about -16 dBFS. That is
// far below the true-peak ceiling, so the full gain applies and the note must stay empty.
TEST(BatchConvertOperationLoudness, NormalisesToTheTargetAsFfmpegMeasuresIt) {
    TempDir dir;
    for (const QString& format : {kMp3, kFlac}) {
        auto batch = batchOf({toneAt(-30, 10)}, format, dir.path(), normaliseTo(-16));
        batch->run();
        const auto result = batch->results().front();
        ASSERT_TRUE(result.written) << result.error.toStdString();
        EXPECT_TRUE(result.note.isEmpty()) << result.note.toStdString();
        EXPECT_NEAR(ffmpegMeasure({result.outputPath.toStdString()}).integrated, -16.0, 0.5)
            << format.toStdString();
    }
}

TEST(BatchConvertOperationLoudness, TheTruePeakCeilingHoldsTheGainBackAndSaysSo) {
    TempDir dir;
    auto batch = batchOf({quietWithBurst()}, kFlac, dir.path(), normaliseTo(-16));
    batch->run();
    const auto result = batch->results().front();
    ASSERT_TRUE(result.written);
    const Ebur128 measured = ffmpegMeasure({result.outputPath.toStdString()});
    EXPECT_LE(measured.truePeak, -1.0);
    EXPECT_LT(measured.integrated, -20.0); // far from the target: one gain, no limiter
    // The note names the loudness the file ended at, as ffmpeg finds it too.
    const auto note =
        QRegularExpression(QStringLiteral("^(-[0-9]+\\.[0-9]) LUFS: held back by the true-peak "
                                          "ceiling$"))
            .match(result.note);
    // The pattern is anchored at both ends, so the note may hold nothing else. The captured number
    // has one decimal, and the 0.3 tolerance below covers that rounding as well as differences
    // between the two meters.
    ASSERT_TRUE(note.hasMatch()) << result.note.toStdString();
    EXPECT_NEAR(note.captured(1).toDouble(), measured.integrated, 0.3);
}

TEST(BatchConvertOperationLoudness, SilenceAndVeryShortFilesAreLeftAsTheyAreWithANote) {
    struct Case {
        const char* what;
        std::string fixture;
        LoudnessSettings loudness;
        const char* note;
    };
    const std::string silence =
        testsupport::fixture("silence-stereo-44100-2s.wav", "-f lavfi -i anullsrc=d=2 -ac 2");
    // Audible but shorter than the 0.4 s block that loudness is measured over, so this case is
    // distinct from silence.
    const std::string shortTone = toneAt(-30, 0.3);
    const Case cases[] = {
        {"silence", silence, normaliseTo(-16), "left as it is: silent, nothing to measure"},
        {"short", shortTone, normaliseTo(-16),
         "left as it is: shorter than 0.4 s, too short to measure"},
        {"silence, ReplayGain", silence, replayGain(false),
         "no track gain: silent, nothing to measure"},
        {"short, ReplayGain", shortTone, replayGain(false),
         "no track gain: shorter than 0.4 s, too short to measure"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // A conversion with default loudness settings serves as the reference. The two batches
        // write to separate subdirectories because the same source and format would otherwise
        // compete for one output name.
        auto plain = batchOf({c.fixture}, kWav, dir.path() / "plain", LoudnessSettings{});
        plain->run();
        auto batch = batchOf({c.fixture}, kWav, dir.path() / "loud", c.loudness);
        batch->run();
        const auto result = batch->results().front();
        ASSERT_TRUE(result.written) << c.what;
        EXPECT_EQ(result.note.toStdString(), c.note) << c.what;
        // Compares decoded samples for exact equality, so even a tiny gain applied to an
        // unmeasurable file would show.
        EXPECT_EQ(samplesOf(result.outputPath), samplesOf(plain->results().front().outputPath))
            << c.what;
    }
}

TEST(BatchConvertOperationLoudness, ReplayGainTagsAreWhereEachFormatKeepsThem) {
    TempDir dir;
    const std::string source = toneAt(-23, 5);
    for (const QString& format : {kMp3, kFlac, kM4a}) {
        auto batch = batchOf({source}, format, dir.path(), replayGain(false));
        batch->run();
        const auto result = batch->results().front();
        ASSERT_TRUE(result.written);
        EXPECT_TRUE(result.note.isEmpty()) << result.note.toStdString();
        const auto tags = replayGainTags(result.outputPath.toStdString());
        ASSERT_TRUE(tags.count("replaygain_track_gain")) << format.toStdString();
        ASSERT_TRUE(tags.count("replaygain_track_peak")) << format.toStdString();
        EXPECT_FALSE(tags.count("replaygain_album_gain"));
        // The gain is the distance from the measured loudness to the -18 LUFS reference: a file at
        // -23 LUFS should carry about +5 dB. The output is measured, not the source, so any level
        // change from lossy encoding is taken into account.
        EXPECT_NEAR(decibels(tags.at("replaygain_track_gain")),
                    -18.0 - ffmpegMeasure({result.outputPath.toStdString()}).integrated, 0.2)
            << format.toStdString();
        // The audio itself is left as it is.
        EXPECT_NEAR(ffmpegMeasure({result.outputPath.toStdString()}).integrated, -23.0, 0.5);
    }
}

TEST(BatchConvertOperationLoudness, AlbumGainIsTheBatchMeasuredAsOneStream) {
    TempDir dir;
    // Levels and lengths differ so that averaging the track gains cannot pass. Those are about
    // +12, +2 and -4 dB, a mean of +3.3. Measured as one stream, the -30 LUFS part falls below the
    // relative gate and the other two combine to about -17 LUFS, for an album gain near -1 dB. Two
    // jobs also make the result independent of one-at-a-time processing.
    auto batch = batchOf({toneAt(-30, 4), toneAt(-20, 6), toneAt(-14, 3)}, kFlac, dir.path(),
                         replayGain(true), 2);
    batch->run();
    std::vector<std::string> outputs;
    for (const auto& result : batch->results()) {
        ASSERT_TRUE(result.written);
        outputs.push_back(result.outputPath.toStdString());
    }
    const double album = -18.0 - ffmpegMeasure(outputs).integrated;
    std::set<std::string> albumGains;
    for (const std::string& path : outputs) {
        const auto tags = replayGainTags(path);
        ASSERT_TRUE(tags.count("replaygain_album_gain")) << path;
        EXPECT_NEAR(decibels(tags.at("replaygain_album_gain")), album, 0.2);
        EXPECT_NEAR(decibels(tags.at("replaygain_track_gain")),
                    -18.0 - ffmpegMeasure({path}).integrated, 0.2);
        // Collects the tag text itself, so a single entry means the files carry exactly the same
        // value, a tighter check than the 0.2 dB tolerance above.
        albumGains.insert(tags.at("replaygain_album_gain"));
    }
    EXPECT_EQ(albumGains.size(), 1u);
}

// Tags asked for and missing fail the file, which is still written.
TEST(BatchConvertOperationLoudness, ATagFreeFormatIsToldNotToHaveTheTags) {
    TempDir dir;
    auto batch = batchOf({toneAt(-23, 2)}, kWav, dir.path(), replayGain(false));
    batch->run();
    const auto result = batch->results().front();
    ASSERT_TRUE(result.written);
    // The conversion itself succeeded, so written stays true and failed() has to reflect the
    // tagging failure separately.
    EXPECT_TRUE(result.replayGainFailed);
    EXPECT_TRUE(result.failed());
    EXPECT_EQ(result.note,
              QStringLiteral("ReplayGain tags not written: this format keeps no tags"));
}

// Track values go into each file before it is placed; the album values after the batch, into
// the placed files, where a file that no longer takes them is told and fails.
TEST(BatchConvertOperationLoudness, AlbumTagsFollowTheBatchAndAFailureIsTold) {
    TempDir dir;
    auto batch = batchOf({toneAt(-30, 2), toneAt(-20, 2)}, kFlac, dir.path(), replayGain(true));
    std::vector<std::map<std::string, std::string>> atFinish(2);
    batch->onFileFinished = [&](int index, const BatchConvertOperation::Result& result) {
        // The tags must be read before the overwrite that follows, or the first file would have
        // none left to show.
        atFinish[size_t(index)] = replayGainTags(result.outputPath.toStdString());
        // Something else takes the first file's place before the album is tagged.
        if (index == 0) testsupport::writeFile(result.outputPath.toStdString(), "not audio");
    };
    batch->run();
    for (const auto& tags : atFinish) {
        EXPECT_TRUE(tags.count("replaygain_track_gain"));
        EXPECT_FALSE(tags.count("replaygain_album_gain"));
    }
    const auto results = batch->results();
    // Written stays true for the first file even though its contents were swapped, since the flag
    // tells of the conversion and not of the later album tagging.
    ASSERT_TRUE(results[0].written && results[1].written);
    EXPECT_TRUE(results[0].replayGainFailed);
    EXPECT_EQ(results[0].note,
              QStringLiteral("ReplayGain album tags not written: the file did not take them"));
    EXPECT_FALSE(results[1].failed());
    EXPECT_TRUE(results[1].note.isEmpty()) << results[1].note.toStdString();
    EXPECT_TRUE(replayGainTags(results[1].outputPath.toStdString()).count("replaygain_album_gain"));
}

// The album values go into a copy of each placed file that then replaces it, with the file's
// permissions. A write that fails half-way (a full disk) leaves the placed file byte-identical,
// is told, and fails the file. No copy stays behind either way.
TEST(BatchConvertOperationLoudness, AlbumTagsReplaceThePlacedFileWholeOrNotAtAll) {
    struct Case {
        const char* what;
        QString format;
        bool fullDisk;
    };
    const Case cases[] = {
        {"mp3", kMp3, false},
        {"m4a", kM4a, false},
        {"flac", kFlac, false},
        {"mp3, full disk", kMp3, true},
        {"flac, full disk", kFlac, true},
    };
    // Mode 0640 differs from the usual 0644 of a new file, so a copy that failed to take over the
    // permissions would normally be noticed.
    const auto kMode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        auto batch =
            batchOf({toneAt(-30, 2), toneAt(-20, 2)}, c.format, dir.path(), replayGain(true));
        std::vector<std::string> placed(2);
        std::vector<ino_t> inodes(2);
        // Empty until the callback fills it, so the conversions themselves run without a size
        // limit and only the album tagging meets it.
        std::optional<FileSizeLimit> limit;
        // Permissions are set before the snapshots, so contents and inode describe the file just
        // as album tagging will find it. The limit is half the first file's size, which lets a
        // copy begin but not finish. It relies on file 0 finishing before file 1, as placed[0]
        // must already be filled; the batch uses the default of one job.
        batch->onFileFinished = [&](int index, const BatchConvertOperation::Result& result) {
            const std::string path = result.outputPath.toStdString();
            fs::permissions(path, kMode);
            placed[size_t(index)] = contentsOf(path);
            inodes[size_t(index)] = inodeOf(path);
            // Both files are placed; the album tags come next, onto a disk with no room.
            if (c.fullDisk && index == 1) limit.emplace(placed[0].size() / 2);
        };
        batch->run();
        // Lifts the limit before the checks and before the next case, which has to write full-size
        // files again.
        limit.reset();
        const auto results = batch->results();
        for (size_t i = 0; i < results.size(); ++i) {
            const std::string path = results[i].outputPath.toStdString();
            ASSERT_TRUE(results[i].written);
            EXPECT_EQ(fs::status(path).permissions(), kMode);
            if (c.fullDisk) {
                EXPECT_TRUE(results[i].failed());
                EXPECT_TRUE(results[i].note.startsWith(
                    QStringLiteral("ReplayGain album tags not written: Cannot write")))
                    << results[i].note.toStdString();
                // This is the system's text for EFBIG, the error for exceeding a file size limit,
                // which stands in here for a disk that is full.
                EXPECT_TRUE(results[i].note.contains(QStringLiteral("File too large")));
                EXPECT_EQ(contentsOf(path), placed[i]);
                // Same bytes and same inode together show that the placed file was neither
                // rewritten nor swapped for an identical copy.
                EXPECT_EQ(inodeOf(path), inodes[i]);
            } else {
                EXPECT_FALSE(results[i].failed()) << results[i].note.toStdString();
                const auto tags = replayGainTags(path);
                EXPECT_TRUE(tags.count("replaygain_album_gain"));
                EXPECT_TRUE(tags.count("replaygain_track_gain"));
                EXPECT_NE(inodeOf(path), inodes[i]); // replaced, not rewritten in place
            }
        }
        // Exactly the two outputs may remain; a leftover temporary copy would make the count three
        // or more, after success and failure alike.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
    }
}

TEST(BatchConvertOperationLoudness, ProgressCoversBothPassesAndOnlyRises) {
    TempDir dir;
    // Two minutes of audio keep both passes running long enough for the 5 ms polling to catch
    // values in each half.
    auto batch = batchOf({toneAt(-30, 120)}, kMp3, dir.path(), normaliseTo(-16));
    std::thread worker([&] { batch->run(); });
    std::vector<double> seen;
    while (seen.empty() || seen.back() < 1.0) {
        seen.push_back(batch->progress());
        // Ends the polling when the file finishes without progress reaching 1.0, so a failed
        // conversion reaches the assertions and does not loop forever.
        if (batch->finishedCount() == 1) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.join();
    ASSERT_TRUE(batch->results().front().written);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // The measuring pass fills no more than its half; the writing pass the rest.
    const auto firstPastHalf =
        std::find_if(seen.begin(), seen.end(), [](double p) { return p > 0.5; });
    EXPECT_NE(firstPastHalf, seen.end());
    // Needs a sample strictly between 0.1 and 0.5, so progress that stood still while measuring
    // and then jumped to the half would fail.
    EXPECT_NE(std::find_if(seen.begin(), seen.end(), [](double p) { return p > 0.1 && p < 0.5; }),
              seen.end());
    EXPECT_DOUBLE_EQ(batch->progress(), 1.0);
}

TEST(BatchConvertOperationLoudness, CancelStopsEitherPassAndLeavesNoFile) {
    const std::string source = toneAt(-30, 120);
    // Measuring fills progress up to 0.5 and writing the rest, so 0.1 falls in the first pass and
    // 0.6 in the second.
    for (const double cancelAt : {0.1, 0.6}) { // the measuring pass, then the writing pass
        TempDir dir;
        auto batch = batchOf({source}, kMp3, dir.path(), normaliseTo(-16));
        std::thread worker([&] { batch->run(); });
        // The finished count is checked too, so a file that ends early cannot leave this loop
        // waiting for a progress value that never comes.
        while (batch->progress() < cancelAt && batch->finishedCount() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        batch->cancel();
        // cancel() is called while run() is still active on the worker; joining first ensures that
        // the results and the directory are inspected after run() has returned.
        worker.join();
        EXPECT_LT(batch->progress(), 1.0) << cancelAt;
        EXPECT_FALSE(batch->results().front().written) << cancelAt;
        // Empty means that not even a partial or temporary file is left, including when cancelled
        // during the writing pass.
        EXPECT_TRUE(fs::is_empty(dir.path())) << cancelAt;
    }
}
