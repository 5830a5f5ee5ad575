#pragma once

#include <QWidget>

// The dimming cover over the whole converter window during a batch. It takes every click, key
// and shortcut that is not meant for its own Cancel button, and answers presses with a beep, so
// nothing underneath can change while the batch runs. Escape asks to cancel; Tab stays on it.
class FullWindowConvertView : public QWidget {
    Q_OBJECT
public:
    explicit FullWindowConvertView(QWidget* parent = nullptr);

    // Beeps heard so far (the beep itself cannot be observed).
    int beepCount() const { return beepCount_; }

signals:
    void cancelRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void beep();

    int beepCount_ = 0;
};
