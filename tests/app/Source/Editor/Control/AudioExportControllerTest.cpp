// The editor's export driven as the window drives it, over two edited channels and real marks,
// with no window: the settings, the folder chooser, the worker, the sheet and the answers.
#include "Editor/Control/AudioExportController.h"

#include "AudioData/AudioConvertManager.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioPlayManager.h"
#include "AudioData/AudioWaveDataSource.h"
#include "AudioData/AudioWaveDataSourceDelegate.h"
#include "Control/FileManagerReveal.h"
#include "Control/ToolControl.h"
#include "Control/UserDefaultControl.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioExportControllerDelegate.h"
#include "Editor/Control/ExportSettingsController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Control/SplitMarkInforManagerDelegate.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/View/ExportSettingsView.h"
#include "View/ResultLineView.h"
#include "WndController/PromptHook.h"
#include "WndController/WaittingAudioConvertWndController.h"

#include "CVFFMovie.h"
#include "CVMediaSource.h"
#include "Fixtures.h"
#include "PrivateSettings.h"
#include "View/NamePatternField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// The window's side of an export: two channels, the split marks, the playback movie answering
// with both channels while the export reads it.
class Document : public AudioExportControllerDelegate,
                 public AudioWaveDataSourceDelegate,
                 public SplitMarkInforManagerDelegate {
public:
    // All members are built before this body runs, so both objects can be given `this`. From here
    // on the playback source gets its sound from mediaSourceAtTime below.
    Document() {
        play.source()->setDelegate(this);
        marks.setDelegate(this);
    }
    // The body runs while the members still exist, so the source lets go of this object before
    // anything it could ask for is torn down.
    ~Document() override { play.source()->setDelegate(nullptr); }

    CVFFMovie* exportMovie() override { return play.movie(); }
    ResultLineView* exportResultLine() override { return &line; }
    void stopPlaying() override { ++stops; }
    // Turns the manager's mark pointers into the records the export takes, in the manager's order.
    // Each mark's ID3 information is dereferenced unchecked, so every mark must have one.
    std::vector<AudioExportMark> getExportSplitMarkInfors() override {
        std::vector<AudioExportMark> copies;
        for (const SplitMarkInformation* mark : marks.getExportSplitMarkInfors())
            copies.push_back({mark->markTime(), *mark->ID3Infor()});
        return copies;
    }
    // The left channel stands for the whole document. SetUp gives both channels the same insert
    // and the same cut, so both are 4 s long.
    double getAudioLength() override { return lengthOfDataSource(); }
    void willStartExporting() override { ++starts; }
    void willEndExporting() override { ++ends; }
    double lengthOfDataSource() const override { return left.lengthOfDataSource(); }

    // Playback thread: both channels while exporting, as the window answers then.
    void mediaSourceAtTime(double time, std::vector<AudioSourceItem>& items) override {
        if (!play.movie()->exportMovie()) return;
        // Left is pushed before right, and a channel with nothing at this time adds no item, so
        // one call adds between zero and two.
        for (const AudioEditController* channel : {&left, &right})
            if (auto item = channel->mediaSourceAtTime(time)) items.push_back(*item);
    }

    // The ID is a suffix: SetUp appends it to the file's path to get the name under which the
    // store knows this channel's sound.
    AudioEditController left{QStringLiteral("_0")};
    AudioEditController right{QStringLiteral("_1")};
    AudioPlayManager play;
    SplitMarkInforManager marks;
    ResultLineView line;
    // Counts of the calls the controller made to stopPlaying, willStartExporting and
    // willEndExporting. A refused or cancelled export must leave `starts` at 0.
    int stops = 0, starts = 0, ends = 0;
};

