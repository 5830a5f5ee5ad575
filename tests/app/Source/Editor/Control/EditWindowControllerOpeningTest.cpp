/*
 * Opens audio files in an editor window and checks what the document holds afterwards: channel
 * lengths, insertion points, split marks, tags, zoom and undo steps. The fixture keeps a window,
 * an audio store and a temporary folder, and its helpers build a 10 s document, place the edit
 * line and send drag events. Files come in either through a call that waits for the outcome or
 * through a drop, after which the test itself waits until the window is no longer opening. Items
 * are then found by the file's path plus "_0" for the left channel or "_1" for the right. Several
 * tests build their input with ffmpeg, and one assembles a FLAC metadata block by hand.
 */
#include "Editor/Control/EditWindowController.h"
#include "EditorControl.h"
#include "OpenAndWait.h"

#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/ID3Information.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioEditScrollView.h"
#include "Editor/View/AudioEditView.h"
#include "Editor/View/FillingWaveformView.h"
#include "Fixtures.h"
#include "WndController/PromptHook.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Seconds of audio in the file.
constexpr double kToneLength = 3.0;

// The fixture is requested once and its path kept for later calls. Tests also use this path as the
// stem of item names, so it has to be the same string that was opened.
QString tone() {
    static const std::string path = testsupport::fixture(
        "tone-440-stereo-44100-3s.wav",
        "-f lavfi -i sine=frequency=440:duration=3:sample_rate=44100 -ac 2 -c:a pcm_s16le");
    return QString::fromStdString(path);
}

// Where the file's left channel starts in the list, or -1.
double startOf(const AudioEditController& channel, const QString& name) {
    // Items carry no position of their own in the document, so the start is the sum of the lengths
    // before them. With items of 5, 3 and 5 s, the second starts at 5 and the third at 8.
    double t = 0;
    for (const BaseReferenceListItem* item = channel.audioReferenceList()->listHead(); item;
         item = item->nextListItem()) {
        // The cast is unchecked: the list must hold AudioReferenceListItem objects. The name must
        // match in full, channel suffix included.
        if (static_cast<const AudioReferenceListItem*>(item)->nameID() == name) return t;
        t += item->rangeLength();
    }
    // No real start is negative, so comparing the result with 0.0 also proves that the item was
    // found.
    return -1;
}

// One window and store per test, since gtest constructs the fixture anew for each; a test that
// loops over cases has to restore the document itself.
class EditWindowControllerOpeningTest : public ::testing::Test {
protected:
    // The store is given the temporary folder's path and the window a pointer to the store, so
    // both must already exist when they are passed on.
    EditWindowControllerOpeningTest()
        : store(QString::fromStdString(dir.path().string())),
          window(QStringLiteral("EditWindowController"), &store) {
        window.mainWindow()->setWindowOpacity(1.0);
        window.mainWindow()->resize(1000, 500);
        window.mainWindow()->show();
    }

    AudioEditController& left() { return *window.leftAudioEditController(); }
    AudioEditController& right() { return *window.rightAudioEditController(); }
    AudioEditViewController& pane() { return *window.audioEditViewController(); }
    AudioEditView& overlay() { return *pane().audioEditView(); }

    bool open(const QString& path) { return openAndWait(window, path); }

