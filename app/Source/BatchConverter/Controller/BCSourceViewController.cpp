/*
 * Holds the converter's source records in sourceArray_ and fills it from files, folders and cue
 * sheets. Each import reads its files on a thread of its own and passes the records to the UI
 * thread in queued calls; the array and its rows are touched only there, so they need no lock.
 * addRecord pairs a record with a row in the table view, which does the layout. After the list or
 * the selection changes, flushSourceCountAndSelection brings the buttons, the count and the hint
 * up to date.
 */
#include "BatchConverter/Controller/BCSourceViewController.h"

#include "AudioData/CueSheet.h"
#include "BatchConverter/BCControl/BatchConvertOperation.h"
#include "BatchConverter/BCControl/MediaData.h"
#include "BatchConverter/BCControl/MediaFolderScan.h"
#include "BatchConverter/BCView/BCPaneBgView.h"
#include "BatchConverter/BCView/BCSourceTableView.h"
#include "BatchConverter/BCView/MediaDataView.h"
#include "BatchConverter/BCView/PlayPauseView.h"
#include "BatchConverter/BCView/SuggestionView.h"
#include "BatchConverter/BCView/ThumbnailView.h"
#include "BatchConverter/Controller/AudioConvertWindowController.h"
#include "BatchConverter/Controller/BCConvertViewController.h"
#include "BatchConverter/Controller/BCPreviewPlayer.h"
#include "View/NamedImage.h"
#include "Window/FileChooser.h"
#include "WndController/PromptHook.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

// The flush uses the buttons, label and table that buildView creates, so it has to come after it.
BCSourceViewController::BCSourceViewController(AudioConvertWindowController* delegate)
    : delegate_(delegate) {
    view_ = buildView();
    importRate_ = 0;
    flushSourceCountAndSelection();
}

// The import threads use this object, so they must end before its members go. stopping_ makes
// their loops give up before the next file, which limits the wait to about the work in hand. Calls
// they have queued but that have not run are dropped by Qt along with the object.
BCSourceViewController::~BCSourceViewController() {
    stopping_ = true;
    for (std::thread& t : importThreads_)
        if (t.joinable()) t.join();
}

QWidget* BCSourceViewController::buildView() {
    auto* view = new BCPaneBgView(QPalette::Base);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(6);

    auto* title = new BCPaneBgView(QPalette::Window);
    title->setFixedHeight(28);
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(12, 0, 12, 0);
    auto* titleLabel = new QLabel(tr("Source Files"));
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    titleLayout->addWidget(titleLabel);
    layout->addWidget(title);

    scrollView_ = new QScrollArea;
    scrollView_->setFrameShape(QFrame::NoFrame);
    scrollView_->setWidgetResizable(true);
    scrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list in it takes the focus and scrolls to its keyboard row: one Tab stop, not two.
    scrollView_->setFocusPolicy(Qt::NoFocus);
    scrollView_->viewport()->setAutoFillBackground(false);
    scrollView_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    sourceTableView_ = new BCSourceTableView(this);
    sourceTableView_->setAutoFillBackground(false);
    suggestionView_ = new SuggestionView(sourceTableView_);
    // The hint is a child of the list and lies beneath the rows; flushSourceCountAndSelection
    // shows it only while the list is empty.
    suggestionView_->lower();
    sourceTableView_->setSuggestionView(suggestionView_);
    sourceTableView_->setScrollView(scrollView_);
    scrollView_->setWidget(sourceTableView_);
    layout->addWidget(scrollView_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 0, 10, 0);
    addButton_ = new QPushButton(tr("&Add Files..."));
    addButton_->setToolTip(tr("Add audio or video files to the list (Ctrl+O)"));
    addButton_->setObjectName(QStringLiteral("addFiles"));
    addFolderButton_ = new QPushButton(tr("Add &Folder..."));
    addFolderButton_->setToolTip(tr("Add every file with audio in a folder and its subfolders"));
    addFolderButton_->setObjectName(QStringLiteral("addFolder"));
    deleteButton_ = new QPushButton(tr("&Delete"));
    deleteButton_->setToolTip(tr("Remove the selected files from the list (Delete)"));
    itemCountField_ = new QLabel;
    itemCountField_->setAccessibleName(tr("Number of files"));
    buttons->addWidget(addButton_);
    buttons->addWidget(addFolderButton_);
    buttons->addWidget(deleteButton_);
    buttons->addStretch(1);
    buttons->addWidget(itemCountField_);
    layout->addLayout(buttons);
    // Space previews the first selected record, or stops the preview that plays.
    auto* playPause = new QShortcut(QKeySequence(Qt::Key_Space), sourceTableView_);
    // Space also works while the focus is on something inside the list, such as a row's control.
    playPause->setContext(Qt::WidgetWithChildrenShortcut);
    connect(playPause, &QShortcut::activated, this, &BCSourceViewController::playPauseSelection);
    // Qt tells the main Return key from the keypad's Enter, so each needs a shortcut. Unlike
    // Space, they act only when the list itself has the focus, which leaves Enter to a focused
    // child.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* play = new QShortcut(keys, sourceTableView_);
        play->setContext(Qt::WidgetShortcut);
        connect(play, &QShortcut::activated, this, &BCSourceViewController::playPauseSelection);
    }
    connect(addButton_, &QPushButton::clicked, this, &BCSourceViewController::addFilesButtonAction);
    connect(addFolderButton_, &QPushButton::clicked, this,
            &BCSourceViewController::addFolderButtonAction);
    connect(deleteButton_, &QPushButton::clicked, this, &BCSourceViewController::deleteFilesAction);
    return view;
}

