/*
 * Turns the open document into an EditSession and back, for saving, opening, autosaving and
 * recovering. Writing starts at sessionOfDocument, which collects the channel lists, sources,
 * marks and view state. Reading goes through prepareSources, which finds and loads the audio, and
 * only then through restoreSession, so a failure leaves the document's contents as they were.
 * Whether there is unsaved work is judged from the undo stack's clean index together with
 * marksEdited_, because mark edits are flagged separately. Changes on the stack or to the marks
 * also schedule the autosave, which writes a modified document and deletes its file for an
 * unmodified one.
 */
#include "Editor/Control/EditWindowSession.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/EditSessionFile.h"
#include "AudioData/EditSessionSources.h"
#include "Control/ToolControl.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditDocumentHost.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/FadeRatioReferenceList.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioEditView.h"
#include "WndController/PromptHook.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <thread>

namespace {

// Replaces both lists of a channel; the undo actions this registers are dropped by the caller.
void replaceChannel(AudioEditController& channel, const EditSession::Channel& saved) {
    // The casts give the braced list a single element type, without which the loop could not
    // deduce its range.
    for (BaseReferenceList* list :
         {static_cast<BaseReferenceList*>(channel.audioReferenceList()),
          static_cast<BaseReferenceList*>(channel.fadeRatioReferenceList())}) {
        if (!list->listItemsContainer().empty()) list->deleteFromTo(0.0, 0.0);
    }
    channel.audioReferenceList()->insertSerializedListItemsAtTime(saved.audioItems, 0.0);
    channel.fadeRatioReferenceList()->insertSerializedListItemsAtTime(saved.fadeItems, 0.0);
}

// Returns an empty string when the user cancels either the question or the file chooser. The
// answer is an index into the buttons, so 0 is Locate, and the chooser opens in the folder where
// the file was last known.
QString locateSource(QWidget* window, const EditSession::Source& source, const QString& problem) {
    const QString name = QFileInfo(source.path).fileName();
    PromptHook::Question question;
    question.text = EditWindowSession::tr("Where is the audio file '%1'?").arg(name);
    //: %1 says what is wrong with the audio file, as in "it is missing"
    question.informativeText =
        EditWindowSession::tr("%1. Without it the session cannot be opened.").arg(problem);
    question.buttons = {EditWindowSession::tr("&Locate..."), EditWindowSession::tr("Cancel")};
    question.cancelButton = 1;
    if (PromptHook::ask(window, question) != 0) return {};
    return PromptHook::chooseFile(window, EditWindowSession::tr("Locate %1").arg(name),
                                  QFileInfo(source.path).path(), QString(), false);
}

} // namespace

EditWindowSession::EditWindowSession(EditDocumentHost& host, AudioEditViewController& pane,
                                     AudioEditController& left, AudioEditController& right,
                                     UndoManager& undoManager, AudioDataManager* store,
                                     QString workspacePath, QObject* parent)
    : QObject(parent), host_(host), pane_(pane), left_(left), right_(right),
      undoManager_(undoManager), store_(store), workspacePath_(std::move(workspacePath)),
      autosaveTimer_(new QTimer(this)) {
    // Without a workspace the path stays empty, and that alone switches autosaving off in the
    // methods below. The tick in the name gives this document a file of its own.
    if (!workspacePath_.isEmpty())
        autosavePath_ =
            QDir(EditSessionFile::autosaveFolderOf(workspacePath_))
                .filePath(QString::asprintf("%lld",
                                            static_cast<long long>(ToolControl::monotonicTick())) +
                          EditSession::kFileSuffix);
    // Single shot: the next run is planned by the next change, not by the timer.
    autosaveTimer_->setSingleShot(true);
    connect(autosaveTimer_, &QTimer::timeout, this, &EditWindowSession::autosaveNow);
    QUndoStack* stack = undoManager_.undoStack();
    connect(stack, &QUndoStack::indexChanged, this, [this] {
        tellModified();
        scheduleAutosave();
    });
    // Saving moves the clean mark but not the index, so indexChanged alone would miss it. When a
    // save turns the stack clean, the autosave scheduled here finds nothing modified and removes
    // its file.
    connect(stack, &QUndoStack::cleanChanged, this, [this] {
        tellModified();
        scheduleAutosave();
    });
}

