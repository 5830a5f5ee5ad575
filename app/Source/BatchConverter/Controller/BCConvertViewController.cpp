/*
 * Builds the converter's convert pane and runs a batch from the moment Convert is pressed to the
 * closing summary. convertAction copies the source list and the chosen settings into a
 * BatchConvertOperation, raises the overlay and starts one thread that calls run(). That thread
 * touches no widget: it posts queued calls, so the counts, rows and labels change on the UI
 * thread, while a timer polls the operation for progress. batchFinished joins the thread before it
 * reads the results, writes them back to the media and emits the signals. worker_ and workerDone_
 * together tell whether a batch runs, and the operation must outlive its thread.
 */
#include "BatchConverter/Controller/BCConvertViewController.h"

#include "BatchConverter/BCControl/BatchConvertOperation.h"
#include "BatchConverter/BCControl/Float2PercentTransformer.h"
#include "BatchConverter/BCControl/MediaData.h"
#include "BatchConverter/BCControl/NamePattern.h"
#include "BatchConverter/BCView/BCCheckBox.h"
#include "BatchConverter/BCView/BCPaneBgView.h"
#include "BatchConverter/BCView/BCSourceTableView.h"
#include "BatchConverter/BCView/ConvertProgressBgView.h"
#include "BatchConverter/BCView/ConvertProgressView.h"
#include "BatchConverter/BCView/CustomButton.h"
#include "BatchConverter/BCView/ElidedPathField.h"
#include "BatchConverter/BCView/FullWindowConvertView.h"
#include "BatchConverter/BCView/MediaDataView.h"
#include "BatchConverter/Controller/AudioConvertWindowController.h"
#include "BatchConverter/Controller/BCFormatViewController.h"
#include "BatchConverter/Controller/BCPreviewPlayer.h"
#include "BatchConverter/Controller/BCSourceViewController.h"
#include "Control/FileManagerReveal.h"
#include "Control/ToolControl.h"
#include "Control/UserDefaultControl.h"
#include "Control/Workspace.h"
#include "View/NamePatternField.h"
#include "Window/FileChooser.h"
#include "WndController/PromptHook.h"

#include "CVMetadata.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

// Names under which choices are kept in the user defaults. Changing one of these strings makes the
// pane forget what the user had saved under it.
const QString BCConvertViewController::kConvertFilesInParallelKey =
    QStringLiteral("ConvertFilesInParallel");
const QString BCConvertViewController::kNamePatternKey = QStringLiteral("ConvertNamePattern");
const QString BCConvertViewController::kKeepFoldersKey = QStringLiteral("ConvertKeepFolders");
const QString BCConvertViewController::kKeepDatesKey = QStringLiteral("ConvertKeepDates");
const QString BCConvertViewController::kCopyCoversKey = QStringLiteral("ConvertCopyCovers");

namespace {

// Takes the label's own font and changes only its weight, so the family and size still follow the
// application's font.
QLabel* boldLabel(const QString& text) {
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Keeps the overlay over the whole content view as the window resizes.
class OverlayFitter : public QObject {
public:
    OverlayFitter(QWidget* overlay, QObject* parent) : QObject(parent), overlay_(overlay) {}
    // Returns false so that the content view still handles its own resize after the overlay has
    // been fitted.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && overlay_)
            overlay_->setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    // Turns null when the overlay is destroyed. The overlay belongs to the content view and the
    // filter to the controller, so either may go first.
    QPointer<QWidget> overlay_;
};

} // namespace

// The steps depend on each other: buildView makes the path field and the Convert button, and
// setting the path below fires textChanged, which runs updateNamePreview and enables or disables
// that button. The source and format panes may not exist at this point, so the preview copes with
// null for both.
BCConvertViewController::BCConvertViewController(AudioConvertWindowController* delegate,
                                                 QString workspace)
    : delegate_(delegate), workspace_(std::move(workspace)) {
    view_ = buildView();
    buildOverlay();
    outputPathField_->setText(defaultOutputPath());
    timer_ = new QTimer(this);
    // Ten refreshes a second. The timer is only set up here; convertAction starts it and
    // removeFullConvertingView stops it.
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &BCConvertViewController::changeProgress);
}