// Answers null without a delegate, and callers have to check for it.
BCConvertViewController* BCSourceViewController::convertViewController() const {
    return delegate_ ? delegate_->convertViewController() : nullptr;
}

bool BCSourceViewController::isLargeMode() const {
    return !delegate_ || delegate_->isLargeMode();
}

QString BCSourceViewController::nameOf(const MediaData* media) const {
    return media->name;
}

double BCSourceViewController::secondsOf(const MediaData* media) const {
    return media->seconds();
}

QImage BCSourceViewController::previewOf(const MediaData* media) const {
    return media->previewImage;
}

QString BCSourceViewController::noteOf(const MediaData* media) const {
    return media->note;
}

QString BCSourceViewController::failureOf(const MediaData* media) const {
    return media->failedReason;
}

// Goes by the file name's last extension, not by the content: "a.b.flac" gives "FLAC", a name
// without an extension gives an empty string.
QString BCSourceViewController::formatOf(const MediaData* media) const {
    return QFileInfo(media->path).suffix().toUpper();
}

bool BCSourceViewController::isSelected(const MediaData* media) const {
    return media->isSelected;
}

// Changes the flag only. The row needs its own repaint and the buttons a call of
// flushSourceCountAndSelection, as selectAll does.
void BCSourceViewController::setSelected(MediaData* media, bool selected) {
    media->isSelected = selected;
}

// Beeps when there is no player, or when nothing plays and the player finds no selected record
// with a control.
void BCSourceViewController::playPauseSelection() {
    BCPreviewPlayer* player = delegate_ ? delegate_->previewPlayer() : nullptr;
    if (!player || !player->playPauseSelection(sourceArray_)) QApplication::beep();
}

bool BCSourceViewController::deleteButtonEnable() const {
    return std::any_of(sourceArray_.begin(), sourceArray_.end(),
                       [](const auto& m) { return m->isSelected; });
}

// Derives everything from sourceArray_ anew, so calling it once after a batch of changes is
// enough.
void BCSourceViewController::flushSourceCountAndSelection() {
    deleteButton_->setEnabled(deleteButtonEnable());
    const int count = static_cast<int>(sourceArray_.size());
    // The singular has its own text because "%Ln items" would read "1 items" where no translation
    // supplies plural forms.
    itemCountField_->setText(count == 1 ? tr("1 item") : tr("%Ln items", nullptr, count));
    sourceTableView_->updateAccessibleState();
    if (BCConvertViewController* convert = convertViewController())
        convert->flushConvertButtonEnable();
    suggestionView_->setVisible(sourceArray_.empty());
    emit sourceCountAndSelectionChanged();
}

void BCSourceViewController::addFilesButtonAction() {
    QWidget* parent = delegate_ ? delegate_->window() : nullptr;
    // The chooser returns only when the user has answered, and the pane may have been destroyed by
    // then. The guarded pointer turns null in that case, and no member may be used before it is
    // checked.
    QPointer<BCSourceViewController> self(this);
    const QStringList paths = PromptHook::chooseFiles(parent, tr("Add Files"));
    if (!self || paths.isEmpty()) return;
    // After the chooser has gone: the import shows its own sheet.
    QMetaObject::invokeMethod(
        this, [self, paths] { self->addFilesToSource(paths); }, Qt::QueuedConnection);
}

