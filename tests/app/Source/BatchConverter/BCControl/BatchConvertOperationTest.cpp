/*
 * Runs real batch conversions on generated sine-wave audio in temporary folders and checks what
 * lands on disk as well as what the operation reports. Sources are copied into an "in" folder and
 * described by path, name and length, then handed to an operation that writes elsewhere in the
 * same temporary folder. Hooks and switches are set before run(), which blocks until the batch
 * ends, so the tests that cancel or watch from outside use a second thread. Results are read once
 * run() has returned, by source index.
 */
#include "BatchConverter/BCControl/BatchConvertOperation.h"

#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/MediaData.h"
#include "CVMetadata.h"
#include "Fixtures.h"
#include "Lirotag.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFileInfo>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

// This text is the key for looking up both the output format and its extension, so it has to match
// the format table's entry exactly.
const QString kMp3 = QStringLiteral("MP3 - MPEG Layer-3 Audio(*.mp3)");

std::string tone(double seconds) {
    // The length goes into the name in whole tenths of a second, so 0.2 gives 2 and 40 gives 400.
    // Lengths that differ by less than a tenth can share a name: 1.0 and 1.05 both give 10.
    const std::string name = "tone-440-stereo-44100-" + std::to_string(int(seconds * 10)) + ".wav";
    return testsupport::fixture(
        name, "-f lavfi -i sine=frequency=440:duration=" + std::to_string(seconds) + " -ac 2");
}

// Copies the fixture to dir/name and describes it as the source list would.
BatchConvertOperation::Source sourceAt(const TempDir& dir, const std::string& fixture,
                                       const std::string& name) {
    fs::create_directories(dir.path() / "in");
    const fs::path to = dir.path() / "in" / name;
    // Overwriting lets a test place the same name twice in one folder, as the tag test does for
    // every output format; without it the second copy would throw.
    fs::copy_file(fixture, to, fs::copy_options::overwrite_existing);
    // The length is read from the copy as it is now, so a test that damages the file later still
    // has the true length. When no media object comes back, 1.0 second is used.
    auto media = MediaData::createMediaByPath(QString::fromStdString(to.string()), false);
    return {QString::fromStdString(to.string()), QString::fromStdString(name),
            media ? media->seconds() : 1.0, {}};
}

BatchConvertOperation makeMp3Batch(std::vector<BatchConvertOperation::Source> sources,
                                   const fs::path& out, int jobs = 1) {
    const FormatInfo formats = FormatInfo::fromResource();
    return BatchConvertOperation(std::move(sources), formats.defaultMovieFormatFor(kMp3),
                                 QString::fromStdString(out.string()),
                                 formats.pathExtentionWithFormat(kMp3), jobs);
}

// Lists every entry, hidden ones included, so a leftover temporary file shows up in a comparison.
// The folder must exist, or the iterator throws.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Directory order is unspecified, so the names are sorted to compare equal to a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(BatchConvertOperation, OutputNamesSkipExistingFilesAndNamesGivenEarlier) {
    TempDir dir;
    // The unnamed stream closes at the end of the statement, so the file is on disk before any
    // name is asked for.
    std::ofstream(dir.file("song.mp3")) << "keep";
    BatchConvertOperation op({}, {}, QString::fromStdString(dir.path().string()),
                             QStringLiteral("mp3"));
    struct Case {
        const char* base;
        const char* expected;
    };
    const Case cases[] = {
        {"song", "song_1.mp3"}, // song.wav
        {"song", "song_2.mp3"}, // song.flac
        {"other", "other.mp3"},
        {"other", "other_1.mp3"},
    };
    // The order of the cases matters, because one operation answers them all. The file on disk
    // pushes the first "song" to song_1.mp3; the second gets song_2.mp3 although song_1.mp3 was
    // only handed out and never written.
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo(op.getOutputPathWithFormat(QString::fromLatin1(c.base))).fileName(),
                  QString::fromLatin1(c.expected));
}

