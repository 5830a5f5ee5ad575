#include "AudioTestFiles.h"

#include "AudioData/AudioConvertManager.h"
#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioPlayManager.h"
#include "AudioData/AudioWaveDataSource.h"
#include "BatchConverter/BCControl/MusicConverter.h"
#include "Editor/Model/ID3Information.h"

#include "CVFFMovie.h"

#include "Fixtures.h"
#include "Probe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <taglib/fileref.h>
#include <taglib/flacfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

using audiotest::followingStretch;
using audiotest::FunctionDelegate;

namespace {

// A document as the export engine's owner answers for it: fixed marks and length, and the
// progress it was told.
class Owner : public AudioConvertManagerDelegate {
public:
    std::vector<AudioExportMark> marks;
    double length = 0; // seconds
    std::vector<float> progress;

    std::vector<AudioExportMark> getExportSplitMarkInfors() override { return marks; }
    double getAudioLength() override { return length; }
    void convertProgress(float p) override { progress.push_back(p); }
};

AudioExportMark mark(double time, const QString& title = {}, const QString& year = {}) {
    AudioExportMark m;
    m.markTime = time;
    m.ID3Infor.setId3Title(title);
    m.ID3Infor.setId3Year(year);
    return m;
}

// The left channel of a file as 44100 Hz float.
std::vector<float> decodeLeft(const QString& path) {
    CVFFMovie movie;
    std::vector<float> left;
    if (!movie.open(path.toStdString())) return left;
    movie.configOutputFormat(movie.defaultOutputFormat());
    const double seconds = cv_ff_time_to_double(movie.duration());
    const auto frames = int64_t(seconds * 44100);
    std::vector<float> buffer(2 * 1024);
    for (int64_t done = 0; done < frames; done += 1024) {
        if (!movie.readSample(buffer.data(), 1024)) break;
        for (int i = 0; i < 1024 && done + i < frames; ++i)
            left.push_back(buffer[2 * size_t(i)]);
    }
    return left;
}

// Every frame a file decodes to, stereo interleaved, whatever its header says of its length.
std::vector<float> decodeAll(const std::string& path) {
    CVFFMovie movie;
    std::vector<float> frames;
    if (!movie.open(path)) return frames;
    movie.configOutputFormat(movie.defaultOutputFormat());
    std::vector<float> buffer(2 * 4096);
    while (const int got = movie.readFrames(buffer.data(), 4096))
        frames.insert(frames.end(), buffer.begin(), buffer.begin() + 2 * got);
    return frames;
}

double rmsOf(const std::vector<float>& samples, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count && i < samples.size(); ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(count));
}

QJsonObject ffprobeJson(const QString& path) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(testsupport::ffprobe(
                                       path.toStdString(), "-of json -show_format -show_streams")))
        .object();
}

QJsonObject ffprobeTags(const QString& path) {
    const QJsonObject root = ffprobeJson(path);
    QJsonObject tags = root["format"].toObject()["tags"].toObject();
    // Ogg keeps its comments on the stream.
    for (const auto& stream : root["streams"].toArray()) {
        const QJsonObject streamTags = stream.toObject()["tags"].toObject();
        for (auto it = streamTags.begin(); it != streamTags.end(); ++it)
            if (!tags.contains(it.key())) tags[it.key()] = it.value();
    }
    QJsonObject lower;
    for (auto it = tags.begin(); it != tags.end(); ++it)
        lower[it.key().toLower()] = it.value();
    return lower;
}

class AudioConvertManagerTest : public ::testing::Test {
protected:
    // 20 s whose level steps up at 5 s and at 12 s, so each segment shows where it was cut.
    static void SetUpTestSuite() {
        const std::string steps = testsupport::fixture(
            "steps-0.1-0.2-0.3-at-5-12-20s-44100.wav",
            "-f lavfi -i "
            "'aevalsrc=(0.1+0.1*gte(t\\,5)+0.1*gte(t\\,12))*sin(2*PI*440*t):s=44100:d=20' "
            "-ac 2 -c:a pcm_f32le");
        dir_ = new testsupport::TempDir;
        store_ = new AudioDataManager(QString::fromStdString(dir_->file("ws")));
        ASSERT_TRUE(store_->loadAudioDataFromPath(QString::fromStdString(steps)));
        steps_ = store_->aryAudioDatas().front();
    }
    static void TearDownTestSuite() {
        steps_.reset();
        delete store_;
        delete dir_;
    }