void BCSourceViewController::addFolderButtonAction() {
    QWidget* parent = delegate_ ? delegate_->window() : nullptr;
    QPointer<BCSourceViewController> self(this);
    const QString folder = PromptHook::chooseFolder(parent, tr("Add Folder"), QString());
    if (!self || folder.isEmpty()) return;
    // A folder takes the same way as files, as a list of one path; the import opens it up.
    QMetaObject::invokeMethod(
        this, [self, folder] { self->addFilesToSource({folder}); }, Qt::QueuedConnection);
}

void BCSourceViewController::openImportWindow() {
    // The sheet is built at the first import and afterwards only hidden and shown again, so
    // overlapping imports share it.
    if (!importWindow_) {
        importWindow_ = new QDialog(delegate_ ? delegate_->window() : nullptr, Qt::Sheet);
        importWindow_->setWindowTitle(tr("Importing"));
        auto* layout = new QVBoxLayout(importWindow_);
        layout->addWidget(new QLabel(tr("Importing files...")));
        importFilesProgress_ = new QProgressBar;
        importFilesProgress_->setAccessibleName(tr("Import progress"));
        // The bar counts in thousandths, whatever the number of files.
        importFilesProgress_->setRange(0, 1000);
        importFilesProgress_->setTextVisible(false);
        layout->addWidget(importFilesProgress_);
        importRateField_ = new QLabel;
        importRateField_->setAlignment(Qt::AlignRight);
        layout->addWidget(importRateField_);
        // Wide enough for longer words than English ones; the layout sets the height.
        importWindow_->setMinimumWidth(320);
        // Blocks the converter's window while files come in, but not the program's unrelated
        // windows.
        importWindow_->setWindowModality(Qt::WindowModal);
    }
    importWindow_->show();
}

// With 3 of 8 files done the rate is 0.375 and the bar stands at 375. A total of 0 gives 0 and
// avoids the division. The signal goes out even if no sheet was opened.
void BCSourceViewController::showImportProgress(int done, int total) {
    importRate_ = total > 0 ? static_cast<float>(done) / total : 0.0f;
    if (importWindow_) {
        importFilesProgress_->setValue(static_cast<int>(importRate_ * 1000));
        //: files imported so far / files to import
        importRateField_->setText(
            tr("%1 / %2").arg(QLocale().toString(done), QLocale().toString(total)));
    }
    emit importProgressed(done, total);
}

// Safe to call after each import: the sheet goes only when importsRunning_ has dropped to 0.
void BCSourceViewController::endImportSheet() {
    if (importsRunning_ > 0) return; // another import still runs behind the same sheet
    importRate_ = 0;
    if (importWindow_) importWindow_->hide();
}

