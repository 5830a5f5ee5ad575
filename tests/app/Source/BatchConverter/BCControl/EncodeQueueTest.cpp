#include "BatchConverter/BCControl/EncodeQueue.h"

#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/MusicConverter.h"
#include "FileSizeLimit.h"
#include "Fixtures.h"

#include "CVFFMovie.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using testsupport::FileSizeLimit;
using testsupport::TempDir;

namespace {

std::string tone() {
    return testsupport::fixture("tone-440-stereo-6s.wav",
                                "-f lavfi -i sine=frequency=440:duration=6 -ac 2 -ar 44100");
}

ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

QImage cover() {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

struct TaggedFormat {
    const char* name;
    const char* formatName; // as the format table names it
    const char* extension;
};

EncodeJob jobFor(const TaggedFormat& f, const QString& source, const QString& target) {
    const FormatInfo formats = FormatInfo::fromResource();
    const QString name = QString::fromLatin1(f.formatName);
    EncodeJob job;
    job.sourcePath = source;
    job.format = formats.defaultMovieFormatFor(name);
    job.tagType = formats.tagFileTypeForPath(target);
    job.target = target;
    return job;
}

const TaggedFormat kTagged[] = {
    {"mp3", "MP3 - MPEG Layer-3 Audio(*.mp3)", "mp3"},
    {"flac", "FLAC - Raw Audio(*.flac)", "flac"},
    {"m4a", "M4A - MPEG-4 Audio(*.m4a)", "m4a"},
};

class EncodeQueueTagTest : public ::testing::TestWithParam<TaggedFormat> {};

} // namespace

// The tags, the cover and the ReplayGain values go into the encoded file in one change, made to
// the file itself while only this process can see it: the placed file is the very file the
// encoder wrote, not a copy of it.
TEST_P(EncodeQueueTagTest, TagsTheWrittenFileOnceInPlaceBeforeItsCommit) {
    const TaggedFormat f = GetParam();
    TempDir dir;
    const QString target =
        QString::fromStdString(dir.path().string() + "/out.") + QLatin1String(f.extension);
    EncodeJob job = jobFor(f, QString::fromStdString(tone()), target);
    job.loudness.mode = LoudnessSettings::Mode::ReplayGain;
    ino_t encoded = 0;
    job.fillTags = [&encoded](Lirotag& tag) {
        encoded = inodeOf(tag.mp3MusicPath_());
        tag.setTagTitle(QStringLiteral("Once"));
        tag.setImageCover(cover());
        return true;
    };
    EncodeQueue queue;
    queue.setJobs({job});
    queue.run();

    const EncodeResult result = queue.results().front();
    ASSERT_TRUE(result.written()) << result.error.toStdString();
    EXPECT_FALSE(result.tagsFailed);
    EXPECT_FALSE(result.replayGainFailed) << result.note.toStdString();
    EXPECT_NE(encoded, ino_t(0));
    EXPECT_EQ(inodeOf(result.path), encoded);
    Lirotag read;
    ASSERT_TRUE(read.loadAlldataFromMusicPath(result.path, job.tagType));
    EXPECT_EQ(read.tagTitle(), QStringLiteral("Once"));
    EXPECT_FALSE(read.imageCover().isNull());
    EXPECT_TRUE(read.tagReplayGainTrackGain().endsWith(QStringLiteral(" dB")))
        << read.tagReplayGainTrackGain().toStdString();
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// A disk that fills while the tags grow the file leaves no file that passes for complete: one
// whose audio may have been moved part way is not placed, and the job says why.
TEST_P(EncodeQueueTagTest, AFileDamagedWhileTaggedIsNotPlaced) {
    const TaggedFormat f = GetParam();
    TempDir dir;
    const QString target =
        QString::fromStdString(dir.path().string() + "/out.") + QLatin1String(f.extension);
    EncodeJob job = jobFor(f, QString::fromStdString(tone()), target);
    std::optional<FileSizeLimit> full;
    job.fillTags = [&full](Lirotag& tag) {
        full.emplace(rlim_t(QFileInfo(tag.mp3MusicPath_()).size()) + 64);
        tag.setTagComments(QString(200000, QLatin1Char('x')));
        tag.setImageCover(cover());
        return true;
    };
    EncodeQueue queue;
    queue.setJobs({job});
    queue.run();
    full.reset();

    const EncodeResult result = queue.results().front();
    if (result.written()) {
        // Whole: every second of the audio is there, and the tags are, or it says they are not.
        CVFFMovie placed;
        ASSERT_TRUE(placed.open(result.path.toStdString()));
        EXPECT_NEAR(cv_ff_time_to_double(placed.duration()), 6.0, 0.1);
        Lirotag read;
        ASSERT_TRUE(read.loadAlldataFromMusicPath(result.path, job.tagType));
        EXPECT_EQ(read.tagComments().size() == 200000, !result.tagsFailed);
    } else {
        EXPECT_EQ(result.error, QStringLiteral("Cannot write \"%1\": File too large").arg(target));
        EXPECT_TRUE(fs::is_empty(dir.path()));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, EncodeQueueTagTest, ::testing::ValuesIn(kTagged),
                         [](const auto& info) { return std::string(info.param.name); });

// Every job is written or told about, whatever the others do: one whose source does not open
// (named by the queue or by its opener) takes nothing from its neighbours.
TEST(EncodeQueue, AJobThatCannotOpenIsToldAndTheOthersAreWritten) {
    TempDir dir;
    const QString source = QString::fromStdString(tone());
    const QString folder = QString::fromStdString(dir.path().string());
    const TaggedFormat wav{"wav", "WAV - Waveform Audio(*.wav)", "wav"};
    std::vector<EncodeJob> jobs;
    jobs.push_back(jobFor(wav, source, folder + "/a.wav"));
    jobs.push_back(jobFor(wav, folder + "/missing.wav", folder + "/b.wav"));
    jobs.push_back(jobFor(wav, source, folder + "/c.wav"));
    jobs.back().openSource = [](QString* error) {
        *error = QStringLiteral("the recording is gone");
        return std::shared_ptr<CVFFMovie>();
    };
    jobs.push_back(jobFor(wav, source, folder + "/d.wav"));
    jobs.back().stretches.resize(1);
    jobs.back().stretches[0].start = 1.0;
    jobs.back().stretches[0].duration = 0.5;
    EncodeQueue queue;
    queue.setWorkers(2);
    queue.setJobs(std::move(jobs));
    queue.run();

    const std::vector<EncodeResult> results = queue.results();
    ASSERT_EQ(results.size(), 4u);
    EXPECT_TRUE(results[0].written());
    EXPECT_FALSE(results[1].opened);
    EXPECT_FALSE(results[1].written());
    EXPECT_FALSE(results[2].opened);
    EXPECT_EQ(results[2].error, QStringLiteral("the recording is gone"));
    ASSERT_TRUE(results[3].written());
    CVFFMovie cut;
    ASSERT_TRUE(cut.open(results[3].path.toStdString()));
    EXPECT_NEAR(cv_ff_time_to_double(cut.duration()), 0.5, 1e-3);
    EXPECT_EQ(queue.finishedCount(), 4);
    EXPECT_DOUBLE_EQ(queue.progress(), 1.0);
}

// A cancel that comes as a job commits (here from its tagging, the last step before the move)
// takes back a file that took a new name, and leaves one that replaced a file: removing that
// one would lose the old file and the new.
TEST(EncodeQueue, ACancelAtTheCommitNeverLosesAReplacedFile) {
    const TaggedFormat flac = kTagged[1];
    for (const auto commit : {CVOutputFile::Commit::NoReplace, CVOutputFile::Commit::Replace}) {
        TempDir dir;
        const QString target = QString::fromStdString(dir.path().string() + "/out.flac");
        testsupport::writeFile(target.toStdString(), "the user's file");
        EncodeJob job = jobFor(flac, QString::fromStdString(tone()), target);
        job.commit = commit;
        EncodeQueue queue;
        job.fillTags = [&queue](Lirotag&) {
            queue.cancel();
            return false;
        };
        queue.setJobs({job});
        queue.run();

        EXPECT_FALSE(queue.results().front().written());
        const bool replaced = commit == CVOutputFile::Commit::Replace;
        ASSERT_TRUE(QFileInfo::exists(target)) << replaced;
        // Replaced: the new file is there, whole. Not replaced: the user's file is untouched
        // and nothing else is left.
        EXPECT_EQ(QFileInfo(target).size() > 100, replaced);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}