    // A 10 s document of two named channels, with no undo steps.
    void setStereo10() {
        // Assumes an empty document: the audio goes in at 0, so with audio already there the
        // result would be longer than 10 s.
        UndoManager& undo = *window.undoManager();
        undo.beginUndoGrouping();
        for (auto [channel, name] : {std::pair{&left(), "L"}, std::pair{&right(), "R"}}) {
            const AudioReferenceListItem item(QString::fromLatin1(name), 0.0, 10.0);
            const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&item);
            channel->insertExistedAudioListRangeLengthAtTime(list.get(), 10.0, 0.0);
        }
        undo.endUndoGrouping();
        // Without this the set-up itself could be undone, and checks that canUndo() is false after
        // a refused file would fail.
        undo.removeAllActions();
        pane().correctBackgroundViewSize();
    }

    // Puts the edit line and the assist line at the same time, so no stretch lies between them,
    // and clears the dragged mark's ID. Compare the deletion further down, which sets them 0 and
    // 10 s apart.
    void line(double time) {
        overlay().setDraggingMarkLineID(QString());
        overlay().setEditLineValue(time);
        overlay().setAssistLineValue(time);
    }

    // Plays a whole drag on the overlay at the given time: enter, move, drop. It returns before
    // the file has been decoded, so callers must wait for isOpeningFile() to turn false.
    void drop(const QList<QUrl>& urls, double time) {
        QMimeData data;
        // The mime data lives on this stack frame. That is enough for the handlers, because
        // sendEvent() runs them before it returns.
        data.setUrls(urls);
        // Time becomes a whole pixel, so the drop point can be off by up to half a pixel. At 80
        // pixels per second, 10 s gives x = 800.
        const QPoint at(int(std::lround(time * pane().pixelsCountPerSecond())),
                        overlay().height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&overlay(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&overlay(), &move);
        QDropEvent dropEvent(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&overlay(), &dropEvent);
    }

    // Declaration order matters: members are built from top to bottom and destroyed in reverse, so
    // the window goes before the store it points to, and the store before its folder.
    testsupport::TempDir dir;
    AudioDataManager store;
    EditWindowController window;
};

TEST_F(EditWindowControllerOpeningTest, AnEmptyDocumentBecomesTheFileAndUndoTakesItBack) {
    ASSERT_TRUE(open(tone()));
    EXPECT_NEAR(left().lengthOfDataSource(), kToneLength, 1e-3);
    EXPECT_NEAR(right().lengthOfDataSource(), kToneLength, 1e-3);
    EXPECT_EQ(startOf(right(), tone() + QStringLiteral("_1")), 0.0);
    EXPECT_FALSE(window.isOpeningFile());
    EXPECT_TRUE(editorControl(window, "playOrStop")->isEnabled());

    window.undoManager()->undo();
    EXPECT_EQ(left().lengthOfDataSource(), 0.0);
    EXPECT_EQ(right().lengthOfDataSource(), 0.0);
    // A single undo emptied both channels and nothing is left to undo, so the opening was one
    // step.
    EXPECT_FALSE(window.undoManager()->canUndo());
    window.undoManager()->redo();
    EXPECT_NEAR(right().lengthOfDataSource(), kToneLength, 1e-3);
}

// The first file into an empty document is the document: shown whole, its tags as the first
// segment's (what the user typed stays). Later files keep the zoom and the tags.
// Into an empty document the file's waveform is laid over the pane and the overview while it
// decodes, and gone once the file is in; into a document with audio it is not.
TEST_F(EditWindowControllerOpeningTest, AnOpeningFileFillsInOverTheEmptyPane) {
    // -1 tells "the signal never came" apart from a count of 0, which is the expected answer for
    // the second file.
    int shownWhileDecoding = -1;
    const auto connection = QObject::connect(
        window.opening(), &EditWindowOpening::decodingChanged, [&](bool decoding) {
            if (decoding)
                shownWhileDecoding =
                    int(window.mainWindow()->findChildren<FillingWaveformView*>().size());
        });
    ASSERT_TRUE(openAndWait(window, tone()));
    EXPECT_EQ(shownWhileDecoding, 2) << "the pane and the overview";
    EXPECT_TRUE(window.mainWindow()->findChildren<FillingWaveformView*>().isEmpty());

    // The document now holds 3 s of audio. The same lambda overwrites the 2 from the first
    // opening, so a 0 here is a fresh count.
    ASSERT_TRUE(openAndWait(window, tone()));
    EXPECT_EQ(shownWhileDecoding, 0);
    QObject::disconnect(connection);
}

