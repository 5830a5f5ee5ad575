#pragma once

#include <QCheckBox>

// A check box whose box keeps an outline of 3:1 against the window it sits on, in any palette:
// the style's own outline is the window colour made darker, which vanishes on a dark window.
class BCCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit BCCheckBox(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
