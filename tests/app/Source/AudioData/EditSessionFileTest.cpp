/*
 * Saves edit sessions to disk, reads them back and checks that they still find their audio.
 * Sessions are built in memory from a list of paths and pass through write() and read() in a
 * temporary directory with a workspace and a music folder, because the place of a source decides
 * whether it is copied beside the session. Later tests take sessions on through locateSources(),
 * which deals with moved or changed sources, and loadSources(), which fills an AudioDataManager.
 * Filler bytes serve where just the contents count; a generated tone is used where something has
 * to decode.
 */
#include "AudioData/EditSessionFile.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/EditSessionSources.h"
#include "AudioData/SourceFingerprint.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/FadeRatioReferenceListItem.h"

#include "AudioTestFiles.h"
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A file that cannot be opened gives the same empty array as an empty file, so comparing two
// results means something only when at least one of them is known to have bytes.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A session naming each path in both channels, one second each.
EditSession sessionOf(const QStringList& paths) {
    EditSession session;
    for (const QString& path : paths) {
        // The numbers stay zero here. The first test expects a size of 2000 after the round trip,
        // so they have to be measured on the way through the session file.
        session.sources.push_back({path, 0, 0, {}});
        for (int c = 0; c < 2; ++c) {
            // An item is tied to its source by name: the path plus _0 for the first channel and _1
            // for the second. Code that gives a source a new path must therefore rename the items
            // of both channels, which later tests check through nameID().
            session.channels[size_t(c)].audioItems.append(std::make_unique<AudioReferenceListItem>(
                path + (c == 0 ? QStringLiteral("_0") : QStringLiteral("_1")), 0, 1));
            session.channels[size_t(c)].fadeItems.append(
                std::make_unique<FadeRatioReferenceListItem>(0, 1, 1, 1));
        }
    }
    return session;
}

class EditSessionFileTest : public ::testing::Test {
protected:
    // Both folders must exist before the files are written into them. The two files differ in
    // length and in content, and neither is decodable audio, which the last tests but two make use
    // of.
    EditSessionFileTest() {
        QDir().mkpath(workspace());
        QDir().mkpath(music());
        testsupport::writeFile(userFile.toStdString(), std::string(3000, 'u'));
        testsupport::writeFile(recording.toStdString(), std::string(2000, 'r'));
    }

    QString workspace() const { return qs(dir.file("ws")); }
    QString music() const { return qs(dir.file("music")); }
    QString sessionPath() const { return qs(dir.file("music/song.tessaro")); }

    // Writes and reads back; the failure's words go into the test's message.
    std::optional<EditSession> saveAndRead(const EditSession& session) {
        // The checks here do not stop the test, so reading is tried even after a failed write and
        // both messages appear. Callers assert on the returned optional before they use it.
        QString error;
        EXPECT_TRUE(EditSessionFile::write(session, sessionPath(), workspace(), false, &error))
            << qPrintable(error);
        QString reason;
        auto read = EditSessionFile::read(sessionPath(), &reason);
        EXPECT_TRUE(read) << qPrintable(reason);
        return read;
    }

    // The directory has to be declared before the two paths, since members are initialised in
    // order of declaration and both paths are built from it.
    testsupport::TempDir dir;
    const QString userFile = qs(dir.file("music/take.wav"));
    const QString recording = qs(dir.file("ws/123.wav"));
};

TEST_F(EditSessionFileTest, WorkspaceAudioIsCopiedBesideTheSessionAndUserFilesStay) {
    const std::optional<EditSession> read = saveAndRead(sessionOf({userFile, recording}));
    ASSERT_TRUE(read);
    // The copy keeps the file name of the recording and moves to the session's own audio folder.
    const QString copy = EditSessionFile::audioFolderOf(sessionPath()) + QStringLiteral("/123.wav");
    EXPECT_EQ(read->sources[0].path, userFile);
    EXPECT_EQ(read->sources[1].path, copy);
    EXPECT_EQ(contentsOf(copy), contentsOf(recording));
    EXPECT_EQ(read->sources[1].size, 2000);
    // This is the second source on the second channel, so the item must carry the new path as well
    // as the _1 suffix.
    EXPECT_EQ(
        static_cast<const AudioReferenceListItem*>(read->channels[1].audioItems.at(1))->nameID(),
        copy + QStringLiteral("_1"));
    for (const EditSession::Source& source : read->sources)
        EXPECT_EQ(SourceFingerprint::compare(source, source.path, true),
                  SourceFingerprint::Match::Same);

    // Saving again reuses the copy; a different file of the same name gets a free name.
    ASSERT_TRUE(saveAndRead(sessionOf({recording})));
    // The new content has the same name and the same 2000 bytes of length, so neither can show
    // that it differs from the saved copy; the bytes themselves have to be compared.
    testsupport::writeFile(recording.toStdString(), std::string(2000, 's'));
    const std::optional<EditSession> again = saveAndRead(sessionOf({recording}));
    ASSERT_TRUE(again);
    EXPECT_NE(again->sources[0].path, copy);
    EXPECT_EQ(contentsOf(copy), QByteArray(2000, 'r'));
    // Three saves leave two files: the first copy, reused by the second save, and the one written
    // for the changed recording. A third file would mean that the reuse failed.
    EXPECT_EQ(QDir(EditSessionFile::audioFolderOf(sessionPath())).entryList(QDir::Files).size(), 2);
}

