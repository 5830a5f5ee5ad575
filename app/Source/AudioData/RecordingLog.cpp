/*
 * Holds the whole log text in memory after the first add and writes it out afresh with every
 * further line.
 */
#include "AudioData/RecordingLog.h"

#include "CVOutputFile.h"

#include <QFile>

RecordingLog::RecordingLog(QString folder) : folder_(std::move(folder)) {}

QString RecordingLog::path() const {
    return folder_ + '/' + QLatin1String(kFileName);
}

bool RecordingLog::add(const QDateTime& when, const QString& line, QString* error) {
    // The file is read on the first add only; later adds build on text_ and never look at the disk
    // again.
    if (!read_) {
        QFile existing(path());
        if (existing.exists() && existing.open(QIODevice::ReadOnly)) text_ = existing.readAll();
        read_ = true;
    }
    text_ +=
        // Not translated: the log's time stamps keep one form
        (when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("  ") + line + '\n')
            .toUtf8();
    CVOutputFile file(QFile::encodeName(path()).toStdString(), CVOutputFile::Commit::Replace);
    if (file.create() && file.writeAll(text_.constData(), size_t(text_.size())) && file.commit())
        return true;
    // The line stays in text_ after a failure, so the next add that succeeds writes it too.
    if (error) *error = QString::fromStdString(file.errorString());
    return false;
}
