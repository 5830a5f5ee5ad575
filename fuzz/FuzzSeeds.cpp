// fuzz_seeds archive DIR | fuzz_seeds session DIR | fuzz_seeds plist DIR TABLE: writes small valid
// inputs for a fuzz target, made by our own encoders (the media seeds come from ffmpeg in
// scripts/fuzz).
#include "Editor/Model/AudioEditChannelCopy.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/EditSession.h"
#include "Editor/Model/FadeRatioReferenceList.h"
#include "Editor/Model/ReferenceListArchive.h"

#include <QCborArray>
#include <QFile>
#include <QImage>

#include <plist/plist.h>

#include <cstdio>
#include <cstring>

namespace {

// True only when the file opens and takes every byte. An existing file is emptied first; the
// directory must exist already, as QFile does not create it.
bool writeSeed(const QString& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds new items on each call, so a caller can add to its own set, as archiveSeeds does with
// mixed, without changing what the other seeds hold.
SerializedListItems audioItems() {
    SerializedListItems items;
    items.append(
        std::make_unique<AudioReferenceListItem>(QStringLiteral("/tmp/a.wav_0"), 0.5, 1.25));
    items.append(std::make_unique<AudioReferenceListItem>(QString(), 0.0, 0.75));
    items.append(std::make_unique<AudioReferenceListItem>(QStringLiteral("/tmp/b.mp3_1"), 2.0, 3));
    return items;
}

SerializedListItems fadeItems() {
    SerializedListItems items;
    items.append(std::make_unique<FadeRatioReferenceListItem>(0.0, 1.0, 0.0, 1.0));
    items.append(std::make_unique<FadeRatioReferenceListItem>(0.0, 4.0, 1.0, 0.5));
    return items;
}

// Writes six seeds through the && chain below. The first failed write ends it, so a false result
// can leave the earlier files in place.
bool archiveSeeds(const QString& dir) {
    auto audio = AudioReferenceList::baseReferenceListWithSerializedListItems(audioItems());
    auto fades = FadeRatioReferenceList::baseReferenceListWithSerializedListItems(fadeItems());
    SerializedListItems mixed = audioItems();
    // A plain base item after the audio items makes a set of more than one item type. It goes out
    // twice, inside a base list and as bare items.
    mixed.append(std::make_unique<BaseReferenceListItem>(1.0, 2.0));
    auto base = BaseReferenceList::baseReferenceListWithSerializedListItems(mixed);
    AudioEditChannelCopy copy;
    copy.audioReferenceListItems = audioItems();
    copy.fadeRatioReferenceListItems = fadeItems();
    // Encoded once and used for two seeds: alone, and twice over in an array, the shape for which
    // the archive target tries each element in turn.
    const QCborValue copyValue = copy.archivedMap();
    const auto archive = [](const QCborValue& value) {
        return ReferenceListArchive::archivedDataWithRootObject(value);
    };
    return writeSeed(dir, QStringLiteral("audio-list"),
                     archive(ReferenceListArchive::encodeReferenceList(*audio))) &&
           writeSeed(dir, QStringLiteral("fade-list"),
                     archive(ReferenceListArchive::encodeReferenceList(*fades))) &&
           writeSeed(dir, QStringLiteral("base-list"),
                     archive(ReferenceListArchive::encodeReferenceList(*base))) &&
           writeSeed(dir, QStringLiteral("items"),
                     archive(ReferenceListArchive::encodeSerializedListItems(mixed))) &&
           writeSeed(dir, QStringLiteral("channel-copy"), archive(copyValue)) &&
           writeSeed(dir, QStringLiteral("two-channel-copies"),
                     archive(QCborArray{copyValue, copyValue}));
}

// An empty session, and one with both channels edited, marks, tags and a small cover.
bool sessionSeeds(const QString& dir) {
    EditSession full;
    // The hashes are filler, not computed from any file; what matters is that each is exactly
    // kHeadHashBytes long.
    full.sources = {{QStringLiteral("/tmp/a.wav"), 1000, 1700000000000,
                     QByteArray(EditSession::kHeadHashBytes, 'a')},
                    {QStringLiteral("/tmp/b.mp3"), 2000, 1700000000001,
                     QByteArray(EditSession::kHeadHashBytes, 'b')}};
    // Taken by reference, so the items land in the session itself and not in a copy of the
    // channel.
    for (EditSession::Channel& channel : full.channels) {
        channel.audioItems = audioItems();
        // These two items repeat the values of fadeItems(), so a change made there has to be made
        // here as well.
        channel.fadeItems.append(std::make_unique<FadeRatioReferenceListItem>(0.0, 1.0, 0.0, 1.0));
        channel.fadeItems.append(std::make_unique<FadeRatioReferenceListItem>(0.0, 4.0, 1.0, 0.5));
    }
    QImage cover(3, 2, QImage::Format_RGB32);
    // A new QImage of a given size has uninitialised pixels; filling it before use keeps the cover
    // the same on each run.
    cover.fill(qRgb(10, 200, 30));
    full.startTags.setThumbnailImage(cover);
    full.startTags.setId3Title(QStringLiteral("Title"));
    EditSession::Mark mark;
    mark.time = 1.5;
    mark.customTitle = QStringLiteral("Mark0");
    mark.tags.setId3Artist(QStringLiteral("Artist"));
    // The mark is moved into the session, so its fields must be set before this line.
    full.marks.push_back(std::move(mark));
    full.staticMarkIndex = 1;
    full.editLine = 2.0;
    // A default session gives the empty seed. It is written first, and the full one is skipped if
    // that fails.
    return writeSeed(dir, QStringLiteral("empty.tessaro"), EditSession().archivedData()) &&
           writeSeed(dir, QStringLiteral("full.tessaro"), full.archivedData());
}

// The bundled table as it is (XML), in binary form, and one small entry of each.
bool plistSeeds(const QString& dir, const QString& tablePath) {
    // The table is read from the path given on the command line; if it cannot be opened, no seed
    // is written at all.
    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly)) return false;
    const QByteArray xml = table.readAll();
    // The choices hold their Value as an integer (44100), as strings (8000, mono) and as a real
    // (128), so the small seed has all three types. The text starts right after the opening
    // parenthesis because nothing, not even a line break, may stand before an XML declaration.
    const QByteArray small = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>MP3(*.mp3)</key><dict>
<key>Codec</key><dict><key>Default</key><string>mp3</string></dict><key>PathExtention</key><string>mp3</string>
<key>SampleRate</key><dict><key>ValueArray</key><array>
<dict><key>Show</key><string>44100 Hz</string><key>Value</key><integer>44100</integer></dict>
<dict><key>Show</key><string>8 kHz</string><key>Value</key><string>8000</string></dict>
</array><key>Default</key><string>44100 Hz</string></dict>
<key>Channel</key><dict><key>ValueArray</key><array>
<dict><key>Show</key><string>Mono</string><key>Value</key><string>mono</string></dict>
</array><key>Default</key><string>Mono</string></dict>
<key>BitRate</key><dict><key>ValueArray</key><array>
<dict><key>Show</key><string>128 kbps</string><key>Value</key><real>128</real></dict>
</array><key>Default</key><string>128 kbps</string></dict>
</dict></dict></plist>
)";
    // Keeps the result of the XML writes while the binary forms are still made below, even if one
    // of these failed.
    bool written = writeSeed(dir, QStringLiteral("table.xml"), xml) &&
                   writeSeed(dir, QStringLiteral("small.xml"), small);
    // Loops over addresses rather than values, so that the body can tell by comparing pointers
    // which of the two it holds and choose the file name.
    for (const QByteArray* source : {&xml, &small}) {
        plist_t root = nullptr;
        plist_from_xml(source->constData(), uint32_t(source->size()), &root);
        char* bin = nullptr;
        uint32_t length = 0;
        // Binary output has zero bytes in it, so its end is known only from length, which is
        // passed on to QByteArray below.
        if (root) plist_to_bin(root, &bin, &length);
        // The write stands to the left of &&, so it is made even when an earlier one failed, and
        // that earlier failure is still kept.
        if (bin)
            written = writeSeed(dir,
                                source == &xml ? QStringLiteral("table.bin")
                                               : QStringLiteral("small.bin"),
                                QByteArray(bin, qsizetype(length))) &&
                      written;
        // libplist allocated this buffer, so its own function releases it, after the write has
        // finished with the bytes.
        if (bin) plist_to_bin_free(bin);
        plist_free(root);
    }
    return written;
}

} // namespace

// Exit status 0 means the seeds were written, 1 that making them failed, and 2 that the arguments
// fit no mode.
int main(int argc, char** argv) {
    // The count is tested first, so argv[1] and argv[2] are read only when they exist. Arguments
    // beyond those a mode needs are ignored.
    if (argc >= 3 && std::strcmp(argv[1], "archive") == 0)
        return archiveSeeds(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (argc >= 3 && std::strcmp(argv[1], "session") == 0)
        return sessionSeeds(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    // This mode needs one argument more, the table's path in argv[3].
    if (argc >= 4 && std::strcmp(argv[1], "plist") == 0)
        return plistSeeds(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    std::fprintf(stderr, "usage: fuzz_seeds archive|session DIR | fuzz_seeds plist DIR TABLE\n");
    return 2;
}