TEST_F(EditSessionFileTest, ASessionSavedUnderANewNameTakesItsOwnCopyOfSessionAudio) {
    const std::optional<EditSession> first = saveAndRead(sessionOf({userFile, recording}));
    ASSERT_TRUE(first);
    const QString other = qs(dir.file("elsewhere/copy.tessaro"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(other).path()));
    QString error;
    // The second source of this session already lies in the first session's audio folder, not in
    // the workspace. Copying must cover that place too, or the new session would lose its audio in
    // the next step.
    ASSERT_TRUE(EditSessionFile::write(*first, other, workspace(), false, &error))
        << qPrintable(error);
    // The first session and its audio go: the second stands on its own.
    ASSERT_TRUE(QFile::remove(sessionPath()));
    ASSERT_TRUE(QDir(EditSessionFile::audioFolderOf(sessionPath())).removeRecursively());
    QString reason;
    const std::optional<EditSession> read = EditSessionFile::read(other, &reason);
    ASSERT_TRUE(read) << qPrintable(reason);
    EXPECT_EQ(read->sources[0].path, userFile);
    EXPECT_EQ(read->sources[1].path,
              EditSessionFile::audioFolderOf(other) + QStringLiteral("/123.wav"));
    for (const EditSession::Source& source : read->sources)
        EXPECT_EQ(SourceFingerprint::compare(source, source.path, true),
                  SourceFingerprint::Match::Same);
}

TEST_F(EditSessionFileTest, AnAutosaveKeepsReferringToTheWorkspace) {
    const QString autosave = EditSessionFile::autosaveFolderOf(workspace()) + "/1.tessaro";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(autosave).path()));
    QString error;
    // The fourth argument is true here, unlike in the other saves. The recording then keeps its
    // workspace path instead of being copied beside the session file.
    ASSERT_TRUE(
        EditSessionFile::write(sessionOf({recording}), autosave, workspace(), true, &error));
    QString reason;
    const auto read = EditSessionFile::read(autosave, &reason);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sources[0].path, recording);
    EXPECT_EQ(EditSessionFile::autosavesIn(workspace()), QStringList{autosave});
}

TEST_F(EditSessionFileTest, AFailedSaveLeavesTheEarlierSessionAsItWas) {
    ASSERT_TRUE(saveAndRead(sessionOf({userFile})));
    const QByteArray before = contentsOf(sessionPath());
    QString error;
    // The source lies in the user's folder but does not exist, so the write has to fail after an
    // earlier session is already in place under the same name.
    EXPECT_FALSE(EditSessionFile::write(sessionOf({music() + "/gone.wav"}), sessionPath(),
                                        workspace(), false, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("gone.wav")));
    EXPECT_EQ(contentsOf(sessionPath()), before);
    // Hidden files are counted too, so that a temporary file left behind by the failed write would
    // show up as a third entry.
    EXPECT_EQ(QDir(music()).entryList(QDir::Files | QDir::Hidden).size(), 2); // take, song
}

TEST_F(EditSessionFileTest, ReadRefusesWhatIsNoSession) {
    testsupport::writeFile(dir.file("music/noise.tessaro"), std::string("\xbf\x61", 2));
    // The paths cover a two-byte file, a path where nothing exists, a file of filler text and a
    // folder. Each must give an empty result together with a reason.
    for (const QString& path :
         {music() + "/noise.tessaro", music() + "/missing.tessaro", userFile, music()}) {
        QString reason;
        EXPECT_FALSE(EditSessionFile::read(path, &reason)) << qPrintable(path);
        EXPECT_FALSE(reason.isEmpty());
    }
}

class EditSessionSourcesTest : public EditSessionFileTest {
protected:
    // A saved session naming the user's file, read back.
    EditSession saved() { return *saveAndRead(sessionOf({userFile})); }

