#include "BatchConverter/BCView/MediaRowAccessible.h"

#include "BatchConverter/BCView/BCSourceTableView.h"
#include "BatchConverter/BCView/BCSourceTableViewDelegate.h"
#include "BatchConverter/BCView/MediaDataView.h"

MediaRowAccessible::MediaRowAccessible(MediaDataView* row)
    : QAccessibleWidget(row, QAccessible::ListItem) {}

MediaDataView* MediaRowAccessible::row() const {
    return static_cast<MediaDataView*>(widget());
}

QString MediaRowAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return row()->accessibleText();
    return QAccessibleWidget::text(t);
}

QAccessible::State MediaRowAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    const MediaDataView* r = row();
    s.selectable = true;
    s.focusable = true;
    s.selected = r->media() && r->tableView()->delegate()->isSelected(r->media());
    s.focused = r->tableView()->hasFocus() && r->isCurrent();
    return s;
}