// Root mean square of one channel of interleaved stereo, where channel is 0 or 1. For {0.3, 0.1,
// -0.3, -0.1} and channel 0, n is 2, the sum is 0.18 and the result is 0.3. An empty vector gives
// 0 instead of a division by zero.
double rms(const std::vector<float>& frames, int channel) {
    double sum = 0;
    const size_t n = frames.size() / 2;
    for (size_t i = 0; i < n; ++i)
        sum += double(frames[2 * i + size_t(channel)]) * frames[2 * i + size_t(channel)];
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

// Each test gets its own folders, store, document and controller, but the user defaults are set up
// once for the suite, so a preference stored by one test is still there for the next.
class AudioExportControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Private user defaults: the parallel setting is stored there.
        testsupport::usePrivateSettings("AudioExportControllerTest");
    }

    void SetUp() override {
        // 5 s: 0.4 on the left, 0.2 on the right.
        const QString path = QString::fromStdString(testsupport::fixture(
            "tone-440-left-0.4-right-0.2-5s-f32-44100.wav",
            "-f lavfi -i 'aevalsrc=0.4*sin(2*PI*440*t)|0.2*sin(2*PI*440*t):s=44100:d=5' "
            "-c:a pcm_f32le"));
        // A failed load ends SetUp here, and gtest then skips the test body, so no test runs over
        // an empty document.
        ASSERT_TRUE(store_.loadAudioDataFromPath(path));
        for (auto* channel : {&document_.left, &document_.right}) {
            channel->setDataManager(&store_);
            const QString nameID = path + channel->ID();
            const double length = store_.audioLengthForIDStringTag(nameID);
            const AudioReferenceListItem whole(nameID, 0.0, length);
            // One item covering the whole 5 s is inserted at 0; the cut of the first second then
            // leaves 4 s, the length the tests below count on.
            const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&whole);
            channel->insertExistedAudioListRangeLengthAtTime(list.get(), length, 0.0);
            // The export renders the document as edited: the first second is gone.
            channel->deleFromTimeToTime(0.0, 1.0);
            // Called after the insert and the cut, so that the refresh covers both edits.
            channel->refreshPlaybackLists();
        }
        controller_.setDelegate(&document_);
        // Takes the place of the file manager: the files to be shown are only recorded, for the
        // tests to compare.
        FileManagerReveal::setShower([this](const QList<QUrl>& files) { revealed_ = files; });
    }
    void TearDown() override {
        // The hooks are static and their lambdas capture this fixture or a test's locals, so they
        // are emptied before those could be used again by another test.
        FileManagerReveal::setShower({});
        PromptHook::setChooseFolder({});
        PromptHook::setAsk({});
    }

    QString outFolder() const { return QString::fromStdString(out_.path().string()); }
    // Counts the direct entries of the folder, subfolders included as one each, so 0 means that
    // nothing at all was written there.
    int filesInOutFolder() const {
        return int(std::distance(std::filesystem::directory_iterator(out_.path()),
                                 std::filesystem::directory_iterator()));
    }
    // Answers the folder chooser without showing it and counts how often it was asked. The answer
    // is captured by value because the hook runs after this function has returned; an empty string
    // stands for Cancel.
    void chooseFolder(const QString& answer) {
        PromptHook::setChooseFolder([this, answer](QWidget*, const QString&, const QString&) {
            ++chooserShown_;
            return answer;
        });
    }

    // Declaration order matters here. The folders come first because the store and the controller
    // are built from workspace_, and document_ comes before controller_ so that the delegate
    // outlives the controller that points to it.
    testsupport::TempDir workspace_, out_;
    AudioDataManager store_{QString::fromStdString(workspace_.file("ws"))};
    Document document_;
    AudioExportController controller_{FormatInfo::fromResource(),
                                      QString::fromStdString(workspace_.path().string())};
    QList<QUrl> revealed_;
    int chooserShown_ = 0;
};

