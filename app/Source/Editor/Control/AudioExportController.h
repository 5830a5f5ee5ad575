#pragma once

#include "AudioData/AudioConvertManagerDelegate.h"
#include "BatchConverter/BCControl/FormatInfo.h"

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <thread>
#include <vector>

class AudioConvertManager;
class AudioExportControllerDelegate;
class CVFFMovie;
class ExportSettingsController;
class ExportSettingsView;

class QWidget;
class WaittingAudioConvertWndController;

// The editor window's export: the settings dialog, then the folder chooser, then the export
// engine on a worker thread behind the progress sheet, and finally its outcome told, here only:
// the written files shown in the file manager, the result line, the files that failed and the
// loudness notes in alerts. Cancelling either dialog changes nothing. Owned by the editor window.
//
// Threads: everything here runs on the UI thread except the worker, which only runs the engine's
// two passes; the marks and the length are copied before it starts, and it hands the end back
// with a queued call.
class AudioExportController : public QObject, public AudioConvertManagerDelegate {
    Q_OBJECT
public:
    // The intermediate render goes into `workspace`; without one nothing is exported.
    AudioExportController(FormatInfo formatInfoDic, QString workspace, QObject* parent = nullptr);
    ~AudioExportController() override;

    // Non-owning.
    AudioExportControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(AudioExportControllerDelegate* delegate) { delegate_ = delegate; }
    AudioConvertManager* convertManager() const { return convertManager_.get(); }
    // Null once an owner window has taken the dialog down with it.
    QDialog* settingsDialog() const { return settingsDialog_; }
    ExportSettingsView* accessoryView() const { return accessoryView_; }
    ExportSettingsController* exportSettings() const;
    WaittingAudioConvertWndController* progressWindow() const { return progressWindow_.get(); }
    void setWorkspace(const QString& folder) { workspace_ = folder; }

    bool isExporting() const { return worker_.joinable(); }

    // How an export ended, handed on the UI thread once the sheet has closed.
    struct Outcome {
        QString folder;
        QList<QUrl> files;  // written and kept, in segment order
        QStringList errors; // "Could not write 'NAME' in FOLDER: REASON", one per file
        bool cancelled = false;
    };

    // The Export command: pauses playback, shows the settings and then the folder chooser;
    // nothing while an export runs.
    void exportAudio();
    // Starts the export into `folder` with the current settings; false, changing nothing, for
    // an empty folder, without a workspace or while an export runs.
    bool exportToFolder(const QString& folder);
    // The sheet's Cancel: stops within a chunk of audio; the render and the segments this
    // export wrote are deleted, earlier files stay. Nothing when no export runs.
    void cancelExport();

    // The engine's answers and reports (AudioConvertManagerDelegate).
    std::vector<AudioExportMark> getExportSplitMarkInfors() override { return marks_; }
    double getAudioLength() override { return length_; }
    // Shown on the progress sheet, at most 98 % until the sheet closes.
    void convertProgress(float progress) override;

signals:
    // After the sheet has closed and the outcome has been told.
    void exportEnded(const AudioExportController::Outcome& outcome);

private:
    void buildSettingsDialog();
    void settingsDidEnd(int result);
    void folderChooserDidEnd(const QString& folder);
    // Whether the workspace has room for the render; tells the user when it has not.
    bool workspaceHoldsTheRender();
    void startConvert();
    void startConverting(const QString& folder, const QString& temp, CVFFMovie* movie);
    void endConvertAudio(const Outcome& outcome);
    void tellOutcome(const Outcome& outcome);
    // What the loudness target did not do as asked, one line a file.
    static void showNotes(QWidget* window, const QStringList& notes);

    FormatInfo formatInfoDic_;
    AudioExportControllerDelegate* delegate_ = nullptr;
    std::unique_ptr<AudioConvertManager> convertManager_;
    std::unique_ptr<WaittingAudioConvertWndController> progressWindow_;
    // Owned; while shown as a sheet the window is its Qt parent and may take it along.
    QPointer<QDialog> settingsDialog_;
    ExportSettingsView* accessoryView_ = nullptr;
    // A child of the view.
    QPointer<ExportSettingsController> exportSettings_;
    QString workspace_;
    bool choosing_ = false;

    // Copied on the UI thread before the worker starts; read by the engine on the worker.
    std::vector<AudioExportMark> marks_;
    double length_ = 0.0; // seconds
    std::thread worker_;
};
