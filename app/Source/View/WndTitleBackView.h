#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// The dark title strip at the top of a function window, showing the window's title. Qt cannot
// paint inside the system title bar, so windows lay this strip at the top of their content.
class WndTitleBackView : public QWidget {
    Q_OBJECT
public:
    explicit WndTitleBackView(QWidget* parent = nullptr);

    // Empty means no title: only the rounded bar is drawn.
    const QString& wndTitle() const { return wndTitle_; }
    void setWndTitle(const QString& title);

    // Where the title goes in a strip of `size`, in widget coordinates: centred across, and
    // centred in the top 25 points whatever the strip's height.
    QRectF titleRect(const QSizeF& size) const;

    QSize sizeHint() const override { return {400, 26}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString wndTitle_;
    QFont dicFont_;
};
