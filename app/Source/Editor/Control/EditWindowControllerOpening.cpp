// Opening and dropping files. Decoding a long file takes seconds, so it runs on a worker while
// the window keeps drawing with a busy bar shown; everything that touches the document (the
// insertion point, the lists, the views) stays on the UI thread.
#include "Editor/Control/EditWindowController.h"

#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/UndoManager.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QPointer>

namespace {

// Called on a worker. A file already in the store is not decoded again: its channels carry the
// same names, and the store answers them from the first load.
bool loadIntoStore(AudioDataManager* store, const QString& path) {
    if (!store || path.isEmpty()) return false;
    if (store->findAudioDataItem(path + QStringLiteral("_0"))) return true;
    return store->loadAudioDataFromPath(path);
}

} // namespace

void EditWindowController::openAction() {
    if (!canOpen()) return;
    auto* panel = new QFileDialog(window());
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setFileMode(QFileDialog::ExistingFile);
    // Read-only: no new folders. No type filter: decoding decides what is usable.
    panel->setOption(QFileDialog::ReadOnly);
    panel->setWindowModality(Qt::WindowModal);
    connect(panel, &QFileDialog::fileSelected, this,
            [this](const QString& path) { openActionThread(path); });
    panel->open();
}

void EditWindowController::openActionThread(const QString& path, std::function<void(bool)> done) {
    if (!canOpen()) {
        if (done) done(false);
        return;
    }
    showOpeningProgress(true);
    AudioDataManager* store = audioDataManager_;
    // The worker posts its answer to this object: if the window goes first, the destructor waits
    // for the worker and the answer is dropped with the object.
    openWorker_ = std::make_unique<std::thread>([this, store, path, done = std::move(done)] {
        const bool decoded = loadIntoStore(store, path);
        QMetaObject::invokeMethod(
            this, [this, path, decoded, done] { finishOpening(path, decoded, done); },
            Qt::QueuedConnection);
    });
    emit menuValidationChanged();
}

void EditWindowController::finishOpening(const QString& path, bool decoded,
                                         const std::function<void(bool)>& done) {
    if (openWorker_ && openWorker_->joinable()) openWorker_->join();
    openWorker_.reset();
    showOpeningProgress(false);
    // The document may have started playing or recording while the file was decoded.
    canAcceptFile_ = decoded && operationStatus() == Idle;
    if (canAcceptFile_) {
        AudioEditViewController* pane = audioEditViewController_.get();
        pane->preprocessWhenOpen();
        didAcceptFileWithNameAtTime(path, pane->getEditInsertingLineOfTime());
    }
    emit menuValidationChanged();
    if (done) done(canAcceptFile_);
}

bool EditWindowController::canAcceptFileWithName(const QString& path) {
    canAcceptFile_ = false;
    if (operationStatus() != Idle) return false;
    // The overlay needs its answer before the drop ends: wait for the worker in a local loop
    // that keeps drawing but holds back the user's input.
    showOpeningProgress(true);
    bool decoded = false;
    QEventLoop loop;
    std::thread worker([&] {
        decoded = loadIntoStore(audioDataManager_, path);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    showOpeningProgress(false);
    canAcceptFile_ = decoded && operationStatus() == Idle;
    return canAcceptFile_;
}

void EditWindowController::didAcceptFileWithNameAtTime(const QString& path, double time) {
    if (operationStatus() != Idle || !audioDataManager_) return;
    const QString names[2] = {path + QStringLiteral("_0"), path + QStringLiteral("_1")};
    const double lengths[2] = {audioDataManager_->audioLengthForIDStringTag(names[0]),
                               audioDataManager_->audioLengthForIDStringTag(names[1])};
    // A file the store does not hold (or holds empty) would insert nothing on one side.
    if (!(lengths[0] > 0) || !(lengths[1] > 0)) return;
    const UndoGroup group(*undoManager_);
    registerRefreshForUndo();
    AudioEditController* channels[2] = {leftAudioEditController_.get(),
                                        rightAudioEditController_.get()};
    for (int i = 0; i < 2; ++i) {
        const AudioReferenceListItem whole(names[i], 0.0, lengths[i]);
        const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&whole);
        channels[i]->insertExistedAudioListRangeLengthAtTime(list.get(), lengths[i], time);
    }
    updateResizeRatio();
    AudioEditViewController* pane = audioEditViewController_.get();
    pane->correctBackgroundViewSize();
    pane->updatePreview();
    pane->updatePreivewFrame();
    pane->updateBackgroundView();
    registerRefreshForUndo();
}
