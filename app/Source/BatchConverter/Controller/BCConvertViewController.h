#pragma once

#include "BatchConverter/BCView/FullWindowConvertView.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct MediaData;
class AudioConvertWindowController;
class BatchConvertOperation;
class BCFormatViewController;
class BCSourceViewController;
class ConvertProgressView;
class CustomButton;
class MediaDataView;
class NamePatternField;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPropertyAnimation;
class QPushButton;
class QTimer;
class QWidget;

// The converter's convert pane: the output folder, the Convert button, and the batch itself,
// run on a worker thread (one engine per core when "Convert files in parallel" is on) behind
// an overlay that covers the whole window with a label, a progress bar and Cancel. UI thread
// only; the batch's worker hands back with queued calls.
class BCConvertViewController : public QObject {
    Q_OBJECT
public:
    static const QString kConvertFilesInParallelKey;
    // User defaults: the naming pattern (empty: each output after its source) and the three
    // choices about folders, dates and covers.
    static const QString kNamePatternKey;
    static const QString kKeepFoldersKey;
    static const QString kKeepDatesKey;
    static const QString kCopyCoversKey;

    // `workspace` holds the "CD" format's folder; the system's temporary folder without one.
    BCConvertViewController(AudioConvertWindowController* delegate, QString workspace = QString());
    ~BCConvertViewController() override;

    QWidget* view() const { return view_; }
    QLineEdit* outputPathField() const { return outputPathField_; }
    QCheckBox* showFileCheckbox() const { return showFileCheckbox_; }
    QCheckBox* parallelCheckbox() const { return parallelCheckbox_; }
    NamePatternField* namePatternField() const { return namePatternField_; }
    QCheckBox* keepFoldersCheckbox() const { return keepFoldersCheckbox_; }
    QCheckBox* keepDatesCheckbox() const { return keepDatesCheckbox_; }
    QCheckBox* copyCoversCheckbox() const { return copyCoversCheckbox_; }
    // Shows where the first source's output would go, or why the pattern cannot be used.
    void updateNamePreview();
    CustomButton* convertButton() const { return convertButton_; }
    FullWindowConvertView* fullWindowConvertingView() const { return fullWindowConvertingView_; }
    ConvertProgressView* convertProgressView() const { return convertProgressView_; }
    QLabel* convertingLabel() const { return convertingLabel_; }
    QLabel* percentLabel() const { return percentLabel_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPropertyAnimation* overlayAnimation() const { return overlayAnimation_; }
    const BatchConvertOperation* convertOperation() const { return convertOperation_.get(); }

    static QString defaultOutputPath();
    static void createDirectoryAtPathIfCan(const QString& path);
    // A folder of that name in `workspace`, made when missing.
    static QString tempFileDirectory(const QString& workspace, const QString& name);

    void flushConvertButtonEnable();
    bool convertButtonEnable() const;
    bool isConverting() const;
    bool isBatchRunning() const { return worker_.joinable() && !workerDone_; }
    int finishedCount() const { return finishedCount_; }
    int totalConvertCount() const { return totalConvertCount_; }
    float convertPercent() const { return convertPercent_; }

    void convertAction();
    void changeProgress();
    void setConvertingLabelString();
    // "Converting" and `dots` dots.
    static QString convertingText(int dots);
    void canvelConvertAction();
    void openOutputPathAction();
    void changeOutputPathAction();
    void showConvertedFilesInFinder();

    // What the last batch said when it ended; empty before the first.
    QString lastSummary() const { return lastSummary_; }

signals:
    // isConverting() changed: the overlay came up or has gone.
    void convertingChanged();
    // The batch's worker has finished and the overlay is going away.
    void batchEnded();
    // Right after batchEnded: "N converted, M failed" and where, with the files written.
    void batchSummarized(const QString& summary, const QStringList& written);

private:
    QWidget* buildView();
    void buildOverlay();
    void openFullConvertingView();
    void removeFullConvertingView();
    void batchFinished();
    void updateConvertedCountDisplay(int index);
    void joinWorker();
    void buildNaming(class QVBoxLayout* layout);
    // The pattern typed, parsed; nullopt for none, and `error` set when it is no pattern.
    std::optional<class NamePattern> chosenPattern(QString* error) const;

    BCSourceViewController* sourceViewController() const;
    BCFormatViewController* formatViewController() const;
    // The row showing `media`; null when none does.
    MediaDataView* rowOf(const MediaData* media) const;

    AudioConvertWindowController* delegate_;
    QString workspace_;
    QPointer<QWidget> view_;
    QLineEdit* outputPathField_ = nullptr;
    QCheckBox* showFileCheckbox_ = nullptr;
    QCheckBox* parallelCheckbox_ = nullptr;
    NamePatternField* namePatternField_ = nullptr;
    QCheckBox* keepFoldersCheckbox_ = nullptr;
    QCheckBox* keepDatesCheckbox_ = nullptr;
    QCheckBox* copyCoversCheckbox_ = nullptr;
    // The first source's text tags, read once per path for the preview.
    QString previewTagsPath_;
    std::vector<std::pair<std::string, std::string>> previewTags_;
    CustomButton* convertButton_ = nullptr;
    QPointer<FullWindowConvertView> fullWindowConvertingView_;
    ConvertProgressView* convertProgressView_ = nullptr;
    QLabel* convertingLabel_ = nullptr;
    QLabel* percentLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPropertyAnimation* overlayAnimation_ = nullptr;
    QTimer* timer_ = nullptr;

    std::unique_ptr<BatchConvertOperation> convertOperation_;
    std::vector<std::weak_ptr<MediaData>> medias_; // the batch's snapshot
    std::thread worker_;
    bool workerDone_ = true;
    int finishedCount_ = 0;
    int totalConvertCount_ = 0;
    float convertPercent_ = 0.0f;
    QString lastSummary_;
    QStringList lastWritten_;
};