// A document closed in the normal way takes its autosave with it, so a file left behind points to
// a run that ended without getting here.
EditWindowSession::~EditWindowSession() {
    if (!autosavePath_.isEmpty()) QFile::remove(autosavePath_);
}

// Compares the position in the undo stack with the clean one. In a document with no session file,
// steps that can be discarded do not count as work.
bool EditWindowSession::isModified() const {
    if (marksEdited_) return true;
    const QUndoStack* stack = undoManager_.undoStack();
    const int clean = stack->cleanIndex(), index = stack->index();
    // The clean index is -1 after resetClean, or when the saved state can no longer be reached by
    // undo or redo.
    if (clean < 0) return true;
    if (clean == index) return false;
    // Files opened into a document that was never saved lose nothing: they are still there.
    if (!sessionPath_.isEmpty()) return true;
    // Looks at the steps between the two positions, whichever comes first: clean 2 and index 5
    // checks steps 2, 3 and 4, while clean 2 and index 0 checks 0 and 1.
    for (int i = std::min(clean, index); i < std::max(clean, index); ++i)
        if (!undoManager_.isDiscardableStep(i)) return true;
    return false;
}

// Remembers the last state announced, so that listeners hear about changes of state and not about
// every edit.
void EditWindowSession::tellModified() {
    const bool modified = isModified();
    if (modified == toldModified_) return;
    toldModified_ = modified;
    emit modifiedChanged(modified);
}

void EditWindowSession::noteMarksEdited() {
    // restoreSession sets the marks itself, and that must not count as an edit by the user.
    if (restoring_) return;
    setMarksEdited(true);
    scheduleAutosave();
}

void EditWindowSession::setMarksEdited(bool edited) {
    marksEdited_ = edited;
    tellModified();
}

// Reads the document without changing it. Sources are derived from the items in the lists, so
// audio that no item uses any more is left out.
EditSession EditWindowSession::sessionOfDocument() const {
    EditSession session;
    QSet<QString> named;
    AudioEditController* channels[2] = {&left_, &right_};
    for (int c = 0; c < 2; ++c) {
        EditSession::Channel& saved = session.channels[size_t(c)];
        saved.audioItems = BaseReferenceList::serializedListItemsOfBaseReferenceList(
            channels[c]->audioReferenceList());
        saved.fadeItems = BaseReferenceList::serializedListItemsOfBaseReferenceList(
            channels[c]->fadeRatioReferenceList());
        for (const auto& item : saved.audioItems) {
            const auto& audio = static_cast<const AudioReferenceListItem&>(*item);
            // Silence has no file behind it, and an ID shorter than its two-character channel
            // suffix cannot name one.
            if (audio.isSilence() || audio.nameID().size() < 2) continue;
            // Removes the channel suffix: 123456.wav_0 on the left and 123456.wav_1 on the right
            // both give 123456.wav, which the set then lists once.
            const QString path = audio.nameID().chopped(2);
            if (named.contains(path)) continue;
            named.insert(path);
            session.sources.push_back({path, 0, 0, {}});
        }
    }
    const SplitMarkInforManager& marks = *pane_.splitMarkInforManager();
    session.startTags = *marks.startSplitMarkInformation()->ID3Infor();
    for (qsizetype i = 0; i < marks.countOfSplitMarks(); ++i) {
        const SplitMarkInformation* mark = marks.SplitMarkInformationByIndex(i);
        session.marks.push_back({mark->markTime(), mark->markCustomTitle(), *mark->ID3Infor()});
    }
    session.staticMarkIndex = marks.staticMarkIndex();
    session.resizeRatio = pane_.resizeRatio();
    session.editLine = pane_.audioEditView()->editLineValue();
    return session;
}