TEST_F(EditWindowControllerOpeningTest, TheFirstFileIsShownWholeAndBringsItsTags) {
    const QString tagged = QString::fromStdString(testsupport::fixture(
        "tone-440-stereo-44100-10s-tagged.mp3",
        "-f lavfi -i sine=frequency=440:duration=10:sample_rate=44100 -ac 2 -c:a libmp3lame "
        "-metadata title=Morning -metadata artist=Testers -metadata track=3/12"));
    // This pointer is read again after both openings, so the test relies on the start segment
    // keeping the same ID3Information object.
    ID3Information* first = pane().splitMarkInforManager()->startSplitMarkInformation()->ID3Infor();
    first->setId3Artist(QStringLiteral("Typed"));
    ASSERT_TRUE(open(tagged));
    // Read from the document instead of assuming 10 s, because MP3 encoding can pad the audio and
    // the zoom is checked against the real length.
    const double length = left().lengthOfDataSource();
    const double visible = pane().backgroundScrollView()->viewport()->width();
    // Audio width plus the tail should fill the viewport, which makes the scale (visible - tail) /
    // length. The 2 pixels allow for rounding.
    EXPECT_NEAR(length * pane().pixelsCountPerSecond() + AudioEditViewController::kContentTail,
                visible, 2.0);
    EXPECT_EQ(pane().audioBackgroundView()->width(), int(visible)); // nothing to scroll
    EXPECT_EQ(first->id3Title(), "Morning");
    EXPECT_EQ(first->id3Artist(), "Typed");
    // The tag "3/12" is split at the slash: id3TrackOf() gives the 3 before it and id3Track() the
    // 12 after it.
    EXPECT_EQ(first->id3TrackOf(), "3");
    EXPECT_EQ(first->id3Track(), "12");

    // Taken before the second file makes the document about 3 s longer: refitting the view would
    // lower this value, so equality shows the zoom was kept.
    const double pps = pane().pixelsCountPerSecond();
    first->setId3Title(QString());
    overlay().setEditLineValue(length);
    ASSERT_TRUE(open(tone()));
    EXPECT_DOUBLE_EQ(pane().pixelsCountPerSecond(), pps);
    EXPECT_TRUE(first->id3Title().isEmpty());
}

TEST_F(EditWindowControllerOpeningTest, OpenSnapsToTheNearestSegmentBoundary) {
    struct Case {
        bool marks;
        double line, insertedAt;
    };
    // Without marks the boundaries are 0 and 10: 4.0 is nearer to 0, 6.0 nearer to 10. With marks
    // at 5 and 9, 7.0 is 2 s from both and goes to 9, while 6.9 is 1.9 s from 5 and 2.1 s from 9,
    // so it goes to 5.
    const Case cases[] = {
        {false, 4.0, 0.0},
        {false, 6.0, 10.0},
        {true, 7.0, 9.0}, // the exact middle goes to the later boundary
        {true, 6.9, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        setStereo10();
        // Emptying the document moved the last case's marks: each case sets its own.
        SplitMarkInforManager& marks = *pane().splitMarkInforManager();
        // Index 0 is removed again and again because the remaining marks move down; counting an
        // index up would skip some.
        while (marks.countOfSplitMarks() > 0)
            marks.removeSplitMarkByMarkID(marks.splitMarkIDAtIndex(0));
        if (c.marks)
            for (double t : {5.0, 9.0}) {
                // splitAction() sets its mark at the edit line, so the line has to be moved first.
                line(t);
                window.splitAction();
            }
        line(c.line);
        ASSERT_TRUE(open(tone()));
        EXPECT_NEAR(startOf(left(), tone() + QStringLiteral("_0")), c.insertedAt, 1e-9);
        EXPECT_NEAR(startOf(right(), tone() + QStringLiteral("_1")), c.insertedAt, 1e-9);
        EXPECT_NEAR(left().lengthOfDataSource(), 10 + kToneLength, 1e-3);
        // Back to an empty document for the next case.
        window.undoManager()->undo();
        // The undo has brought the document back to 10 s, so the stretch from 0 to 10 with edit
        // type 2, both channels, covers it whole and deleteAction() leaves nothing.
        overlay().setEditLineValue(0);
        overlay().setAssistLineValue(10);
        overlay().setEnumEditType(2);
        window.deleteAction();
        // Drops the steps left by the marks and the deletion, so the next case's undo can only
        // meet its own opening.
        window.undoManager()->removeAllActions();
    }
}

TEST_F(EditWindowControllerOpeningTest, AFileThatDoesNotDecodeChangesNothing) {
    const std::string wav = tone().toStdString();
    QFile whole(tone());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // The first 60 bytes of a real WAV: it begins like an audio file but ends far short of its 3 s
    // of samples.
    const QByteArray truncated = whole.read(60);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"notes.txt", "some words, not audio\n"},
        {"empty.wav", ""},
        {"truncated.wav", truncated.toStdString()},
    };
    setStereo10();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        testsupport::writeFile(path, c.bytes);
        // 7 s lies on neither boundary of this document, 0 or 10, so a line that had been snapped
        // for the insertion would show.
        line(7.0);
        EXPECT_FALSE(open(QString::fromStdString(path)));
        EXPECT_EQ(left().lengthOfDataSource(), 10.0);
        EXPECT_EQ(right().lengthOfDataSource(), 10.0);
        EXPECT_EQ(overlay().editLineValue(), 7.0); // not even the edit line moves
        EXPECT_FALSE(window.undoManager()->canUndo());
    }
    // A path with no file behind it is refused with false too, just like content that does not
    // decode.
    EXPECT_FALSE(open(dir.file("missing.wav").c_str()));
}

