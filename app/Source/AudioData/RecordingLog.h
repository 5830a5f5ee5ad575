#pragma once

#include <QDateTime>
#include <QString>

// "Tessaro recording log.txt" beside the recordings: one timestamped line per event, added to
// what earlier runs wrote. Each line rewrites the small file whole through a file written
// beside it, so a crash never leaves half a log.
class RecordingLog {
public:
    // Not translated: one name in every language, so a log is found where the last one was.
    static constexpr const char* kFileName = "Tessaro recording log.txt";

    explicit RecordingLog(QString folder);

    QString path() const;
    // False with `error` set when the log could not be written.
    bool add(const QDateTime& when, const QString& line, QString* error);

private:
    QString folder_;
    QByteArray text_;
    bool read_ = false;
};
