#pragma once

#include <QPixmap>
#include <QWidget>

// A framed group background: a black rounded frame with a soft shadow, the inside left clear.
class NSBoxForBack : public QWidget {
    Q_OBJECT
public:
    explicit NSBoxForBack(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap cache_; // the frame and its shadow for the current size
};