    // Answers the locate questions in turn; records each problem.
    EditSessionSources::Locate answers(QStringList replies) {
        // The lambda is mutable because it uses up its own copy of the replies, one for each
        // question. Once they run out it returns an empty string, which counts as declining. It
        // writes to the fixture's problem list, so it must not outlive the fixture.
        return [this, replies](const EditSession::Source&, const QString& problem) mutable {
            problems << problem;
            return replies.isEmpty() ? QString() : replies.takeFirst();
        };
    }

    QStringList problems;
};

TEST_F(EditSessionSourcesTest, UnchangedSourcesAreNotAskedFor) {
    EditSession session = saved();
    QString reason;
    // With no replies prepared, a question would be declined and the call would fail, so success
    // already shows that nothing was asked.
    EXPECT_TRUE(EditSessionSources::locateSources(session, answers({}), &reason));
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(EditSessionSourcesTest, AMovedOrChangedSourceIsLocatedOrTheSessionRefused) {
    struct Case {
        const char* what;
        bool change; // rewrite in place, else move away
        QStringList replies;
        bool opens;
        int questions;
    };
    const QString moved = music() + "/moved.wav";
    const QString other = music() + "/other.wav";
    // In the last case the first reply is other.wav, which is rejected, so the question comes
    // again and moved.wav is accepted: two questions. The declined cases stop after one.
    for (const Case& c : {
             Case{"moved, declined", false, {}, false, 1},
             Case{"changed, declined", true, {}, false, 1},
             Case{"moved, located", false, {moved}, true, 1},
             Case{"moved, a wrong file then the right one", false, {other, moved}, true, 2},
         }) {
        SCOPED_TRACE(c.what);
        problems.clear();
        // The known content must be back before saved() runs, because the session records the file
        // as it is at that moment and the change below is measured against that record.
        testsupport::writeFile(userFile.toStdString(), std::string(3000, 'u'));
        EditSession session = saved();
        // This wrong file has the same 3000 bytes of length as the right one, so accepting it by
        // size alone would make the last case fail.
        testsupport::writeFile(other.toStdString(), std::string(3000, 'o'));
        // QFile::rename does not replace an existing file, so the target has to be free.
        QFile::remove(moved);
        if (c.change)
            testsupport::writeFile(userFile.toStdString(), std::string(3000, 'U'));
        else
            ASSERT_TRUE(QFile::rename(userFile, moved));
        QString reason;
        EXPECT_EQ(EditSessionSources::locateSources(session, answers(c.replies), &reason), c.opens);
        EXPECT_EQ(problems.size(), c.questions);
        if (c.opens) {
            // Locating a source must update the source entry and the items that refer to it; a
            // session with just one of the two changed would no longer match itself.
            EXPECT_EQ(session.sources[0].path, moved);
            EXPECT_EQ(
                static_cast<const AudioReferenceListItem*>(session.channels[0].audioItems.at(0))
                    ->nameID(),
                moved + QStringLiteral("_0"));
        } else {
            EXPECT_TRUE(reason.contains(userFile)) << qPrintable(reason);
        }
        if (!c.change) QFile::rename(moved, userFile);
    }
}

TEST_F(EditSessionSourcesTest, LoadingReusesTheStoreAndRefusesWhatDoesNotDecode) {
    const QString tone = qs(testsupport::fixture(
        "tone-440-stereo-44100-1s.wav",
        "-f lavfi -i sine=frequency=440:duration=1:sample_rate=44100 -ac 2 -c:a pcm_s16le"));
    AudioDataManager store(workspace());
    // The tone is in the store before the session asks for it. The count of one after loading
    // shows that it was found there and not added a second time.
    ASSERT_TRUE(store.loadAudioDataFromPath(tone));
    QString reason;
    EXPECT_TRUE(EditSessionSources::loadSources(sessionOf({tone}), store, &reason));
    EXPECT_EQ(store.aryAudioDatas().size(), 1u);
    // The first source loads and the second is 3000 filler bytes that do not decode. One bad
    // source is enough to refuse the session, and the reason names that file.
    EXPECT_FALSE(EditSessionSources::loadSources(sessionOf({tone, userFile}), store, &reason));
    EXPECT_TRUE(reason.contains(userFile));
}

TEST_F(EditSessionSourcesTest, AClipPastItsSourcesEndIsRefused) {
    const QString tone = qs(testsupport::fixture(
        "tone-440-stereo-44100-1s.wav",
        "-f lavfi -i sine=frequency=440:duration=1:sample_rate=44100 -ac 2 -c:a pcm_s16le"));
    AudioDataManager store(workspace());
    struct Case {
        double start;
        double length; // seconds
        bool loads;
    };
    // The tone lasts one second. 0.5 + 0.6 ends at 1.1 and is refused, while 0.25 + 0.75 ends
    // exactly at 1.0 and is accepted. A value of 1e9 seconds is 4.41e13 frames at 44100 Hz, far
    // more than 32 bits hold, so a wrapped count must not pass as a short clip.
    for (const Case& c : {Case{0.0, 1e9, false}, Case{0.5, 0.6, false}, Case{1e9, 0.5, false},
                          Case{0.0, 1.0, true}, Case{0.25, 0.75, true}}) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.length);
        EditSession session = sessionOf({tone});
        for (EditSession::Channel& channel : session.channels) {
            channel.audioItems.at(0)->setStartPoint(c.start);
            channel.audioItems.at(0)->setRangeLength(c.length);
        }
        QString reason;
        EXPECT_EQ(EditSessionSources::loadSources(session, store, &reason), c.loads);
        if (!c.loads) {
            EXPECT_TRUE(reason.contains(tone)) << qPrintable(reason);
        }
    }
}