// Kept folders and the source's own name are made safe for a FAT, exFAT or NTFS output folder
// (a USB stick), and only there: the file-system type stands in for a mounted stick.
TEST(BatchConvertOperation, KeptFoldersAndNamesFitTheOutputsFileSystem) {
    constexpr long kExt4 = 0xEF53, kVfat = 0x4d44, kFuseblk = 0x65735546;
    struct Case {
        long type;
        bool keepsFolders;
        const char* expected; // below the output folder
    };
    // On the two stick types ':' and '?' become '_' and the dot ending a folder name is dropped,
    // so "Live: 1999." turns into "Live_ 1999". On ext4 the names stay as they are. Without kept
    // folders only the file name remains.
    const Case cases[] = {
        {kExt4, true, "Live: 1999./CD 1/a: b?.mp3"},
        {kVfat, true, "Live_ 1999/CD 1/a_ b_.mp3"},
        {kFuseblk, true, "Live_ 1999/CD 1/a_ b_.mp3"},
        {kVfat, false, "a_ b_.mp3"},
        {kExt4, false, "a: b?.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case gets a fresh folder: the vfat and fuseblk cases expect the same path, and a
        // file left by the first would take the name from the second.
        TempDir dir;
        // The source really has ':' and '?' in its name on disk, so the temporary folder must be
        // on a file system that accepts them.
        BatchConvertOperation::Source source = sourceAt(dir, tone(0.2), "a: b?.wav");
        source.relativeFolder = QStringLiteral("Live: 1999./CD 1");
        BatchConvertOperation op = makeMp3Batch({source}, dir.path() / "out");
        op.setKeepsFolders(c.keepsFolders);
        op.setFileSystemTypeOf([&c](const QString&) { return c.type; });
        op.run();
        ASSERT_EQ(op.results().size(), 1u);
        EXPECT_TRUE(op.results()[0].written) << op.results()[0].error.toStdString();
        EXPECT_EQ(op.results()[0].outputPath.toStdString(),
                  (dir.path() / "out" / c.expected).string());
        EXPECT_TRUE(fs::is_regular_file(dir.path() / "out" / c.expected));
    }
}

TEST(BatchConvertOperation, TheCDFormatGoesToTheWorkspaceFolder) {
    TempDir dir;
    const QString ws = QString::fromStdString(dir.path().string());
    const QString cd =
        BatchConvertOperation::outputFolderFor(QStringLiteral("CD"), QStringLiteral("/chosen"), ws);
    EXPECT_EQ(cd, ws + QStringLiteral("/TempAudioConverter"));
    // Nothing in this test creates the folder, so the call itself has to make it as well as name
    // it.
    EXPECT_TRUE(QFileInfo(cd).isDir());
    EXPECT_EQ(BatchConvertOperation::outputFolderFor(kMp3, QStringLiteral("/chosen"), ws),
              QStringLiteral("/chosen"));
}

TEST(BatchConvertOperation, ABadFileInTheMiddleIsSkippedAndTheOthersWritten) {
    TempDir dir;
    std::vector<BatchConvertOperation::Source> sources = {sourceAt(dir, tone(1), "a.wav"),
                                                          sourceAt(dir, tone(1), "b.wav"),
                                                          sourceAt(dir, tone(1), "c.wav")};
    // The content is replaced only after sourceAt has read the length, so the batch starts with a
    // plausible entry and meets the bad data when it converts.
    testsupport::writeFile(sources[1].path.toStdString(), "not audio at all");
    const fs::path out = dir.path() / "out";
    BatchConvertOperation op = makeMp3Batch(sources, out);
    op.run();
    const auto results = op.results();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].written);
    EXPECT_FALSE(results[1].written);
    EXPECT_FALSE(results[1].error.isEmpty());
    EXPECT_TRUE(results[2].written);
    // A failed file counts as finished too: three are done though only two were written, and
    // progress still reaches the end.
    EXPECT_EQ(op.finishedCount(), 3);
    EXPECT_DOUBLE_EQ(op.progress(), 1.0);
    EXPECT_EQ(namesIn(out), (std::vector<std::string>{"a.mp3", "c.mp3"}));
}

TEST(BatchConvertOperation, AFileThatAppearsDuringTheBatchIsNotOverwritten) {
    TempDir dir;
    const fs::path out = dir.path() / "out";
    fs::create_directories(out);
    BatchConvertOperation op =
        makeMp3Batch({sourceAt(dir, tone(1), "a.wav"), sourceAt(dir, tone(1), "b.wav")}, out);
    // With one job, this hook runs after the first file is done and before the second is placed.
    // The b.mp3 it creates was not there when the batch began, so a name check made only at the
    // start would miss it.
    op.onFileFinished = [&](int index, const BatchConvertOperation::Result&) {
        if (index == 0) std::ofstream(out / "b.mp3") << "someone else's";
    };
    op.run();
    const auto results = op.results();
    ASSERT_TRUE(results[1].written);
    EXPECT_EQ(QFileInfo(results[1].outputPath).fileName(), QStringLiteral("b_1.mp3"));
    std::ifstream kept(out / "b.mp3");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "someone else's");
}

