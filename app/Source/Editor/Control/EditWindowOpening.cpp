#include "Editor/Control/EditWindowOpening.h"

#include "AudioData/LoadingPeaks.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/CueSheet.h"
#include "AudioData/SpectrogramStore.h"
#include "BatchConverter/BCControl/MediaData.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditDocumentHost.h"
#include "Editor/Control/SplitAndID3ViewController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/EditSession.h"
#include "Editor/Model/ID3Information.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "Window/FileChooser.h"
#include "WndController/PromptHook.h"

#include "CVFFMovie.h"
#include "CVMetadata.h"
#include "CVRegularFile.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Called on a worker. A file already in the store is not decoded again: its channels carry the
// same names, and the store answers them from the first load.
bool loadIntoStore(AudioDataManager* store, const QString& path,
                   const std::atomic<bool>* cancel = nullptr, QString* error = nullptr,
                   LoadingPeaks* shown = nullptr) {
    if (!store || path.isEmpty()) return false;
    if (store->findAudioDataItem(path + QStringLiteral("_0"))) return true;
    if (!store->loadAudioDataFromPath(path, error, cancel, shown)) return false;
    store->spectrograms().precompute(store->findAudioDataItem(path + QStringLiteral("_0")));
    return true;
}

// Marks the file itself carries: a cue sheet in its tags or its FLAC CUESHEET block, else its
// chapters; null for none.
// `note` gets why an embedded sheet was not used. Called on the worker.
std::shared_ptr<const CueSheet> marksInFile(const QString& path, QString* note) {
    auto sheet = std::make_shared<CueSheet>();
    const std::string tag = cv::readCueSheetTag(path.toStdString());
    if (!tag.empty() &&
        CueSheet::parseEmbedded(QByteArray::fromStdString(tag), path, sheet.get(), note))
        return sheet;
    // FFmpeg's chapters of a FLAC's CUESHEET block start with the pregaps: the block is read.
    if (CueSheet::readFlacCueSheetBlock(path, sheet.get())) return sheet;
    if (CueSheet::ofChapters(path, cv::readChapters(path.toStdString()), sheet.get())) return sheet;
    return nullptr;
}

// The audio files of a sheet, each once, in the order they play.
QStringList piecePaths(const CueSheet& sheet) {
    QStringList paths;
    for (const CueSheet::Piece& piece : sheet.pieces())
        if (!paths.contains(piece.path)) paths << piece.path;
    return paths;
}

} // namespace

struct EditWindowOpening::Decoded {
    QString path;
    double time;
    bool decoded;
    QString refusal;
    std::shared_ptr<const CueSheet> marks;
    QString note;
    std::function<void(bool)> done;
};

EditWindowOpening::EditWindowOpening(EditDocumentHost& host, AudioEditViewController& pane,
                                     AudioEditController& left, AudioEditController& right,
                                     UndoManager& undoManager, AudioDataManager* store,
                                     QObject* parent)
    : QObject(parent), host_(host), pane_(pane), left_(left), right_(right),
      undoManager_(undoManager), store_(store) {}

EditWindowOpening::~EditWindowOpening() {
    // The worker only decodes into the store; stopped and waited for so it never outlives its
    // caller. Its queued answer goes with this object.
    cancelOpening();
    if (openWorker_ && openWorker_->joinable()) openWorker_->join();
}

void EditWindowOpening::cancelOpening() {
    if (cancelOpen_) *cancelOpen_ = true;
}

QString EditWindowOpening::refusalOf(const QString& path, const QString& storeError) {
    const QString name = QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
    CVFFMovie probe;
    QString why = MediaData::refusalOf(path, probe);
    if (why.isEmpty() && !storeError.isEmpty()) why = tr("could not be opened: %1").arg(storeError);
    if (why.isEmpty()) {
        const double length = cv_ff_time_to_double(probe.duration());
        why = length >= 0 && length < AudioDataItem::kShortestAudio
                  ? tr("is too short to edit: it holds less than %1 s of audio")
                        .arg(AudioDataItem::kShortestAudio)
                  : tr("holds no audio Tessaro can read");
    }
    //: %1 is a file's name, %2 what is wrong with it ("holds no audio Tessaro can read")
    return tr("%1 %2.").arg(name, why);
}

