// The editor window's export, driven through its own command: availability, the status and
// controls while it runs, and the files with each segment's tags.
#include "Editor/Control/EditWindowController.h"
#include "EditorControl.h"
#include "OpenAndWait.h"

#include "AudioData/AudioDataManager.h"
#include "BatchConverter/BCControl/FormatInfo.h"
#include "Control/FileManagerReveal.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/AudioExportController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/View/ExportSettingsView.h"
#include "Lirotag.h"
#include "WndController/PromptHook.h"

#include "CVFFMovie.h"
#include "Fixtures.h"
#include "PrivateSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// 5 s, 0.4 on the left and 0.2 on the right: an export that lost a channel shows.
QString tone() {
    // Float samples keep the two levels exact, and 0.4 over 0.2 gives the ratio of 2 that the
    // exported files are checked for.
    static const std::string path = testsupport::fixture(
        "tone-440-left-0.4-right-0.2-5s-f32-44100.wav",
        "-f lavfi -i 'aevalsrc=0.4*sin(2*PI*440*t)|0.2*sin(2*PI*440*t):s=44100:d=5' "
        "-c:a pcm_f32le");
    return QString::fromStdString(path);
}

// Left level over right level of the file's first half second.
double channelRatio(const QString& path) {
    // Adds up the squares of each channel and takes the root of their quotient: levels of 0.4 and
    // 0.2 give sqrt(0.16 / 0.04) = 2. Silence at the start, as MP3 encoders add, contributes
    // nothing to either sum. A file that cannot be read gives 0, which fails the caller's
    // comparison.
    CVFFMovie movie;
    if (!movie.open(path.toStdString())) return 0;
    movie.configOutputFormat(movie.defaultOutputFormat());
    // Samples are interleaved, left then right, so 22,050 frames need twice as many floats. Even
    // indexes below are therefore left and odd ones right.
    std::vector<float> frames(2 * 22050);
    if (!movie.readSample(frames.data(), 22050)) return 0;
    double sum[2] = {0, 0};
    for (size_t i = 0; i < frames.size(); ++i)
        sum[i % 2] += double(frames[i]) * frames[i];
    // A silent right channel would divide by zero; 0 makes the lost channel show as a failure.
    return sum[1] > 0 ? std::sqrt(sum[0] / sum[1]) : 0;
}

// Holds a real window with a store and folders of its own. The folder prompt returns out_, and
// what the window would show in the file manager lands in revealed_.
class EditWindowControllerExportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Private user defaults: the export keeps its parallel setting there.
        testsupport::usePrivateSettings("EditWindowControllerExportTest");
    }

    EditWindowControllerExportTest() {
        window_ =
            std::make_unique<EditWindowController>(QStringLiteral("EditWindowController"), &store_);
        window_->mainWindow()->setWindowOpacity(1.0);
        window_->mainWindow()->resize(1000, 500);
        window_->mainWindow()->show();
        AudioExportController* exporter = window_->audioExportController();
        exporter->setWorkspace(QString::fromStdString(workspace_.path().string()));
        // Each export overwrites revealed_, so it holds the files of the latest one.
        FileManagerReveal::setShower([this](const QList<QUrl>& files) { revealed_ = files; });
        PromptHook::setChooseFolder([this](QWidget*, const QString&, const QString&) {
            return QString::fromStdString(out_.path().string());
        });
    }
    ~EditWindowControllerExportTest() override {
        // The window is destroyed while the hooks still work. They capture this fixture and have
        // to be cleared before it goes.
        window_.reset();
        FileManagerReveal::setShower({});
        PromptHook::setChooseFolder({});
    }

    bool open(const QString& path) { return openAndWait(*window_, path); }

    SplitMarkInforManager& marks() {
        return *window_->audioEditViewController()->splitMarkInforManager();
    }

    // The order matters: store_ takes its path from workspace_, and the window, declared after
    // store_, is destroyed before it.
    testsupport::TempDir workspace_, out_;
    AudioDataManager store_{QString::fromStdString(workspace_.file("ws"))};
    std::unique_ptr<EditWindowController> window_;
    QList<QUrl> revealed_;
};

TEST_F(EditWindowControllerExportTest, ExportIsAvailableWhenIdleOrPlayingWithADocument) {
    EXPECT_FALSE(window_->validateMenuCommand(MenuCommand::Export)) << "empty document";
    EXPECT_FALSE(editorControl(*window_, "exportButton")->isEnabled());
    ASSERT_TRUE(open(tone()));
    // The statuses are set directly and nothing really plays or records. Idle comes last to show
    // that the export becomes available again after a status that forbids it.
    const struct {
        DocumentStatus status;
        bool available;
    } cases[] = {
        {DocumentStatus::Recording, false},
        {DocumentStatus::Playing, true},
        {DocumentStatus::Exporting, false},
        {DocumentStatus::Idle, true},
    };
    for (const auto& c : cases) {
        window_->setOperationStatus(c.status);
        EXPECT_EQ(window_->validateMenuCommand(MenuCommand::Export), c.available) << int(c.status);
        EXPECT_EQ(editorControl(*window_, "exportButton")->isEnabled(), c.available)
            << int(c.status);
    }

    // The command in a status that forbids it shows nothing.
    window_->setOperationStatus(DocumentStatus::Recording);
    // Calling the action directly passes by the menu's validation, so this checks the action's own
    // guard.
    window_->exportAudioAction();
    EXPECT_FALSE(window_->audioExportController()->settingsDialog()->isVisible());
    EXPECT_EQ(window_->operationStatus(), DocumentStatus::Recording);

    // While playing, the command pauses first and then asks for the settings.
    window_->setOperationStatus(DocumentStatus::Playing);
    window_->performMenuCommand(MenuCommand::Export);
    EXPECT_EQ(window_->operationStatus(), DocumentStatus::Idle);
    // performMenuCommand() returns with the dialog open, so the test can inspect it and answer it
    // without a nested event loop.
    ASSERT_TRUE(window_->audioExportController()->settingsDialog()->isVisible());
    window_->audioExportController()->settingsDialog()->reject();
    EXPECT_FALSE(window_->audioExportController()->isExporting());
}

