#include "Editor/Control/EditWindowOpening.h"

#include "AudioData/LoadingPeaks.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/SpectrogramStore.h"
#include "BatchConverter/BCControl/MediaData.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditDocumentHost.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/EditSession.h"
#include "Editor/Model/UndoManager.h"
#include "Window/FileChooser.h"
#include "WndController/PromptHook.h"

#include "CVFFMovie.h"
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

} // namespace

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
    if (why.isEmpty() && !storeError.isEmpty())
        why = QStringLiteral("could not be opened: %1").arg(storeError);
    if (why.isEmpty()) {
        const double length = cv_ff_time_to_double(probe.duration());
        why = length >= 0 && length < AudioDataItem::kShortestAudio
                  ? QStringLiteral("is too short to edit: it holds less than %1 s of audio")
                        .arg(AudioDataItem::kShortestAudio)
                  : QStringLiteral("holds no audio Tessaro can read");
    }
    return QStringLiteral("%1 %2.").arg(name, why);
}

void EditWindowOpening::tellRefusal(const QString& text) {
    PromptHook::tell(host_.documentWindow(),
                     PromptHook::alert(text, QStringLiteral("Nothing was added to the document.")));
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
    if (isSessionFile(path)) return canAcceptFile_ = true;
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
    AudioDataManager* store = store_;
    cancelOpen_ = std::make_shared<std::atomic<bool>>(false);
    shown_ = std::make_shared<LoadingPeaks>();
    openWorker_ = std::make_unique<std::thread>(
        [this, store, path, time, cancel = cancelOpen_, shown = shown_, done = std::move(done)] {
            QString error;
            const bool decoded =
                loadIntoStore(store, path, cancel.get(), &error, shown.get()) && !*cancel;
            // Read here, off the UI thread: finding out why may read the file's header.
            const QString refusal = decoded || *cancel ? QString() : refusalOf(path, error);
            QMetaObject::invokeMethod(
                this,
                [this, path, time, decoded, refusal, done] {
                    finishOpening(path, time, decoded, refusal, done);
                },
                Qt::QueuedConnection);
        });
    emit decodingChanged(true);
    host_.availabilityChanged();
}

void EditWindowOpening::finishOpening(const QString& path, double time, bool decoded,
                                      const QString& refusal,
                                      const std::function<void(bool)>& done) {
    if (openWorker_ && openWorker_->joinable()) openWorker_->join();
    openWorker_.reset();
    shown_.reset();
    emit decodingChanged(false);
    // The document may have started playing or recording while the file was decoded.
    canAcceptFile_ = decoded && host_.operationStatus() == DocumentStatus::Idle;
    if (canAcceptFile_) {
        if (std::isnan(time)) {
            pane_.preprocessWhenOpen();
            time = pane_.getEditInsertingLineOfTime();
        }
        insertFileAtTime(path, std::clamp(time, 0.0, host_.lengthOfDataSource()));
    }
    if (!refusal.isEmpty()) tellRefusal(refusal);
    host_.availabilityChanged();
    if (done) done(canAcceptFile_);
}

void EditWindowOpening::insertFileAtTime(const QString& path, double time) {
    if (host_.operationStatus() != DocumentStatus::Idle || !store_) return;
    const QString names[2] = {path + QStringLiteral("_0"), path + QStringLiteral("_1")};
    const double lengths[2] = {store_->audioLengthForIDStringTag(names[0]),
                               store_->audioLengthForIDStringTag(names[1])};
    // A file the store does not hold (or holds empty) would insert nothing on one side.
    if (!(lengths[0] > 0) || !(lengths[1] > 0)) return;
    const UndoManager::Group group(undoManager_);
    undoManager_.markGroupDiscardable();
    const bool intoEmptyDocument = host_.lengthOfDataSource() == 0;
    host_.registerRefreshForUndo();
    AudioEditController* channels[2] = {&left_, &right_};
    for (int i = 0; i < 2; ++i) {
        const AudioReferenceListItem whole(names[i], 0.0, lengths[i]);
        const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&whole);
        channels[i]->insertExistedAudioListRangeLengthAtTime(list.get(), lengths[i], time);
    }
    pane_.splitMarkInforManager()->moveMarksForInsertionAtTime(time, lengths[0]);
    // The first file is the document: shown whole, its tags as the first segment's. Later
    // insertions keep the user's zoom and tags.
    if (intoEmptyDocument) {
        pane_.fitDocumentToWidth();
        pane_.prefillFirstSegmentTagsFromFile(path);
    }
    host_.updateResizeRatio();
    pane_.correctBackgroundViewSize();
    pane_.updatePreview();
    pane_.updatePreivewFrame();
    pane_.updateBackgroundView();
    host_.registerRefreshForUndo();
}