TEST_F(EditWindowControllerOpeningTest, ADropInsertsTheFirstFileThatDecodes) {
    const std::string text = dir.file("readme.txt");
    testsupport::writeFile(text, "not audio");
    // The text file comes first on purpose: it fails to decode and the drop must go on to the
    // second URL.
    drop({QUrl::fromLocalFile(QString::fromStdString(text)), QUrl::fromLocalFile(tone())}, 0.0);
    // Decoded on the worker.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isOpeningFile(); }, 10000));
    EXPECT_NEAR(left().lengthOfDataSource(), kToneLength, 1e-3);
    EXPECT_NEAR(right().lengthOfDataSource(), kToneLength, 1e-3);
    window.undoManager()->undo();
    EXPECT_EQ(left().lengthOfDataSource(), 0.0);
}

// A sheet dropped into a document goes in like its file, with a mark and the track's tags at
// each track; one undo takes audio and marks back, and the user's mark stays where it was.
TEST_F(EditWindowControllerOpeningTest, ADroppedCueSheetIsOneUndoStepWithItsMarksAndTags) {
    setStereo10();
    // The user's own mark is a separate, earlier undo step, which is why one undo after the drop
    // must leave exactly this mark.
    line(5.0);
    window.splitAction();
    const std::string sheet = dir.file("album.cue");
    // Cue times are minutes:seconds:frames with 75 frames to the second, so 00:01:30 is 1 + 30/75
    // = 1.4 s. Added to the insertion point at 10 s, track 2 is expected at 11.4 s.
    testsupport::writeFile(sheet, "PERFORMER \"Band\"\nFILE \"" + tone().toStdString() +
                                      "\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"One\"\n"
                                      "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                                      "    TITLE \"Two\"\n    INDEX 01 00:01:30\n");
    drop({QUrl::fromLocalFile(QString::fromStdString(sheet))}, 10.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isOpeningFile(); }, 10000));
    ASSERT_NEAR(left().lengthOfDataSource(), 10 + kToneLength, 1e-3);
    // The exact comparison holds although the drop point was rounded to a pixel, because the
    // insertion snaps to the document's end.
    EXPECT_EQ(startOf(left(), tone() + QStringLiteral("_0")), 10.0);

    SplitMarkInforManager& marks = *pane().splitMarkInforManager();
    // Copies the marks' values out instead of keeping pointers, so the list taken before undo can
    // be compared with the one after redo.
    auto shown = [&] {
        std::vector<std::tuple<double, QString, QString, QString>> all;
        for (qsizetype i = 0; i < marks.countOfSplitMarks(); ++i) {
            const SplitMarkInformation* mark = marks.SplitMarkInformationByIndex(i);
            all.emplace_back(mark->markTime(), mark->markCustomTitle(),
                             mark->ID3Infor()->id3Title(), mark->ID3Infor()->id3Artist());
        }
        return all;
    };
    const auto opened = shown();
    // The user's mark plus one per track. Track 1 gets a mark here because it starts at 10 s; a
    // track at the document's start would belong to the start segment. The sheet's PERFORMER
    // becomes the artist of both tracks.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(std::get<0>(opened[0]), 5.0);
    EXPECT_EQ(opened[1], std::make_tuple(10.0, QStringLiteral("One"), QStringLiteral("One"),
                                         QStringLiteral("Band")));
    EXPECT_EQ(opened[2], std::make_tuple(11.4, QStringLiteral("Two"), QStringLiteral("Two"),
                                         QStringLiteral("Band")));

    window.undoManager()->undo();
    EXPECT_EQ(left().lengthOfDataSource(), 10.0);
    ASSERT_EQ(marks.countOfSplitMarks(), 1);
    EXPECT_EQ(marks.SplitMarkInformationByIndex(0)->markTime(), 5.0);
    window.undoManager()->redo();
    EXPECT_EQ(shown(), opened);
}

