#pragma once

#include <QString>
#include <QWidget>

// A pane's background: a named image stretched over the bounds ("EditBack.png" behind the
// format and convert panes and the source pane's title strip), or a flat colour when no image
// is named (the source pane's dark fill).
class BCPaneBgView : public QWidget {
    Q_OBJECT
public:
    explicit BCPaneBgView(const QString& imageName, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString imageName_;
};