TEST(BatchConvertOperation, CancelRemovesEveryPartialFileAndSkipsTheRest) {
    TempDir dir;
    std::vector<BatchConvertOperation::Source> sources;
    for (const char* name : {"1.wav", "2.wav", "3.wav", "4.wav", "5.wav"})
        sources.push_back(sourceAt(dir, tone(40), name));
    struct Case {
        int jobs;
        double cancelAfter; // seconds of audio written in all
        std::vector<std::string> kept;
    };
    // Limits are in seconds of audio. With five 40 s sources, 200 s in all, the first case cancels
    // at about 42 s, or 0.21 of the progress, when 1.mp3 is complete. The second cancels at 2 s,
    // or 0.01, when neither running file can be.
    const Case cases[] = {
        {1, sources[0].seconds + 2.0, {"1.mp3"}}, // during the second of five
        {2, 2.0, {}},                             // while the first two run side by side
    };
    for (const Case& c : cases) {
        // A folder per case keeps the first case's 1.mp3 out of the listing for the second, which
        // expects nothing.
        const fs::path out = dir.path() / ("out-" + std::to_string(c.jobs));
        BatchConvertOperation op = makeMp3Batch(sources, out, c.jobs);
        // run() blocks its caller, so it gets its own thread while this one polls the progress and
        // cancels.
        std::thread worker([&] { op.run(); });
        while (op.progress() < c.cancelAfter / op.totalTime())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        op.cancel();
        // The join must come before the checks: only then has run() returned and finished its
        // clean-up of the output folder.
        worker.join();
        EXPECT_EQ(op.finishedCount(), static_cast<int>(c.kept.size())) << c.jobs;
        // No partial or hidden temporary file either.
        EXPECT_EQ(fs::exists(out) ? namesIn(out) : std::vector<std::string>{}, c.kept) << c.jobs;
        const auto results = op.results();
        // The kept files are the first ones in source order, so checking starts right after them:
        // from index 1 in the first case and from 0 in the second.
        for (size_t i = c.kept.size(); i < results.size(); ++i)
            EXPECT_FALSE(results[i].written) << c.jobs << " " << i;
    }
}

// A cancel that falls between two files keeps the finished one and starts no other.
TEST(BatchConvertOperation, CancelBetweenTwoFilesStartsNoOther) {
    TempDir dir;
    const std::vector<BatchConvertOperation::Source> sources = {sourceAt(dir, tone(3), "1.wav"),
                                                                sourceAt(dir, tone(3), "2.wav"),
                                                                sourceAt(dir, tone(3), "3.wav")};
    const fs::path out = dir.path() / "out";
    BatchConvertOperation op = makeMp3Batch(sources, out);
    std::vector<int> finished;
    // Cancelling from inside the hook fixes the moment exactly, after one file and before the
    // next, with no second thread or timing involved.
    op.onFileFinished = [&](int index, const BatchConvertOperation::Result&) {
        finished.push_back(index);
        if (index == 0) op.cancel();
    };
    op.run();
    EXPECT_EQ(finished, std::vector<int>{0});
    EXPECT_EQ(op.finishedCount(), 1);
    EXPECT_EQ(namesIn(out), std::vector<std::string>{"1.mp3"});
    // Sources that were never started still have an entry in the results, marked as not written.
    const auto results = op.results();
    EXPECT_TRUE(results[0].written);
    EXPECT_FALSE(results[1].written);
    EXPECT_FALSE(results[2].written);
}

