/*
 * Takes an export from the settings dialog to the reported outcome, with one worker thread doing
 * the long work between two UI-thread halves. Two things tell whether a new export may begin:
 * choosing_ is set while the dialogs are up, and a joinable worker_ means an export runs.
 * exportToFolder configures the engine, copies the marks and length and starts the worker. The
 * worker renders the document into one temporary file, splits that into the chosen folder and
 * queues its Outcome back. Only then is the thread joined and the result told.
 */
#include "Editor/Control/AudioExportController.h"

#include "AudioData/AudioConvertManager.h"
#include "Control/FileManagerReveal.h"
#include "Control/ToolControl.h"
#include "Editor/Control/AudioExportControllerDelegate.h"
#include "Editor/Control/ExportSettingsController.h"
#include "Editor/View/ExportSettingsView.h"
#include "View/ResultLineView.h"
#include "Window/FileChooser.h"
#include "WndController/PromptHook.h"
#include "WndController/WaittingAudioConvertWndController.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr float kMostShownBeforeTheEnd = 0.98f;
} // namespace

// The parameters are moved into the members, so the body has to use formatInfoDic_ and not
// formatInfoDic.
AudioExportController::AudioExportController(FormatInfo formatInfoDic, QString workspace,
                                             QObject* parent)
    : QObject(parent), formatInfoDic_(std::move(formatInfoDic)),
      convertManager_(std::make_unique<AudioConvertManager>()),
      progressWindow_(
          std::make_unique<WaittingAudioConvertWndController>(QStringLiteral("WaitWndEdit"))),
      workspace_(std::move(workspace)) {
    // The engine gets its marks and length through this object, which answers with the copies in
    // marks_ and length_ rather than asking the window.
    convertManager_->setDelegate(this);
    convertManager_->setFormatInfo(formatInfoDic_);
    progressWindow_->setCancellable(true);
    connect(progressWindow_.get(), &WaittingAudioConvertWndController::cancelClicked, this,
            &AudioExportController::cancelExport);
    buildSettingsDialog();
}

AudioExportController::~AudioExportController() {
    // The engine and the marks it reads must outlive the worker; stopped, it ends within a chunk.
    if (worker_.joinable()) {
        // Cancelling comes before the join, which would otherwise block the UI thread for the rest
        // of the export. A std::thread destroyed while still joinable would end the program.
        convertManager_->cancelExport();
        worker_.join();
    }
    // The dialog is created without a parent, so it is deleted here. If a window that had become
    // its parent was destroyed first, the QPointer is null and the delete does nothing.
    delete settingsDialog_.data();
}

