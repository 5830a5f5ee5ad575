#include "BatchConverter/BCControl/NamePattern.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

const QHash<QString, QString> kTags = {
    {"title", "Song"}, {"artist", "The Band"}, {"album", "First"}, {"track", "3"},
    {"year", "1999"},  {"filename", "source"}, {"format", "flac"},
};

QString expand(const QString& pattern, const QHash<QString, QString>& tags = kTags,
               bool restrictive = false) {
    QString error;
    const std::optional<NamePattern> parsed = NamePattern::parse(pattern, &error);
    if (!parsed) return QStringLiteral("error: ") + error;
    return parsed->expand([&tags](const QString& field) { return tags.value(field); },
                          QStringLiteral("flac"), QStringLiteral("fallback"), restrictive);
}

} // namespace

TEST(NamePattern, FillsFieldsWidthsFoldersAndOptionalPieces) {
    const struct {
        const char* pattern;
        const char* path;
    } cases[] = {
        {"{track:02} - {title}", "03 - Song.flac"},
        {"{artist}/{album}/{track:03} {title}", "The Band/First/003 Song.flac"},
        {"{TITLE}", "Song.flac"},
        {"{artist}/[{genre}/]{title}", "The Band/Song.flac"},     // a group with an empty field
        {"[{album} ({year})/]{title}", "First (1999)/Song.flac"}, // a group with all fields
        {"{genre}/{title}", "Song.flac"},                         // an empty folder is left out
        {"{genre}", "fallback.flac"},                             // nothing left: the fallback
        {"{year:2}", "1999.flac"},                                // a width never cuts
        {"{title:04}", "Song.flac"},                              // only numbers are padded
        {"{filename}.{format}", "source.flac.flac"},
        {"{title}/", "Song.flac"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expand(QString::fromUtf8(c.pattern)), QString::fromUtf8(c.path)) << c.pattern;
}

TEST(NamePattern, RefusesWhatIsNoPatternAndSaysWhy) {
    const struct {
        const char* pattern;
        const char* reason;
    } cases[] = {
        {"{titel}", "unknown field {titel}"},
        {"{title", "unclosed {"},
        {"title}", "} without {"},
        {"[{album}", "unclosed ["},
        {"{album}]", "] without ["},
        {"[[{album}]]", "[ inside [ ]"},
        {"{track:0}", "bad width in {track:0}"},
        {"{track:x2}", "bad width in {track:x2}"},
        {"{track:99}", "bad width in {track:99}"},
        {"", "the pattern is empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expand(QString::fromUtf8(c.pattern)),
                  QStringLiteral("error: ") + QString::fromUtf8(c.reason))
            << c.pattern;
}

// No tag can climb out of the output folder, make a folder of its own or a name the file system
// refuses.
TEST(NamePattern, HostileTagsMakeSafeNames) {
    const QString longTitle(300, QChar(0x00e9)); // two bytes each in UTF-8
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB5");
    const struct {
        QString title;
        bool restrictive;
        QString path;
    } cases[] = {
        {"../../etc/passwd", false, "The Band/.._.._etc_passwd.flac"},
        {"..", false, "The Band/_.flac"},
        {"a/b", false, "The Band/a_b.flac"},
        {QString("nul") + QChar(0) + "x\ty", false, "The Band/nul_x_y.flac"},
        {"What? Yes: \"no\" *|<>\\", true, "The Band/What_ Yes_ _no_ _____.flac"},
        {"What? Yes:", false, "The Band/What? Yes:.flac"},
        {"trailing. . ", true, "The Band/trailing.flac"},
        {emoji + " tune", false, "The Band/" + emoji + " tune.flac"},
    };
    for (const auto& c : cases) {
        QHash<QString, QString> tags = kTags;
        tags["title"] = c.title;
        EXPECT_EQ(expand("{artist}/{title}", tags, c.restrictive), c.path) << c.title.toStdString();
    }

    QHash<QString, QString> tags = kTags;
    tags["title"] = longTitle;
    const QString name = expand("{title}", tags);
    EXPECT_LE(name.toUtf8().size(), 255);
    EXPECT_TRUE(name.endsWith(".flac"));
    EXPECT_EQ(name.toUtf8().size(), 255); // 125 two-byte letters and the extension

    // An emoji at the cut is dropped whole, never split into half a character.
    const QString cut = NamePattern::fitName(QString(253, 'a') + emoji, "", 255);
    EXPECT_EQ(cut, QString(253, 'a'));
}

// Which file systems refuse FAT's characters, by statfs type: FAT, exFAT, both kernel NTFS
// drivers and FUSE block devices (NTFS-3G, exFAT-FUSE); not ext4, btrfs, tmpfs or unknown.
TEST(NamePattern, FileSystemsThatRefuseMoreCharacters) {
    const struct {
        long type;
        bool refuses;
    } cases[] = {
        {0x4d44, true},      {0x2011BAB0, true}, {0x5346544e, true},  {0x7366746e, true},
        {0x65735546, true},  {0xEF53, false},    {0x9123683E, false}, {0x01021994, false},
        {0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamePattern::refusesMoreCharacters(c.type), c.refuses) << std::hex << c.type;
}
