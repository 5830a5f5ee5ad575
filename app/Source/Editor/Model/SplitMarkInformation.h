#pragma once

#include "Editor/Model/ID3Information.h"

#include <QString>

#include <memory>

// A split mark: a time on the document's timeline where an export segment begins, with the tags
// of that segment. Marks hold absolute times; the manager moves them when an edit of both
// channels moves the audio they begin.
class SplitMarkInformation {
public:
    // Takes the next "SplitIndex%ld" identifier; no custom title, empty tags.
    explicit SplitMarkInformation(double markValue);
    ~SplitMarkInformation();
    SplitMarkInformation(const SplitMarkInformation&) = delete;
    SplitMarkInformation& operator=(const SplitMarkInformation&) = delete;

    // Seconds as "HH:MM:SS.mmm"; the milliseconds never show 1000 (they carry into the seconds).
    static QString stringOfTime(double time);

    // Sets the time (seconds) and its text.
    void updateMarkValue(double markValue);
    // Takes a typed "HH:MM:SS.mmm" (any character at the dot); false, changing nothing, for
    // anything else. The text is kept as typed.
    bool updateRepresentation(const QString& representation);
    // Puts back a time and its text exactly as they were before an edit moved the mark.
    void restoreMarkValue(double markValue, QString representation);

    // Unique for the whole run: marks of every document share one counter and ids never repeat.
    const QString& markID() const { return markID_; }
    double markTime() const { return markTime_; }
    const QString& markRepresentation() const { return markRepresentation_; }
    // Null when the mark has no title.
    const QString& markCustomTitle() const { return markCustomTitle_; }
    void setMarkCustomTitle(const QString& title) { markCustomTitle_ = title; }
    ID3Information* ID3Infor() const { return ID3Infor_.get(); }

private:
    QString markID_;
    double markTime_ = 0.0;
    QString markRepresentation_;
    QString markCustomTitle_;
    std::unique_ptr<ID3Information> ID3Infor_;
};
