#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

class SplitTableView;

// Rows and cells of the split table. Columns are told apart by identifier; a table model over
// this interface lets a QTableView show and edit the marks:
//   rowCount  -> numberOfRowsInTableView
//   data      -> tableViewObjectValueForTableColumnRow (DisplayRole and EditRole)
//   setData   -> tableViewSetObjectValueForTableColumnRow
//   selection changes -> tableViewSelectionDidChange
// UI thread.
class SplitTableDataSource {
public:
    static inline const QString kColumnMarkRepresentation = QStringLiteral("markRepresentation");
    static inline const QString kColumnMarkCustomTitle = QStringLiteral("markCustomTitle");

    virtual ~SplitTableDataSource() = default;

    virtual qsizetype numberOfRowsInTableView(const SplitTableView* tableView) const {
        Q_UNUSED(tableView);
        return 0;
    }
    // An invalid QVariant for none.
    virtual QVariant tableViewObjectValueForTableColumnRow(const SplitTableView* tableView,
                                                           const QString& column,
                                                           qsizetype row) const {
        Q_UNUSED(tableView);
        Q_UNUSED(column);
        Q_UNUSED(row);
        return {};
    }
    // Whether the value was taken (setData's result): false for a cell that refused it.
    virtual bool tableViewSetObjectValueForTableColumnRow(SplitTableView* tableView,
                                                          const QVariant& value,
                                                          const QString& column, qsizetype row) {
        Q_UNUSED(tableView);
        Q_UNUSED(value);
        Q_UNUSED(column);
        Q_UNUSED(row);
        return false;
    }
    virtual void tableViewSelectionDidChange(const SplitTableView* tableView) {
        Q_UNUSED(tableView);
    }
};