TEST_F(AudioExportControllerTest, CancellingTheFolderChooserOrTheSettingsChangesNothing) {
    chooseFolder(QString());
    controller_.exportAudio();
    ASSERT_TRUE(controller_.settingsDialog()->isVisible());
    // Accepting the settings leads straight to the folder chooser, within this call, so the count
    // can be checked on the next line. The empty answer then ends the export before it starts.
    controller_.settingsDialog()->accept();
    EXPECT_EQ(chooserShown_, 1);

    controller_.exportAudio();
    controller_.settingsDialog()->reject();
    EXPECT_EQ(chooserShown_, 1) << "no folder is asked for after the settings were cancelled";

    EXPECT_FALSE(controller_.isExporting());
    EXPECT_EQ(document_.starts, 0);
    EXPECT_EQ(filesInOutFolder(), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(workspace_.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "only the data store's folder";
    EXPECT_TRUE(revealed_.isEmpty());
    // One stop for each of the two exportAudio calls, although neither led to an export.
    EXPECT_EQ(document_.stops, 2) << "playback pauses before the settings show";
}

// The File names field shows what the first segment's file will be called; a pattern that is
// none says why in its place and no folder can be chosen, nor an export started, until it is
// mended. An empty field keeps the export's own names.
TEST_F(AudioExportControllerTest, TheFileNamesFieldPreviewsAndABadPatternHoldsTheExport) {
    // The start information describes the segment before the first mark, here the whole document.
    // Title and track feed the pattern: "{track:02} - {title}" with "1" and "Intro" gives "01 -
    // Intro", and the current format adds ".mp3".
    document_.marks.startSplitMarkInformation()->ID3Infor()->setId3Title(QStringLiteral("Intro"));
    document_.marks.startSplitMarkInformation()->ID3Infor()->setId3TrackOf(QStringLiteral("1"));
    controller_.exportAudio();
    ASSERT_TRUE(controller_.settingsDialog()->isVisible());
    NamePatternField* names = controller_.accessoryView()->namePatternField();
    auto* choose = controller_.settingsDialog()->findChild<QPushButton*>("chooseFolder");
    ASSERT_TRUE(choose);
    // For a valid pattern the preview is a file name; for an invalid one the same label holds the
    // reason, so a single expression checks either.
    const struct {
        const char* pattern;
        bool valid;
        const char* preview; // a regular expression
    } cases[] = {
        {"{track:02} - {title}", true, "^01 - Intro\\.mp3$"},
        {"{title", false, "^unclosed \\{$"},
        {"", true, "^ExportAudio.+_0\\.mp3$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        names->patternEdit()->setText(QString::fromLatin1(c.pattern));
        EXPECT_EQ(names->isValid(), c.valid);
        EXPECT_EQ(choose->isEnabled(), c.valid);
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.preview))
                        .match(names->previewText())
                        .hasMatch())
            << names->previewText().toStdString();
    }
    // Well formed this time, but with a field name that does not exist. The dialog is closed and
    // exportToFolder is called directly, so the refusal has to come from the controller and not
    // from the disabled button.
    names->patternEdit()->setText(QStringLiteral("{titel}"));
    controller_.settingsDialog()->reject();
    EXPECT_FALSE(controller_.exportToFolder(outFolder()));
    EXPECT_EQ(document_.starts, 0);
    // An empty pattern is valid, as the third case shows, so the field does not end the test with
    // a bad one.
    names->patternEdit()->clear();
}

// The render needs somewhere to go: never the current folder.
TEST_F(AudioExportControllerTest, WithoutAWorkspaceNothingStarts) {
    // Replaces the folder given at construction. The target folder is a good one, so the refusal
    // can only come from the empty workspace.
    controller_.setWorkspace(QString());
    EXPECT_FALSE(controller_.exportToFolder(outFolder()));
    EXPECT_FALSE(controller_.isExporting());
    EXPECT_EQ(document_.starts, 0);
    EXPECT_EQ(filesInOutFolder(), 0);
}

