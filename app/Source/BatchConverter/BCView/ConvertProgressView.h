#pragma once

#include <QWidget>

class QTimer;

// The batch's progress bar: a rounded outline filled from the left, in colours that keep 3:1
// against the window; a screen reader reads it as a progress bar with its percentage.
class ConvertProgressView : public QWidget {
    Q_OBJECT
public:
    explicit ConvertProgressView(QWidget* parent = nullptr);

    double progress() const { return progress_; }
    void setProgress(double progress);
    // Whole percent done, 0 to 100, and as the window's locale writes it ("42%").
    int percent() const;
    QString percentText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double progress_ = 0.0;
    QTimer* repaint_ = nullptr;
    int announced_ = -1; // the percentage a screen reader was last told
};