void EditWindowOpening::tellRefusal(const QString& text) {
    PromptHook::tell(host_.documentWindow(),
                     PromptHook::alert(text, tr("Nothing was added to the document.")));
}

void EditWindowOpening::tellNote(const QString& text) {
    PromptHook::tell(host_.documentWindow(),
                     PromptHook::alert(text, tr("The audio was opened without it.")));
}

void EditWindowOpening::tellRefusedDrop(const QStringList& paths) {
    // A busy window refuses every drop; that is not the files' fault.
    if (paths.isEmpty() || host_.operationStatus() != DocumentStatus::Idle || isOpeningFile())
        return;
    QStringList reasons;
    for (const QString& path : paths)
        reasons << refusalOf(path);
    tellRefusal(reasons.join(QLatin1Char('\n')));
}

bool EditWindowOpening::isOpenableFile(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path) &&
           !CVRegularFile::isRefused(path.toStdString());
}

void EditWindowOpening::openAction() {
    if (host_.operationStatus() != DocumentStatus::Idle || isOpeningFile()) return;
    QPointer<EditWindowOpening> self(this);
    // No type filter: decoding decides what is usable.
    const QString path =
        PromptHook::chooseFile(host_.documentWindow(), QString(), QString(), QString(), false);
    // The window may have closed while the chooser was open.
    if (self && !path.isEmpty()) openActionThread(path);
}

bool EditWindowOpening::isSessionFile(const QString& path) {
    return path.endsWith(EditSession::kFileSuffix, Qt::CaseInsensitive);
}

void EditWindowOpening::openActionThread(const QString& path, std::function<void(bool)> done) {
    startDecoding(path, std::numeric_limits<double>::quiet_NaN(), std::move(done));
}

bool EditWindowOpening::canAcceptFileWithName(const QString& path) {
    canAcceptFile_ = false;
    if (host_.operationStatus() != DocumentStatus::Idle || isOpeningFile() || !isOpenableFile(path))
        return false;
    // A sheet is read when it is taken; what it lacks is told then.
    if (isSessionFile(path) || CueSheet::isCueSheetPath(path)) return canAcceptFile_ = true;
    // Only the container's header is read here, so that of several dropped files the first
    // with audio is taken; decoding it waits for the worker.
    CVFFMovie probe;
    canAcceptFile_ = probe.open(path.toStdString()) && !probe.audios().empty();
    probe.close();
    return canAcceptFile_;
}

void EditWindowOpening::didAcceptFileWithNameAtTime(const QString& path, double time,
                                                    std::function<void(bool)> done) {
    startDecoding(path, time, std::move(done));
}

