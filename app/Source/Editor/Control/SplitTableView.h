#pragma once

#include <QMetaType>
#include <QtGlobal>

// The split table of the split and ID3 panel, as its data source sees it. The panel's table
// widget implements it; the data source only asks for the selection.
class SplitTableView {
public:
    virtual ~SplitTableView() = default;

    // The row of the selected mark; -1 when nothing is selected.
    virtual qsizetype selectedRow() const { return -1; }
};

// The table travels in the user info of the "DeleteFromTableView" notification.
Q_DECLARE_METATYPE(SplitTableView*)
