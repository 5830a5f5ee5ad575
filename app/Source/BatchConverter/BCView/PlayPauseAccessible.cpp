#include "BatchConverter/BCView/PlayPauseAccessible.h"

#include "BatchConverter/BCView/MediaDataView.h"
#include "BatchConverter/BCView/PlayPauseView.h"

PlayPauseAccessible::PlayPauseAccessible(PlayPauseView* view)
    : QAccessibleWidget(view, QAccessible::Button) {}

QString PlayPauseAccessible::text(QAccessible::Text t) const {
    auto* view = static_cast<PlayPauseView*>(widget());
    if (t == QAccessible::Name) return view->actionText();
    if (t == QAccessible::Description) {
        // The control sits in the row's thumbnail, which sits in the row.
        for (QWidget* w = view->parentWidget(); w; w = w->parentWidget())
            if (auto* row = qobject_cast<MediaDataView*>(w)) return row->accessibleText();
    }
    return QAccessibleWidget::text(t);
}

QStringList PlayPauseAccessible::actionNames() const {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void PlayPauseAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction())
        emit static_cast<PlayPauseView*>(widget())->playPauseClicked();
    else
        QAccessibleWidget::doAction(actionName);
}
