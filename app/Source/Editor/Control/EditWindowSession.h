#pragma once

#include "Editor/Model/EditSession.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class AudioDataManager;
class AudioEditController;
class AudioEditViewController;
class EditDocumentHost;
class QTimer;
class UndoManager;

// The editor document as a session: saving it to a ".tessaro" file, replacing it by a saved
// one, and the autosave that lets a crashed run's work be recovered. Owned by the window; what
// it is handed belongs to the window and outlives it.
//
// The document counts as saved while the window's undo stack is at its clean index and no split
// mark or tag was edited since (those edits make no undo steps); a document never saved that
// differs from it only by files opened whole counts as saved too, as closing it loses nothing.
// After each change of the stack or of the marks and tags the autosave is written into the
// workspace (at most every kAutosaveIntervalMs, so a crash loses at most that much work); a saved
// document has none.
//
// Threads: UI thread, except that opening decodes the session's audio on a worker while a local
// loop keeps the window drawing.
class EditWindowSession : public QObject {
    Q_OBJECT
public:
    static constexpr int kAutosaveIntervalMs = 2000;
    // Edits made in one burst (a drag of commands, undo pressed repeatedly) go in one write.
    static constexpr int kAutosaveSettleMs = 100;

    EditWindowSession(EditDocumentHost& host, AudioEditViewController& pane,
                      AudioEditController& left, AudioEditController& right,
                      UndoManager& undoManager, AudioDataManager* store, QString workspacePath,
                      QObject* parent = nullptr);
    // The window closes as the user chose: its autosave goes with it.
    ~EditWindowSession() override;

    // --- the window's commands: the dialogs around saving and opening ---
    // Save Session: to the session the document came from, or to a file asked for (a name typed
    // without the suffix is asked about again, with it); the result is said in the state line,
    // a failure in an alert. False when the document was not saved.
    bool saveSessionAction();
    // Open Session: asks for a session file and opens it as openSessionFile does.
    void openSessionAction();
    // An empty document is replaced by the session at `path`; one with work in it stays, and
    // openInNewWindow asks for another window. True when this window now shows the session.
    bool openSessionFile(const QString& path);
    // Replaces the document by the session at `path`; a failure is told in an alert.
    bool openSessionAtPath(const QString& path);

    // The lists, marks, tags, zoom and edit line; each source named once, not yet fingerprinted.
    EditSession sessionOfDocument() const;
    // The document counts as saved afterwards. Not while recording. False with `error`.
    bool saveSession(const QString& path, QString* error);
    // Replaces the document by the session at `path`, in the idle status only: its sources are
    // checked, a moved or changed one is asked for through PromptHook, and all are decoded on
    // a worker. False with `reason`, the document unchanged, when it cannot be opened.
    bool openSession(const QString& path, QString* reason);
    // Replaces the document by the autosave at `path`, which a run that is gone left in
    // `fromWorkspace`: audio that lived only there, and the channel files that run decoded,
    // are linked into this window's workspace (the leftover stays whole for a later try). The
    // document stays marked as changed and is autosaved anew at once; then the old autosave is
    // removed. False with `reason`, the autosave left where it was.
    bool recoverSession(const QString& path, const QString& fromWorkspace, QString* reason);
    // Replaces the document by `session`, whose sources the store holds. The undo history
    // starts empty; `asSaved` false keeps the document marked as changed (a recovered one).
    void restoreSession(const EditSession& session, bool asSaved);

    // The session file the document was last saved to or opened from; empty when none.
    const QString& sessionPath() const { return sessionPath_; }
    bool isModified() const;
    // A split mark was added, moved or deleted, or a segment's tags edited: the document
    // counts as changed until it is saved, as after an undo group.
    void noteMarksEdited();

    const QString& autosavePath() const { return autosavePath_; }
    bool hasPendingAutosave() const;
    // Writes (or, for a saved document, removes) the autosave now. False when writing failed.
    bool autosaveNow();

signals:
    void modifiedChanged(bool modified);
    // An autosave could not be written; the words are for the user.
    void autosaveFailed(const QString& message);
    // The session at `path` is to open in a window of its own.
    void openInNewWindow(const QString& path);

private:
    // Asks before a save replaces the existing file at `path`; true for Replace.
    bool confirmReplacing(const QString& path);
    void scheduleAutosave();
    void setMarksEdited(bool edited);
    // modifiedChanged, when isModified changed since it was last told.
    void tellModified();
    // Checks, locates and decodes the session's sources, taking the channel files an autosave
    // names in `adoptFrom` instead of decoding them again; false with `reason`.
    bool prepareSources(EditSession& session, QString* reason, const QString& adoptFrom = {});
    // Links audio that lives only in `fromWorkspace` into this window's workspace; the
    // leftover keeps its own names until it is let go.
    bool adoptWorkspaceAudio(EditSession& session, const QString& fromWorkspace, QString* reason);

    EditDocumentHost& host_;
    AudioEditViewController& pane_;
    AudioEditController& left_;
    AudioEditController& right_;
    UndoManager& undoManager_;
    AudioDataManager* store_;
    QString workspacePath_;
    QString sessionPath_;
    QString autosavePath_;
    QTimer* autosaveTimer_;
    QElapsedTimer sinceAutosave_;
    bool autosaveFailing_ = false;
    bool marksEdited_ = false;
    bool toldModified_ = false;
    // Replacing the document moves marks without it being the user's edit.
    bool restoring_ = false;
};
