#pragma once

#include <QString>
#include <QtGlobal>

// What the split mark manager tells its owner (the editor pane). A null mark id means none.
// UI thread.
class SplitMarkInforManagerDelegate {
public:
    virtual ~SplitMarkInforManagerDelegate() = default;

    // Seconds.
    virtual double lengthOfDataSource() const { return 0.0; }
    virtual void didChooseToSplitMarkInformationByID(const QString& markID) { Q_UNUSED(markID); }
    virtual void updateSplitMarksForTableView() {}
    virtual void updateTableViewChoosenIndex(qsizetype index) { Q_UNUSED(index); }
    virtual void updateAudioPreivewView() {}
    virtual void didClickSplitMarkID(const QString& markID) { Q_UNUSED(markID); }
};
