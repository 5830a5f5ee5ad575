/*
 * Reduces a file to its size, modification time and a hash of its beginning, and compares such a
 * record with a saved one. A comparison takes a fresh record through ofFile(), so it reads at most
 * the first MiB however long the audio is.
 */
#include "AudioData/SourceFingerprint.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

std::optional<EditSession::Source> SourceFingerprint::ofFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return std::nullopt;
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // A shorter file gives all its bytes, so the length of `head` cannot reveal a failed read;
    // error() has to.
    const QByteArray head = file.read(kHashedBytes);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    EditSession::Source source;
    source.path = info.absoluteFilePath();
    source.size = info.size();
    source.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    source.headHash = QCryptographicHash::hash(head, QCryptographicHash::Sha256);
    return source;
}

SourceFingerprint::Match SourceFingerprint::compare(const EditSession::Source& saved,
                                                    const QString& path, bool checkTime) {
    const std::optional<EditSession::Source> now = ofFile(path);
    if (!now) return Match::Missing;
    const bool same = now->size == saved.size && now->headHash == saved.headHash &&
                      (!checkTime || now->modifiedMs == saved.modifiedMs);
    return same ? Match::Same : Match::Changed;
}
