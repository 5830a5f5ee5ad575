#pragma once

#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Control/SplitTableView.h"
#include "Editor/View/ImagePreviewViewDelegate.h"
#include "Editor/View/SplitAndID3BackgroundViewDelegate.h"

#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRect>
#include <QVariantMap>

#include <array>
#include <functional>

class ID3Information;
class ImagePreviewView;
class QButtonGroup;
class QLabel;
class QLineEdit;

class QTableView;
class QWidget;
class SplitAndID3BackgroundView;
class SplitTableDataSource;
class SplitTableModel;

// The split and ID3 panel that slides in over the right side of the editing pane. Page 0 edits
// the tags of the segment whose mark is chosen: eleven fields stored as typed into the shown
// ID3Information, and the cover (file chooser or a dropped picture); a header above the pages
// names that segment. Page 1 is the table of the
// split marks (time and title, both editable) from which the Delete key removes the selected
// mark through the "DeleteFromTableView" notification. The pane places the panel at x = its
// width and owns it through view(). UI thread only.
class SplitAndID3ViewController : public QObject,
                                  public SplitTableView,
                                  public SplitAndID3BackgroundViewDelegate,
                                  public ImagePreviewViewDelegate {
    Q_OBJECT
public:
    static constexpr int kPanelWidth = 280;
    static constexpr int kSlideMilliseconds = 400;

    explicit SplitAndID3ViewController(QWidget* parentView = nullptr);
    ~SplitAndID3ViewController() override;

    // The panel (its background view); the parent view, when given, owns it.
    QWidget* view() const;
    SplitAndID3BackgroundView* backgroundView() const { return backgroundView_; }
    QLabel* segmentHeader() const { return segmentHeader_; }
    QButtonGroup* splitAndID3Control() const { return splitAndID3Control_; }
    QWidget* fatherView() const { return fatherView_; }
    QWidget* splitInforView() const { return splitInforView_; }
    QTableView* splitInforTableView() const { return splitInforTableView_; }
    QWidget* id3InforView() const { return id3InforView_; }
    ImagePreviewView* imagePreviewView() const { return imagePreviewView_; }
    QLineEdit* id3Title() const { return id3Title_; }
    QLineEdit* id3Artist() const { return id3Artist_; }
    QLineEdit* id3Album() const { return id3Album_; }
    QLineEdit* id3Composer() const { return id3Composer_; }
    QLineEdit* id3Year() const { return id3Year_; }
    QLineEdit* id3Genre() const { return id3Genre_; }
    QLineEdit* id3Track() const { return id3Track_; }
    QLineEdit* id3TrackOf() const { return id3TrackOf_; }
    QLineEdit* id3Disk() const { return id3Disk_; }
    QLineEdit* id3DiskOf() const { return id3DiskOf_; }
    QLineEdit* id3Comments() const { return id3Comments_; }
    QPropertyAnimation* splitAndID3ViewAnimation() const { return splitAndID3ViewAnimation_; }
    ID3Information* edittingID3Information() const { return edittingID3Information_; }

    // The split table's rows; non-owning (the split mark manager).
    void setTableDataSource(SplitTableDataSource* dataSource);
    void reloadTableData();
    // Selects only that row; none for an index out of range.
    void selectTableRow(qsizetype index);
    qsizetype selectedRow() const override;

    bool acceptsFirstResponder() const { return true; }
    void openSplitAndID3Management();
    void closeSplitAndID3Management();
    void updateEdittingID3Information(ID3Information* information);
    // "Segment 2 of 4 · 0:10.0 – 0:20.0"; empty for a segment numbered 0 (none).
    static QString segmentHeaderText(const SplitMarkInforManager::Segment& segment);
    // Times as "0:10.0", with hours in front from one hour on ("1:02:05.4").
    static QString segmentTimeText(double seconds);
    void updateSegmentHeader(const SplitMarkInforManager::Segment& segment);
    void setupID3Information();
    void showSplitOrID3(int segment);
    void controlTextDidChange(QLineEdit* field);
    void chooseThumbnailImage();
    // Loads the chosen file; a file that is no picture changes nothing.
    void didChooseThumbnailFile(const QString& path);
    void didAcceptNewThumbnail() override;
    void deleteOnBackgroundView(QObject* sender) override;
    void escapeOnBackgroundView(QObject* sender) override;
    // Shows the tags page with the focus in the title field.
    void focusTitle();
    void startAnimationOnViewFromFrameToFrame(QWidget* view, const QRect& from, const QRect& to);
    void animationDidEnd();

signals:
    // Observed by the split mark manager; carries this table under "KeyOfTableView".
    void DeleteFromTableView(const QVariantMap& userInfo);
    // A field or the cover of the segment shown was changed by the user.
    void tagsEdited();
    // Escape was pressed in the panel.
    void closeRequested();

private:
    void awakeFromNib();
    QWidget* makeID3Page();
    QWidget* makeSplitPage();
    QLineEdit* makeField(const QString& name);
    std::array<QLineEdit*, 11> fields() const;

    SplitAndID3BackgroundView* backgroundView_ = nullptr;
    QLabel* segmentHeader_ = nullptr;
    QButtonGroup* splitAndID3Control_ = nullptr;
    QWidget* fatherView_ = nullptr;
    QWidget* splitInforView_ = nullptr;
    QTableView* splitInforTableView_ = nullptr;
    SplitTableModel* tableModel_ = nullptr;
    QWidget* id3InforView_ = nullptr;
    ImagePreviewView* imagePreviewView_ = nullptr;
    QLineEdit* id3Title_ = nullptr;
    QLineEdit* id3Artist_ = nullptr;
    QLineEdit* id3Album_ = nullptr;
    QLineEdit* id3Composer_ = nullptr;
    QLineEdit* id3Year_ = nullptr;
    QLineEdit* id3Genre_ = nullptr;
    QLineEdit* id3Track_ = nullptr;
    QLineEdit* id3TrackOf_ = nullptr;
    QLineEdit* id3Disk_ = nullptr;
    QLineEdit* id3DiskOf_ = nullptr;
    QLineEdit* id3Comments_ = nullptr;
    QPointer<QPropertyAnimation> splitAndID3ViewAnimation_;
    ID3Information* edittingID3Information_ = nullptr;
    // Owns the panel when no parent view does.
    QPointer<QWidget> ownedView_;
};
