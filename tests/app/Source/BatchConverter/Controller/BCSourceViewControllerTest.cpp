/*
 * Tests how files get into the source list and out of it: which paths are added, how refused ones
 * are reported, how a cue sheet becomes several rows, and which buttons and menu commands follow
 * the list's state. An import reports progress by signal and, when something was left out, raises
 * one question through PromptHook at its end. Tests that expect such a message install a hook that
 * records it, and empty the hook again because it refers to their local variables. The empty list
 * has a state of its own, with the hint shown and converting disabled, which must come back when
 * the last record goes.
 */
#include "ConverterWindowFixture.h"

#include "BatchConverter/BCControl/BatchConvertOperation.h"

#include "BatchConverter/BCView/SuggestionView.h"
#include "BatchConverter/BCView/ThumbnailView.h"
#include "View/NamedImage.h"
#include "WndController/PromptHook.h"

#include <QLabel>
#include <QPushButton>

#include <sys/stat.h>

using BCSourceViewControllerTest = ConverterWindowTest;

TEST_F(BCSourceViewControllerTest, ImportSkipsABadFileAndKeepsThePanelOrder) {
    QStringList sheetTexts;
    // Connected before the import so that the first step is caught too.
    QObject::connect(&source(), &BCSourceViewController::importProgressed,
                     [&] { sheetTexts << source().importRateField()->text(); });
    import({file("first.wav"), file("second.mp3", 1, true), file("third.wav")});
    // Four reports for three files: one at the start and one after each file. The refused file
    // counts as a step, so the bar still reaches its end.
    EXPECT_EQ(sheetTexts.join(','), QStringLiteral("0 / 3,1 / 3,2 / 3,3 / 3"));
    EXPECT_EQ(names(), (QStringList{"first.wav", "third.wav"}));
    EXPECT_EQ(source().itemCountField()->text(), QStringLiteral("2 items"));
    EXPECT_FALSE(source().importWindow()->isVisible());
    // The rate goes back to zero after the import, ready for the next one.
    EXPECT_FLOAT_EQ(source().importRate(), 0.0f);
    EXPECT_FALSE(source().suggestionView()->isVisible());
    EXPECT_TRUE(window_->bigMediaViewButton()->isEnabled());
    EXPECT_TRUE(convert().convertButton()->isEnabled());
}

TEST_F(BCSourceViewControllerTest, OnlyBadFilesLeaveTheEmptyListAsItWas) {
    import({file("a.mp3", 1, true), file("b.txt", 1, true)});
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(source().itemCountField()->text(), QStringLiteral("0 items"));
    // isVisibleTo asks only about the widgets up to the table, so the answer does not depend on
    // the window being on screen.
    EXPECT_TRUE(source().suggestionView()->isVisibleTo(&table()));
    EXPECT_FALSE(source().importWindow()->isVisible());
    EXPECT_FALSE(convert().convertButton()->isEnabled());
    EXPECT_FALSE(window_->smallMediaViewButton()->isEnabled());
}

