#pragma once

#include "BatchConverter/BCView/BCSourceTableViewDelegate.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

struct MediaData;
class AudioConvertWindowController;
class BCConvertViewController;
class BCSourceTableView;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QWidget;
class SuggestionView;

// The converter's source pane: the ordered list of files to convert, their import on a worker
// thread behind a small progress sheet, the item count and the pane's buttons, and deletion.
// UI thread only, except the import worker, which only opens files and hands each record to
// the UI thread in order.
class BCSourceViewController : public QObject, public BCSourceTableViewDelegate {
    Q_OBJECT
public:
    explicit BCSourceViewController(AudioConvertWindowController* delegate);
    ~BCSourceViewController() override;

    QWidget* view() const { return view_; }
    AudioConvertWindowController* delegate() const { return delegate_; }
    // The window's convert pane; null while the window is being built or without one.
    BCConvertViewController* convertViewController() const;
    // Owned by the list; shared only so a record in flight to the UI thread cannot leak.
    const std::vector<std::shared_ptr<MediaData>>& sourceArray() const override {
        return sourceArray_;
    }
    bool isLargeMode() const override;
    QString nameOf(const MediaData* media) const override;
    double secondsOf(const MediaData* media) const override;
    QImage previewOf(const MediaData* media) const override;
    QString noteOf(const MediaData* media) const override;
    QString failureOf(const MediaData* media) const override;
    QString formatOf(const MediaData* media) const override;
    bool isSelected(const MediaData* media) const override;
    void setSelected(MediaData* media, bool selected) override;
    BCSourceTableView* sourceTableView() const { return sourceTableView_; }
    SuggestionView* suggestionView() const { return suggestionView_; }
    QLabel* itemCountField() const { return itemCountField_; }
    QPushButton* deleteButton() const { return deleteButton_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* addFolderButton() const { return addFolderButton_; }
    QDialog* importWindow() const { return importWindow_; }
    QLabel* importRateField() const { return importRateField_; }
    float importRate() const { return importRate_; }
    bool isImporting() const { return importsRunning_ > 0; }

    bool deleteButtonEnable() const;
    bool bigSmallButtonEnable() const { return !sourceArray_.empty(); }
    void flushSourceCountAndSelection() override;

    void addFilesButtonAction();
    void addFolderButtonAction();
    // Appends (or, for a drop, inserts at the list's insert index) every usable path.
    void addFilesToSource(const QStringList& paths) { importPaths(paths, false); }
    void importPaths(const QStringList& paths, bool insert) override;
    void openImportWindow();
    void endImportSheet() override;
    void deleteFilesAction();
    void reloadTableView();
    void selectAll();

    // List changes made by the list view; removed records stop their previews.
    void removeRecords(const std::vector<MediaData*>& records) override;
    void moveRecords(const QList<int>& indexes, qint64 target) override;

signals:
    void sourceCountAndSelectionChanged();
    // The sheet now shows `done` of `total` paths processed.
    void importProgressed(int done, int total);
    // The last import handed its last record over and the list was laid out.
    void importFinished();
    // What an import that opened folders added: "Added 212 files; 14 without audio were left
    // out".
    void folderImportSummarized(const QString& summary);

private:
    QWidget* buildView();
    void addRecord(std::shared_ptr<MediaData> media, bool insert);
    void eraseRecords(const std::vector<MediaData*>& records);
    // Space: the preview stops, or the first selected record plays.
    void playPauseSelection();
    void showImportProgress(int done, int total);
    // Names each path an import did not add, and why, in one alert.
    void tellRefused(const QStringList& refused);
    // A record per track of the cue sheet, or none with the line that says why. On the import
    // worker.
    static std::vector<std::shared_ptr<MediaData>> tracksOfCueSheet(const QString& path,
                                                                    QString* why);

    AudioConvertWindowController* delegate_;
    QPointer<QWidget> view_;
    std::vector<std::shared_ptr<MediaData>> sourceArray_;
    BCSourceTableView* sourceTableView_ = nullptr;
    QScrollArea* scrollView_ = nullptr;
    SuggestionView* suggestionView_ = nullptr;
    QLabel* itemCountField_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* addFolderButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPointer<QDialog> importWindow_;
    QProgressBar* importFilesProgress_ = nullptr;
    QLabel* importRateField_ = nullptr;
    float importRate_ = 0.0f;

    std::vector<std::thread> importThreads_;
    std::atomic<bool> stopping_{false};
    int importsRunning_ = 0;
};
