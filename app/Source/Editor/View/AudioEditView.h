#pragma once

#include "Editor/Model/DocumentStatus.h"
#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

class AudioEditViewDataSource;
class AudioEditViewDelegate;
class SplitMarkDataSource;
class QTimer;

// The transparent, interactive layer over the editor's two waveforms (left channel in the upper
// half, right in the lower): it draws the selection, the split marks and the edit or position
// line, and turns presses, drags, keys and file drops into changes of the selection, the edit
// channel and the split marks, which it reports to its delegate. It holds no document data.
// It takes the focus, shows it with a frame, and tells a screen reader its state (see
// AudioEditViewAccessible). UI thread only.
//
// Coordinates are points from the bottom-left corner; x = t × pixelsCountPerSecond. Times are
// seconds. A null mark identifier means none.
class AudioEditView : public QWidget {
    Q_OBJECT
public:
    enum EditType : int { LeftChannel = 0, RightChannel = 1, BothChannels = 2 };
    static inline const QString kStartSplitMark = QStringLiteral("StartSplitMark");
    // Shown over an empty document, which otherwise looks like a broken view.
    static QString emptyDocumentHint();
    // How the pane is worked from the keyboard, for a screen reader's help text.
    static QString usageHint();

    explicit AudioEditView(QWidget* parent = nullptr);
    ~AudioEditView() override;

    DocumentStatus operationStatus() const { return operationStatus_; }
    void setOperationStatus(DocumentStatus status);
    double pixelsCountPerSecond() const { return pixelsCountPerSecond_; }
    void setPixelsCountPerSecond(double pixelsCountPerSecond);
    int enumEditType() const { return enumEditType_; }
    void setEnumEditType(int type);
    double editLineValue() const { return editLineValue_; }
    void setEditLineValue(double time);
    double assistLineValue() const { return assistLineValue_; }
    void setAssistLineValue(double time);
    double tempLineValue() const { return tempLineValue_; }
    double tempHeightValue() const { return tempHeightValue_; }
    double tempDragInsertValue() const { return tempDragInsertValue_; }
    const QString& draggingMarkLineID() const { return draggingMarkLineID_; }
    void setDraggingMarkLineID(const QString& markID);
    bool isAssistLineValid() const { return isAssistLineValid_; }

    // From the widget's palette (PaneColors).
    QColor recordLineColor() const;
    QColor markLineColor() const;
    QColor choosenMarkLineColor() const;
    QColor editLineColor() const;
    QColor editAreaColor() const;

    // Non-owning.
    AudioEditViewDataSource* dataSource() const { return dataSource_; }
    void setDataSource(AudioEditViewDataSource* source) { dataSource_ = source; }
    SplitMarkDataSource* splitMarkDataSource() const { return splitMarkDataSource_; }
    void setSplitMarkDataSource(SplitMarkDataSource* source) { splitMarkDataSource_ = source; }
    AudioEditViewDelegate* delegate() const { return delegate_; }
    void setDelegate(AudioEditViewDelegate* delegate) { delegate_ = delegate; }

    void selectAllContents();
    void chooseEditLineToMarkLineByMarkID(const QString& markID);
    QString splitMarkIDAtEditLine() const;
    // Whether kEmptyDocumentHint is drawn: an empty document that is not being recorded into.
    bool showsEmptyDocumentHint() const;
    void preprocessWhenOpen();
    QPointF getSafePointOf(const QPointF& point) const;
    double getMaxMinTimeNextTo(double time) const;
    double getMinMaxTimeNextTo(double time) const;
    void getMarkFromTimeToTimeAtTime(double* from, double* to, double time) const;
    QString splitMarkIDClickAtTime(double time) const;
    void updateDraggingMarkLineItemIDAtX(double x);
    double getInsertTimeAtTime(double time) const;

    // The pointer handling in bottom-left coordinates; the Qt events land here. `clickCount` is
    // 2 for the second press of a double click.
    void mouseDownAt(const QPointF& point, int clickCount);
    void mouseDraggedTo(const QPointF& point);
    void mouseUp();
    // True when the key was handled; false passes it on. Left/Right step one point (a chosen
    // mark moves along), Home/End go to the ends; with Shift they select from the edit line.
    // Backspace/Delete remove a chosen mark, Escape drops the choice.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // What a screen reader reads for the pane: the edit line, the selection and its channel,
    // and the segment at the edit line.
    QString stateDescription() const;
    struct State {
        double editLine = 0.0;
        double assistLine = 0.0;
        int editType = BothChannels;
        qsizetype segment = 0; // from 1; 0 leaves the segment out
        qsizetype segmentCount = 0;
        QString title;
    };
    static QString describeState(const State& state);
    // m:ss.d, or h:mm:ss.d from an hour on, with the locale's decimal point.
    static QString spokenTime(double seconds);
    // The state changed in a way a reader should hear; announced once it settles.
    void noteStateChanged();

signals:
    // The state a reader is told of (DescriptionChanged), once a run of changes has settled.
    void stateAnnounced(const QString& description);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    double lengthOfDataSource() const;
    qsizetype countOfSplitMarks() const;
    QString splitMarkIDAtIndex(qsizetype index) const;
    double splitMarkTimeByMarkID(const QString& markID) const;
    // Puts both lines at the time, then moves the mark.
    void changeMarkTimeToByMarkID(double time, const QString& markID);
    void setBothLines(double time);
    bool handlesDeleteKeyNow() const;
    // The selection's fixed end for Shift+keys: where it was started.
    double selectionAnchor() const;
    void selectFromAnchorTo(double anchor, double time);
    void announceState();

    DocumentStatus operationStatus_ = DocumentStatus::Idle;
    double pixelsCountPerSecond_ = 0.0;
    int enumEditType_ = BothChannels;
    double editLineValue_ = 0.0;
    double assistLineValue_ = 0.0;
    double tempLineValue_ = 0.0;
    double tempHeightValue_ = 0.0;
    double tempDragInsertValue_ = 0.0;
    QString draggingMarkLineID_;
    bool isAssistLineValid_ = false;
    AudioEditViewDataSource* dataSource_ = nullptr;
    SplitMarkDataSource* splitMarkDataSource_ = nullptr;
    AudioEditViewDelegate* delegate_ = nullptr;
    QTimer* announceTimer_ = nullptr;
    QString announcedState_;
};