// What cannot be converted is not added, and the window says which files and why, in one
// alert once the import is done: never a file dropped without a word. A file of one frame is
// audio and is added.
TEST_F(BCSourceViewControllerTest, FilesThatAreNotAddedAreNamedWithTheReason) {
    testsupport::writeFile(dir_.file("notes.txt"), "milk, eggs\n");
    testsupport::writeFile(dir_.file("empty.wav"), "");
    std::filesystem::create_directory(dir_.file("music"));
    // Opening a pipe that has no writer blocks, so the importer has to look at the file's type
    // before it opens the file.
    ASSERT_EQ(::mkfifo(dir_.file("fifo.mp3").c_str(), 0600), 0);
    // A link to an endless device: the link's target decides, and reading it to the end would
    // never finish.
    std::filesystem::create_symlink("/dev/zero", dir_.file("z.mp3"));
    // Short, but audio: it converts, so it is added.
    std::filesystem::copy_file(
        testsupport::fixture("tone-440-stereo-44100-1-frame.wav",
                             "-f lavfi -i sine=frequency=440:sample_rate=44100 -ac 2 "
                             "-af atrim=end_sample=1"),
        dir_.file("one-sample.wav"));
    std::vector<PromptHook::Question> told;
    // Records each message and answers 0 at once, so the import does not wait for a user.
    PromptHook::setAsk([&](QWidget*, const PromptHook::Question& question) {
        told.push_back(question);
        return 0;
    });
    // The good files stand between the bad ones, which shows that a refused path does not stop
    // those after it. The file gone.wav is never created.
    const QStringList paths = {QString::fromStdString(dir_.file("notes.txt")),
                               QString::fromStdString(dir_.file("empty.wav")),
                               file("first.wav"),
                               QString::fromStdString(dir_.file("music")),
                               QString::fromStdString(dir_.file("fifo.mp3")),
                               QString::fromStdString(dir_.file("z.mp3")),
                               QString::fromStdString(dir_.file("gone.wav")),
                               QString::fromStdString(dir_.file("one-sample.wav"))};
    import(paths);
    PromptHook::setAsk({});
    EXPECT_EQ(names(), (QStringList{"first.wav", "one-sample.wav"}));
    // One message for the whole import, not one per file. The size is asserted because told[0] is
    // read next.
    ASSERT_EQ(told.size(), 1u);
    // Eight paths less the two that were added. The reasons below follow the order in which the
    // paths were given.
    EXPECT_EQ(told[0].text, QStringLiteral("6 files were not added"));
    EXPECT_EQ(told[0].informativeText, QStringLiteral("notes.txt holds no audio Tessaro can read\n"
                                                      "empty.wav is empty\n"
                                                      "music holds no file with audio\n"
                                                      "fifo.mp3 is not a regular file\n"
                                                      "z.mp3 is not a regular file\n"
                                                      "gone.wav does not exist"));

    // The list of messages is emptied first, so that anything found in it afterwards comes from
    // the new import.
    told.clear();
    PromptHook::setAsk([&](QWidget*, const PromptHook::Question& question) {
        told.push_back(question);
        return 0;
    });
    import({file("second.wav")});
    EXPECT_TRUE(told.empty()) << "nothing to tell when every file was added";

    // Many at once: the first ones are named, the rest counted.
    QStringList notes;
    // More files than the message names one by one, to reach the shortened form.
    for (int i = 0; i < 25; ++i) {
        notes << QString::fromStdString(dir_.file("note" + std::to_string(i) + ".txt"));
        testsupport::writeFile(notes.back().toStdString(), "text");
    }
    import(notes);
    PromptHook::setAsk({});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, QStringLiteral("25 files were not added"));
    const QStringList lines = told[0].informativeText.split('\n');
    // Twenty named files and one line for the rest: 25 - 20 = 5 more.
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines.front(), QStringLiteral("note0.txt holds no audio Tessaro can read"));
    EXPECT_EQ(lines.back(), QStringLiteral("and 5 more"));
}

// A cue sheet adds a row per track, each to be written as its own file with its tags; a sheet
// that cannot be used is named with the reason like any file.
TEST_F(BCSourceViewControllerTest, ACueSheetAddsARowPerTrack) {
    const QString image = file("image.wav", 4.0);
    // An INDEX is minutes, seconds and frames, with 75 frames to a second: 00:01:30 is 1 + 30 / 75
    // = 1.4 seconds. Track 2 has no title on purpose.
    testsupport::writeFile(dir_.file("album.cue"),
                           "PERFORMER \"Band\"\nFILE \"image.wav\" WAVE\n"
                           "  TRACK 01 AUDIO\n    TITLE \"Intro\"\n    INDEX 01 00:00:00\n"
                           "  TRACK 02 AUDIO\n    INDEX 01 00:01:30\n"
                           "  TRACK 03 AUDIO\n    TITLE \"Song title\"\n    INDEX 01 00:03:00\n");
    // A well-formed sheet whose audio file does not exist, so the reason has to name that file and
    // not only the sheet.
    testsupport::writeFile(dir_.file("bad.cue"), "FILE \"gone.wav\" WAVE\n  TRACK 01 AUDIO\n"
                                                 "    INDEX 01 00:00:00\n");
    std::vector<PromptHook::Question> told;
    PromptHook::setAsk([&](QWidget*, const PromptHook::Question& question) {
        told.push_back(question);
        return 0;
    });
    import({QString::fromStdString(dir_.file("album.cue")),
            QString::fromStdString(dir_.file("bad.cue"))});
    PromptHook::setAsk({});
    // A row is called by its track number and title, or by the number alone when the sheet gives
    // no title.
    EXPECT_EQ(names(), (QStringList{"01 · Intro", "02", "03 · Song title"}));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].informativeText, "Cannot use bad.cue: gone.wav does not exist");

    // A track lasts until the next one's index, the last until the end of the 4-second image: 1.4
    // - 0 = 1.4, 3.0 - 1.4 = 1.6 and 4.0 - 3.0 = 1.0.
    const struct {
        double start, seconds;
        const char* track;
    } tracks[] = {{0.0, 1.4, "1/3"}, {1.4, 1.6, "2/3"}, {3.0, 1.0, "3/3"}};
    ASSERT_EQ(records().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const BatchConvertOperation::Source source = BatchConvertOperation::sourceOf(*records()[i]);
        // All three rows read the same file; only start and length tell them apart.
        EXPECT_EQ(source.path, image);
        EXPECT_DOUBLE_EQ(source.start, tracks[i].start);
        // The length comes from a subtraction of fractions, so a tiny rounding error is allowed.
        EXPECT_NEAR(source.seconds, tracks[i].seconds, 1e-9);
        const CVTextTags expected = {{"artist", "Band"}, {"track", tracks[i].track}};
        CVTextTags got;
        // Keeps only the two tags under test, so other tags, such as a title, do not affect the
        // comparison.
        for (const auto& tag : source.tags)
            if (tag.first == "artist" || tag.first == "track") got.push_back(tag);
        EXPECT_EQ(got, expected) << i;
    }
}

