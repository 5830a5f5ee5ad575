#pragma once

#include <QWidget>

// A framed group background: a black rounded frame with a soft shadow, the inside left clear.
class NSBoxForBack : public QWidget {
    Q_OBJECT
public:
    explicit NSBoxForBack(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
