#pragma once

#include <QAbstractTableModel>

class SplitTableDataSource;
class SplitTableView;

// The split table's rows as a Qt model over its data source: column 0 is "markRepresentation"
// (the time, "HH:MM:SS.mmm"), column 1 "markCustomTitle". Both are editable; an edit the data
// source refuses leaves the cell as it was. After an accepted edit every row is read anew, since
// a new time may move its mark. UI thread only.
class SplitTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SplitTableModel(SplitTableView* tableView, QObject* parent = nullptr);

    // Non-owning.
    SplitTableDataSource* dataSource() const { return dataSource_; }
    void setDataSource(SplitTableDataSource* dataSource);
    void reloadData();

    static QString columnIdentifier(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    SplitTableView* tableView_;
    SplitTableDataSource* dataSource_ = nullptr;
};