TEST_F(BCSourceViewControllerTest, AFileWithoutPictureGetsTheDefaultImage) {
    import({file("plain.wav")});
    ASSERT_EQ(records().size(), 1u);
    const QImage expected = NamedImage::image(QStringLiteral("DefaultImage"), QSizeF(70, 70), 1.0);
    // Both images are brought to one pixel format first, so that only their content is compared.
    EXPECT_EQ(records()[0]->previewImage.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_FALSE(window_->previewPlayer()->movie()); // nothing stays open after the import
}

// Times are in ticks of the default time base. Ten seconds gives the fixed 3 seconds, four seconds
// gives its half, 2, and an empty file gives 0.
TEST(MediaDataThumbnail, TakenAtThreeSecondsOrHalfAShorterFile) {
    const CVTime base = cv_default_time_base();
    EXPECT_EQ(MediaData::thumbnailTime(10 * base), 3 * base);
    EXPECT_EQ(MediaData::thumbnailTime(4 * base), 2 * base);
    EXPECT_EQ(MediaData::thumbnailTime(0), 0);
}

TEST_F(BCSourceViewControllerTest, DeleteWithNothingSelectedAndWithAllSelected) {
    EXPECT_FALSE(window_->validateMenuCommand(MenuCommand::SelectAll));
    window_->selectAll(); // an empty list: only the refresh
    EXPECT_EQ(source().itemCountField()->text(), QStringLiteral("0 items"));
    import({file("a.wav"), file("b.wav"), file("c.wav")});
    EXPECT_FALSE(source().deleteButton()->isEnabled());
    EXPECT_FALSE(window_->validateMenuCommand(MenuCommand::Delete));
    // Called directly, past the disabled button: with nothing selected it must leave the list
    // alone.
    source().deleteFilesAction();
    EXPECT_EQ(names(), (QStringList{"a.wav", "b.wav", "c.wav"}));

    // Goes through the menu command, which must enable the Delete button and the Delete command as
    // a click on a row would.
    window_->performMenuCommand(MenuCommand::SelectAll);
    EXPECT_TRUE(source().deleteButton()->isEnabled());
    EXPECT_TRUE(window_->validateMenuCommand(MenuCommand::Delete));
    window_->performMenuCommand(MenuCommand::Delete);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(source().itemCountField()->text(), QStringLiteral("0 items"));
    // Deleting the last record brings back the whole empty state: the hint shows, and the view,
    // Convert and Delete buttons and Select All are disabled again.
    EXPECT_TRUE(source().suggestionView()->isVisibleTo(&table()));
    EXPECT_FALSE(source().deleteButton()->isEnabled());
    EXPECT_FALSE(window_->bigMediaViewButton()->isEnabled());
    EXPECT_FALSE(convert().convertButton()->isEnabled());
    EXPECT_FALSE(window_->validateMenuCommand(MenuCommand::SelectAll));
}
