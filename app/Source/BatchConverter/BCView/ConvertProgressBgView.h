#pragma once

#include <QWidget>

// The dark rounded panel behind the batch's label, bar and Cancel button.
class ConvertProgressBgView : public QWidget {
    Q_OBJECT
public:
    explicit ConvertProgressBgView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