void EditWindowOpening::startDecoding(const QString& path, double time,
                                      std::function<void(bool)> done) {
    if (host_.operationStatus() != DocumentStatus::Idle || isOpeningFile() ||
        !isOpenableFile(path)) {
        canAcceptFile_ = false;
        // Busy is shown by the window; a file that cannot be opened at all is told.
        if (host_.operationStatus() == DocumentStatus::Idle && !isOpeningFile())
            tellRefusal(refusalOf(path));
        if (done) done(false);
        return;
    }
    if (isSessionFile(path)) {
        const bool opened = sessionOpener_ && sessionOpener_(path);
        if (done) done(opened);
        return;
    }
    std::shared_ptr<const CueSheet> sheet;
    if (CueSheet::isCueSheetPath(path)) {
        auto read = std::make_shared<CueSheet>();
        QString error;
        if (!CueSheet::read(path, read.get(), &error)) {
            canAcceptFile_ = false;
            tellRefusal(error);
            if (done) done(false);
            return;
        }
        sheet = std::move(read);
    }
    AudioDataManager* store = store_;
    cancelOpen_ = std::make_shared<std::atomic<bool>>(false);
    shown_ = std::make_shared<LoadingPeaks>();
    openWorker_ =
        std::make_unique<std::thread>([this, store, path, time, sheet, cancel = cancelOpen_,
                                       shown = shown_, done = std::move(done)] {
            QString error;
            QString refusal;
            bool decoded = true;
            const QStringList files = sheet ? piecePaths(*sheet) : QStringList{path};
            for (const QString& file : files) {
                decoded = loadIntoStore(store, file, cancel.get(), &error, shown.get()) && !*cancel;
                if (decoded) continue;
                // Read here, off the UI thread: finding out why may read the file's header.
                if (!*cancel) {
                    refusal = refusalOf(file, error);
                    if (sheet)
                        refusal = tr("Cannot use %1: %2").arg(sheet->name(), refusal.chopped(1));
                }
                break;
            }
            std::shared_ptr<const CueSheet> marks = sheet;
            QString note;
            if (!sheet && decoded) marks = marksInFile(path, &note);
            {
                const std::lock_guard lock(decodedMutex_);
                decoded_.reset(new Decoded{path, time, decoded, refusal, marks, note, done});
            }
            QMetaObject::invokeMethod(this, "takeDecoded", Qt::QueuedConnection);
        });
    emit decodingChanged(true);
    host_.availabilityChanged();
}

void EditWindowOpening::takeDecoded() {
    std::unique_ptr<Decoded> d;
    {
        const std::lock_guard lock(decodedMutex_);
        d = std::move(decoded_);
    }
    if (!d) return;
    finishOpening(d->path, d->time, d->decoded, d->refusal, d->marks, d->done);
    // The audio went in without the sheet it carries.
    if (!d->note.isEmpty()) tellNote(d->note);
}

void EditWindowOpening::finishOpening(const QString& path, double time, bool decoded,
                                      const QString& refusal,
                                      const std::shared_ptr<const CueSheet>& sheet,
                                      const std::function<void(bool)>& done) {
    if (openWorker_ && openWorker_->joinable()) openWorker_->join();
    openWorker_.reset();
    shown_.reset();
    emit decodingChanged(false);
    // The document may have started playing or recording while the file was decoded.
    canAcceptFile_ = decoded && host_.operationStatus() == DocumentStatus::Idle;
    QString told = refusal;
    std::shared_ptr<const CueSheet> marks = sheet;
    QString misfit;
    const auto lengthOf = [this](const QString& file) {
        return store_->audioLengthForIDStringTag(file + QStringLiteral("_0"));
    };
    // Nothing of a sheet half-opens: a track past the end of its file refuses the whole sheet.
    // The marks a file carries are its own: the audio still goes in without them.
    if (canAcceptFile_ && marks && !marks->fitsLengths(lengthOf, &misfit)) {
        if (marks->describesItsOwnFile())
            marks.reset();
        else
            canAcceptFile_ = false;
    }
    if (!canAcceptFile_ && !misfit.isEmpty()) told = misfit;
    if (canAcceptFile_) {
        if (std::isnan(time)) {
            pane_.preprocessWhenOpen();
            time = pane_.getEditInsertingLineOfTime();
        }
        time = std::clamp(time, 0.0, host_.lengthOfDataSource());
        if (marks)
            insertCueSheetAtTime(*marks, time);
        else
            insertFileAtTime(path, time);
        if (!misfit.isEmpty()) tellNote(misfit);
    }
    if (!told.isEmpty()) tellRefusal(told);
    host_.availabilityChanged();
    if (done) done(canAcceptFile_);
}

void EditWindowOpening::insertFileAtTime(const QString& path, double time) {
    if (host_.operationStatus() != DocumentStatus::Idle || !store_) return;
    const UndoManager::Group group(undoManager_);
    undoManager_.markGroupDiscardable();
    const bool intoEmptyDocument = host_.lengthOfDataSource() == 0;
    host_.registerRefreshForUndo();
    if (insertChannelsAtTime(path, time) > 0 && intoEmptyDocument)
        pane_.prefillFirstSegmentTagsFromFile(path);
    refreshAfterInsertion(intoEmptyDocument);
    host_.registerRefreshForUndo();
}

