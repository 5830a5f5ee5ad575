/*
 * Exercises how an edit session is packed into bytes and read back. One sample session feeds the
 * tests: it is saved and compared field by field, has a source moved to another path, or is
 * unpacked to its CBOR map, changed in one place and packed again. The parameterized suite expects
 * the changed forms to be refused with a reason. The last test feeds in cut and bit-flipped
 * archives and accepts either a refusal with a reason or a session that can itself be saved and
 * read.
 */
#include "Editor/Model/EditSession.h"

#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/FadeRatioReferenceListItem.h"
#include "Editor/Model/ReferenceListArchive.h"

#include <QCborArray>
#include <QCborMap>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sources hold the bare path, while audio items hold the path plus a channel suffix, such as
// "/music/a b.flac_0". The space checks that paths pass through unescaped.
const QString kA = QStringLiteral("/music/a b.flac");
const QString kB = QStringLiteral("/tmp/ws/12345.wav");

// The hash gets exactly kHeadHashBytes bytes, since a shorter one is refused on reading. The fill
// character differs per source, so swapped hashes would show up in the round trip.
EditSession::Source source(const QString& path, char fill) {
    return {path, 1234567, 1700000000123, QByteArray(EditSession::kHeadHashBytes, fill)};
}

// No two pixels are alike and the alpha varies too: x = 6, y = 4 gives red 180, green 160, alpha
// 249. A lossy encoding, a dropped alpha channel or swapped axes would therefore fail the
// comparison with the decoded cover.
QImage cover() {
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 30, y * 40, 200, 255 - x));
    return image;
}

// Two sources, named audio and silence in both channels, a fade, tags with a cover and marks.
EditSession sampleSession() {
    EditSession session;
    // The order matters to the tests: index 0 is the source that gets moved or edited, and the
    // last one is dropped to leave items without a source.
    session.sources = {source(kA, 'a'), source(kB, 'b')};
    for (int c = 0; c < 2; ++c) {
        const QString suffix = c == 0 ? QStringLiteral("_0") : QStringLiteral("_1");
        EditSession::Channel& channel = session.channels[size_t(c)];
        // The audio lengths add up to 2.25 + 0.75 + 3 = 6 seconds, and the two fades below to 1 +
        // 5 = 6. Keep the sums equal when changing an item, because gains shorter than the audio
        // make the session unreadable.
        channel.audioItems.append(std::make_unique<AudioReferenceListItem>(kA + suffix, 1.5, 2.25));
        // A null name marks silence, so this item belongs to no source and must stay nameless when
        // sources move.
        channel.audioItems.append(std::make_unique<AudioReferenceListItem>(QString(), 0, 0.75));
        channel.audioItems.append(std::make_unique<AudioReferenceListItem>(kB + suffix, 0.1, 3));
        channel.fadeItems.append(std::make_unique<FadeRatioReferenceListItem>(0, 1, 0, 1));
        channel.fadeItems.append(std::make_unique<FadeRatioReferenceListItem>(0, 5, 1, 0.25));
    }
    session.startTags.setId3Title(QStringLiteral("Intro"));
    session.startTags.setId3Year(QStringLiteral("1999"));
    session.startTags.setThumbnailImage(cover());
    EditSession::Mark mark;
    mark.time = 2.5;
    mark.customTitle = QStringLiteral("Chorus");
    mark.tags.setId3Artist(QStringLiteral("Ünïcødé"));
    mark.tags.setId3TrackOf(QStringLiteral("2"));
    session.marks.push_back(std::move(mark));
    // This mark carries empty tags, so the round trip also covers a mark without a cover.
    session.marks.push_back({4.0, QStringLiteral("Mark1"), {}});
    session.staticMarkIndex = 7;
    session.resizeRatio = 12.5;
    session.editLine = 3.25;
    return session;
}

// Plain values copied out of an item, so that whole lists can be compared with == on vectors. The
// doubles are compared exactly, which holds because saving must not round them.
struct ItemView {
    QString name;
    double start, length, from, to;
    bool operator==(const ItemView&) const = default;
};

