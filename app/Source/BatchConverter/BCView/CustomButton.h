#pragma once

#include <QPushButton>
#include <QString>

// A push button drawn by its state in the palette's colours: on, the highlight with its text;
// off, the button colour with its text. An optional named image sits left of the title.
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