// A file's own chapters, or a cue sheet in its tags, give its marks and segment titles.
TEST_F(EditWindowControllerOpeningTest, AFilesChaptersOrCueSheetTagGiveItsMarksAndTitles) {
    // With a time base of 1/1000 the starts are milliseconds: 0, 1.5 and 2.25 s. The chapter at 0
    // gives no mark; its title goes to the start segment, hence three titles for two marks.
    testsupport::writeFile(dir.file("chapters.txt"),
                           ";FFMETADATA1\n"
                           "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1500\ntitle=Opening\n"
                           "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1500\nEND=2250\ntitle=Two\n"
                           "[CHAPTER]\nTIMEBASE=1/1000\nSTART=2250\nEND=4000\ntitle=Été\n");
    // Input 0 is the generated tone and input 1 this text file: the audio is mapped from the first
    // and the chapters from the second.
    const std::string fromFile = "-i '" + dir.file("chapters.txt") + "' -map 0 -map_chapters 1";
    // Ogg and FLAC get their chapters as plain tags, a time and a name for each number, instead of
    // through the chapter file.
    const std::string vorbis = "-metadata CHAPTER001=00:00:00.000 -metadata CHAPTER001NAME=Opening "
                               "-metadata CHAPTER002=00:00:01.500 -metadata CHAPTER002NAME=Two "
                               "-metadata CHAPTER003=00:00:02.250 -metadata CHAPTER003NAME=Été";
    // 00:02:15 is 2 + 15/75 = 2.2 s. The FILE line names something other than the FLAC carrying
    // the sheet, and the marks are still expected. The text is passed to the shell in single
    // quotes, so it must not contain one.
    const std::string sheet = "TITLE \"Alb\"\nFILE \"CDImage.wav\" WAVE\n  TRACK 01 AUDIO\n"
                              "    TITLE \"A1\"\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                              "    TITLE \"A2\"\n    INDEX 01 00:02:15\n";
    // `told` is the one message expected while opening, or null when none may appear.
    const struct {
        const char* name;
        std::string options;
        std::vector<double> marks;
        QStringList titles; // the start segment's first
        const char* told;
    } cases[] = {
        {"chapters.mka", fromFile, {1.5, 2.25}, {"Opening", "Two", "Été"}, nullptr},
        {"chapters.m4a", fromFile, {1.5, 2.25}, {"Opening", "Two", "Été"}, nullptr},
        {"chapters.mp3", fromFile, {1.5, 2.25}, {"Opening", "Two", "Été"}, nullptr},
        {"chapters.ogg", vorbis, {1.5, 2.25}, {"Opening", "Two", "Été"}, nullptr},
        {"chapters.flac", vorbis, {1.5, 2.25}, {"Opening", "Two", "Été"}, nullptr},
        {"sheet.flac", "-metadata CUESHEET='" + sheet + "'", {2.2}, {"A1", "A2"}, nullptr},
        // A sheet that cannot be used leaves the chapters.
        {"bad-sheet.mka",
         fromFile + " -metadata CUESHEET=garbage",
         {1.5, 2.25},
         {"Opening", "Two", "Été"},
         "Cannot use the cue sheet in bad-sheet.mka: it is not a cue sheet"},
        {"plain.flac", "", {}, {""}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i sine=d=4 " + c.options +
                               " -ac 2 '" + path + "'")
                                  .c_str()),
                  0);
        // A new window gives an empty document for each case, so the start segment's title can
        // only come from this file.
        EditWindowController fresh(QStringLiteral("EditWindowController"), &store);
        QStringList told;
        // Collects the prompts' texts and answers 0 at once, so no dialog blocks the run. The
        // lambda refers to the local list, so it is taken out again before that list goes out of
        // scope.
        PromptHook::setAsk([&](QWidget*, const PromptHook::Question& q) {
            told << q.text;
            return 0;
        });
        ASSERT_TRUE(openAndWait(fresh, QString::fromStdString(path)));
        PromptHook::setAsk({});
        SplitMarkInforManager& marks = *fresh.audioEditViewController()->splitMarkInforManager();
        std::vector<double> times;
        // The start segment is not counted among the split marks, so its title is put in by hand
        // ahead of theirs.
        QStringList titles = {marks.startSplitMarkInformation()->ID3Infor()->id3Title()};
        for (qsizetype i = 0; i < marks.countOfSplitMarks(); ++i) {
            times.push_back(marks.SplitMarkInformationByIndex(i)->markTime());
            titles << marks.SplitMarkInformationByIndex(i)->ID3Infor()->id3Title();
        }
        // Must stop the test on a mismatch, since the loop below indexes both vectors.
        ASSERT_EQ(times.size(), c.marks.size());
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.marks[i], 1e-3) << i;
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(told, c.told ? QStringList{c.told} : QStringList{});
    }
    // The sheet's album joins what the file says of itself.
    EditWindowController again(QStringLiteral("EditWindowController"), &store);
    // Reuses the file written by the "sheet.flac" case above, so that case has to stay in the
    // table.
    ASSERT_TRUE(openAndWait(again, QString::fromStdString(dir.file("sheet.flac"))));
    EXPECT_EQ(again.audioEditViewController()
                  ->splitMarkInforManager()
                  ->startSplitMarkInformation()
                  ->ID3Infor()
                  ->id3Album(),
              "Alb");
}