// Marks at 1 s and 2.5 s of the 4 s edited document: three WAV files of 1, 1.5 and 1.5 s with
// both channels at their own levels, revealed, and the document back in the idle status.
TEST_F(AudioExportControllerTest, ExportsEachSegmentOfBothEditedChannels) {
    // Mark times count on the edited document: 1.0 here is 2.0 s in the fixture's file. The bounds
    // 0, 1, 2.5 and 4 give the lengths 1, 1.5 and 1.5 s.
    document_.marks.insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(1.0));
    document_.marks.insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(2.5));
    ExportSettingsView* settings = controller_.accessoryView();
    settings->formatSettingButton()->setCurrentText("WAV - Waveform Audio(*.wav)");
    // Off differs from the default `true` passed when the preference is read at the end, so that
    // check can tell a stored choice from a missing one.
    settings->parallelCheckBox()->setChecked(false);
    chooseFolder(outFolder());
    // Created before the export starts, so that the end signal cannot be missed.
    QSignalSpy finished(&controller_, &AudioExportController::exportEnded);

    controller_.exportAudio();
    controller_.settingsDialog()->accept();
    // accept() returns while the export is still running; its end arrives through the event loop
    // that finished.wait() runs, for 60 s at the longest.
    EXPECT_TRUE(controller_.isExporting());
    EXPECT_EQ(document_.starts, 1);
    ASSERT_TRUE(finished.wait(60000));

    // The signal's first argument carries the outcome. Its files are in segment order, which the
    // "_0", "_1" and "_2" endings below confirm.
    const auto files = finished.front().front().value<AudioExportController::Outcome>().files;
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(revealed_, files);
    // Told by the export itself, with no window to say it.
    EXPECT_EQ(document_.line.text().toStdString(), QStringLiteral("Exported 3 files to %1")
                                                       .arg(ToolControl::displayPath(outFolder()))
                                                       .toStdString());
    EXPECT_EQ(document_.ends, 1);
    EXPECT_FALSE(controller_.isExporting());
    EXPECT_FALSE(controller_.progressWindow()->isStartProgress());
    const double lengths[] = {1.0, 1.5, 1.5};
    for (int i = 0; i < 3; ++i) {
        const std::string path = files[i].toLocalFile().toStdString();
        EXPECT_TRUE(files[i].toLocalFile().endsWith(QStringLiteral("_%1.wav").arg(i))) << path;
        CVFFMovie movie;
        ASSERT_TRUE(movie.open(path));
        movie.configOutputFormat(movie.defaultOutputFormat());
        EXPECT_NEAR(cv_ff_time_to_double(movie.duration()), lengths[i], 1e-5) << path;
        // Room for 22050 interleaved stereo frames, half a second at 44100 Hz, which fits even in
        // the shortest segment of 1 s.
        std::vector<float> frames(2 * 22050);
        ASSERT_TRUE(movie.readSample(frames.data(), 22050));
        // The ratio 0.4 / 0.2 = 2 fails if the channels are swapped, mixed or doubled. The next
        // check ties it to a level: a sine of amplitude 0.4 has an RMS of 0.4 / √2, about 0.283.
        EXPECT_NEAR(rms(frames, 0) / rms(frames, 1), 2.0, 0.05) << path;
        EXPECT_NEAR(rms(frames, 0), 0.4 / std::sqrt(2.0), 0.02) << path;
    }
    // The render does not stay behind in the workspace.
    for (const auto& entry : std::filesystem::directory_iterator(workspace_.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("audiotemp_"));
    EXPECT_FALSE(UserDefaultControl::preferenceValueForKeyDefault(
                     UserDefaultControl::kEncodeSegmentsInParallelKey, true)
                     .toBool())
        << "the choice is kept in the user defaults";
}

// The target chosen beside the format reaches every segment, each measured on its own; what
// could not be done is told after the export, and the choice is kept.
TEST_F(AudioExportControllerTest, NormalisesEachSegmentAndTellsWhatItCouldNot) {
    // Splits the 4 s into 3.8 s and 0.2 s. The second piece is below the 0.4 s a loudness
    // measurement needs, so exactly one file cannot reach the target.
    document_.marks.insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(3.8));
    ExportSettingsView* settings = controller_.accessoryView();
    settings->formatSettingButton()->setCurrentText("FLAC - Raw Audio(*.flac)");
    settings->loudnessPopButton()->setCurrentText("-16 LUFS");
    chooseFolder(outFolder());
    QStringList notes;
    // Every question is answered with its cancel button, so no prompt can block the test, but only
    // the loudness report is kept, one line for each file it names.
    PromptHook::setAsk([&](QWidget*, const PromptHook::Question& question) {
        if (question.text == QStringLiteral("Not every file is at the loudness target:"))
            notes = question.informativeText.split(QLatin1Char('\n'));
        return question.cancelButton;
    });
    QSignalSpy finished(&controller_, &AudioExportController::exportEnded);

    controller_.exportAudio();
    controller_.settingsDialog()->accept();
    ASSERT_TRUE(finished.wait(60000));
    const auto files = finished.front().front().value<AudioExportController::Outcome>().files;
    ASSERT_EQ(files.size(), 2);
    // The written file is measured by ffmpeg, independently of the export's own figures, and may
    // be half a unit off the target.
    EXPECT_NEAR(testsupport::ffmpegEbur128({files[0].toLocalFile().toStdString()}).integrated,
                -16.0, 0.5);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].startsWith(files[1].fileName() + ": left as it is: shorter than 0.4 s"))
        << notes[0].toStdString();
    // The fallback of 0 cannot pass for -16, so the value must have been stored.
    EXPECT_EQ(UserDefaultControl::preferenceValueForKeyDefault(
                  UserDefaultControl::kNormaliseLoudnessKey, 0)
                  .toInt(),
              -16);
    // The user defaults are shared by the suite, so the target is switched off again for the tests
    // that follow.
    settings->loudnessPopButton()->setCurrentText("Off");
}

