#pragma once

#include <QColor>
#include <QWidget>

class SplitAndID3BackgroundViewDelegate;

// The split and ID3 panel's rounded background, in the palette's window colour unless one is
// set. It keeps clicks from reaching the pane beneath and turns the Delete key (Backspace or
// Delete) and Escape, wherever pressed inside the panel without being used, into requests to its
// delegate. UI thread only.
class SplitAndID3BackgroundView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kCornerRadius = 5.0;

    explicit SplitAndID3BackgroundView(QWidget* parent = nullptr);

    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    // Non-owning.
    SplitAndID3BackgroundViewDelegate* delegate() const { return delegate_; }
    void setDelegate(SplitAndID3BackgroundViewDelegate* delegate) { delegate_ = delegate; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void giveFieldsTheirOwnPalettes();

    QColor backgroundColor_;
    SplitAndID3BackgroundViewDelegate* delegate_ = nullptr;
};
