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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString imageName_;
};
