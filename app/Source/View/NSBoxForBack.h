#pragma once

#include <QPixmap>
#include <QWidget>

// A framed group background: a rounded frame with a soft shadow, the inside left clear. The
// frame keeps graphics contrast on the window colour of any palette.
class NSBoxForBack : public QWidget {
    Q_OBJECT
public:
    explicit NSBoxForBack(QWidget* parent = nullptr);

    static QColor frameColor(const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPixmap cache_; // the frame and its shadow for the current size
};