    void SetUp() override {
        out_ = std::make_unique<testsupport::TempDir>();
        play_.source()->setDelegate(&document_);
        owner_.length = 20.0;
        manager_.setDelegate(&owner_);
        manager_.setMovieFormat(MusicConverter::defaultFormat());
    }

    // Renders the document and cuts it, as the window's export thread does.
    QList<QUrl> exportTo(const QString& folder) {
        const QString temp =
            AudioConvertManager::intermediatePathInFolder(QString::fromStdString(out_->file("")));
        manager_.startExportAudioMovie(temp, play_.movie());
        rendered_ = temp;
        return manager_.startSplitAudioExportPath(temp, folder);
    }
    QString folder() const { return QString::fromStdString(out_->path().string()); }

    FunctionDelegate document_{[](double t, std::vector<AudioSourceItem>& items) {
        const double end = steps_->audioLength();
        if (t >= end) return;
        items.push_back(followingStretch(steps_, 0, t, end));
        items.push_back(followingStretch(steps_, 1, t, end));
    }};
    AudioPlayManager play_;
    Owner owner_;
    AudioConvertManager manager_;
    std::unique_ptr<testsupport::TempDir> out_;
    QString rendered_; // the last export's intermediate file

    static inline testsupport::TempDir* dir_ = nullptr;
    static inline AudioDataManager* store_ = nullptr;
    static inline std::shared_ptr<const AudioDataItem> steps_;
};

// From the format table: a number no format has is refused (no extension), never taken for MP3.
TEST(AudioConvertManagerNames, FormatNumbersGiveTheirExtensionsAndTags) {
    const struct {
        int number;
        const char* extension;
        bool tags;
    } cases[] = {{0, "mp3", true},  {1, "m4a", true},  {2, "wav", false},  {3, "ac3", false},
                 {4, "wma", true},  {5, "ogg", true},  {6, "mka", false},  {7, "au", false},
                 {8, "flac", true}, {9, "caf", false}, {10, "aiff", true}, {11, "", false},
                 {-1, "", false}};
    const AudioConvertManager manager;
    for (const auto& c : cases) {
        EXPECT_EQ(manager.getExportType(c.number), c.extension) << c.number;
        EXPECT_EQ(manager.carriesTags(c.number), c.tags) << c.number;
    }
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(AudioConvertManager::exportFileName(time, 2, "flac"),
              "ExportAudio2026-03-04 05_06_07_2.flac");
}