// Marks at 1 s and 2.5 s of a 5 s document, tags on the middle segment: MP3 and FLAC through
// the window's command, each three files of both channels with the middle one tagged.
TEST_F(EditWindowControllerExportTest, ExportsTaggedSegmentsAndReturnsToIdle) {
    ASSERT_TRUE(open(tone()));
    for (double t : {1.0, 2.5})
        marks().insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(t));
    // A mark carries the tags of the segment that follows it. Index 0 is the mark at 1 s, so these
    // tags belong to 1 to 2.5 s, the second of the three files.
    ID3Information* tags = marks().SplitMarkInformationByIndex(0)->ID3Infor();
    tags->setId3Title(QStringLiteral("Middle"));
    tags->setId3Artist(QStringLiteral("Someone"));
    // The letters after the number test the conversion: the exported tag has to read 1999.
    tags->setId3Year(QStringLiteral("1999abc"));
    // Id3TrackOf holds the track's number and Id3Track the total, so the file has to read track 2
    // of 3.
    tags->setId3TrackOf(QStringLiteral("2"));
    tags->setId3Track(QStringLiteral("3"));

    AudioExportController* exporter = window_->audioExportController();
    // The number is the row in the format list. The two formats also differ in extension, so the
    // second export does not meet the first one's files in the shared folder.
    const struct {
        int format;
        const char* extension;
    } formats[] = {{0, "mp3"}, {8, "flac"}};
    for (const auto& f : formats) {
        SCOPED_TRACE(f.extension);
        exporter->accessoryView()->formatSettingButton()->setCurrentIndex(f.format);
        // A new spy for each format, so that front() further down is this round's result and not
        // the one before.
        QSignalSpy finished(exporter, &AudioExportController::exportEnded);
        window_->performMenuCommand(MenuCommand::Export);
        ASSERT_TRUE(exporter->settingsDialog()->isVisible());
        exporter->settingsDialog()->accept();

        // These checks run before any event loop turns: the status and the controls must have
        // changed by the time accept() returns.
        EXPECT_EQ(window_->operationStatus(), DocumentStatus::Exporting);
        EXPECT_FALSE(window_->validateMenuCommand(MenuCommand::Export));
        EXPECT_FALSE(window_->validateMenuCommand(MenuCommand::StartRecording));
        EXPECT_FALSE(window_->validateMenuCommand(MenuCommand::Cut));
        EXPECT_FALSE(editorControl(*window_, "recordOrStop")->isEnabled());
        EXPECT_FALSE(editorControl<QSlider>(*window_, "resizeRatio")->isEnabled());
        EXPECT_FALSE(editorControl(*window_, "exportButton")->isEnabled());
        ASSERT_TRUE(finished.wait(60000));

        EXPECT_EQ(window_->operationStatus(), DocumentStatus::Idle);
        EXPECT_TRUE(window_->validateMenuCommand(MenuCommand::Export));
        // Recording also needs an input, which the machine may lack.
        EXPECT_EQ(editorControl(*window_, "recordOrStop")->isEnabled(),
                  window_->validateMenuCommand(MenuCommand::StartRecording));
        EXPECT_TRUE(editorControl(*window_, "showID3AndSplit")->isEnabled());
        EXPECT_TRUE(editorControl(*window_, "exportButton")->isEnabled());
        const auto files = finished.front().front().value<AudioExportController::Outcome>().files;
        // Two marks make three segments. ASSERT stops here on another count, since the loop below
        // indexes the list up to 2.
        ASSERT_EQ(files.size(), 3);
        // The comparison includes order, so the files are shown in the order in which the segments
        // were exported.
        EXPECT_EQ(revealed_, files);
        for (int i = 0; i < 3; ++i) {
            const QString path = files[i].toLocalFile();
            EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();
            EXPECT_EQ(QFileInfo(path).suffix(), f.extension);
            // The tolerance leaves room for the lossy MP3. A mono mix would give 1 and fail.
            EXPECT_NEAR(channelRatio(path), 2.0, 0.1) << i;
            Lirotag read;
            read.loadAlldataFromMusicPath(path,
                                          FormatInfo::fromResource().tagFileTypeForPath(path));
            // The outer files must have no title, which shows that tags do not spill over to
            // neighbouring segments.
            EXPECT_EQ(read.tagTitle(), i == 1 ? QStringLiteral("Middle") : QString()) << i;
            if (i != 1) continue;
            EXPECT_EQ(read.tagArtist(), "Someone");
            EXPECT_EQ(read.tagYear(), 1999);
            EXPECT_EQ(read.tagTrack(), 2);
            EXPECT_EQ(read.tagTotalTracks(), 3);
        }
    }
}

} // namespace