void AudioExportController::buildSettingsDialog() {
    settingsDialog_ = new QDialog;
    QDialog* dialog = settingsDialog_;
    dialog->setObjectName(QStringLiteral("ExportSettingsWindow"));
    dialog->setWindowTitle(tr("Export"));
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    auto* title = new QLabel(dialog);
    title->setObjectName(QStringLiteral("exportHeading"));
    layout->addWidget(title);
    accessoryView_ = new ExportSettingsView(QList<int>(LoudnessSettings::kPresetTargets.begin(),
                                                       LoudnessSettings::kPresetTargets.end()),
                                            dialog);
    // The heading says what the layout choice will write.
    const auto heading = [this, title] {
        title->setText(accessoryView_->writesOneFileWithChapters()
                           ? tr("Export the document as one file with chapters:")
                           : tr("Export the document, one file per segment:"));
    };
    // The label is the context object, so the connection ends with it.
    connect(accessoryView_, &ExportSettingsView::writesOneFileWithChaptersChanged, title, heading);
    exportSettings_ = new ExportSettingsController(formatInfoDic_, accessoryView_);
    // The signal reports changes only, so the first text is set by hand.
    heading();
    layout->addWidget(accessoryView_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    QPushButton* choose = buttons->addButton(tr("&Choose Folder…"), QDialogButtonBox::AcceptRole);
    choose->setObjectName(QStringLiteral("chooseFolder"));
    choose->setAccessibleDescription(tr("Asks for the folder to export to"));
    choose->setDefault(true);
    // A pattern that names no file is mended before a folder is asked for.
    choose->setEnabled(exportSettings_->namePatternIsValid());
    connect(exportSettings_, &ExportSettingsController::namePatternValidityChanged, choose,
            &QPushButton::setEnabled);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // finished comes for both accepting and rejecting, so settingsDidEnd can reset choosing_
    // either way.
    connect(dialog, &QDialog::finished, this, &AudioExportController::settingsDidEnd);
}

ExportSettingsController* AudioExportController::exportSettings() const {
    return exportSettings_;
}

void AudioExportController::exportAudio() {
    // choosing_ covers the time from opening the settings to the end of the folder chooser, when
    // isExporting() is still false.
    if (isExporting() || choosing_ || !settingsDialog_) return;
    if (delegate_) delegate_->stopPlaying();
    const std::vector<AudioExportMark> marks =
        delegate_ ? delegate_->getExportSplitMarkInfors() : std::vector<AudioExportMark>{};
    // The tags come from the first mark, or are default ones when there are no marks.
    exportSettings_->setFirstSegmentTags(marks.empty() ? ID3Information() : marks.front().ID3Infor);
    choosing_ = true;
    QWidget* window = delegate_ ? delegate_->exportWindow() : nullptr;
    if (window) {
        // The flags are passed along because setParent with the parent alone drops the window type
        // and would embed the dialog in the window as a plain child.
        settingsDialog_->setParent(window, settingsDialog_->windowFlags() | Qt::Sheet);
        settingsDialog_->setWindowModality(Qt::WindowModal);
    } else {
        settingsDialog_->setWindowModality(Qt::ApplicationModal);
    }
    // open() returns at once; the answer arrives through finished in settingsDidEnd.
    settingsDialog_->open();
}

// On acceptance choosing_ stays set, so a second Export command is ignored while the folder
// chooser is open; folderChooserDidEnd clears it.
void AudioExportController::settingsDidEnd(int result) {
    if (result != QDialog::Accepted) {
        choosing_ = false;
        return;
    }
    QWidget* window = delegate_ ? delegate_->exportWindow() : nullptr;
    QPointer<AudioExportController> self(this);
    const QString folder = PromptHook::chooseFolder(window, tr("Export"), QString());
    // The window may have closed, taking the export along, while the chooser was open.
    if (self) folderChooserDidEnd(folder);
}

void AudioExportController::folderChooserDidEnd(const QString& folder) {
    choosing_ = false;
    if (!folder.isEmpty()) exportToFolder(folder);
}

// The settings are read from the controller at this moment, so later changes in the dialog do not
// reach a running export. The worker is started last, when the engine, the copies and the progress
// sheet are ready.
bool AudioExportController::exportToFolder(const QString& folder) {
    if (folder.isEmpty() || workspace_.isEmpty() || isExporting() || !exportSettings_ ||
        !exportSettings_->namePatternIsValid())
        return false;
    convertManager_->setMovieFormat(exportSettings_->movieFormat());
    convertManager_->setExportFormatNum(exportSettings_->exportFormatNum());
    convertManager_->setEncodesInParallel(exportSettings_->encodesInParallel());
    convertManager_->setLoudness(exportSettings_->loudness());
    convertManager_->setNamePattern(exportSettings_->namePattern());
    convertManager_->setWritesOneFileWithChapters(exportSettings_->writesOneFileWithChapters());
    // The worker reads copies: the marks belong to the UI thread.
    marks_ = delegate_ ? delegate_->getExportSplitMarkInfors() : std::vector<AudioExportMark>{};
    length_ = delegate_ ? delegate_->getAudioLength() : 0.0;
    // Must follow the copy of the length, from which the space needed is worked out.
    if (!workspaceHoldsTheRender()) return false;
    const QString temp = AudioConvertManager::intermediatePathInFolder(workspace_);

    startConvert();
    if (delegate_) delegate_->willStartExporting();
    convertManager_->startGetConverterProgress();
    // Fetched here because the delegate may be called on the UI thread only; the worker is given
    // just the pointer.
    CVFFMovie* movie = delegate_ ? delegate_->exportMovie() : nullptr;
    // The strings are captured by value, since the worker runs on after this call has returned.
    // From this assignment on isExporting() is true.
    worker_ = std::thread([this, folder, temp, movie] { startConverting(folder, temp, movie); });
    return true;
}

bool AudioExportController::workspaceHoldsTheRender() {
    const QStorageInfo disk(workspace_);
    const quint64 needed = AudioConvertManager::renderBytesForLength(length_);
    // bytesAvailable() is -1 for a volume that can't be read; without the lower bound of 0 the
    // cast would turn that into an enormous free space.
    const auto available = quint64(std::max<qint64>(disk.bytesAvailable(), 0));
    // A volume that can't be examined does not stop the export, and free space exactly equal to
    // the need is enough.
    if (!disk.isValid() || available >= needed) return true;
    // Found out now rather than after filling the disk for minutes.
    PromptHook::Question alert = PromptHook::alert(
        tr("The export needs %1 in %2; %3 free.")
            .arg(ToolControl::displaySize(needed), ToolControl::displayPath(workspace_),
                 ToolControl::displaySize(available)),
        tr("Nothing was exported. The whole document is rendered there first"
           "; free some space and export again."));
    alert.title = tr("Export");
    PromptHook::tell(delegate_ ? delegate_->exportWindow() : nullptr, alert);
    return false;
}

void AudioExportController::startConvert() {
    QWidget* window = delegate_ ? delegate_->exportWindow() : nullptr;
    progressWindow_->beginSheetForWindow(window);
    progressWindow_->startProgress();
}

// Only asks the engine to stop and does not wait. The worker still runs to its end and reports
// through endConvertAudio, which closes the sheet.
void AudioExportController::cancelExport() {
    if (isExporting()) convertManager_->cancelExport();
}

// The worker thread.
void AudioExportController::startConverting(const QString& folder, const QString& temp,
                                            CVFFMovie* movie) {
    // First pass: the whole document is rendered into temp, which the second pass then cuts into
    // the files in the folder.
    convertManager_->startExportAudioMovie(temp, movie);
    // Cancelled, this writes nothing; it still ends the progress report.
    Outcome outcome;
    outcome.folder = folder;
    outcome.files = convertManager_->startSplitAudioExportPath(temp, folder);
    // A render of a long document is large; nothing reads it once the segments are written.
    QFile::remove(temp);
    // Asked after both passes, so a cancel during the splitting counts as well as one during the
    // render.
    outcome.cancelled = convertManager_->isCancelled();
    if (outcome.cancelled) {
        // Only this export's own files: their names were new when it wrote them.
        for (const QUrl& file : std::as_const(outcome.files))
            QFile::remove(file.toLocalFile());
        outcome.files.clear();
    } else {
        outcome.errors = convertManager_->errors();
    }
    // Having this object as context runs the lambda on its thread, and Qt drops the call if the
    // object is destroyed first. The outcome is captured by value because the local one ends with
    // the worker.
    QMetaObject::invokeMethod(
        this, [this, outcome] { endConvertAudio(outcome); }, Qt::QueuedConnection);
}

void AudioExportController::endConvertAudio(const Outcome& outcome) {
    // The worker has already queued this call, so the wait is short. Without the join
    // isExporting() would stay true and no further export could start.
    if (worker_.joinable()) worker_.join();
    // Safe for the engine only after the join, as it reads these marks on the worker.
    marks_.clear();
    if (delegate_) delegate_->willEndExporting();
    // The sheet is closed before tellOutcome, which may put up alerts on the same window.
    progressWindow_->endProgress();
    tellOutcome(outcome);
    emit exportEnded(outcome);
}

void AudioExportController::tellOutcome(const Outcome& outcome) {
    QWidget* window = delegate_ ? delegate_->exportWindow() : nullptr;
    if (outcome.errors.isEmpty()) FileManagerReveal::revealFiles(outcome.files);
    // The notes are read from the engine and not from the outcome, so they must be told before
    // another export is started; a cancelled export tells none.
    const QStringList notes = outcome.cancelled ? QStringList() : convertManager_->loudnessNotes();
    if (!notes.isEmpty()) showNotes(window, notes);

    const auto count = outcome.files.size();
    const QString folder = ToolControl::displayPath(outcome.folder);
    if (ResultLineView* line = delegate_ ? delegate_->exportResultLine() : nullptr) {
        if (count > 0) {
            // A copy for the click handler, which can run long after the outcome is gone.
            const QList<QUrl> files = outcome.files;
            // Two sources so that English reads right with no translation loaded.
            const int n = int(count);
            // tr() fills in %n from the count and arg() then fills in %1, so three files give
            // "Exported 3 files to" and the folder.
            line->showResult((n == 1 ? tr("Exported %n file to %1", nullptr, n)
                                     : tr("Exported %n files to %1", nullptr, n))
                                 .arg(folder),
                             [files] { FileManagerReveal::revealFiles(files); });
        } else {
            line->showResult(outcome.cancelled ? tr("Export stopped: no file was kept")
                                               : tr("Nothing was exported"));
        }
    }
    // Files written before or after a failing one are kept, so the details list them by name
    // beside the errors.
    if (!outcome.errors.isEmpty()) {
        QStringList kept;
        for (const QUrl& file : outcome.files)
            kept << QFileInfo(file.toLocalFile()).fileName();
        QString details = kept.isEmpty() ? tr("No file was written.")
                                         : tr("These files were written and stay in %1:\n%2")
                                               .arg(folder, kept.join(QLatin1Char('\n')));
        // The first error is the alert's message and the rest follow in the details: of three
        // errors, the second and third are added here, one a line.
        if (outcome.errors.size() > 1)
            details += QStringLiteral("\n\n") + outcome.errors.mid(1).join(QLatin1Char('\n'));
        PromptHook::tell(window, PromptHook::alert(outcome.errors.front(), details));
    }
}

void AudioExportController::showNotes(QWidget* window, const QStringList& notes) {
    PromptHook::Question alert = PromptHook::alert(tr("Not every file is at the loudness target:"),
                                                   notes.join(QLatin1Char('\n')));
    alert.title = tr("Export");
    PromptHook::tell(window, alert);
}

// A report of 0.5 is shown as it is, while 1.0 is shown as 0.98.
void AudioExportController::convertProgress(float progress) {
    progressWindow_->showProgressValue(std::min(progress, kMostShownBeforeTheEnd));
}