// Asks for a name only while the document has no session path; later saves go to the same file
// without a question. False covers a cancelled dialog as well as a failed write, so a caller can
// tell that the work is still unsaved.
bool EditWindowSession::saveSessionAction() {
    QWidget* window = host_.documentWindow();
    QString path = sessionPath_;
    if (path.isEmpty()) {
        path = PromptHook::chooseFile(window, tr("Save Session"), QString(),
                                      tr("Tessaro sessions (*.tessaro)"), true);
        if (path.isEmpty()) return false;
        // The chooser asked about the name as typed; the full name may be another file.
        if (!path.endsWith(EditSession::kFileSuffix)) {
            path += EditSession::kFileSuffix;
            if (QFileInfo::exists(path) && !confirmReplacing(path)) return false;
        }
    }
    QString error;
    if (saveSession(path, &error)) {
        host_.showStateMessage(tr("Saved %1").arg(path));
        return true;
    }
    PromptHook::ask(window, PromptHook::alert(tr("The session was not saved."), error));
    return false;
}

// True only for the first button, Replace; Cancel is index 1.
bool EditWindowSession::confirmReplacing(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return PromptHook::ask(
               host_.documentWindow(),
               PromptHook::question(
                   tr("\u201c%1\u201d already exists. Do you want to replace it?").arg(name),
                   tr("A file with the same name already exists in \u201c%1\u201d. "
                      "Replacing it will overwrite its contents.")
                       .arg(QFileInfo(path).absolutePath()),
                   {tr("&Replace"), tr("Cancel")}, 1)) == 0;
}

void EditWindowSession::openSessionAction() {
    const QString path =
        PromptHook::chooseFile(host_.documentWindow(), tr("Open Session"), QString(),
                               tr("Tessaro sessions (*.tessaro)"), false);
    if (!path.isEmpty()) openSessionFile(path);
}

// False also when the session is passed on to a new window, so it means "not opened here" and not
// that opening failed. An empty document with unsaved changes counts as occupied too.
bool EditWindowSession::openSessionFile(const QString& path) {
    // A document with work in it stays as it is.
    if (host_.lengthOfDataSource() != 0 || isModified()) {
        emit openInNewWindow(path);
        return false;
    }
    return openSessionAtPath(path);
}

// The reasons are written as sentence fragments, so the first letter is raised for the dialog:
// "the window is busy" becomes "The window is busy". An empty reason is caught first, as it has no
// first character.
bool EditWindowSession::openSessionAtPath(const QString& path) {
    QString reason;
    if (openSession(path, &reason)) return true;
    PromptHook::ask(host_.documentWindow(),
                    PromptHook::alert(
                        tr("The session '%1' could not be opened.").arg(QFileInfo(path).fileName()),
                        reason.isEmpty() ? QString() : reason.at(0).toUpper() + reason.mid(1)));
    return false;
}

bool EditWindowSession::saveSession(const QString& path, QString* error) {
    if (host_.operationStatus() == DocumentStatus::Recording) {
        *error = tr("A document cannot be saved while it records");
        return false;
    }
    if (!EditSessionFile::write(sessionOfDocument(), path, workspacePath_, false, error))
        return false;
    // Reached only after a successful write, so a failed save keeps the old path and the modified
    // state. The undo stack and the marks flag both have to be reset before isModified() can
    // answer false.
    sessionPath_ = QFileInfo(path).absoluteFilePath();
    undoManager_.undoStack()->setClean();
    setMarksEdited(false);
    return true;
}