// Serves audio and fade lists alike: the dynamic casts fill in only what the item's kind has. An
// audio item keeps from and to at 0, and a fade keeps a null name.
std::vector<ItemView> viewOf(const SerializedListItems& items) {
    std::vector<ItemView> view;
    for (const auto& item : items) {
        ItemView v{QString(), item->startPoint(), item->rangeLength(), 0, 0};
        if (auto* audio = dynamic_cast<const AudioReferenceListItem*>(item.get()))
            v.name = audio->nameID();
        if (auto* fade = dynamic_cast<const FadeRatioReferenceListItem*>(item.get())) {
            v.from = fade->startValue();
            v.to = fade->endValue();
        }
        view.push_back(v);
    }
    return view;
}

TEST(EditSession, RoundTripsEveryPart) {
    const EditSession saved = sampleSession();
    QString reason;
    const std::optional<EditSession> read =
        EditSession::fromArchivedData(saved.archivedData(), &reason);
    // Must be an assertion that ends the test, because the lines below dereference the optional.
    // The reason is printed to show which check refused the archive.
    ASSERT_TRUE(read) << qPrintable(reason);

    ASSERT_EQ(read->sources.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read->sources[i].path, saved.sources[i].path);
        EXPECT_EQ(read->sources[i].size, saved.sources[i].size);
        EXPECT_EQ(read->sources[i].modifiedMs, saved.sources[i].modifiedMs);
        EXPECT_EQ(read->sources[i].headHash, saved.sources[i].headHash);
    }
    for (size_t c = 0; c < 2; ++c) {
        EXPECT_EQ(viewOf(read->channels[c].audioItems), viewOf(saved.channels[c].audioItems));
        EXPECT_EQ(viewOf(read->channels[c].fadeItems), viewOf(saved.channels[c].fadeItems));
    }
    EXPECT_EQ(read->startTags.id3Title(), QStringLiteral("Intro"));
    EXPECT_EQ(read->startTags.id3Year(), QStringLiteral("1999"));
    // QImage equality also depends on the pixel format, and the decoded image may come in another
    // one, so it is converted to the format cover() uses first.
    EXPECT_EQ(read->startTags.thumbnailImage().convertToFormat(QImage::Format_ARGB32), cover());
    ASSERT_EQ(read->marks.size(), 2u);
    EXPECT_EQ(read->marks[0].time, 2.5);
    EXPECT_EQ(read->marks[0].customTitle, QStringLiteral("Chorus"));
    EXPECT_EQ(read->marks[0].tags.id3Artist(), QStringLiteral("Ünïcødé"));
    EXPECT_EQ(read->marks[0].tags.id3TrackOf(), QStringLiteral("2"));
    EXPECT_TRUE(read->marks[1].tags.thumbnailImage().isNull());
    EXPECT_EQ(read->staticMarkIndex, 7);
    EXPECT_EQ(read->resizeRatio, 12.5);
    EXPECT_EQ(read->editLine, 3.25);
}

// Moving a source must change its path and also the items that refer to it by name, or their names
// would no longer match a listed source. The channel suffix survives: "/music/a b.flac_1" becomes
// "/elsewhere/a.flac_1".
TEST(EditSession, MovingASourceRenamesTheItemsOfBothChannels) {
    EditSession session = sampleSession();
    session.moveSource(0, QStringLiteral("/elsewhere/a.flac"));
    EXPECT_EQ(session.sources[0].path, QStringLiteral("/elsewhere/a.flac"));
    for (size_t c = 0; c < 2; ++c) {
        const auto view = viewOf(session.channels[c].audioItems);
        EXPECT_EQ(view[0].name, QStringLiteral("/elsewhere/a.flac") +
                                    (c == 0 ? QStringLiteral("_0") : QStringLiteral("_1")));
        // Silence has no name to rewrite, and the item of the second source must keep its old
        // path.
        EXPECT_TRUE(view[1].name.isNull());
        EXPECT_TRUE(view[2].name.startsWith(kB));
    }
}

// Goes through the real bytes, so the edits start from what saving actually writes.
QCborMap mapOf(const EditSession& session) {
    return ReferenceListArchive::unarchiveObjectWithData(session.archivedData()).toMap();
}

