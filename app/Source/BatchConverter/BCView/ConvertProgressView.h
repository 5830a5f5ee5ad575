#pragma once

#include <QWidget>

class QTimer;

// The batch's progress bar: a white rounded outline filled from the left.
class ConvertProgressView : public QWidget {
    Q_OBJECT
public:
    explicit ConvertProgressView(QWidget* parent = nullptr);

    double progress() const { return progress_; }
    void setProgress(double progress);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double progress_ = 0.0;
    QTimer* repaint_ = nullptr;
};
