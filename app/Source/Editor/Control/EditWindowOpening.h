#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class AudioDataManager;
class CueSheet;
class AudioEditController;
class AudioEditViewController;
class EditDocumentHost;
class UndoManager;

// Opening and dropping files into the editor's document: a file is decoded into the store and
// its two channels go in at the edit line (snapped to the nearest segment boundary for Open, the
// drop point for a drop), as one undo step. A session file is handed to the session opener
// instead. A cue sheet opens the audio files it names one after another, with a split mark and
// the track's tags at each track's start; so does a file with a cue sheet in its tags or with
// chapters (a mark at each chapter after the first, titled). Owned by the window; what it is handed
// belongs to the window and outlives it; the store may be missing, and then nothing opens.
//
// Threads: decoding a long file takes seconds, so it runs on a worker (one at a time) while the
// window keeps drawing; the worker touches only the store, which locks itself, and hands its
// answer back with a queued call. Everything else runs on the UI thread. The destructor waits
// for a running worker.
class LoadingPeaks;

class EditWindowOpening : public QObject {
    Q_OBJECT
public:
    EditWindowOpening(EditDocumentHost& host, AudioEditViewController& pane,
                      AudioEditController& left, AudioEditController& right,
                      UndoManager& undoManager, AudioDataManager* store, QObject* parent = nullptr);
    ~EditWindowOpening() override;

    // Shows the file chooser; the chosen file is opened as openActionThread does.
    void openAction();
    // Decodes on a worker and inserts on the UI thread; `done` (may be empty) gets whether the
    // file went in, once everything is over.
    void openActionThread(const QString& path, std::function<void(bool)> done = {});
    // A drop: answered from the file's header (a regular file with audio, or a session, while
    // the window is idle); the accepted file is then decoded on the worker as Open does and
    // goes in at `time`.
    bool canAcceptFileWithName(const QString& path);
    void didAcceptFileWithNameAtTime(const QString& path, double time,
                                     std::function<void(bool)> done = {});
    // Opens a session file (".tessaro") that was chosen or dropped; true when this window's
    // document now is that session.
    using SessionOpener = std::function<bool(const QString& path)>;
    void setSessionOpener(SessionOpener opener) { sessionOpener_ = std::move(opener); }
    static bool isSessionFile(const QString& path);

    bool canAcceptFile() const { return canAcceptFile_; }
    // Stops a running decode at its next chunk; the file does not go in and the store keeps
    // nothing of it. The window closing does not wait for a long file.
    void cancelOpening();
    // Only regular files are opened: a FIFO or a device would block the decoder for good, and
    // a folder holds no audio.
    static bool isOpenableFile(const QString& path);
    // A file chosen with Open or dropped is being decoded.
    bool isOpeningFile() const { return openWorker_ != nullptr; }
    // The peaks of the file being decoded as far as they have come; null when none is.
    std::shared_ptr<const LoadingPeaks> loadingPeaks() const { return shown_; }
    // Why `path` gives the editor no audio, in words naming the file ("notes.txt holds no
    // audio Tessaro can read."). `storeError` is what the store said of a failed load. May read
    // the file's header: called on the worker after a failed decode.
    static QString refusalOf(const QString& path, const QString& storeError = {});
    // Dropped files of which none could be taken: the user is told which and why.
    void tellRefusedDrop(const QStringList& paths);

signals:
    // A file is being decoded (true) or no longer is: the window's busy bar.
    void decodingChanged(bool decoding);

private:
    // `time`: where the file goes in; NaN for Open's snapped edit line.
    void startDecoding(const QString& path, double time, std::function<void(bool)> done);
    // `sheet` is set when `path` is a cue sheet.
    void finishOpening(const QString& path, double time, bool decoded, const QString& refusal,
                       const std::shared_ptr<const CueSheet>& sheet,
                       const std::function<void(bool)>& done);
    // What the decoding worker hands back, under decodedMutex_: a queued call that carried it
    // would be made on the worker and read here through Qt's event queue, a hand-over that
    // ThreadSanitizer cannot see.
    struct Decoded;
    Q_INVOKABLE void takeDecoded();
    void tellRefusal(const QString& text);
    void tellNote(const QString& text);
    void insertFileAtTime(const QString& path, double time);
    void insertCueSheetAtTime(const CueSheet& sheet, double time);
    // Both channels of a stored file go in at `time`; its length in seconds, 0 when the store
    // holds none of it. Inside the caller's undo group.
    double insertChannelsAtTime(const QString& path, double time);
    void refreshAfterInsertion(bool intoEmptyDocument);

    std::mutex decodedMutex_;
    std::unique_ptr<Decoded> decoded_;
    EditDocumentHost& host_;
    AudioEditViewController& pane_;
    AudioEditController& left_;
    AudioEditController& right_;
    UndoManager& undoManager_;
    AudioDataManager* store_;

    bool canAcceptFile_ = false;
    SessionOpener sessionOpener_;
    // Joined when it hands back or the owner goes.
    std::unique_ptr<std::thread> openWorker_;
    // Shared with the worker, which may outlive a cancelled request by a chunk.
    std::shared_ptr<std::atomic<bool>> cancelOpen_;
    std::shared_ptr<LoadingPeaks> shown_;
};