// Edits one channel's archived map in place.
void editChannel(QCborMap& root, int c, const std::function<void(QCborMap&)>& edit) {
    // Qt's CBOR containers are values, so toArray() and toMap() hand out copies. The changed
    // channel has to be put back into the array and the array back into the root, or the edit
    // would be lost.
    QCborArray channels = root.value(QStringLiteral("channels")).toArray();
    QCborMap channel = channels[c].toMap();
    edit(channel);
    channels[c] = channel;
    root.insert(QStringLiteral("channels"), channels);
}

// Changes one key of the first source, writing the copies back from the inside out as editChannel
// does.
void editSource(QCborMap& root, const QString& key, const QCborValue& value) {
    QCborArray sources = root.value(QStringLiteral("sources")).toArray();
    QCborMap first = sources[0].toMap();
    first.insert(key, value);
    sources[0] = first;
    root.insert(QStringLiteral("sources"), sources);
}

// The bytes come from a function, so the sample session is built while the test runs and not while
// the suite is being registered. The text also becomes the test name, so it has to be unique
// within the suite.
struct Damage {
    const char* what;
    std::function<QByteArray()> bytes;
};

// The edited map is encoded again, so the result is well-formed CBOR. A refusal must then come
// from the checks on the session's content and not from the byte parser.
QByteArray damaged(const std::function<void(QCborMap&)>& edit) {
    QCborMap root = mapOf(sampleSession());
    edit(root);
    return ReferenceListArchive::archivedDataWithRootObject(root);
}

class EditSessionRefuses : public ::testing::TestWithParam<Damage> {};

