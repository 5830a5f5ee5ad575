#pragma once

#include <QWidget>

// The recorder window's textured background image, stretched over the whole view.
class AudioRecordBackView : public QWidget {
    Q_OBJECT
public:
    explicit AudioRecordBackView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