// Gets the audio into the store before the document is touched. Missing files are asked about on
// the UI thread, where dialogs belong; loading then runs on a worker while this call waits in a
// local event loop.
bool EditWindowSession::prepareSources(EditSession& session, QString* reason,
                                       const QString& adoptFrom) {
    if (host_.operationStatus() != DocumentStatus::Idle || !store_) {
        *reason = tr("the window is busy");
        return false;
    }
    QWidget* window = host_.documentWindow();
    if (!EditSessionSources::locateSources(
            session,
            [window](const EditSession::Source& source, const QString& problem) {
                return locateSource(window, source, problem);
            },
            reason))
        return false;
    bool loaded = false;
    QEventLoop loop;
    std::thread worker([&] {
        loaded = EditSessionSources::loadSources(session, *store_, reason, adoptFrom);
        // Queued, because the worker may finish before exec() starts: the quit then waits in the
        // queue, where a direct call would be lost and the loop would never end.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // The loop keeps the window painting but holds back mouse and keyboard input. Timers and
    // queued calls still run, hence the second look at the status below.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The worker uses this function's locals by reference, and its result may be read only after
    // the join.
    worker.join();
    if (!loaded) return false;
    // The document may have started playing or recording meanwhile.
    if (host_.operationStatus() != DocumentStatus::Idle) {
        *reason = tr("the window is busy");
        return false;
    }
    return true;
}

// The session path is set last, so a session that cannot be read or loaded does not become the
// target of the next save.
bool EditWindowSession::openSession(const QString& path, QString* reason) {
    std::optional<EditSession> session = EditSessionFile::read(path, reason);
    if (!session || !prepareSources(*session, reason)) return false;
    restoreSession(*session, true);
    sessionPath_ = QFileInfo(path).absoluteFilePath();
    return true;
}

// Brings recordings from another workspace into this one and points the session at them. Sources
// kept elsewhere stay where they are. On failure, files already taken over remain in this
// workspace.
bool EditWindowSession::adoptWorkspaceAudio(EditSession& session, const QString& fromWorkspace,
                                            QString* reason) {
    if (QFileInfo(fromWorkspace).canonicalFilePath() ==
        QFileInfo(workspacePath_).canonicalFilePath())
        return true;
    for (size_t i = 0; i < session.sources.size(); ++i) {
        const QString from = session.sources[i].path;
        // The trailing slash keeps /work/1 from matching /work/10/a.wav.
        if (!from.startsWith(QDir(fromWorkspace).absolutePath() + QLatin1Char('/'))) continue;
        const QString to = QDir(workspacePath_).filePath(QFileInfo(from).fileName());
        // Another recovered document may have taken it already.
        if (!QFileInfo::exists(to) && !EditSessionFile::linkOrCopy(from, to)) {
            *reason =
                tr("the recording '%1' could not be taken into '%2'").arg(from, workspacePath_);
            return false;
        }
        session.moveSource(qsizetype(i), to);
    }
    return true;
}

bool EditWindowSession::recoverSession(const QString& path, const QString& fromWorkspace,
                                       QString* reason) {
    std::optional<EditSession> session = EditSessionFile::read(path, reason);
    // The order matters: adopting changes the source paths, and preparing then looks for the audio
    // at the new ones.
    if (!session || !adoptWorkspaceAudio(*session, fromWorkspace, reason) ||
        !prepareSources(*session, reason, fromWorkspace))
        return false;
    // Restoring as not saved is what makes the document count as modified. Otherwise autosaveNow()
    // would write nothing, report success and let the old autosave be deleted, losing the work.
    restoreSession(*session, false);
    // The old autosave goes only once the new one holds the document.
    if (autosaveNow() && path != autosavePath_) QFile::remove(path);
    return true;
}

// Replaces the document's contents, with the sources already loaded. The channels come first,
// because the view and the edit line depend on their length.
void EditWindowSession::restoreSession(const EditSession& session, bool asSaved) {
    restoring_ = true;
    undoManager_.beginUndoGrouping();
    replaceChannel(left_, session.channels[0]);
    replaceChannel(right_, session.channels[1]);
    undoManager_.endUndoGrouping();
    // The replacements were registered like ordinary edits; dropping them keeps undo from going
    // back to the contents before the session.
    undoManager_.removeAllActions();
    left_.refreshPlaybackLists();
    right_.refreshPlaybackLists();

    SplitMarkInforManager& marks = *pane_.splitMarkInforManager();
    *marks.startSplitMarkInformation()->ID3Infor() = session.startTags;
    std::vector<std::unique_ptr<SplitMarkInformation>> restored;
    restored.reserve(session.marks.size());
    for (const EditSession::Mark& saved : session.marks) {
        restored.push_back(std::make_unique<SplitMarkInformation>(saved.time));
        *restored.back()->ID3Infor() = saved.tags;
        restored.back()->setMarkCustomTitle(saved.customTitle);
    }
    marks.replaceSplitMarks(std::move(restored));
    marks.setStaticMarkIndex(session.staticMarkIndex);

    pane_.updateResizeRatio(session.resizeRatio);
    // The saved line is held within the audio now present: a line at 50 s in a document of 40 s
    // goes to 40 s.
    pane_.updateRecordLineValue(std::clamp(session.editLine, 0.0, host_.lengthOfDataSource()));
    host_.updateResizeRatio();
    pane_.correctBackgroundViewSize();
    pane_.updatePreview();
    pane_.updatePreivewFrame();
    pane_.updateBackgroundView();
    host_.updateCurremtTime();
    host_.updateDataSourceLengthValidation();
    restoring_ = false;
    if (asSaved) {
        undoManager_.undoStack()->setClean();
    } else {
        // A recovered document has no session file yet, so the clean index goes to -1 and
        // isModified() stays true until it is saved.
        undoManager_.undoStack()->resetClean();
    }
    setMarksEdited(false);
    host_.availabilityChanged();
}

bool EditWindowSession::hasPendingAutosave() const {
    return autosaveTimer_->isActive();
}

// A timer already running is left alone, so steady editing cannot keep pushing the autosave back.
// Before the first autosave the interval counts as used up, which leaves just the settling time;
// after one, the rest of the interval is waited out if that is longer.
void EditWindowSession::scheduleAutosave() {
    if (autosavePath_.isEmpty() || autosaveTimer_->isActive()) return;
    const qint64 since = sinceAutosave_.isValid() ? sinceAutosave_.elapsed() : kAutosaveIntervalMs;
    autosaveTimer_->start(int(std::max<qint64>(kAutosaveSettleMs, kAutosaveIntervalMs - since)));
}

// True means that the state on disk is right: the document was written, or it had nothing to keep
// and its file was removed. It can be called directly as well as by the timer, which it stops so
// that no second run follows.
bool EditWindowSession::autosaveNow() {
    autosaveTimer_->stop();
    if (autosavePath_.isEmpty()) return false;
    // Started before the outcome is known, so failed attempts are spaced out like successful ones.
    sinceAutosave_.start();
    if (!isModified()) {
        QFile::remove(autosavePath_);
        return true;
    }
    EditSession session = sessionOfDocument();
    // A recovery takes these instead of decoding every source again.
    for (EditSession::Source& source : session.sources) {
        const auto item =
            store_ ? store_->findAudioDataItem(source.path + QStringLiteral("_0")) : nullptr;
        // A source that is not in the store, or has no frames there, keeps its empty entry; the
        // session is still written.
        if (!item || item->channelFrameCount() <= 0) continue;
        source.channelFiles = {item->pathChannel_0(), item->pathChannel_1()};
        source.channelFrames = item->channelFrameCount();
    }
    QString error;
    const bool written =
        QDir().mkpath(QFileInfo(autosavePath_).path()) &&
        EditSessionFile::write(session, autosavePath_, workspacePath_, true, &error);
    // Said once until it works again: it is retried after every change.
    if (!written && !autosaveFailing_)
        emit autosaveFailed(
            tr("Autosave failed: %1").arg(error.isEmpty() ? tr("no workspace") : error));
    autosaveFailing_ = !written;
    return written;
}