// Called on the UI thread, it returns at once while a new thread opens the files. The thread keeps
// its tallies in local variables and reaches the list through queued calls only. With insert the
// records go to the table's insert position, otherwise to the end.
void BCSourceViewController::importPaths(const QStringList& paths, bool insert) {
    openImportWindow();
    // Counts the named paths for now; once folders are opened up, the thread reports the number of
    // files in them instead.
    showImportProgress(0, static_cast<int>(paths.size()));
    // Raised here and lowered in the last queued call, both on the UI thread, so a plain counter
    // will do.
    ++importsRunning_;
    // The paths are copied because the caller's list may be gone while the thread runs; this stays
    // valid because the destructor joins the thread.
    importThreads_.emplace_back([this, paths, insert] {
        // Opening folders up only lists names; opening each file is what takes the time.
        const MediaFolderScan::Result scan = MediaFolderScan::expand(paths, &stopping_);
        const int total = static_cast<int>(scan.files.size());
        // "NAME WHY" for each path named that added nothing, in the order named.
        std::vector<QString> refusals(size_t(paths.size()));
        int fromFolders = 0;
        // Kept for each named path, not each file: file.named is the index in paths that a file
        // came from, so one good file is enough to clear a whole folder.
        std::vector<bool> gaveAudio(size_t(paths.size()), false);
        int leftOut = scan.leftOut;
        for (int i = 0; i < total && !stopping_; ++i) {
            const MediaFolderScan::File& file = scan.files[size_t(i)];
            QString why;
            const bool inFolder = !file.addedFrom.isEmpty();
            std::vector<std::shared_ptr<MediaData>> medias;
            // A sheet found in a folder is left out: the image beside it comes whole.
            if (!inFolder && CueSheet::isCueSheetPath(file.path)) {
                medias = tracksOfCueSheet(file.path, &why);
                // The line names the sheet itself.
                if (medias.empty()) refusals[size_t(file.named)] = why;
            } else if (auto media = MediaData::createMediaByPath(file.path, true, &why)) {
                // Set before the record is handed over; from then on it belongs to the UI thread.
                media->relativeFolder = file.relativeFolder();
                medias.push_back(std::move(media));
            } else if (inFolder) {
                ++leftOut; // a library's covers, cue sheets and notes: counted, not named
            } else {
                //: a file's name and why it was not added ("song.txt holds no audio...")
                refusals[size_t(file.named)] =
                    tr("%1 %2").arg(QFileInfo(QDir::cleanPath(file.path)).fileName(), why);
            }
            if (!medias.empty()) {
                if (inFolder) ++fromFolders;
                gaveAudio[size_t(file.named)] = true;
            }
            // Posted for each file, even one that gave nothing, so the progress reaches the total.
            // Calls queued from one thread run in order, so records arrive in the order scanned.
            QMetaObject::invokeMethod(
                this,
                [this, medias, insert, i, total] {
                    for (const auto& media : medias)
                        addRecord(media, insert);
                    showImportProgress(i + 1, total);
                },
                Qt::QueuedConnection);
        }
        QStringList refused;
        // With "a.mp3", "notes.txt" and a folder without audio named, entry 0 stays empty, entry 1
        // holds the reason found above and entry 2 is filled here, so two lines are reported.
        for (qsizetype i = 0; i < paths.size() && !stopping_; ++i) {
            // A folder that gave nothing is told like a file that could not be added.
            if (!gaveAudio[size_t(i)] && MediaFolderScan::isFolder(paths[i]))
                refusals[size_t(i)] = tr("%1 holds no file with audio")
                                          .arg(QFileInfo(QDir::cleanPath(paths[i])).fileName());
            if (!refusals[size_t(i)].isEmpty()) refused << refusals[size_t(i)];
        }
        QString summary;
        if (fromFolders > 0) {
            summary = MediaFolderScan::summary(fromFolders, leftOut);
            summary[0] = summary[0].toUpper();
        }
        // Queued last, so it runs after all records of this import were added, and the layout
        // covers every new row. The count is lowered first, so slots of the signals below already
        // see this import as finished.
        QMetaObject::invokeMethod(
            this,
            [this, refused, summary] {
                --importsRunning_;
                reloadTableView();
                if (!summary.isEmpty()) emit folderImportSummarized(summary);
                tellRefused(refused);
                emit importFinished();
            },
            Qt::QueuedConnection);
    });
}

// Runs on the import thread and uses no members. Each track becomes a record of its own: a copy of
// the audio file's record with the track's name, length, position and tags in place of the file's.
// An empty result means that nothing could be added.
std::vector<std::shared_ptr<MediaData>>
BCSourceViewController::tracksOfCueSheet(const QString& path, QString* why) {
    std::vector<std::shared_ptr<MediaData>> tracks;
    // One look at each audio file: its picture serves all its tracks.
    QHash<QString, std::shared_ptr<MediaData>> files;
    for (const BatchConvertOperation::Source& source :
         BatchConvertOperation::tracksOfCueSheet(path, why)) {
        // A reference into the hash, so the record made on the next line is stored there for the
        // sheet's later tracks.
        std::shared_ptr<MediaData>& file = files[source.path];
        if (!file) file = MediaData::createMediaByPath(source.path, true);
        // A file that cannot be opened costs only its own tracks; those from other files still
        // come through.
        if (!file) continue;
        auto track = std::make_shared<MediaData>(*file);
        track->name = source.name;
        track->duration = cv_double_to_ff_time(source.seconds);
        track->isTrack = true;
        // Start and end are seconds within the audio file, whereas duration is in the movie's time
        // units: a track starting at 180 and lasting 240 seconds ends at 420.
        track->trackStart = source.start;
        track->trackEnd = source.start + source.seconds;
        track->trackTags = source.tags;
        tracks.push_back(std::move(track));
    }
    return tracks;
}

// Of 25 refusals the first 20 are listed, followed by "and 5 more"; exactly 20 are listed without
// that line.
void BCSourceViewController::tellRefused(const QStringList& refused) {
    if (refused.isEmpty()) return;
    const int count = static_cast<int>(refused.size());
    const QString text =
        count == 1 ? tr("1 file was not added") : tr("%Ln files were not added", nullptr, count);
    // A drop of a whole folder's worth stays a box that fits on the screen.
    constexpr qsizetype kListed = 20;
    QStringList lines = refused.mid(0, kListed);
    if (refused.size() > kListed)
        lines << tr("and %Ln more", nullptr, static_cast<int>(refused.size() - kListed));
    PromptHook::tell(delegate_ ? delegate_->window() : nullptr,
                     PromptHook::alert(text, lines.join(QLatin1Char('\n'))));
}

