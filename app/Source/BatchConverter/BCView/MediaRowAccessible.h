#pragma once

#include <QAccessibleWidget>

class MediaDataView;

// A row of the batch list as a screen reader sees it: a list item named "file, length, format"
// that is selected with its record and focused when it is the list's keyboard row.
class MediaRowAccessible : public QAccessibleWidget {
public:
    explicit MediaRowAccessible(MediaDataView* row);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    MediaDataView* row() const;
};