void EditWindowOpening::insertCueSheetAtTime(const CueSheet& sheet, double time) {
    if (host_.operationStatus() != DocumentStatus::Idle || !store_) return;
    const UndoManager::Group group(undoManager_);
    // The sheet keeps the marks and tags as the audio files keep their audio.
    undoManager_.markGroupDiscardable();
    const bool intoEmptyDocument = host_.lengthOfDataSource() == 0;
    host_.registerRefreshForUndo();
    SplitMarkInforManager& marks = *pane_.splitMarkInforManager();
    // A file's own sheet or chapters add to its tags, as opening it alone brings them.
    if (intoEmptyDocument && sheet.describesItsOwnFile() && !sheet.pieces().empty())
        pane_.prefillFirstSegmentTagsFromFile(sheet.pieces().front().path);
    std::vector<std::unique_ptr<SplitMarkInformation>> added;
    double at = time;
    for (const CueSheet::Piece& piece : sheet.pieces()) {
        const double length = insertChannelsAtTime(piece.path, at);
        for (int index : piece.tracks) {
            const CueSheet::Track& track = sheet.tracks()[size_t(index)];
            const double start = at + track.at;
            ID3Information* tags = nullptr;
            if (start == 0) {
                // The start mark's tags are the user's unless the document was empty.
                if (intoEmptyDocument) tags = marks.startSplitMarkInformation()->ID3Infor();
            } else if (marks.validSplitIDOfTime(start).isEmpty() ||
                       marks.splitMarkTimeByMarkID(marks.validSplitIDOfTime(start)) != start) {
                added.push_back(std::make_unique<SplitMarkInformation>(start));
                added.back()->setMarkCustomTitle(track.title);
                tags = added.back()->ID3Infor();
            }
            sheet.fillID3Information(size_t(index), tags);
        }
        at += length;
    }
    marks.addSplitMarks(std::move(added));
    // The sheet's tags are not the user's work, as a file's own are not.
    if (intoEmptyDocument) {
        SplitAndID3ViewController* panel = pane_.splitAndID3ViewController();
        if (panel->edittingID3Information() == marks.startSplitMarkInformation()->ID3Infor())
            panel->setupID3Information();
    }
    refreshAfterInsertion(intoEmptyDocument);
    host_.registerRefreshForUndo();
}

double EditWindowOpening::insertChannelsAtTime(const QString& path, double time) {
    const QString names[2] = {path + QStringLiteral("_0"), path + QStringLiteral("_1")};
    const double lengths[2] = {store_->audioLengthForIDStringTag(names[0]),
                               store_->audioLengthForIDStringTag(names[1])};
    // A file the store does not hold (or holds empty) would insert nothing on one side.
    if (!(lengths[0] > 0) || !(lengths[1] > 0)) return 0;
    AudioEditController* channels[2] = {&left_, &right_};
    for (int i = 0; i < 2; ++i) {
        const AudioReferenceListItem whole(names[i], 0.0, lengths[i]);
        const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&whole);
        channels[i]->insertExistedAudioListRangeLengthAtTime(list.get(), lengths[i], time);
    }
    pane_.splitMarkInforManager()->moveMarksForInsertionAtTime(time, lengths[0]);
    return lengths[0];
}

void EditWindowOpening::refreshAfterInsertion(bool intoEmptyDocument) {
    // The first file is the document, shown whole; later insertions keep the user's zoom.
    if (intoEmptyDocument) pane_.fitDocumentToWidth();
    host_.updateResizeRatio();
    pane_.correctBackgroundViewSize();
    pane_.updatePreview();
    pane_.updatePreivewFrame();
    pane_.updateBackgroundView();
}