// What a crashed run leaves: an autosave naming the channel files it decoded its source into.
TEST_F(EditSessionSourcesTest, ARecoveryTakesTheChannelFilesOfTheCrashedRun) {
    const QString tone = qs(testsupport::fixture(
        "tone-440-stereo-44100-1s.wav",
        "-f lavfi -i sine=frequency=440:duration=1:sample_rate=44100 -ac 2 -c:a pcm_s16le"));
    const QString crashed = qs(dir.file("crashed"));
    AudioDataManager before(crashed);
    ASSERT_TRUE(before.loadAudioDataFromPath(tone));
    const auto decoded = before.aryAudioDatas().front();
    // Two paths with the same inode are two names of one file, which tells a linked channel file
    // from a freshly decoded one with equal content. The comparison works because both workspaces
    // lie under one temporary directory.
    const auto inode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };

    struct Case {
        const char* what;
        std::function<void(EditSession::Source&)> change;
        bool adopted;
    };
    // Apart from the intact case, each entry breaks a single condition for taking over the old
    // channel files. Loading must still succeed then, by decoding the source again.
    const Case cases[] = {
        {"intact", [](EditSession::Source&) {}, true},
        {"a channel file missing",
         [&](EditSession::Source& source) {
             source.channelFiles[1] = crashed + QStringLiteral("/gone.wav");
         },
         false},
        {"of another length", [](EditSession::Source& source) { source.channelFrames += 1; },
         false},
        {"outside the crashed workspace",
         [&](EditSession::Source& source) {
             // The copy has the right content and length, so its place outside the crashed
             // workspace is the one thing that rules it out.
             const QString outside = music() + QStringLiteral("/channel.wav");
             QFile::remove(outside);
             // On failure this leaves just the lambda and not the test, and it compiles because
             // the lambda returns void.
             ASSERT_TRUE(QFile::copy(source.channelFiles[0], outside));
             source.channelFiles[0] = outside;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditSession session = sessionOf({tone});
        session.sources[0].channelFiles = {decoded->pathChannel_0(), decoded->pathChannel_1()};
        session.sources[0].channelFrames = decoded->channelFrameCount();
        c.change(session.sources[0]);
        // The case name goes into the folder name, so no case can find channel files that an
        // earlier one left.
        const QString recovering = qs(dir.file(std::string("recovering-") + c.what));
        AudioDataManager store(recovering);
        QString reason;
        ASSERT_TRUE(EditSessionSources::loadSources(session, store, &reason, crashed))
            << qPrintable(reason);
        ASSERT_EQ(store.aryAudioDatas().size(), 1u);
        const auto item = store.aryAudioDatas().front();
        // Even files taken over from the crashed run must appear under the new workspace, so the
        // new session does not depend on the old folder.
        EXPECT_TRUE(EditSessionFile::isInsideFolder(item->pathChannel_0(), recovering));
        EXPECT_EQ(inode(item->pathChannel_0()) == inode(decoded->pathChannel_0()), c.adopted);
        EXPECT_EQ(item->channelFrameCount(), decoded->channelFrameCount());
        EXPECT_EQ(item->audioLength(), decoded->audioLength());
        // The overview as a decode draws it.
        for (float t = 0.0f; t < 1.0f; t += 0.01f)
            for (int channel : {0, 1})
                ASSERT_FLOAT_EQ(item->getAudioValueInchannel(t, channel),
                                decoded->getAudioValueInchannel(t, channel))
                    << t;
        // The crashed run's files stay for as long as its workspace is kept.
        EXPECT_TRUE(QFile::exists(decoded->pathChannel_0()));
    }
}

} // namespace