// The eleven formats in the engine's order; a new format brings its own defaults back.
TEST_F(AudioExportControllerTest, SettingsOfferTheEditorFormatsWithTheirDefaults) {
    ExportSettingsView* view = controller_.accessoryView();
    QComboBox* format = view->formatSettingButton();
    ASSERT_EQ(format->count(), 11);
    for (int i = 0; i < format->count(); ++i) {
        // The item data is the format number and has to equal the row, because the index set below
        // is compared with exportFormatNum().
        EXPECT_EQ(format->itemData(i).toInt(), i);
        EXPECT_TRUE(
            format->itemText(i).contains("*." + AudioConvertManager().getExportType(i) + ")"))
            << format->itemText(i).toStdString();
    }
    EXPECT_EQ(view->bitRatePopButton()->currentText(), "192 kbps");
    view->bitRatePopButton()->setCurrentText("128 kbps");
    view->sampleRatePopButton()->setCurrentText("22050 Hz");
    ExportSettingsController* settings = controller_.exportSettings();
    // The chosen texts become plain numbers in the record: "128 kbps" turns into 128000 and "22050
    // Hz" into 22050.
    CVFFMovieFileOutputFormat record = settings->movieFormat();
    EXPECT_EQ(record.audio_bitrate, 128000);
    EXPECT_EQ(record.sample_rate, 22050);
    EXPECT_EQ(cv_get_channel_layout_nb_channels(record.channel_layout), 2);

    format->setCurrentIndex(8); // FLAC: no bit rates
    EXPECT_EQ(settings->exportFormatNum(), 8);
    EXPECT_EQ(view->bitRatePopButton()->count(), 0);
    EXPECT_FALSE(view->bitRatePopButton()->isEnabled()) << "off, not an empty choice";
    // The caption is found through its buddy link to the combo box and has to be disabled together
    // with it.
    for (QLabel* label : view->findChildren<QLabel*>()) {
        if (label->buddy() == view->bitRatePopButton()) {
            EXPECT_FALSE(label->isEnabled());
        }
    }
    EXPECT_EQ(settings->movieFormat().audio_bitrate, 0);
    // Coming back to the first format restores 192 kbps and 44100 Hz, not the 128 kbps and 22050
    // Hz picked earlier.
    format->setCurrentIndex(0);
    EXPECT_TRUE(view->bitRatePopButton()->isEnabled());
    EXPECT_EQ(view->bitRatePopButton()->currentText(), "192 kbps");
    EXPECT_EQ(view->sampleRatePopButton()->currentText(), "44100 Hz");
    // An unknown setting name gives an invalid QVariant, not a default value.
    EXPECT_EQ(settings->getValueWithTypeFormat("Nothing", format->currentText()), QVariant());
}

TEST_F(AudioExportControllerTest, TheSheetStopsAt98PercentUntilItCloses) {
    controller_.progressWindow()->beginSheetForWindow(nullptr);
    controller_.progressWindow()->startProgress();
    // Progress comes in as a fraction and is shown in percent, held at 98: 0.5 gives 50, while 1.0
    // gives 98 and not 100.
    controller_.convertProgress(0.5f);
    EXPECT_EQ(controller_.progressWindow()->progressIndicator()->value(), 50);
    controller_.convertProgress(1.0f);
    EXPECT_EQ(controller_.progressWindow()->progressIndicator()->value(), 98);
    controller_.progressWindow()->endProgress();
}

} // namespace