// Runs on the UI thread, once for each record. It does not lay out the list; reloadTableView does
// that when the import ends.
void BCSourceViewController::addRecord(std::shared_ptr<MediaData> media, bool insert) {
    if (media->previewImage.isNull())
        media->previewImage =
            NamedImage::image(QStringLiteral("DefaultImage"),
                              QSizeF(MediaData::kPreviewSize, MediaData::kPreviewSize), 1.0);
    // The row and the click handler below take the raw pointer, so both need it before media is
    // moved into the array, which then keeps the record alive.
    MediaDataView* row = sourceTableView_->addRow(media.get());
    // The player is the connection's context, so the connection ends with the player or with the
    // row's control, whichever goes first.
    if (BCPreviewPlayer* player = delegate_ ? delegate_->previewPlayer() : nullptr)
        connect(row->thumbnailView()->playPauseView(), &PlayPauseView::playPauseClicked, player,
                [player, media = media.get()] { player->playOrStop(media); });
    // Starts just above the visible part of the list and slides into place.
    const int visibleTop = -sourceTableView_->y();
    // The table's y is negative once it is scrolled: at y = -300 the visible part starts at 300,
    // and a row 60 high is placed at 240.
    row->setGeometry(0, visibleTop - static_cast<int>(sourceTableView_->mediaH()),
                     sourceTableView_->width(), static_cast<int>(sourceTableView_->mediaH()));
    row->show();
    if (!insert) {
        sourceArray_.push_back(std::move(media));
        return;
    }
    const auto n = static_cast<qint64>(sourceArray_.size());
    qint64 at = sourceTableView_->insertIndex();
    // -1 stands for no position and means the end. A position past the end is pulled back to it,
    // as the iterator below must stay within the array.
    if (at == -1 || at > n) at = n;
    sourceArray_.insert(sourceArray_.begin() + at, std::move(media));
    // Moves on by one so that a batch keeps its order: starting at 2, its records land at 2, 3 and
    // 4 instead of each pushing the previous one down.
    sourceTableView_->setInsertIndex(at + 1);
}

void BCSourceViewController::deleteFilesAction() {
    sourceTableView_->deleteSelectedItems();
}

void BCSourceViewController::reloadTableView() {
    sourceTableView_->layoutMeidaViews();
}

// Rows are repainted one by one, a record without a row being skipped; the flush, which scans the
// whole list, runs once at the end.
void BCSourceViewController::selectAll() {
    for (const auto& media : sourceArray_) {
        media->isSelected = true;
        if (MediaDataView* row = sourceTableView_->rowOf(media.get())) row->update();
    }
    flushSourceCountAndSelection();
}

// The player holds a raw pointer to its record, so a preview has to stop before the erase can free
// it. Only the array is changed here: rows, count and buttons are left to the caller.
void BCSourceViewController::removeRecords(const std::vector<MediaData*>& records) {
    if (BCPreviewPlayer* player = delegate_ ? delegate_->previewPlayer() : nullptr)
        for (const MediaData* media : records)
            player->stop(media);
    eraseRecords(records);
}

// Matches records by address and ignores those not in the list. It leaves the player alone, which
// lets moveRecords take a playing record out and put it back.
void BCSourceViewController::eraseRecords(const std::vector<MediaData*>& records) {
    std::erase_if(sourceArray_, [&](const auto& m) {
        return std::find(records.begin(), records.end(), m.get()) != records.end();
    });
}

// The target counts positions after the moved records were taken out. Moving indexes 0 and 1 of A
// B C D to target 2 leaves C D and gives C D A B. The records land in the order of indexes, which
// must not repeat one, or that record would be inserted twice.
void BCSourceViewController::moveRecords(const QList<int>& indexes, qint64 target) {
    std::vector<std::shared_ptr<MediaData>> moved;
    for (int i : indexes)
        if (i >= 0 && i < static_cast<int>(sourceArray_.size())) moved.push_back(sourceArray_[i]);
    // moved shares ownership of the records, so erasing them from the array does not destroy them.
    eraseRecords([&] {
        std::vector<MediaData*> raw;
        for (const auto& m : moved)
            raw.push_back(m.get());
        return raw;
    }());
    // Clamped only now, because the erase has shortened the array: a target of 5 with two records
    // left becomes 2.
    target = std::clamp<qint64>(target, 0, static_cast<qint64>(sourceArray_.size()));
    sourceArray_.insert(sourceArray_.begin() + target, moved.begin(), moved.end());
}
