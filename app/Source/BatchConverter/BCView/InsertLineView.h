#pragma once

#include <QWidget>

// Where dropped or moved rows will go: a green line across the gap.
class InsertLineView : public QWidget {
    Q_OBJECT
public:
    explicit InsertLineView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
