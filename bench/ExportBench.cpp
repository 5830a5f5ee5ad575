// tessaro-bench export-bench SOURCE SEGMENTS [--sequential] [--format N]: the editor's export of
// a document holding SOURCE whole on both channels, cut into SEGMENTS equal segments, to MP3
// 192 kbit/s (or format number N at the table's defaults), against ffmpeg encoding SOURCE in
// one run with the same settings. Loading SOURCE into the data store is not timed.
#include "BenchCommand.h"

#include "AudioData/AudioConvertManager.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioPlayManager.h"
#include "AudioData/AudioWaveDataSource.h"
#include "AudioData/AudioWaveDataSourceDelegate.h"
#include "BatchConverter/BCControl/FormatInfo.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/View/ExportSettingsView.h"

#include "CVFFMovie.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

// Export time as a share of ffmpeg encoding the same source once.
constexpr double kParallelGoal = 0.65;

// Both channels always, as the window answers while an export reads the movie.
class Document : public AudioWaveDataSourceDelegate, public AudioConvertManagerDelegate {
public:
    void mediaSourceAtTime(double time, std::vector<AudioSourceItem>& items) override {
        // Appends left before right and skips a channel that has nothing at this time, so a call
        // adds at most two items. Items already in the vector stay.
        for (const AudioEditController* channel : {&left, &right})
            if (auto item = channel->mediaSourceAtTime(time)) items.push_back(*item);
    }
    std::vector<AudioExportMark> getExportSplitMarkInfors() override { return marks; }
    // The left channel can answer for both, because run inserts the same source whole into each.
    double getAudioLength() override { return left.lengthOfDataSource(); }

    // The IDs double as suffixes of the store's names: insertWhole turns /a/x.wav into /a/x.wav_0
    // for the left channel and /a/x.wav_1 for the right.
    AudioEditController left{QStringLiteral("_0")};
    AudioEditController right{QStringLiteral("_1")};
    std::vector<AudioExportMark> marks;
};

// Puts the channel's half of the source at time 0 as one item covering its full length. The store
// must have loaded the same path before, as the length is looked up there; a length that is zero,
// negative or not a number returns false and inserts nothing.
bool insertWhole(AudioEditController& channel, AudioDataManager& store, const QString& path) {
    channel.setDataManager(&store);
    const QString nameID = path + channel.ID();
    const double length = store.audioLengthForIDStringTag(nameID);
    if (!(length > 0)) return false;
    const AudioReferenceListItem whole(nameID, 0.0, length);
    const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&whole);
    channel.insertExistedAudioListRangeLengthAtTime(list.get(), length, 0.0);
    return true;
}

// Wall-clock seconds of one ffmpeg run, process start included, or -1 when it cannot start or
// exits with an error. A bitrate of 0 or less leaves out -b:a, so the encoder uses its own
// default.
double ffmpegSeconds(const QString& source, const QString& codec, int bitrate, const QString& out) {
    QStringList args = {"-v", "error", "-y", "-i", source, "-c:a", codec};
    if (bitrate > 0) args << "-b:a" << QString::number(bitrate);
    args << out;
    QElapsedTimer clock;
    clock.start();
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    // The -1 turns off QProcess's default limit of 30 seconds, which a long source could exceed.
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0) return -1;
    return double(clock.nsecsElapsed()) / 1e9;
}