TEST(BatchConvertOperation, ParallelEnginesWriteEveryFileWithProgressThatOnlyRises) {
    TempDir dir;
    std::vector<BatchConvertOperation::Source> sources;
    // x.flac holds the same WAV data under another name. What counts is that it shares the base
    // "x" with x.wav, so two engines working side by side want the same x.mp3.
    for (const char* name : {"x.wav", "x.flac", "y.wav", "z.wav"})
        sources.push_back(sourceAt(dir, tone(3), name));
    const fs::path out = dir.path() / "out";
    BatchConvertOperation op = makeMp3Batch(sources, out, 2);
    EXPECT_EQ(op.jobs(), 2);
    // The flag is atomic because one thread sets it while the other reads it. The vector needs no
    // lock: only the watcher touches it until the join.
    std::atomic<bool> done{false};
    std::vector<double> seen;
    std::thread watcher([&] {
        while (!done) {
            seen.push_back(op.progress());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    op.run();
    done = true;
    watcher.join();
    // is_sorted accepts equal neighbours, so progress may stand still between two samples but must
    // not fall.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_DOUBLE_EQ(op.progress(), 1.0);
    EXPECT_EQ(op.finishedCount(), 4);
    // The list does not say which of the two "x" sources got x.mp3, as that may depend on which
    // engine asks first.
    EXPECT_EQ(namesIn(out), (std::vector<std::string>{"x.mp3", "x_1.mp3", "y.mp3", "z.mp3"}));
}

TEST(BatchConvertOperation, TagsAndCoverCarryOverToFormatsThatHoldThem) {
    TempDir dir;
    const std::string tagged = testsupport::fixture(
        "tone-440-stereo-44100-tagged-cover.mp3",
        "-f lavfi -i sine=frequency=440:duration=1 -f lavfi -i color=c=red:s=64x48:d=0.1 "
        "-map 0:a -map 1:v -frames:v 1 -c:v png -disposition:v attached_pic -id3v2_version 3 "
        "-metadata:s:v comment='Cover (front)' -ac 2 -metadata title=Tune -metadata "
        "artist=Someone -metadata album=Record -metadata track=3 -metadata date=2021 "
        "-metadata genre=Jazz -metadata comment=Nice");
    const std::string bare = testsupport::fixture(
        "tone-440-stereo-44100-tagged.mp3",
        "-f lavfi -i sine=frequency=440:duration=1 -ac 2 -metadata title=Tune -metadata "
        "artist=Someone -metadata album=Record -metadata track=3 -metadata date=2021 "
        "-metadata genre=Jazz -metadata comment=Nice");
    const CVTextTags expected = {{"title", "Tune"},  {"artist", "Someone"}, {"album", "Record"},
                                 {"track", "3"},     {"date", "2021"},      {"genre", "Jazz"},
                                 {"comment", "Nice"}};
    const FormatInfo formats = FormatInfo::fromResource();
    // FFmpeg carries the texts into every format; the cover goes only where the tag library
    // writes (Opus has no tag kind in the table).
    const struct {
        const char* name;
        bool cover;
    } outputs[] = {
        {"M4A - MPEG-4 Audio(*.m4a)", true},        {"FLAC - Raw Audio(*.flac)", true},
        {"MP3 - MPEG Layer-3 Audio(*.mp3)", true},  {"Audio IFF(*.aiff)", true},
        {"WMA - Windows Media Audio(*.wma)", true}, {"OGG - Ogg Vorbis Audio(*.ogg)", true},
        {"OPUS - Opus Audio(*.opus)", false}};
    for (const std::string& source : {tagged, bare}) {
        for (const auto& [name, carriesCover] : outputs) {
            // A cover is expected only when the source has one and the format can hold it, so the
            // bare source also proves that no cover is made up.
            const bool hasCover = source == tagged && carriesCover;
            const QString format = QString::fromLatin1(name);
            BatchConvertOperation op({sourceAt(dir, source, "tagged.mp3")},
                                     formats.defaultMovieFormatFor(format),
                                     QString::fromStdString((dir.path() / "out").string()),
                                     formats.pathExtentionWithFormat(format));
            op.run();
            ASSERT_TRUE(op.results()[0].written) << name;
            // The path comes from the result because both sources are called tagged.mp3 and share
            // one output folder: the second round finds the first round's files there and gets
            // names such as tagged_1.m4a.
            const QString output = op.results()[0].outputPath;
            CVTextTags got = cv::readTextTags(output.toStdString());
            for (const auto& tag : expected) {
                auto it = std::find_if(got.begin(), got.end(),
                                       [&](const auto& t) { return t.first == tag.first; });
                ASSERT_NE(it, got.end()) << name << " lacks " << tag.first;
                // Only the start of the value is compared, so a format that extends it still
                // passes: a date read back as "2021-01-01" matches "2021".
                EXPECT_EQ(it->second.substr(0, tag.second.size()), tag.second) << name;
            }
            Lirotag read;
            read.loadAlldataFromMusicPath(output, formats.tagFileTypeForPath(output));
            const QImage cover = read.imageCover();
            EXPECT_EQ(cover.isNull(), !hasCover) << name;
            // The size and colour checks need an image. A missing cover that was expected has
            // already been reported by the check above.
            if (!hasCover || cover.isNull()) continue;
            EXPECT_EQ(cover.size(), QSize(64, 48)) << name;
            // The middle of the 64 by 48 picture is sampled. The limits leave room for small
            // colour shifts: pure red is 255, 0, 0, and 240, 10, 10 would still pass.
            const QColor middle = cover.pixelColor(32, 24);
            EXPECT_GT(middle.red(), 230) << name;
            EXPECT_LT(middle.green() + middle.blue(), 40) << name;
        }
    }
}
