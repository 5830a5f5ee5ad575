/*
 * Answers Qt's model calls by asking a row-and-cell data source, keeping no rows or cell values of
 * its own. Reads and writes both turn the column number into the identifier the source expects,
 * and the table view pointer is merely passed along. Without a source the table has no rows and
 * refuses edits.
 */
#include "Editor/Control/SplitTableModel.h"

#include "Editor/Control/SplitTableDataSource.h"

SplitTableModel::SplitTableModel(SplitTableView* tableView, QObject* parent)
    : QAbstractTableModel(parent), tableView_(tableView) {}

void SplitTableModel::setDataSource(SplitTableDataSource* dataSource) {
    dataSource_ = dataSource;
    // The reset comes after the pointer is stored, so attached views query the new source; null
    // empties the table.
    reloadData();
}

// The empty reset pair is enough because the rows live in the source, but it makes views drop
// their selection.
void SplitTableModel::reloadData() {
    beginResetModel();
    endResetModel();
}

QString SplitTableModel::columnIdentifier(int column) {
    return column == 0 ? SplitTableDataSource::kColumnMarkRepresentation
                       : SplitTableDataSource::kColumnMarkCustomTitle;
}

int SplitTableModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, which keeps the table flat.
    if (parent.isValid() || !dataSource_) return 0;
    return int(dataSource_->numberOfRowsInTableView(tableView_));
}

int SplitTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant SplitTableModel::data(const QModelIndex& index, int role) const {
    if (!dataSource_ || !index.isValid()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return dataSource_->tableViewObjectValueForTableColumnRow(
        tableView_, columnIdentifier(index.column()), index.row());
}

bool SplitTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!dataSource_ || !index.isValid() || role != Qt::EditRole) return false;
    if (!dataSource_->tableViewSetObjectValueForTableColumnRow(
            tableView_, value, columnIdentifier(index.column()), index.row()))
        return false;
    // A retimed mark may have moved to another row: every row is read anew, none added or lost,
    // so the selection the data source's owner sets meanwhile stays.
    const int rows = rowCount();
    // With 3 rows the range runs from (0,0) to (2,1).
    if (rows > 0) emit dataChanged(this->index(0, 0), this->index(rows - 1, 1));
    return true;
}

Qt::ItemFlags SplitTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant SplitTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? tr("Time") : tr("Title");
}
