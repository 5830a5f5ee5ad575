#pragma once

#include <QPushButton>
#include <QString>

// A push button drawn by its state: on, a blue-to-green glow with white text; off, a
// white-to-gray one with black text. An optional named image sits left of the title.
class CustomButton : public QPushButton {
    Q_OBJECT
public:
    explicit CustomButton(const QString& title, QWidget* parent = nullptr);

    void setImageName(const QString& name);

    // Wide enough for the image and the whole title, so a layout never clips it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF iconRect(const QRectF& bounds) const;

    QString imageName_;
};
