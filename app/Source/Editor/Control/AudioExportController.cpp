#include "Editor/Control/AudioExportController.h"

#include "AudioData/AudioConvertManager.h"
#include "Control/FileChooser.h"
#include "Control/FileManagerReveal.h"
#include "Editor/Control/AudioExportControllerDelegate.h"
#include "Editor/View/ExportSettingsView.h"
#include "WndController/WaittingAudioConvertWndController.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr float kMostShownBeforeTheEnd = 0.98f;
} // namespace

AudioExportController::AudioExportController(FormatInfo formatInfoDic, QString workspace,
                                             QObject* parent)
    : QObject(parent), formatInfoDic_(std::move(formatInfoDic)),
      convertManager_(std::make_unique<AudioConvertManager>()),
      progressWindow_(
          std::make_unique<WaittingAudioConvertWndController>(QStringLiteral("WaitWndEdit"))),
      folderChooser_(&AudioExportController::chooseFolderWithDialog),
      revealer_([](const QList<QUrl>& files) { FileManagerReveal::revealFiles(files); }),
      noteShower_(&AudioExportController::showNotes), workspace_(std::move(workspace)) {
    convertManager_->setDelegate(this);
    convertManager_->setFormatInfo(formatInfoDic_);
    buildSettingsDialog();
}

AudioExportController::~AudioExportController() {
    // An export cannot be stopped; the engine and the marks it reads must outlive it.
    if (worker_.joinable()) worker_.join();
    delete settingsDialog_.data();
}

void AudioExportController::buildSettingsDialog() {
    settingsDialog_ = new QDialog;
    QDialog* dialog = settingsDialog_;
    dialog->setObjectName(QStringLiteral("ExportSettingsWindow"));
    dialog->setWindowTitle(QStringLiteral("Export"));
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    auto* title = new QLabel(QStringLiteral("Export the document, one file per segment:"), dialog);
    layout->addWidget(title);
    accessoryView_ = new ExportSettingsView(formatInfoDic_, dialog);
    layout->addWidget(accessoryView_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    QPushButton* choose =
        buttons->addButton(QStringLiteral("Choose Folder…"), QDialogButtonBox::AcceptRole);
    choose->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(dialog, &QDialog::finished, this, &AudioExportController::settingsDidEnd);
}

void AudioExportController::exportAudio() {
    if (isExporting() || choosing_ || !settingsDialog_) return;
    if (delegate_) delegate_->stopPlaying();
    choosing_ = true;
    QWidget* window = delegate_ ? delegate_->exportWindow() : nullptr;
    if (window) {
        settingsDialog_->setParent(window, settingsDialog_->windowFlags() | Qt::Sheet);
        settingsDialog_->setWindowModality(Qt::WindowModal);
    } else {
        settingsDialog_->setWindowModality(Qt::ApplicationModal);
    }
    settingsDialog_->open();
}

void AudioExportController::settingsDidEnd(int result) {
    if (result != QDialog::Accepted) {
        choosing_ = false;
        return;
    }
    QWidget* window = delegate_ ? delegate_->exportWindow() : nullptr;
    QPointer<AudioExportController> self(this);
    folderChooser_(window, [self](const QString& folder) {
        if (self) self->folderChooserDidEnd(folder);
    });
}

void AudioExportController::folderChooserDidEnd(const QString& folder) {
    choosing_ = false;
    if (!folder.isEmpty()) exportToFolder(folder);
}

void AudioExportController::chooseFolderWithDialog(QWidget* parent,
                                                   std::function<void(const QString&)> done) {
    FileChooser::Request request;
    request.mode = FileChooser::Mode::Folder;
    request.title = QStringLiteral("Export");
    request.acceptLabel = QStringLiteral("Select");
    FileChooser::chooseOne(parent, request, std::move(done));
}

bool AudioExportController::exportToFolder(const QString& folder) {
    if (folder.isEmpty() || workspace_.isEmpty() || isExporting() || !accessoryView_) return false;
    convertManager_->setMovieFormat(accessoryView_->movieFormat());
    convertManager_->setExportFormatNum(accessoryView_->exportFormatNum());
    convertManager_->setEncodesInParallel(accessoryView_->parallelCheckBox()->isChecked());
    convertManager_->setLoudness(accessoryView_->loudness());
    // The worker reads copies: the marks belong to the UI thread.
    marks_ = delegate_ ? delegate_->getExportSplitMarkInfors() : std::vector<AudioExportMark>{};
    length_ = delegate_ ? delegate_->getAudioLength() : 0.0;
    const QString temp = AudioConvertManager::intermediatePathInFolder(workspace_);

    startConvert();
    if (delegate_) delegate_->willStartExporting();
    convertManager_->startGetConverterProgress();
    CVFFMovie* movie = delegate_ ? delegate_->exportMovie() : nullptr;
    worker_ = std::thread([this, folder, temp, movie] { startConverting(folder, temp, movie); });
    return true;
}

void AudioExportController::startConvert() {
    QWidget* window = delegate_ ? delegate_->exportWindow() : nullptr;
    progressWindow_->beginSheetForWindow(window);
    progressWindow_->startProgress();
}

// The worker thread.
void AudioExportController::startConverting(const QString& folder, const QString& temp,
                                            CVFFMovie* movie) {
    convertManager_->startExportAudioMovie(temp, movie);
    const QList<QUrl> files = convertManager_->startSplitAudioExportPath(temp, folder);
    // A render of a long document is large; nothing reads it once the segments are written.
    QFile::remove(temp);
    QMetaObject::invokeMethod(
        this, [this, files] { endConvertAudio(files); }, Qt::QueuedConnection);
}

void AudioExportController::endConvertAudio(const QList<QUrl>& files) {
    if (worker_.joinable()) worker_.join();
    marks_.clear();
    if (delegate_) delegate_->willEndExporting();
    progressWindow_->endProgress();
    if (revealer_ && !files.isEmpty()) revealer_(files);
    const QStringList notes = convertManager_->loudnessNotes();
    if (noteShower_ && !notes.isEmpty())
        noteShower_(delegate_ ? delegate_->exportWindow() : nullptr, notes);
    emit exportFinished(files);
}

void AudioExportController::showNotes(QWidget* window, const QStringList& notes) {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Export"),
                                QStringLiteral("Not every file is at the loudness target:"),
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(notes.join(QLatin1Char('\n')));
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    box->open();
}

void AudioExportController::convertProgress(float progress) {
    progressWindow_->showProgressValue(std::min(progress, kMostShownBeforeTheEnd));
}
