#pragma once

#include <QWidget>

// The dark top panel of a window, with two thin vertical separators 66 and 255 points from
// its right edge.
class MainTopBackView : public QWidget {
    Q_OBJECT
public:
    explicit MainTopBackView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