// Both halves are needed: no session comes back, and the caller is given a text that explains why.
TEST_P(EditSessionRefuses, WithAReason) {
    QString reason;
    EXPECT_FALSE(EditSession::fromArchivedData(GetParam().bytes(), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

// The first three cases spoil the bytes themselves. The others pass through damaged(), starting
// from a session that is valid apart from the edit.
INSTANTIATE_TEST_SUITE_P(
    Files, EditSessionRefuses,
    ::testing::Values(
        Damage{"empty", [] { return QByteArray(); }},
        Damage{"not cbor", [] { return QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16); }},
        Damage{"truncated", [] { return sampleSession().archivedData().chopped(9); }},
        Damage{"another format",
               [] {
                   return damaged([](QCborMap& m) {
                       m.insert(QStringLiteral("format"), QStringLiteral("org.other"));
                   });
               }},
        Damage{"a newer version",
               [] {
                   return damaged([](QCborMap& m) {
                       // One above the current version is the nearest value that must be refused,
                       // so an off-by-one in the version check would be noticed.
                       m.insert(QStringLiteral("version"), EditSession::kFormatVersion + 1);
                   });
               }},
        Damage{"one channel",
               [] {
                   return damaged([](QCborMap& m) {
                       QCborArray channels = m.value(QStringLiteral("channels")).toArray();
                       channels.removeLast();
                       m.insert(QStringLiteral("channels"), channels);
                   });
               }},
        Damage{"audio of an unlisted source",
               [] {
                   return damaged([](QCborMap& m) {
                       QCborArray sources = m.value(QStringLiteral("sources")).toArray();
                       // The items named after the second path, such as "/tmp/ws/12345.wav_0", are
                       // left without an entry in the source list.
                       sources.removeLast();
                       m.insert(QStringLiteral("sources"), sources);
                   });
               }},
        Damage{"gains shorter than the audio",
               [] {
                   return damaged([](QCborMap& m) {
                       editChannel(m, 1, [](QCborMap& channel) {
                           QCborArray fades = channel.value(QStringLiteral("fades")).toArray();
                           // Channel 1 keeps a single fade of 1 second against 6 seconds of audio.
                           // Channel 0 stays intact, so checking only the first channel would let
                           // this through.
                           fades.removeLast();
                           channel.insert(QStringLiteral("fades"), fades);
                       });
                   });
               }},
        Damage{"fades in the audio list",
               [] {
                   return damaged([](QCborMap& m) {
                       editChannel(m, 0, [](QCborMap& channel) {
                           // The fades are valid items and also last 6 seconds in total, so the
                           // lengths still agree and the kind of item is what gives the damage
                           // away.
                           channel.insert(QStringLiteral("audio"),
                                          channel.value(QStringLiteral("fades")));
                       });
                   });
               }},
        Damage{"a relative source path",
               [] {
                   return damaged([](QCborMap& m) {
                       editSource(m, QStringLiteral("path"), QStringLiteral("a.flac"));
                   });
               }},
        Damage{"a short hash",
               [] {
                   return damaged([](QCborMap& m) {
                       editSource(m, QStringLiteral("headHash"), QByteArray(5, 'x'));
                   });
               }},
        Damage{
            "a negative size",
            [] { return damaged([](QCborMap& m) { editSource(m, QStringLiteral("size"), -1); }); }},
        Damage{"a source listed twice",
               [] {
                   return damaged([](QCborMap& m) {
                       QCborArray sources = m.value(QStringLiteral("sources")).toArray();
                       // The copy agrees with the original in all its fields, so a repeated path
                       // is refused even when the entries don't contradict each other.
                       sources.append(sources[0]);
                       m.insert(QStringLiteral("sources"), sources);
                   });
               }},
        Damage{"a damaged cover",
               [] {
                   return damaged([](QCborMap& m) {
                       QCborMap tags = m.value(QStringLiteral("startTags")).toMap();
                       // This is only the PNG signature with no image data after it. Recognising
                       // the format is not enough; the cover has to decode.
                       tags.insert(QStringLiteral("cover"), QByteArray("\x89PNG\r\n\x1a\n", 8));
                       m.insert(QStringLiteral("startTags"), tags);
                   });
               }},
        Damage{"a mark before the start",
               [] {
                   return damaged([](QCborMap& m) {
                       QCborArray marks = m.value(QStringLiteral("marks")).toArray();
                       QCborMap mark = marks[0].toMap();
                       mark.insert(QStringLiteral("time"), -1.0);
                       marks[0] = mark;
                       m.insert(QStringLiteral("marks"), marks);
                   });
               }},
        Damage{"no zoom",
               [] { return damaged([](QCborMap& m) { m.insert(QStringLiteral("zoom"), 0.0); }); }},
        Damage{"an infinite edit line",
               [] {
                   return damaged([](QCborMap& m) {
                       // CBOR can carry an infinite double, so the value arrives with the right
                       // type and has to be refused for not being finite.
                       m.insert(QStringLiteral("editLine"),
                                std::numeric_limits<double>::infinity());
                   });
               }}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "not cbor"
        // becomes "not_cbor". The cast to unsigned char matters because isalnum is undefined for
        // negative char values.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// What the session fuzzer (scripts/fuzz session) checks, replayed over every cut and a spread
// of flipped bytes of a full session: refused with a reason, or read into a session that saves
// and reads back.
TEST(EditSession, DamagedBytesAreRefusedWithAReasonOrReadConsistently) {
    const QByteArray whole = sampleSession().archivedData();
    std::vector<QByteArray> inputs;
    // Starts with the empty input and stops one byte short of the full archive, so the undamaged
    // session is not among the inputs.
    for (qsizetype n = 0; n < whole.size(); ++n)
        inputs.push_back(whole.left(n));
    // At every third byte the lowest bit, the highest bit and then all eight bits are flipped. An
    // archive of 300 bytes would give 300 cuts and 300 flipped copies.
    for (qsizetype at = 0; at < whole.size(); at += 3)
        for (char flip : {'\x01', '\x80', '\xff'}) {
            QByteArray bytes = whole;
            bytes[at] = char(bytes[at] ^ flip);
            inputs.push_back(bytes);
        }
    for (const QByteArray& bytes : inputs) {
        // Declared inside the loop, so a message left by an earlier input can't pass for this
        // one's reason.
        QString reason;
        const std::optional<EditSession> read = EditSession::fromArchivedData(bytes, &reason);
        if (!read) {
            EXPECT_FALSE(reason.isEmpty());
            continue;
        }
        // A flip may leave a valid session, for instance by changing a letter in a title. Whatever
        // reading accepts must then survive saving and reading again, so reading may not let in a
        // state that it would later refuse.
        EXPECT_TRUE(EditSession::fromArchivedData(read->archivedData(), &reason))
            << qPrintable(reason);
    }
}

} // namespace
