#pragma once

#include <QAccessibleWidget>

class PlayPauseView;

// A row's preview control as a button a screen reader can press: "Play preview" or "Stop
// preview", described by the row it plays.
class PlayPauseAccessible : public QAccessibleWidget {
public:
    explicit PlayPauseAccessible(PlayPauseView* view);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
