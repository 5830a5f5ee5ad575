#pragma once

#include <QCoreApplication>

#include "Editor/Model/ID3Information.h"
#include "Editor/Model/SerializedListItems.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// A saved editor document: everything reopening needs to rebuild it sample for sample. Written
// as one CBOR map (a ".tessaro" file) with a format name and version; each channel's lists in the
// edit-list archive the clipboard uses, covers as PNG. Audio is not inside: items name their
// source by path (plus "_0"/"_1"), and each source is listed once with what tells whether the
// file is still the one the session was saved with.
//
// A session file may be damaged or not a session at all: decoding trusts nothing and refuses the
// whole file with a reason. What it accepts is consistent: every named item refers to a listed
// source, and each channel's fade list is as long as its audio list.
class EditSession {
    Q_DECLARE_TR_FUNCTIONS(EditSession)

public:
    static inline const QString kFormatName = QStringLiteral("org.tessaro.session");
    static constexpr qint64 kFormatVersion = 1;
    static inline const QString kFileSuffix = QStringLiteral(".tessaro");
    // Larger files are refused before they are read; a real session is far smaller.
    static constexpr qint64 kMaxSessionBytes = qint64(256) << 20;
    static constexpr qsizetype kMaxMarks = 100'000;
    static constexpr qsizetype kMaxSources = 100'000;
    // SHA-256.
    static constexpr qsizetype kHeadHashBytes = 32;

    struct Source {
        // Absolute.
        QString path;
        qint64 size = 0;
        // Milliseconds since the epoch.
        qint64 modifiedMs = 0;
        // Of the first MiB of the file.
        QByteArray headHash;
        // An autosave's only: the channel files the run decoded the source into, absolute, and
        // their length in frames, so that a recovery can take them instead of decoding again.
        // Empty when unknown.
        QStringList channelFiles = {};
        qint64 channelFrames = 0;
    };
    struct Channel {
        // AudioReferenceListItems, then FadeRatioReferenceListItems, in list order.
        SerializedListItems audioItems;
        SerializedListItems fadeItems;
    };
    struct Mark {
        double time = 0.0; // seconds
        QString customTitle;
        ID3Information tags;
    };

    std::vector<Source> sources;
    std::array<Channel, 2> channels;
    ID3Information startTags;
    // The user's marks in their order.
    std::vector<Mark> marks;
    // Number of the next default mark title.
    qint64 staticMarkIndex = 0;
    // Milliseconds per point.
    double resizeRatio = 100.0;
    double editLine = 0.0; // seconds

    QByteArray archivedData() const;
    // nullopt with `reason` (may be null) set to words for the user.
    static std::optional<EditSession> fromArchivedData(const QByteArray& data, QString* reason);

    // Points source `index` and every item naming it at `path`.
    void moveSource(qsizetype index, const QString& path);
    // Each source whose path is a key, and every item naming it, at the value: one pass.
    void moveSources(const QHash<QString, QString>& moves);
};
