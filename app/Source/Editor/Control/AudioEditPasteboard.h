#pragma once

#include "Editor/Model/AudioEditChannelCopy.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QClipboard;
class QMimeData;

// Copied editor audio on the system clipboard: a record with a channel copy under
// TSRKeyOfDoubleLeftTypeValue and/or TSRKeyOfDoubleRightTypeValue, written as the keyed archive
// under a private MIME type, with the copying process's id beside it. The audio it names lives
// in the one data store of the process, so a copy pastes into any editor window; another running
// instance gets the record too, and pastes it only where its own store holds every name (an
// unknown name would read as silence).
//
// The clipboard may hold anything another program put there: a record that does not decode
// completely is refused as a whole. UI thread only.
class AudioEditPasteboard {
public:
    AudioEditPasteboard() = delete;

    static inline const QString TSRKeyOfDoubleLeftTypeValue =
        QStringLiteral("TSRKeyOfDoubleLeftTypeValue");
    static inline const QString TSRKeyOfDoubleRightTypeValue =
        QStringLiteral("TSRKeyOfDoubleRightTypeValue");
    // The declared type, and the one the bytes are stored and looked up under.
    static inline const QString TSRAudioEditDataPboardType =
        QStringLiteral("application/x-tessaro-TSRAudioEditDataPboardType");
    static inline const QString TSRAudioEditDataType =
        QStringLiteral("application/x-tessaro-TSRAudioEditDataType");

    // The process that copied: its id as text.
    static inline const QString TSRAudioEditOriginType =
        QStringLiteral("application/x-tessaro-origin");

    struct Record {
        std::optional<AudioEditChannelCopy> left;
        std::optional<AudioEditChannelCopy> right;
        // Set by readRecord: copied by another process (or by no Tessaro).
        bool foreign = false;
    };

    static QByteArray archivedDataOfRecord(const Record& record);
    // nullopt for bytes that are not a record; an entry that is present but damaged refuses
    // the whole record.
    static std::optional<Record> recordFromArchivedData(const QByteArray& data);

    // Replaces the clipboard's contents with the record. `clipboard` null: the application's.
    static void writeRecord(const Record& record, QClipboard* clipboard = nullptr);
    static bool hasAudioEditData(QClipboard* clipboard = nullptr);
    static std::optional<Record> readRecord(QClipboard* clipboard = nullptr);
    static QMimeData* mimeDataOfRecord(const Record& record);
};