// Returns 2 for missing arguments or an unknown format number, and 1 when the source cannot be
// loaded or inserted or the number of files is wrong.
int run(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: export-bench SOURCE SEGMENTS [--sequential] [--format N]\n");
        return 2;
    }
    // Made absolute once, then used for loading, for the channel names and for ffmpeg, so that all
    // three agree on the path.
    const QString source = QFileInfo(QString::fromStdString(args[0])).absoluteFilePath();
    // At least one segment, so that the marks below are never empty when the first one gets its
    // title.
    const int segments = std::max(1, std::stoi(args[1]));
    bool parallel = true;
    int format = 0;
    for (size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--sequential") parallel = false;
        // Steps over the number it consumes. A --format at the very end has no value and leaves
        // format 0.
        if (args[i] == "--format" && i + 1 < args.size()) format = std::stoi(args[++i]);
    }
    // Declared before the store, so it is destroyed after it and the workspace folder outlasts its
    // user.
    QTemporaryDir work;
    AudioDataManager store(work.filePath(QStringLiteral("ws")));
    if (!store.loadAudioDataFromPath(source)) {
        std::fprintf(stderr, "export-bench: cannot load %s\n", qPrintable(source));
        return 1;
    }
    int code = 0;
    {
        // The inner block ends the document, the player and the manager before the store, to which
        // both channels hold a pointer.
        Document document;
        if (!insertWhole(document.left, store, source) ||
            !insertWhole(document.right, store, source))
            return 1;
        const double length = document.left.lengthOfDataSource();
        // Marks are segment starts only: 600 s in 4 segments gives 0, 150, 300 and 450, with no
        // mark at the end.
        for (int i = 0; i < segments; ++i)
            document.marks.push_back({length * i / segments, {}});
        document.marks.front().ID3Infor.setId3Title(QStringLiteral("First"));

        const FormatInfo table = FormatInfo::fromResource();
        const QString name = table.editorFormatForNumber(format);
        if (name.isEmpty()) {
            std::fprintf(stderr, "export-bench: no editor format %d\n", format);
            return 2;
        }
        AudioPlayManager play;
        // The document serves two sides: the player's source asks it for the audio at a time, and
        // the manager asks it for the marks and the length. Both must be connected before the
        // export starts.
        play.source()->setDelegate(&document);
        AudioConvertManager manager;
        manager.setDelegate(&document);
        manager.setMovieFormat(table.defaultMovieFormatFor(name));
        manager.setExportFormatNum(format);
        manager.setEncodesInParallel(parallel);
        const QString folder = work.filePath(QStringLiteral("out"));
        QDir().mkpath(folder);
        const QString temp = AudioConvertManager::intermediatePathInFolder(work.path());

        QElapsedTimer clock;
        clock.start();
        // The export has two steps that must run in this order: the first writes the movie to the
        // intermediate file, the second splits that file into the output folder. One clock runs
        // through both, so the split time is the total minus the render time.
        manager.startExportAudioMovie(temp, play.movie());
        const double render = double(clock.nsecsElapsed()) / 1e9;
        const QList<QUrl> files = manager.startSplitAudioExportPath(temp, folder);
        const double total = double(clock.nsecsElapsed()) / 1e9;
        play.source()->setDelegate(nullptr);

        // The same table entry the manager was given, so ffmpeg encodes with the matching codec
        // and bitrate.
        const CVFFMovieFileOutputFormat record = table.defaultMovieFormatFor(name);
        const QString ext = manager.getExportType(format);
        const double ffmpeg =
            ffmpegSeconds(source, table.getCodecWithFormat(name), record.audio_bitrate,
                          work.filePath(QStringLiteral("ffmpeg.") + ext));
        std::printf("document %.1f s, %d segments, %s, %s\n", length, segments, qPrintable(name),
                    parallel ? "parallel" : "sequential");
        std::printf("files %lld\nrender %.2f s\nsplit %.2f s\nexport %.2f s\n",
                    static_cast<long long>(files.size()), render, total - render, total);
        // Below 1 the export beat ffmpeg: 12 s against 20 s gives 0.60, within the goal of 0.65.
        const double ratio = ffmpeg > 0 ? total / ffmpeg : 0.0;
        std::printf("ffmpeg %.2f s\nratio %.2f\n", ffmpeg, ratio);
        // The goal for a parallel export of an hour in 20 segments.
        if (parallel)
            std::printf("goal %.2f %s\n", kParallelGoal, ratio <= kParallelGoal ? "met" : "missed");
        // The exit code depends on the number of files alone; a missed goal is printed but does
        // not fail the run.
        code = files.size() == segments ? 0 : 1;
    }
    return code;
}

const bool registered =
    registerBenchCommand({"export-bench", "SOURCE SEGMENTS [--sequential] [--format N]", run});

} // namespace
