#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct MediaData;

// What the batch list asks of the pane that keeps its records; the list and its rows hold the
// records only as keys. UI thread only.
class BCSourceTableViewDelegate {
public:
    virtual ~BCSourceTableViewDelegate() = default;

    // The records in list order; the list shows one row for each.
    virtual const std::vector<std::shared_ptr<MediaData>>& sourceArray() const = 0;
    // Rows drawn large (thumbnail and two lines) or small (one line).
    virtual bool isLargeMode() const = 0;

    // What a row shows of its record: the file name, the length in seconds, the picture, what
    // the last batch noted and why it did not convert it (empty when nothing).
    virtual QString nameOf(const MediaData* media) const = 0;
    virtual double secondsOf(const MediaData* media) const = 0;
    virtual QImage previewOf(const MediaData* media) const = 0;
    virtual QString noteOf(const MediaData* media) const = 0;
    virtual QString failureOf(const MediaData* media) const = 0;
    // The file's format as a screen reader names it ("FLAC"); empty when unknown.
    virtual QString formatOf(const MediaData*) const { return {}; }
    virtual bool isSelected(const MediaData* media) const = 0;
    virtual void setSelected(MediaData* media, bool selected) = 0;

    // The list's rows for these records are gone; the records go too.
    virtual void removeRecords(const std::vector<MediaData*>& records) = 0;
    // The records at the ascending `indexes` move, in order, to stand at `target`.
    virtual void moveRecords(const QList<int>& indexes, qint64 target) = 0;
    // Files dropped on the list, to be inserted at its insert index.
    virtual void importPaths(const QStringList& paths, bool insert) = 0;
    // The list was laid out again, or its selection changed.
    virtual void endImportSheet() = 0;
    virtual void flushSourceCountAndSelection() = 0;
};
