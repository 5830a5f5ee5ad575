#pragma once

#include "Editor/Model/DocumentStatus.h"
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

class AudioPreviewViewDataSource;
class AudioPreviewViewDelegate;
class SplitMarkDataSource;

// The overview strip: the whole document squeezed to the strip's width (the two channel images
// the pane renders, left above right), the split marks, the edit or position line, and a rounded
// frame over the part the editor shows. Clicking centres the frame on the pointer, dragging
// moves it, sideways scrolling shifts it; each move is reported as a ratio of the width.
// UI thread only.
//
// Coordinates are points from the bottom-left corner; time t lies at x = t × width / length.
class AudioPreviewView : public QWidget {
    Q_OBJECT
public:
    explicit AudioPreviewView(QWidget* parent = nullptr);
    ~AudioPreviewView() override;

    DocumentStatus operationStatus() const { return operationStatus_; }
    void setOperationStatus(DocumentStatus status);
    double editLineValue() const { return editLineValue_; }
    void setEditLineValue(double time);
    const QString& draggingMarkLineID() const { return draggingMarkLineID_; }
    void setDraggingMarkLineID(const QString& markID);
    bool isDraggingSplit() const { return isDraggingSplit_; }
    void setIsDraggingSplit(bool dragging);
    QRectF previewFrame() const { return previewFrame_; }
    void setPreviewFrame(const QRectF& frame);
    QRectF tempPreviewFrame() const { return tempPreviewFrame_; }
    QPointF tempPreviewPoint() const { return tempPreviewPoint_; }
    // Rendered by the pane at the strip's width and half its height.
    const QImage& leftContentImage() const { return leftContentImage_; }
    void setLeftContentImage(const QImage& image);
    const QImage& rightContentImage() const { return rightContentImage_; }
    void setRightContentImage(const QImage& image);

    // From the widget's palette (PaneColors).
    QColor editLineColor() const;
    QColor recordLineColor() const;
    QColor markLineColor() const;
    QColor choosenMarkLineColor() const;
    QColor previewFrameOutsideColor() const;
    QColor previewFrameInsideColor() const;

    // Non-owning.
    AudioPreviewViewDataSource* dataSource() const { return dataSource_; }
    void setDataSource(AudioPreviewViewDataSource* source) { dataSource_ = source; }
    SplitMarkDataSource* splitMarkDataSource() const { return splitMarkDataSource_; }
    void setSplitMarkDataSource(SplitMarkDataSource* source) { splitMarkDataSource_ = source; }
    AudioPreviewViewDelegate* delegate() const { return delegate_; }
    void setDelegate(AudioPreviewViewDelegate* delegate) { delegate_ = delegate; }

    // Both ratios are clamped to 0..1.
    void updatePreviewFrameOriginXRatioWidthRatio(double xRatio, double widthRatio);
    void chooseEditLineToMarkLineByMarkID(const QString& markID);
    QRectF safePreviewFrameOf(const QRectF& rect) const;

    // The pointer handling in bottom-left coordinates; the Qt events land here.
    void mouseDownAt(const QPointF& point);
    void mouseDraggedTo(const QPointF& point);
    void mouseUp();
    // `deltaX` in points, the platform's sign.
    void scrollWheelBy(double deltaX);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The frame keeps its share of the width: it may have been set before the view had its
    // size (a recovered document is rebuilt in a window not yet shown).
    void resizeEvent(QResizeEvent* event) override;

private:
    double lengthOfDataSource() const;
    void reportFrameMoved();
    void drawPreviewFrame(QPainter& painter) const;

    DocumentStatus operationStatus_ = DocumentStatus::Idle;
    double editLineValue_ = 0.0;
    QString draggingMarkLineID_;
    bool isDraggingSplit_ = false;
    QRectF previewFrame_;
    // The width the frame was set for: a hidden view is resized without an event until it is
    // shown, and the event then carries no old size.
    int frameBasisWidth_ = 0;
    QRectF tempPreviewFrame_;
    QPointF tempPreviewPoint_;
    QImage leftContentImage_;
    QImage rightContentImage_;
    AudioPreviewViewDataSource* dataSource_ = nullptr;
    SplitMarkDataSource* splitMarkDataSource_ = nullptr;
    AudioPreviewViewDelegate* delegate_ = nullptr;
};