// Cancelling first keeps the wait short, since join returns only when run() does. The join cannot
// be left out: destroying a joinable std::thread ends the program, and the thread still uses the
// operation and this object.
BCConvertViewController::~BCConvertViewController() {
    if (convertOperation_) convertOperation_->cancel();
    if (worker_.joinable()) worker_.join();
}

QWidget* BCConvertViewController::buildView() {
    auto* view = new BCPaneBgView(QPalette::Window);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(12, 10, 12, 10);
    auto* heading = boldLabel(tr("O&utput Folder"));
    layout->addWidget(heading);
    auto* pathRow = new QHBoxLayout;
    outputPathField_ = new ElidedPathField;
    // The heading has the mnemonic, and as its buddy the path field gets the focus when the key is
    // pressed.
    heading->setBuddy(outputPathField_);
    outputPathField_->setAccessibleName(tr("Output folder"));
    auto* change = new QPushButton(tr("Chan&ge..."));
    change->setToolTip(tr("Choose the folder the converted files go to"));
    auto* open = new QPushButton(tr("O&pen"));
    open->setToolTip(tr("Show the output folder in the file manager"));
    open->setAccessibleName(tr("Open output folder"));
    pathRow->addWidget(outputPathField_, 1);
    pathRow->addWidget(change);
    pathRow->addWidget(open);
    layout->addLayout(pathRow);
    connect(change, &QPushButton::clicked, this, &BCConvertViewController::changeOutputPathAction);
    connect(open, &QPushButton::clicked, this, &BCConvertViewController::openOutputPathAction);

    // Unlike the other check boxes this one is not saved, so it starts checked in each new pane.
    showFileCheckbox_ = new BCCheckBox(tr("Show &the output files when done"));
    showFileCheckbox_->setChecked(true);
    parallelCheckbox_ = new BCCheckBox(tr("Con&vert files in parallel"));
    parallelCheckbox_->setAccessibleDescription(
        tr("Converts as many files at once as the computer has cores"));
    // The saved value is set before toggled is connected, so restoring it does not write it back.
    // Without a saved value the box is on.
    parallelCheckbox_->setChecked(
        UserDefaultControl::preferenceValueForKeyDefault(kConvertFilesInParallelKey, true)
            .toBool());
    connect(parallelCheckbox_, &QCheckBox::toggled, this, [](bool on) {
        UserDefaultControl::setPreferenceValueForKey(on, kConvertFilesInParallelKey);
    });
    for (QCheckBox* box : {showFileCheckbox_, parallelCheckbox_})
        layout->addWidget(box);
    // Runs while convertButton_ is still null. That works because buildNaming connects its signals
    // only after it has set the saved values, so nothing reaches flushConvertButtonEnable yet.
    buildNaming(layout);
    layout->addStretch(1);
    convertButton_ = new CustomButton(tr("&Convert"));
    convertButton_->setAccessibleDescription(
        tr("Converts every file in the list to the chosen format"));
    convertButton_->setImageName(QStringLiteral("ConvertButton"));
    convertButton_->setMinimumHeight(44);
    QFont f = convertButton_->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    convertButton_->setFont(f);
    layout->addWidget(convertButton_);
    connect(convertButton_, &QPushButton::clicked, this, &BCConvertViewController::convertAction);
    return view;
}