// A segment's file name from a pattern: its tags as the panel keeps them (the track number in
// the "of" field), its number from 1, and the export's own name when there is no pattern or the
// pattern gives nothing.
TEST(AudioConvertManagerNames, SegmentNamesFromAPattern) {
    ID3Information tags;
    tags.setId3Title(QStringLiteral("Intro: part 1/2"));
    tags.setId3Artist(QStringLiteral("The Band"));
    tags.setId3TrackOf(QStringLiteral("3"));
    tags.setId3Track(QStringLiteral("12"));
    const struct {
        const char* pattern; // null: none
        bool restrictive;
        const char* expected;
    } cases[] = {
        {nullptr, false, "ExportAudio_4.mp3"},
        {"{track:02} - {title}", false, "03 - Intro: part 1_2.mp3"},
        {"{track:02} - {title}", true, "03 - Intro_ part 1_2.mp3"},
        {"{artist}/[{album}/]{segment:03} {track}-{tracktotal}", false,
         "The Band/005 3-12.mp3"},
        {"{album}", false, "ExportAudio_4.mp3"},
        {"{format}", false, "mp3.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern ? c.pattern : "none");
        std::optional<NamePattern> pattern;
        if (c.pattern) pattern = NamePattern::parse(QString::fromLatin1(c.pattern), nullptr);
        ASSERT_TRUE(!c.pattern || pattern);
        EXPECT_EQ(AudioConvertManager::segmentFileName(pattern ? &*pattern : nullptr, tags, 4,
                                                       QStringLiteral("mp3"),
                                                       QStringLiteral("ExportAudio_4.mp3"),
                                                       c.restrictive)
                      .toStdString(),
                  c.expected);
    }
}

TEST(AudioConvertManagerProgress, RenderingFillsTheFirstHalfAndEachSegmentAnEqualShare) {
    using M = AudioConvertManager;
    EXPECT_DOUBLE_EQ(M::overallProgress(M::Idle, 0.7, 0, 4), 0.0);
    EXPECT_DOUBLE_EQ(M::overallProgress(M::Rendering, 0.5, 0, 0), 0.25);
    // The second of four segments half written.
    EXPECT_DOUBLE_EQ(M::overallProgress(M::Splitting, 0, 1.5, 4), 0.6875);
    EXPECT_DOUBLE_EQ(M::overallProgress(M::Splitting, 0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(M::overallProgress(M::Finished, 0, 0, 4), 1.0);
}

// Three segments cut at 5 s and 12 s in every format that carries tags, one at a time and (for a
// lossless and a lossy one) in parallel: names, order, lengths, content and each segment's own
// tags, read back by TagLib and by ffprobe.
struct SplitCase {
    int format;
    const char* extension;
    bool parallel;
};

class AudioConvertManagerSplitTest : public AudioConvertManagerTest,
                                     public ::testing::WithParamInterface<SplitCase> {};

TEST_P(AudioConvertManagerSplitTest, ThreeSegmentsInOrderWithTheirOwnTags) {
    const SplitCase c = GetParam();
    owner_.marks = {mark(0, "Intro", "1999abc"), mark(5, "Middle", ""), mark(12, "End", "2001")};
    owner_.marks[1].ID3Infor.setId3TrackOf("2");
    owner_.marks[1].ID3Infor.setId3Track("3");
    QImage cover(40, 30, QImage::Format_RGB32);
    cover.fill(Qt::blue);
    owner_.marks[2].ID3Infor.setThumbnailImage(cover);
    manager_.setExportFormatNum(c.format);
    manager_.setEncodesInParallel(c.parallel);
    manager_.setMaxParallelEncodes(3);

    const QList<QUrl> files = exportTo(folder());
    ASSERT_EQ(files.size(), 3);
    // The levels step 1 : 2 : 3 from segment to segment.
    const double lengths[] = {5, 7, 8};
    double firstLevel = 0;
    for (int i = 0; i < 3; ++i) {
        const QString path = files[i].toLocalFile();
        const QString name = QFileInfo(path).fileName();
        EXPECT_TRUE(name.startsWith("ExportAudio")) << name.toStdString();
        EXPECT_TRUE(name.endsWith(QStringLiteral("_%1.%2").arg(i).arg(c.extension)))
            << name.toStdString();
        const std::vector<float> left = decodeLeft(path);
        EXPECT_NEAR(double(left.size()) / 44100, lengths[i], 0.1) << name.toStdString();
        // The middle second: the level of this segment and no other.
        const size_t middle = left.size() / 2;
        const double level = rmsOf(left, middle - 22050, 44100);
        if (i == 0) firstLevel = level;
        EXPECT_GT(firstLevel, 0.01);
        EXPECT_NEAR(level / firstLevel, i + 1, 0.05) << name.toStdString();

        TagLib::FileRef file(path.toLocal8Bit().constData());
        ASSERT_FALSE(file.isNull());
        const QString title = QString::fromStdString(file.tag()->title().to8Bit(true));
        EXPECT_EQ(title, owner_.marks[size_t(i)].ID3Infor.id3Title());
        EXPECT_EQ(ffprobeTags(path)["title"].toString(), title);
    }
    TagLib::FileRef first(files[0].toLocalFile().toLocal8Bit().constData());
    EXPECT_EQ(first.tag()->year(), 1999u);
    TagLib::FileRef second(files[1].toLocalFile().toLocal8Bit().constData());
    EXPECT_EQ(second.tag()->year(), 0u);
    EXPECT_EQ(second.tag()->track(), 2u);
    EXPECT_TRUE(ffprobeTags(files[1].toLocalFile())["track"].toString().startsWith("2"));

    // The cover of the last segment, as a JPEG front cover where the format names the type.
    QJsonObject picture;
    for (const QJsonValue stream : ffprobeJson(files[2].toLocalFile())["streams"].toArray())
        if (stream["disposition"]["attached_pic"].toInt() == 1) picture = stream.toObject();
    EXPECT_EQ(picture["codec_name"].toString(), QStringLiteral("mjpeg"));
    if (c.format != 1) {
        EXPECT_EQ(picture["tags"].toObject()["comment"].toString(),
                  QStringLiteral("Cover (front)"));
    }
    for (int i = 0; i < 2; ++i)
        for (const QJsonValue stream : ffprobeJson(files[i].toLocalFile())["streams"].toArray())
            EXPECT_NE(stream["disposition"]["attached_pic"].toInt(), 1) << "cover on segment " << i;
    EXPECT_EQ(manager_.converterType(), AudioConvertManager::Finished);
    EXPECT_EQ(manager_.currentNum(), 3);
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioConvertManagerSplitTest,
                         ::testing::Values(SplitCase{8, "flac", false}, SplitCase{8, "flac", true},
                                           SplitCase{0, "mp3", false}, SplitCase{0, "mp3", true},
                                           SplitCase{1, "m4a", false}, SplitCase{4, "wma", false},
                                           SplitCase{5, "ogg", false},
                                           SplitCase{10, "aiff", false}),
                         [](const auto& info) {
                             return std::string(info.param.extension) +
                                    (info.param.parallel ? "Parallel" : "Sequential");
                         });

// Segments played one after the other are the document: each starts on the frame nearest its
// mark and ends where the next begins, with no frame repeated or lost.
TEST_F(AudioConvertManagerTest, WavSegmentsJoinedAreTheRenderedDocument) {
    owner_.length = 397013 / 44100.0;
    owner_.marks = {mark(0), mark(2.5), mark(6.25)};
    manager_.setExportFormatNum(2);
    manager_.setEncodesInParallel(true);
    const QList<QUrl> files = exportTo(folder());
    ASSERT_EQ(files.size(), 3);
    std::vector<float> document = decodeAll(rendered_.toStdString());
    ASSERT_EQ(document.size(), 2u * 397013);
    // The render is float and the segments 16-bit PCM: compare what 16 bits keep of it.
    for (float& sample : document)
        sample = float(std::clamp(std::lrintf(sample * 32768.0f), -32768L, 32767L)) / 32768.0f;
    std::vector<float> joined;
    const size_t lengths[] = {110250, 165375, 121388};
    for (int i = 0; i < 3; ++i) {
        const std::vector<float> segment = decodeAll(files[i].toLocalFile().toStdString());
        EXPECT_EQ(segment.size() / 2, lengths[i]) << i;
        joined.insert(joined.end(), segment.begin(), segment.end());
    }
    EXPECT_TRUE(joined == document);
    EXPECT_TRUE(manager_.errors().isEmpty());
}

// Which segments become files, for marks laid out in different ways: a segment that cannot
// hold audio (its mark lies past the rendered end) is neither written nor listed, and the
// folder holds exactly the listed files besides the render.
TEST_F(AudioConvertManagerTest, EachSegmentWithAudioBecomesOneFile) {
    const struct {
        const char* name;
        std::vector<double> marks;
        double length;               // of the document, seconds
        std::vector<double> seconds; // of each file written, in order
    } cases[] = {
        {"three marks", {0, 5, 12}, 20, {5, 7, 8}},
        {"no user marks", {0}, 20, {20}},
        {"no marks at all", {}, 20, {}},
        {"marks past the end", {0, 25, 30}, 10, {10}},
        {"a mark past the end after two", {0, 4, 25}, 10, {4, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        out_ = std::make_unique<testsupport::TempDir>();
        owner_.marks.clear();
        for (double time : c.marks)
            owner_.marks.push_back(mark(time));
        owner_.length = c.length;
        manager_.setExportFormatNum(8);
        const QList<QUrl> files = exportTo(folder());
        ASSERT_EQ(size_t(files.size()), c.seconds.size());
        QStringList listed;
        for (size_t i = 0; i < c.seconds.size(); ++i) {
            const QString path = files[qsizetype(i)].toLocalFile();
            listed << QFileInfo(path).fileName();
            EXPECT_TRUE(path.endsWith(QStringLiteral("_%1.flac").arg(i))) << path.toStdString();
            EXPECT_NEAR(double(testsupport::ffmpegDecode(path.toStdString()).size()) / 2 / 44100,
                        c.seconds[i], 0.01)
                << path.toStdString();
        }
        QStringList inFolder;
        for (const auto& entry : std::filesystem::directory_iterator(out_->path()))
            inFolder << QString::fromStdString(entry.path().filename().string());
        inFolder.removeOne(QFileInfo(rendered_).fileName());
        listed.sort();
        inFolder.sort();
        EXPECT_EQ(inFolder, listed);
        // A segment cut at the end is whole, not a source that ended early.
        EXPECT_TRUE(manager_.errors().isEmpty()) << manager_.errors().join('\n').toStdString();
    }
}

TEST_F(AudioConvertManagerTest, AnUnknownFormatNumberWritesNothing) {
    owner_.marks = {mark(0)};
    manager_.setExportFormatNum(11);
    EXPECT_TRUE(exportTo(folder()).isEmpty());
    ASSERT_EQ(manager_.errors().size(), 1);
    EXPECT_TRUE(manager_.errors().front().contains("11"));
    for (const auto& entry : std::filesystem::directory_iterator(out_->path()))
        EXPECT_EQ(entry.path().extension(), ".wav") << entry.path(); // only the render
}

// Tags go into the file before it is moved into place; when they cannot be written (here a
// table that takes FLAC files for MP4 ones) the segment is still written whole, without tags,
// and the failure is reported.
TEST_F(AudioConvertManagerTest, ATagFailureKeepsTheAudioAndIsReported) {
    QFile resource(":/FormatInfo.plist");
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    QByteArray table = resource.readAll();
    const QByteArray flacTags = "<key>TagType</key>\n\t\t<string>flac</string>";
    ASSERT_TRUE(table.contains(flacTags));
    table.replace(flacTags, "<key>TagType</key>\n\t\t<string>mp4</string>");
    manager_.setFormatInfo(FormatInfo::fromBytes(table));
    owner_.marks = {mark(0, "Intro"), mark(5, "Rest")};
    manager_.setExportFormatNum(8);

    const QList<QUrl> files = exportTo(folder());
    ASSERT_EQ(files.size(), 2);
    EXPECT_NEAR(double(decodeLeft(files[1].toLocalFile()).size()) / 44100, 15.0, 0.05);
    const QStringList errors = manager_.errors();
    ASSERT_EQ(errors.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(errors[i].contains(files[i].toLocalFile()) && errors[i].contains("tags"))
            << errors[i].toStdString();
    TagLib::FLAC::File flac(files[0].toLocalFile().toLocal8Bit().constData());
    ASSERT_TRUE(flac.isValid());
    EXPECT_TRUE(flac.tag()->title().isEmpty());
    int hidden = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out_->path()))
        hidden += entry.path().filename().string().starts_with(".");
    EXPECT_EQ(hidden, 0);
}

// Two exports in the same second take the same names: the files already there stay as they
// were and the new ones take the next free names.
TEST_F(AudioConvertManagerTest, AClashNeverOverwrites) {
    owner_.marks = {mark(0), mark(10)};
    manager_.setExportFormatNum(2);
    const QDateTime now = QDateTime::currentDateTime();
    std::vector<std::string> taken;
    for (int s = 0; s < 30; ++s)
        for (int index = 0; index < 2; ++index) {
            const QString name = AudioConvertManager::exportFileName(now.addSecs(s), index, "wav");
            taken.push_back(out_->file(name.toStdString()));
            std::ofstream(taken.back()) << "keep me";
        }
    const QList<QUrl> files = exportTo(folder());
    ASSERT_EQ(files.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(files[i].toLocalFile().endsWith(QStringLiteral("_%1 (2).wav").arg(i)))
            << files[i].toLocalFile().toStdString();
    for (const auto& path : taken) {
        std::ifstream in(path);
        std::string text;
        std::getline(in, text);
        EXPECT_EQ(text, "keep me") << path;
    }
}

// The bar polled on the UI thread while segments are encoded at once only rises, and ends full,
// with and without a measuring pass per segment.
TEST_F(AudioConvertManagerTest, ProgressOnlyRises) {
    int argc = 0;
    QCoreApplication* app =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, nullptr);
    owner_.marks = {mark(0), mark(2), mark(4), mark(6), mark(9), mark(15)};
    manager_.setExportFormatNum(8);
    manager_.setEncodesInParallel(true);
    manager_.setMaxParallelEncodes(3);
    for (const auto mode : {LoudnessSettings::Mode::Off, LoudnessSettings::Mode::Normalise}) {
        LoudnessSettings loudness;
        loudness.mode = mode;
        manager_.setLoudness(loudness);
        owner_.progress.clear();
        const auto out = std::make_unique<testsupport::TempDir>();
        const QString into = QString::fromStdString(out->path().string());
        manager_.startGetConverterProgress();
        auto done = std::async(std::launch::async, [this, into] { return exportTo(into); });
        while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        manager_.converterProgress();
        EXPECT_EQ(done.get().size(), 6);
        ASSERT_FALSE(owner_.progress.empty());
        for (size_t i = 1; i < owner_.progress.size(); ++i)
            EXPECT_GE(owner_.progress[i], owner_.progress[i - 1]) << i;
        EXPECT_FLOAT_EQ(owner_.progress.back(), 1.0f);
    }
    delete app;
}

// Each segment is measured and brought to the target on its own, whatever its neighbours'
// levels; a segment too short to measure is written as it is and named in a note.
TEST_F(AudioConvertManagerTest, EachSegmentIsNormalisedOnItsOwn) {
    owner_.marks = {mark(0), mark(5), mark(12), mark(19.8)};
    manager_.setExportFormatNum(8);
    LoudnessSettings loudness;
    loudness.mode = LoudnessSettings::Mode::Normalise;
    loudness.targetLufs = -16;
    manager_.setLoudness(loudness);
    const QList<QUrl> files = exportTo(folder());
    ASSERT_EQ(files.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(testsupport::ffmpegEbur128({files[i].toLocalFile().toStdString()}).integrated,
                    -16.0, 0.5)
            << i;
    // The short last segment keeps the level it had: a 0.3 sine spread to two channels at
    // -3 dB each, an RMS of 0.15.
    const std::vector<float> last = decodeLeft(files[3].toLocalFile());
    ASSERT_GT(last.size(), 8000u);
    EXPECT_NEAR(rmsOf(last, 0, 8000), 0.15, 0.005);
    EXPECT_EQ(manager_.loudnessNotes(),
              QStringList{files[3].fileName() +
                          QStringLiteral(": left as it is: shorter than 0.4 s, too short to "
                                         "measure")});
}

} // namespace

// What a file's tags give the first segment of a document opened from it: exactly what the
// export would write back (track and disk numbers not swapped with their totals), and only
// into fields still empty.
TEST(AudioConvertManagerTags, AFileFillsTheEmptyFieldsWithWhatTheExportWouldWrite) {
    testsupport::TempDir dir;
    const struct {
        const char* extension;
        const char* codec;
        Lirotag::FileType type;
    } formats[] = {{"mp3", "-c:a libmp3lame -b:a 128k", Lirotag::FileType::Mpeg},
                   {"flac", "-c:a flac", Lirotag::FileType::Flac}};
    for (const auto& [extension, codec, type] : formats) {
        SCOPED_TRACE(extension);
        const std::string source = testsupport::fixture(
            std::string("tone-440-stereo-1s.") + extension,
            std::string("-f lavfi -i sine=frequency=440:duration=1 -ac 2 -ar 44100 ") + codec);
        const QString path = QString::fromStdString(dir.file(std::string("tagged.") + extension));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(QString::fromStdString(source), path));
        ID3Information written;
        written.setId3Title("Morning");
        written.setId3Artist("The Testers");
        written.setId3Album("Fixtures");
        written.setId3Composer("A. Writer");
        written.setId3Year("2021");
        written.setId3TrackOf("3");
        written.setId3Track("12");
        written.setId3DiskOf("1");
        written.setId3Disk("2");
        written.setId3Genre("Jazz");
        written.setId3Comments("first take");
        QImage cover(20, 10, QImage::Format_RGB32);
        cover.fill(Qt::red);
        written.setThumbnailImage(cover);
        Lirotag tag;
        tag.setMp3MusicPath_(path, type);
        tag.initAllData();
        AudioConvertManager::setTagFieldsFromInfo(tag, written);
        ASSERT_TRUE(tag.replaceMp3Tag());

        ID3Information typed;
        typed.setId3Title("My own title");
        AudioConvertManager::fillEmptyID3InfoFromFile(path, type, &typed);
        EXPECT_EQ(typed.id3Title(), "My own title");
        using Getter = const QString& (ID3Information::*)() const;
        for (Getter field :
             {&ID3Information::id3Artist, &ID3Information::id3Album, &ID3Information::id3Composer,
              &ID3Information::id3Year, &ID3Information::id3TrackOf, &ID3Information::id3Track,
              &ID3Information::id3DiskOf, &ID3Information::id3Disk, &ID3Information::id3Genre,
              &ID3Information::id3Comments})
            EXPECT_EQ((typed.*field)(), (written.*field)());
        EXPECT_EQ(typed.thumbnailImage().size(), cover.size());

        // A file without tags, or no file at all, leaves every field as it was.
        ID3Information untouched;
        untouched.setId3Year("1999");
        AudioConvertManager::fillEmptyID3InfoFromFile(QString::fromStdString(source), type,
                                                      &untouched);
        AudioConvertManager::fillEmptyID3InfoFromFile(path + ".missing", type, &untouched);
        AudioConvertManager::fillEmptyID3InfoFromFile(path, Lirotag::FileType::None, &untouched);
        EXPECT_EQ(untouched.id3Year(), "1999");
        EXPECT_TRUE(untouched.id3Title().isEmpty());
        EXPECT_TRUE(untouched.thumbnailImage().isNull());
    }
}
