#pragma once

#include <QPalette>
#include <QWidget>

// A pane's background in one role of the palette: the window's behind the format and convert
// panes and the source pane's title strip, the base behind the list, so the panes follow the
// desktop's light, dark or high-contrast look.
class BCPaneBgView : public QWidget {
    Q_OBJECT
public:
    explicit BCPaneBgView(QPalette::ColorRole role, QWidget* parent = nullptr);

    QPalette::ColorRole role() const { return role_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPalette::ColorRole role_;
};