// A FLAC's CUESHEET block: the tracks start at their INDEX 01, the pregap of track 2 ending
// track 1, as the block's own offsets say (FFmpeg's chapters of it start at the pregaps).
TEST_F(EditWindowControllerOpeningTest, AFlacsCueSheetBlockMarksEachTrackAtItsIndex01) {
    // Cue sheet offsets are counted in samples, so the rate is fixed at 44100; the 4 s tone then
    // ends at sample 176400, where the lead-out is put.
    const std::string plain = dir.file("plain.flac");
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i sine=d=4 -ac 2 -ar 44100 '" +
                           plain + "'")
                              .c_str()),
              0);
    QFile in(QString::fromStdString(plain));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray flac = in.readAll();
    // The block, as the last metadata block: tracks at 0, 1.5 s (INDEX 01 5 CD frames on) and
    // the lead-out.
    QByteArray block(128, '\0');
    // Appends eight bytes, highest first, as FLAC stores its numbers: 66150 (0x10266) ends in 01
    // 02 66.
    const auto u64 = [](QByteArray& to, quint64 v) {
        for (int i = 7; i >= 0; --i)
            to.append(char((v >> (8 * i)) & 0xff));
    };
    u64(block, 88200);
    block.append(char(0x80));
    block.append(QByteArray(258, '\0'));
    block.append(char(3));
    // Index offsets are relative to the track's own offset, not to the start of the file.
    const auto track = [&](quint64 offset, int number,
                           std::vector<std::pair<quint64, int>> indices) {
        u64(block, offset);
        block.append(char(number));
        block.append(QByteArray(12 + 1 + 13, '\0'));
        block.append(char(indices.size()));
        for (auto [at, index] : indices) {
            u64(block, at);
            block.append(char(index));
            block.append(QByteArray(3, '\0'));
        }
    };
    track(0, 1, {{0, 1}});
    // 66150 samples are 1.5 s, where the pregap (index 0) begins. A CD frame is 44100 / 75 = 588
    // samples, so index 1 follows 2940 samples later.
    track(66150, 2, {{0, 0}, {5 * 588, 1}});
    track(176400, 170, {{0, 1}});
    // Blocks after "fLaC": clear the last flag of the one that had it, append the new one.
    qsizetype at = 4;
    // A block header is four bytes: the last-block flag with the type, then a 24-bit length. Each
    // step skips header and body, so a first block of 34 bytes leads from 4 to 42. The loop stops
    // on the block carrying the flag.
    while (!(uchar(flac[at]) & 0x80))
        at += 4 + ((qsizetype(uchar(flac[at + 1])) << 16) | (qsizetype(uchar(flac[at + 2])) << 8) |
                   uchar(flac[at + 3]));
    flac[at] = char(uchar(flac[at]) & 0x7f);
    // Steps past the formerly last block, to where the audio frames begin; the new block has to go
    // in exactly there.
    at += 4 + ((qsizetype(uchar(flac[at + 1])) << 16) | (qsizetype(uchar(flac[at + 2])) << 8) |
               uchar(flac[at + 3]));
    // The last-block flag together with 5, the type of a CUESHEET block.
    QByteArray header(1, char(0x80 | 5));
    header.append(char((block.size() >> 16) & 0xff));
    header.append(char((block.size() >> 8) & 0xff));
    header.append(char(block.size() & 0xff));
    flac.insert(at, header + block);
    const std::string path = dir.file("cueblock.flac");
    testsupport::writeFile(path, flac.toStdString());

    ASSERT_TRUE(open(QString::fromStdString(path)));
    SplitMarkInforManager& marks = *pane().splitMarkInforManager();
    // Track 1 starts at 0 and belongs to the start segment, and the lead-out is no track of its
    // own, so only track 2 leaves a mark.
    ASSERT_EQ(marks.countOfSplitMarks(), 1);
    // 69090 / 44100 is about 1.567 s; a mark set at the pregap would stand at 1.5 s.
    EXPECT_DOUBLE_EQ(marks.SplitMarkInformationByIndex(0)->markTime(), (66150.0 + 2940) / 44100);
}

// Only the status is set; nothing really records, plays or exports. The file is one that opens
// when idle, so a refusal comes from the status, and the menu, the opening itself and the
// acceptance of a file name must agree on it.
TEST_F(EditWindowControllerOpeningTest, NothingOpensUnlessIdle) {
    for (DocumentStatus status :
         {DocumentStatus::Recording, DocumentStatus::Playing, DocumentStatus::Exporting}) {
        window.setOperationStatus(status);
        EXPECT_FALSE(window.validateMenuCommand(MenuCommand::Open));
        EXPECT_FALSE(open(tone()));
        EXPECT_FALSE(window.canAcceptFileWithName(tone()));
        EXPECT_EQ(left().lengthOfDataSource(), 0.0);
    }
}

} // namespace
