#pragma once

#include <QString>
#include <QtGlobal>

// The document's split marks as the edit overlay and the overview strip see them, in time
// order, without the implicit start mark at 0. A null identifier means none; times are seconds.
// The defaults stand for a missing source: no marks, time 0, changes ignored. UI thread.
class SplitMarkDataSource {
public:
    virtual ~SplitMarkDataSource() = default;

    virtual qsizetype countOfSplitMarks() const { return 0; }
    virtual QString splitMarkIDAtIndex(qsizetype index) const {
        Q_UNUSED(index);
        return QString();
    }
    virtual double splitMarkTimeByMarkID(const QString& markID) const {
        Q_UNUSED(markID);
        return 0.0;
    }
    virtual void changeMarkTimeToByMarkID(double time, const QString& markID) {
        Q_UNUSED(time);
        Q_UNUSED(markID);
    }
    virtual void removeSplitMarkByMarkID(const QString& markID) { Q_UNUSED(markID); }
};
