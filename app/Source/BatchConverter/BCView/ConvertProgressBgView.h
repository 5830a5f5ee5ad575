#pragma once

#include <QWidget>

// The rounded panel, in the window colour, behind the batch's label, bar and Cancel button.
class ConvertProgressBgView : public QWidget {
    Q_OBJECT
public:
    explicit ConvertProgressBgView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