// The overlay is a child of the window's content view but in none of its layouts, so its size is
// set by hand: by openFullConvertingView when it comes up and by OverlayFitter on each resize. It
// stays hidden until a batch starts.
void BCConvertViewController::buildOverlay() {
    QWidget* content = delegate_ ? delegate_->mainWindow()->centralWidget() : nullptr;
    fullWindowConvertingView_ = new FullWindowConvertView(content);
    fullWindowConvertingView_->hide();
    // The effect fades the overlay together with its children, and the one animation serves both
    // directions: openFullConvertingView runs it from 0 to 1, removeFullConvertingView back to 0.
    auto* effect = new QGraphicsOpacityEffect(fullWindowConvertingView_);
    fullWindowConvertingView_->setGraphicsEffect(effect);
    overlayAnimation_ = new QPropertyAnimation(effect, "opacity", this);
    overlayAnimation_->setDuration(1000);
    if (content) content->installEventFilter(new OverlayFitter(fullWindowConvertingView_, this));

    auto* outer = new QVBoxLayout(fullWindowConvertingView_);
    auto* panel = new ConvertProgressBgView;
    // At least this big, and as big as longer words need.
    panel->setMinimumSize(380, 150);
    outer->addWidget(panel, 0, Qt::AlignCenter);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(24, 18, 24, 18);
    convertingLabel_ = new QLabel(convertingText(1));
    QFont large = convertingLabel_->font();
    // Scales with the user's font: 10 points become 14.
    large.setPointSizeF(large.pointSizeF() * 1.4);
    convertingLabel_->setFont(large);
    percentLabel_ = new QLabel(Float2PercentTransformer::transformedValue(0));
    countLabel_ = new QLabel;
    auto* top = new QHBoxLayout;
    top->addWidget(convertingLabel_, 1);
    top->addWidget(percentLabel_);
    layout->addLayout(top);
    convertProgressView_ = new ConvertProgressView;
    convertProgressView_->setFixedHeight(30);
    layout->addWidget(convertProgressView_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(countLabel_, 1);
    cancelButton_ = new QPushButton(tr("Cancel"));
    cancelButton_->setAccessibleName(tr("Cancel the conversion"));
    cancelButton_->setToolTip(tr("Stop converting (Escape)"));
    bottom->addWidget(cancelButton_);
    fullWindowConvertingView_->setAccessibleName(tr("Converting"));
    // The overlay's own cancel signal and the button end in the same slot, so both ways of
    // stopping behave alike.
    connect(fullWindowConvertingView_, &FullWindowConvertView::cancelRequested, this,
            &BCConvertViewController::canvelConvertAction);
    layout->addLayout(bottom);
    connect(cancelButton_, &QPushButton::clicked, this,
            &BCConvertViewController::canvelConvertAction);
}

// Asking for the path also creates the folder. It has to exist before it is resolved, because
// canonicalFilePath returns an empty string for a missing path; if the folder could not be made,
// the unresolved path is returned instead.
QString BCConvertViewController::defaultOutputPath() {
    QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (music.isEmpty())
        music = QDir::home().filePath(QStringLiteral("Music")); // Not translated: a folder
    const QString path = QDir(music).filePath(Workspace::kBundleIdentifier);
    createDirectoryAtPathIfCan(path);
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

// mkpath also makes missing parents. A failure is not reported to the caller.
void BCConvertViewController::createDirectoryAtPathIfCan(const QString& path) {
    if (!QFileInfo::exists(path)) QDir().mkpath(path);
}

// An empty name yields the base folder itself, which is what convertAction asks for.
QString BCConvertViewController::tempFileDirectory(const QString& workspace, const QString& name) {
    const QString base =
        workspace.isEmpty() ? QDir::temp().filePath(Workspace::kBundleIdentifier) : workspace;
    const QString path = QDir(base).filePath(name);
    QDir().mkpath(path);
    return path;
}

BCSourceViewController* BCConvertViewController::sourceViewController() const {
    return delegate_ ? delegate_->sourceViewController() : nullptr;
}

BCFormatViewController* BCConvertViewController::formatViewController() const {
    return delegate_ ? delegate_->formatViewController() : nullptr;
}

// Null is a normal answer, for a missing source pane as well as for media without a row, so
// callers check before they touch the row.
MediaDataView* BCConvertViewController::rowOf(const MediaData* media) const {
    BCSourceViewController* source = sourceViewController();
    return source ? source->sourceTableView()->rowOf(media) : nullptr;
}

bool BCConvertViewController::convertButtonEnable() const {
    BCSourceViewController* source = sourceViewController();
    // A pattern that cannot name a file is mended before anything is written.
    return source && !source->sourceArray().empty() &&
           (!namePatternField_ || namePatternField_->isValid());
}

void BCConvertViewController::flushConvertButtonEnable() {
    convertButton_->setEnabled(convertButtonEnable());
}

// isVisibleTo asks whether the overlay would show if its parent did, so a hidden or minimised
// window still counts as converting. The answer follows the overlay and not the thread: it stays
// true during the fade-out, when isBatchRunning() may already be false.
bool BCConvertViewController::isConverting() const {
    return fullWindowConvertingView_ &&
           fullWindowConvertingView_->isVisibleTo(fullWindowConvertingView_->parentWidget());
}

void BCConvertViewController::openFullConvertingView() {
    convertProgressView_->setProgress(0);
    FullWindowConvertView* overlay = fullWindowConvertingView_;
    if (!overlay) return;
    overlay->setGeometry(overlay->parentWidget() ? overlay->parentWidget()->rect() : QRect());
    overlayAnimation_->stop();
    // Drops the finished handler of an earlier fade-out. Left connected, it would hide the overlay
    // as soon as this fade-in ended.
    overlayAnimation_->disconnect(this);
    overlayAnimation_->setStartValue(0.0);
    overlayAnimation_->setEndValue(1.0);
    overlay->show();
    overlay->raise();
    // The one control that works while the batch runs holds the focus, named for a screen reader.
    cancelButton_->setFocus(Qt::OtherFocusReason);
    overlayAnimation_->start();
    emit convertingChanged();
}

void BCConvertViewController::removeFullConvertingView() {
    // Stopped before the early return, so the polling ends even when the overlay is already gone.
    timer_->stop();
    // Makes a second call harmless. Cancel starts the fade, and batchFinished comes here again
    // once the thread has ended: if the overlay is hidden by then, nothing happens; if it is still
    // fading, the fade restarts from where it is.
    if (!fullWindowConvertingView_ || !isConverting()) return;
    overlayAnimation_->stop();
    overlayAnimation_->disconnect(this);
    // Starts from the present opacity to avoid a jump: a batch cancelled when the overlay has
    // reached 0.4 fades from 0.4 to 0.
    overlayAnimation_->setStartValue(
        static_cast<QGraphicsOpacityEffect*>(fullWindowConvertingView_->graphicsEffect())
            ->opacity());
    overlayAnimation_->setEndValue(0.0);
    connect(overlayAnimation_, &QPropertyAnimation::finished, this, [this] {
        if (fullWindowConvertingView_) fullWindowConvertingView_->hide();
        emit convertingChanged();
    });
    overlayAnimation_->start();
}

void BCConvertViewController::buildNaming(QVBoxLayout* layout) {
    auto* heading = boldLabel(tr("Fi&le Names"));
    layout->addWidget(heading);
    namePatternField_ = new NamePatternField;
    heading->setBuddy(namePatternField_->patternEdit());
    QStringList fields = NamePattern::knownFields();
    fields.removeAll(QStringLiteral("segment")); // the editor's alone
    namePatternField_->setFields(fields);
    namePatternField_->setPlaceholder(tr("each output named after its source"));
    //: Keep the field names in braces as they are.
    namePatternField_->setToolTip(
        tr(R"(Fields in braces, {track:02} pads with zeros, / makes folders,
a piece in [ ] is left out when a field in it is empty)"));
    // Set before patternChanged is connected below, since that handler ends at the Convert button,
    // which does not exist yet.
    namePatternField_->setPattern(
        UserDefaultControl::preferenceValueForKeyDefault(kNamePatternKey, QString()).toString());
    layout->addWidget(namePatternField_);
    // Makes one saved check box and stores it in the member passed by reference. All three start
    // off, and a toggle both saves the choice and refreshes the preview.
    const auto option = [&](QCheckBox*& box, const QString& title, const QString& key) {
        box = new BCCheckBox(title);
        box->setChecked(UserDefaultControl::preferenceValueForKeyDefault(key, false).toBool());
        // The key is captured by value because the handler lives on after the reference passed in
        // has gone.
        connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
            UserDefaultControl::setPreferenceValueForKey(on, key);
            updateNamePreview();
        });
        layout->addWidget(box);
    };
    option(keepFoldersCheckbox_, tr("&Keep the folder structure"), kKeepFoldersKey);
    keepFoldersCheckbox_->setAccessibleDescription(
        tr("Each output goes into the folder its source had below the folder added"));
    option(keepDatesCheckbox_, tr("Keep the source's &modification time"), kKeepDatesKey);
    option(copyCoversCheckbox_, tr("Cop&y folder covers"), kCopyCoversKey);
    copyCoversCheckbox_->setAccessibleDescription(
        tr("A cover.jpg, folder.jpg or front.jpg beside the sources is copied beside the outputs"));
    connect(namePatternField_, &NamePatternField::patternChanged, this, [this](const QString& p) {
        UserDefaultControl::setPreferenceValueForKey(p, kNamePatternKey);
        updateNamePreview();
    });
    connect(outputPathField_, &QLineEdit::textChanged, this,
            &BCConvertViewController::updateNamePreview);
}

// A null result has two meanings: blank text, with `error` left untouched, or text that does not
// parse, with `error` set. Callers have to look at `error` to tell them apart. Spaces alone count
// as blank.
std::optional<NamePattern> BCConvertViewController::chosenPattern(QString* error) const {
    const QString text = namePatternField_->pattern();
    if (text.trimmed().isEmpty()) return std::nullopt;
    return NamePattern::parse(text, error);
}

void BCConvertViewController::updateNamePreview() {
    QString error;
    const std::optional<NamePattern> pattern = chosenPattern(&error);
    // A bad pattern shows its error in place of the preview, and the button is refreshed here too
    // because it depends on the pattern being valid.
    if (!error.isEmpty()) {
        namePatternField_->showError(error);
        flushConvertButtonEnable();
        return;
    }
    BCSourceViewController* source = sourceViewController();
    BCFormatViewController* format = formatViewController();
    const QString extension =
        format ? format->formatInfoDic().pathExtentionWithFormat(format->selectedFormat())
               : QString();
    // With an empty list the preview names this sample file, so the effect of a pattern can be
    // seen before anything is added.
    BatchConvertOperation::Source first{QStringLiteral("/Song.wav"), QStringLiteral("Song.wav"),
                                        0.0, QString()};
    if (source && !source->sourceArray().empty()) {
        const MediaData& media = *source->sourceArray().front();
        first = {media.path, media.name, 0.0, media.relativeFolder};
        // Read once per first source, not at each key typed.
        if (pattern && previewTagsPath_ != media.path) {
            previewTags_ = cv::readTextTags(media.path.toStdString());
            previewTagsPath_ = media.path;
        }
    }
    // The cached tags count only if they belong to the file being previewed. With an empty list
    // the sample's path does not match the cache, so its tags are empty.
    const CVTextTags tags = pattern && previewTagsPath_ == first.path ? previewTags_ : CVTextTags();
    const QString folder = outputPathField_->text();
    // Some file systems refuse more characters than others, so the name depends on where the
    // output folder lies. Changing the folder therefore refreshes the preview as well.
    const bool restrictive =
        NamePattern::refusesMoreCharacters(NamePattern::fileSystemTypeOfFolder(folder));
    const QString base = BatchConvertOperation::baseNameFor(
        first, tags, pattern ? &*pattern : nullptr, keepFoldersCheckbox_->isChecked(), extension,
        restrictive);
    // The dot is added only with an extension: base "Song" and extension "m4a" give "Song.m4a",
    // while without a format pane the name stays "Song".
    namePatternField_->showPreview(ElidedPathField::displayPath(
        QDir(folder).filePath(extension.isEmpty() ? base : base + QLatin1Char('.') + extension),
        QDir::homePath()));
    flushConvertButtonEnable();
}

// Everything the batch needs is read from the widgets here, on the UI thread, before the worker
// starts. Later changes to the list or the options do not alter the list of sources and settings
// already handed over.
void BCConvertViewController::convertAction() {
    BCSourceViewController* source = sourceViewController();
    BCFormatViewController* format = formatViewController();
    QString patternError;
    const std::optional<NamePattern> pattern = chosenPattern(&patternError);
    // Checked here as well as by the button's state, because the method is public. A cancelled
    // batch whose thread has not yet finished still counts as running, so a new one cannot replace
    // its operation.
    if (!source || !format || source->sourceArray().empty() || isBatchRunning() ||
        !patternError.isEmpty())
        return;
    // After the check above, a thread that is still joinable has finished. It must be joined
    // before worker_ is assigned again, since assigning to a joinable std::thread ends the
    // program.
    joinWorker();
    if (delegate_) delegate_->previewPlayer()->stop();
    openFullConvertingView();

    // medias_ and sources are filled in step, so result i belongs to medias_[i]. The media are
    // held weakly, so a file removed from the list during the batch can be freed.
    medias_.clear();
    std::vector<BatchConvertOperation::Source> sources;
    for (const auto& media : source->sourceArray()) {
        media->note.clear();
        media->failedReason.clear();
        if (MediaDataView* row = rowOf(media.get())) {
            row->setToolTip(QString());
            row->update();
        }
        medias_.push_back(media);
        sources.push_back(BatchConvertOperation::sourceOf(*media));
    }
    const QString formatName = format->selectedFormat();
    const QString folder = BatchConvertOperation::outputFolderFor(
        formatName, outputPathField_->text(), tempFileDirectory(workspace_, QString()));
    // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1. Eight
    // hardware threads give 8 jobs; with the box unchecked it is 1.
    const int jobs =
        parallelCheckbox_->isChecked() ? std::max(1u, std::thread::hardware_concurrency()) : 1;
    // Destroys the previous operation, which is possible only because its thread has been joined.
    convertOperation_ = std::make_unique<BatchConvertOperation>(
        std::move(sources), format->chosenMovieFormat(), folder,
        format->formatInfoDic().pathExtentionWithFormat(formatName), jobs);
    convertOperation_->setLoudness(format->chosenLoudness());
    convertOperation_->setNamePattern(pattern);
    convertOperation_->setKeepsFolders(keepFoldersCheckbox_->isChecked());
    convertOperation_->setKeepsDates(keepDatesCheckbox_->isChecked());
    convertOperation_->setCopiesCovers(copyCoversCheckbox_->isChecked());

    timer_->start();
    finishedCount_ = 0;
    totalConvertCount_ = static_cast<int>(medias_.size());
    convertPercent_ = 0;
    // Refreshes at once instead of waiting for the first tick, after the counters have been reset.
    changeProgress();

    BatchConvertOperation* operation = convertOperation_.get();
    // Set before the thread starts. The callback runs off the UI thread, so it only queues the
    // update.
    operation->onFileFinished = [this](int index, const BatchConvertOperation::Result&) {
        QMetaObject::invokeMethod(
            this, [this, index] { updateConvertedCountDisplay(index); }, Qt::QueuedConnection);
    };
    // Together with a joinable worker_ this makes isBatchRunning() true, and it keeps joinWorker
    // from blocking on the running batch.
    workerDone_ = false;
    // The raw pointer stays valid because the operation is replaced only after this thread is
    // joined. batchFinished is posted after run() has returned, so its join waits for no more than
    // the end of this lambda.
    worker_ = std::thread([this, operation] {
        operation->run();
        QMetaObject::invokeMethod(
            this, [this] { batchFinished(); }, Qt::QueuedConnection);
    });
}

// The index is ignored and the operation's own total is read, so updates that arrive late or
// together still give the right number. Once cancelled, the count shown stays as it was.
void BCConvertViewController::updateConvertedCountDisplay(int) {
    if (!convertOperation_ || convertOperation_->isCancelled()) return;
    finishedCount_ = convertOperation_->finishedCount();
}

void BCConvertViewController::batchFinished() {
    // Must come first: joinWorker does nothing until this is set.
    workerDone_ = true;
    joinWorker();
    const auto results = convertOperation_->results();
    const bool cancelled = convertOperation_->isCancelled();
    int converted = 0, failed = 0;
    QStringList written;
    // For example, of five files three convert, one is written but cut short with an error, and
    // one is never reached. The summary says 3 converted and 1 failed, `written` holds four paths,
    // and the fifth file is in neither count.
    for (size_t i = 0; i < medias_.size() && i < results.size(); ++i) {
        const BatchConvertOperation::Result& result = results[i];
        // A file cut short by its source is kept and shown, and still counts as failed.
        if (result.written) written << result.outputPath;
        // Not written and no reason: the batch was stopped before it.
        const bool fails = result.failed() && !result.error.isEmpty();
        if (fails)
            ++failed;
        else if (result.written)
            ++converted;
        // The counts are taken before this point, so a file removed from the list during the batch
        // still appears in the summary.
        auto media = medias_[i].lock();
        if (!media) continue;
        media->outputPath = result.outputPath;
        media->note = result.note;
        media->failedReason = fails ? result.error : QString();
        if (MediaDataView* row = rowOf(media.get())) {
            row->setToolTip(fails ? media->failedReason : media->note);
            row->update();
        }
    }
    const QLocale locale;
    QString summary =
        cancelled ? tr("%1 converted, %2 failed (stopped)") : tr("%1 converted, %2 failed");
    summary = summary.arg(locale.toString(converted), locale.toString(failed));
    // The folder named is that of the first file written. If nothing was written, the summary has
    // no folder.
    if (!written.isEmpty())
        //: the batch's summary, then the folder the files went to
        summary =
            tr("%1 · in %2")
                .arg(summary, ToolControl::displayPath(QFileInfo(written.front()).absolutePath()));
    lastSummary_ = summary;
    lastWritten_ = written;
    // A last refresh by hand, because canvelConvertAction below stops the timer.
    changeProgress();
    // Comes after the loop, which has just stored the output paths that this reads from the media.
    if (showFileCheckbox_->isChecked() && !convertOperation_->isCancelled())
        showConvertedFilesInFinder();
    // With workerDone_ set this cancels nothing and only takes the overlay away. The fade then
    // runs on its own, so isConverting() may still be true while the signals below are handled.
    canvelConvertAction();
    emit batchEnded();
    emit batchSummarized(lastSummary_, lastWritten_);
}

// Never waits for a running batch, so the UI thread does not stall. Only the destructor waits for
// one.
void BCConvertViewController::joinWorker() {
    if (worker_.joinable() && workerDone_) worker_.join();
}

// Used for the user's cancel and for the normal end. It does not wait for the thread: the overlay
// fades at once, and batchFinished runs when run() returns and reports what was done until then.
void BCConvertViewController::canvelConvertAction() {
    if (convertOperation_ && !workerDone_) convertOperation_->cancel();
    removeFullConvertingView();
}

void BCConvertViewController::changeProgress() {
    // Placed before the check below so that the dots keep moving while the operation has no total
    // time yet. The check also avoids showing progress without a total.
    setConvertingLabelString();
    if (!convertOperation_ || convertOperation_->totalTime() <= 0) return;
    const double progress = convertOperation_->progress();
    convertProgressView_->setProgress(progress);
    convertPercent_ = static_cast<float>(progress);
    percentLabel_->setText(Float2PercentTransformer::transformedValue(convertPercent_));
    const QString done = QLocale().toString(finishedCount_);
    // One file has a phrase of its own; otherwise %Ln puts in the total and picks the plural form
    // for it, as in "3 of 12 files".
    const QString count = totalConvertCount_ == 1
                              ? tr("%1 of 1 file").arg(done)
                              : tr("%1 of %Ln files", nullptr, totalConvertCount_).arg(done);
    // The timer comes here ten times a second, but the text and the announcement change only with
    // the count.
    if (count != countLabel_->text()) {
        countLabel_->setText(count);
        // A screen reader hears how far the batch is without the dots' animation.
        fullWindowConvertingView_->setAccessibleDescription(count);
        QAccessibleEvent changed(fullWindowConvertingView_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QString BCConvertViewController::convertingText(int dots) {
    //: %1 is one to three dots, animated while a batch runs
    return tr("Converting %1").arg(QString(dots, QLatin1Char('.')));
}

void BCConvertViewController::setConvertingLabelString() {
    // Gives 0, 1 or 2 from the clock, so one to three dots: second 100 leaves 1 and shows two. The
    // dots change once a second, however often the timer fires.
    const qint64 k = QDateTime::currentSecsSinceEpoch() % 3;
    convertingLabel_->setText(convertingText(int(k) + 1));
}

// Goes through the list as it is now, so files removed from it are left out, as are outputs that
// no longer exist on disk.
void BCConvertViewController::showConvertedFilesInFinder() {
    QStringList paths;
    if (BCSourceViewController* source = sourceViewController())
        for (const auto& media : source->sourceArray())
            if (!media->outputPath.isEmpty() && QFileInfo::exists(media->outputPath))
                paths << media->outputPath;
    FileManagerReveal::revealPaths(paths);
}

void BCConvertViewController::openOutputPathAction() {
    FileManagerReveal::openFolder(outputPathField_->text());
}

void BCConvertViewController::changeOutputPathAction() {
    // The pane may be destroyed while the chooser is open, so the pointer is checked before any
    // member is used again. An empty path means nothing was chosen and leaves the field alone; a
    // new one also refreshes the preview through textChanged.
    QPointer<BCConvertViewController> self(this);
    const QString path = PromptHook::chooseFolder(delegate_ ? delegate_->window() : nullptr,
                                                  tr("Output Folder"), outputPathField_->text());
    if (self && !path.isEmpty()) outputPathField_->setText(path);
}
