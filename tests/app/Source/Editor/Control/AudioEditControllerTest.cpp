/*
 * Tests the edits of one channel, which is held as two lists side by side: audio references and
 * gain ramps. A test lays out both lists with fill(), pastes, deletes, mutes or fades, then looks
 * at the lists directly or at what mediaSourceAtTime() would hand to playback. No data manager is
 * set, so audioDataAtTime() takes a sample as 1.0 and returns the gain alone. Undo and redo change
 * the lists from outside the controller, and playback must still follow them.
 */
#include "Editor/Control/AudioEditController.h"

#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/FadeRatioReferenceList.h"
#include "Editor/Model/ReferenceListArchive.h"
#include "Editor/Model/UndoManager.h"

#include <QCborArray>
#include <QCborMap>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Pieces are laid end to end, so a piece's place in the channel is the sum of the lengths before
// it. startPoint is a position in the source audio instead: {"a_0", 10, 2} as the first piece
// plays source seconds 10 to 12 at channel time 0 to 2.
struct AudioPiece {
    const char* nameID; // null: silence
    double startPoint;
    double length;
};

// The gain runs in a straight line from startValue to endValue. Like the audio pieces, ramps
// follow each other without gaps, so their lengths should add up to the length of the audio.
struct Ramp {
    double length;
    double startValue;
    double endValue;
};

// A null name becomes a null QString, which is how silence is written in the list.
SerializedListItems audioItems(std::initializer_list<AudioPiece> pieces) {
    SerializedListItems items;
    for (const auto& p : pieces)
        items.append(std::make_unique<AudioReferenceListItem>(
            p.nameID ? QString::fromLatin1(p.nameID) : QString(), p.startPoint, p.length));
    return items;
}

SerializedListItems rampItems(std::initializer_list<Ramp> ramps) {
    SerializedListItems items;
    for (const auto& r : ramps)
        items.append(
            std::make_unique<FadeRatioReferenceListItem>(0.0, r.length, r.startValue, r.endValue));
    return items;
}

// A channel laid out directly, as a document would be after some edits.
void fill(AudioEditController& controller, std::initializer_list<AudioPiece> audio,
          std::initializer_list<Ramp> fades) {
    controller.audioReferenceList()->insertSerializedListItemsAtTime(audioItems(audio), 0.0);
    controller.fadeRatioReferenceList()->insertSerializedListItemsAtTime(rampItems(fades), 0.0);
    // The inserts above go straight to the lists and not through an edit method of the controller,
    // so playback has to be told about them before mediaSourceAtTime() is asked.
    controller.refreshPlaybackLists();
}

// A ramp together with its start in channel time.
struct RampAt {
    double start, length, startValue, endValue;
};

// The item knows its length and gains but not its place in the channel; that comes from the list's
// time cache entry. With no entry all fields are -1, which no ramp here uses, so a failed lookup
// shows up as a mismatch.
RampAt rampAt(const FadeRatioReferenceList& list, double time) {
    const auto* item = static_cast<const FadeRatioReferenceListItem*>(
        list.getBaseReferenceListItemWhichContainsTheTime(time));
    const BaseReferenceTimeCache* entry = list.getBaseReferenceTimeCacheOfListItem(item);
    if (!entry) return {-1, -1, -1, -1};
    return {entry->listStartPoint(), item->rangeLength(), item->startValue(), item->endValue()};
}

// The item still belongs to the list, so use the pointer before the next edit. Callers here
// dereference it unchecked and must pass a time inside the channel.
const AudioReferenceListItem* audioAt(const AudioReferenceList& list, double time) {
    return static_cast<const AudioReferenceListItem*>(
        list.getBaseReferenceListItemWhichContainsTheTime(time));
}

class AudioEditControllerTest : public ::testing::Test {
protected:
    // Fresh for each test. Tests that loop over cases and edit in each build a local controller
    // instead, so that one case can't affect the next.
    AudioEditController channel{QStringLiteral("_0")};
};

TEST_F(AudioEditControllerTest, NewControllerIsEmpty) {
    const auto right = AudioEditController::audioEditControllerWithID(QStringLiteral("_1"));
    EXPECT_EQ(right->ID(), QStringLiteral("_1"));
    EXPECT_EQ(right->lengthOfDataSource(), 0.0);
    // With a length of 0, even time 0 lies past the end.
    EXPECT_FALSE(right->mediaSourceAtTime(0.0));
    EXPECT_EQ(right->audioDataAtTime(0.0), 0.0);
    EXPECT_EQ(right->playingAudioReferenceListItem(), nullptr);
}

TEST_F(AudioEditControllerTest, PasteLeavesTrailingSilenceOfTheCopyBehind) {
    fill(channel, {{"a_0", 0, 5}}, {{5, 1, 1}});
    AudioEditChannelCopy copy;
    // Three seconds are copied, but the last one is silence. Only 2 s go in, and the channel grows
    // from 5 to 7.
    copy.audioReferenceListItems = audioItems({{"b_0", 10, 2}, {nullptr, 0, 1}});
    copy.fadeRatioReferenceListItems = rampItems({{3, 0, 1}});

    EXPECT_DOUBLE_EQ(channel.insertAtTime(&copy, 1.0), 2.0);
    EXPECT_DOUBLE_EQ(channel.lengthOfDataSource(), 7.0);
    EXPECT_DOUBLE_EQ(channel.fadeRatioReferenceList()->getAbsoluteTimeLength(), 7.0);
    EXPECT_EQ(audioAt(*channel.audioReferenceList(), 1.5)->nameID(), QStringLiteral("b_0"));
    // The paste starts at 1.0, so 1.5 is half a second into b_0: 10 + 0.5 = 10.5.
    EXPECT_DOUBLE_EQ(channel.audioReferenceTimeAtTime(1.5), 10.5);
    // The paste covers 1.0 up to 3.0, so 3.0 is the first moment of the second half of a_0.
    EXPECT_EQ(audioAt(*channel.audioReferenceList(), 3.0)->nameID(), QStringLiteral("a_0"));
    // The copy's gains come along for its first two seconds: 0 -> 2/3.
    const RampAt pasted = rampAt(*channel.fadeRatioReferenceList(), 1.5);
    EXPECT_DOUBLE_EQ(pasted.start, 1.0);
    EXPECT_DOUBLE_EQ(pasted.length, 2.0);
    EXPECT_NEAR(pasted.endValue, 2.0 / 3.0, 1e-12);
}

TEST_F(AudioEditControllerTest, PasteOfNothingChangesNothing) {
    fill(channel, {{"a_0", 0, 5}}, {{5, 1, 1}});
    // Once trailing silence is dropped, nothing is left of this copy, so it must act like an empty
    // one.
    AudioEditChannelCopy silenceOnly;
    silenceOnly.audioReferenceListItems = audioItems({{nullptr, 0, 2}});
    silenceOnly.fadeRatioReferenceListItems = rampItems({{2, 1, 1}});
    const AudioEditChannelCopy empty;
    const AudioEditChannelCopy* copies[] = {nullptr, &empty, &silenceOnly};
    // The same channel takes all three copies, so a change made by one would also fail the checks
    // after the next.
    for (const AudioEditChannelCopy* copy : copies) {
        EXPECT_EQ(channel.insertAtTime(copy, 2.0), 0.0);
        EXPECT_EQ(channel.lengthOfDataSource(), 5.0);
        EXPECT_EQ(channel.fadeRatioReferenceList()->getAbsoluteTimeLength(), 5.0);
    }
}

TEST_F(AudioEditControllerTest, PasteWithoutGainsKeepsBothListsInStep) {
    struct Case {
        const char* what;
        SerializedListItems fades;
    };
    const Case cases[] = {
        {"no gains", {}},
        {"gains shorter than the audio", rampItems({{0.5, 0, 1}})},
    };
    for (const auto& c : cases) {
        AudioEditController local{QStringLiteral("_0")};
        fill(local, {{"a_0", 0, 5}}, {{5, 1, 1}});
        AudioEditChannelCopy copy;
        copy.audioReferenceListItems = audioItems({{"b_0", 0, 2}});
        copy.fadeRatioReferenceListItems = c.fades;
        // 5.0 is the end of the channel, so the paste appends.
        EXPECT_DOUBLE_EQ(local.insertAtTime(&copy, 5.0), 2.0) << c.what;
        EXPECT_DOUBLE_EQ(local.fadeRatioReferenceList()->getAbsoluteTimeLength(), 7.0) << c.what;
        // 6.5 is 1.5 s into the paste, beyond the 0.5 s ramp of the second case. The stretch
        // without gains is filled at 1.0, so that the gain list reaches 7 s like the audio.
        EXPECT_DOUBLE_EQ(local.fadeRatioReferenceList()->getFadeRatioAtTime(6.5), 1.0) << c.what;
    }
}

TEST_F(AudioEditControllerTest, CopyLeavesTheListsAsTheyWere) {
    fill(channel, {{"a_0", 0, 4}}, {{4, 0, 1}});
    const AudioEditChannelCopy copy = channel.copyFromTimeToTime(1.0, 3.0);
    ASSERT_EQ(copy.audioReferenceListItems.count(), 1);
    // The copied item points into the source at the cut, 1.0, and the ramp is cut to match: 0 to 1
    // over 4 s is 0.25 at 1.0 and 0.75 at 3.0.
    EXPECT_DOUBLE_EQ(copy.audioReferenceListItems.at(0)->startPoint(), 1.0);
    EXPECT_DOUBLE_EQ(copy.audioReferenceListItems.at(0)->rangeLength(), 2.0);
    ASSERT_EQ(copy.fadeRatioReferenceListItems.count(), 1);
    const auto* ramp =
        static_cast<const FadeRatioReferenceListItem*>(copy.fadeRatioReferenceListItems.at(0));
    EXPECT_DOUBLE_EQ(ramp->startValue(), 0.25);
    EXPECT_DOUBLE_EQ(ramp->endValue(), 0.75);

    // A copy must not split the channel's own items at its two ends, so each list still holds a
    // single item.
    EXPECT_EQ(channel.audioReferenceList()->listItemsContainer().size(), 1u);
    EXPECT_EQ(channel.fadeRatioReferenceList()->listItemsContainer().size(), 1u);
    const RampAt whole = rampAt(*channel.fadeRatioReferenceList(), 2.0);
    EXPECT_EQ(whole.length, 4.0);
    EXPECT_EQ(whole.startValue, 0.0);
    EXPECT_EQ(whole.endValue, 1.0);
}

TEST_F(AudioEditControllerTest, DeleteShortensBothLists) {
    fill(channel, {{"a_0", 0, 5}}, {{2, 0, 1}, {3, 1, 1}});
    // The cut spans two ramps: it takes the second half of the first and one second of the other,
    // leaving 1 + 2 = 3 s.
    channel.deleFromTimeToTime(1.0, 3.0);
    EXPECT_DOUBLE_EQ(channel.lengthOfDataSource(), 3.0);
    EXPECT_DOUBLE_EQ(channel.fadeRatioReferenceList()->getAbsoluteTimeLength(), 3.0);
    // 1.5 is half a second after the join, where the source goes on from 3.0: 3.0 + 0.5 = 3.5.
    EXPECT_DOUBLE_EQ(channel.audioReferenceTimeAtTime(1.5), 3.5);
}

TEST_F(AudioEditControllerTest, MuteKeepsTheLengthAndSilencesAtUnityGain) {
    // The gain starts at 0.5 so that the unity ramp laid down by the mute can be told apart from
    // what was there.
    fill(channel, {{"a_0", 0, 5}}, {{5, 0.5, 0.5}});
    channel.muteFromTimeToTime(1.0, 3.0);
    EXPECT_DOUBLE_EQ(channel.lengthOfDataSource(), 5.0);
    EXPECT_DOUBLE_EQ(channel.fadeRatioReferenceList()->getAbsoluteTimeLength(), 5.0);
    // Without a data manager silence reads the default sample value too: 1.0 at unity gain.
    EXPECT_EQ(channel.audioDataAtTime(2.0), 1.0);
    EXPECT_TRUE(audioAt(*channel.audioReferenceList(), 2.0)->isSilence());
    // The mute has a ramp of its own, exactly as long as the silence, and the old ramp goes on at
    // either side of it.
    const RampAt unity = rampAt(*channel.fadeRatioReferenceList(), 2.0);
    EXPECT_EQ(unity.start, 1.0);
    EXPECT_EQ(unity.length, 2.0);
    EXPECT_EQ(unity.startValue, 1.0);
    EXPECT_EQ(unity.endValue, 1.0);
    // Outside the span the audio and its gain stay (1.0 without a data manager, times the gain).
    EXPECT_DOUBLE_EQ(channel.audioDataAtTime(4.0), 0.5);
}

TEST_F(AudioEditControllerTest, MuteOfAnEmptySpanRemovesNothing) {
    fill(channel, {{"a_0", 0, 5}}, {{5, 1, 1}});
    // Neither an empty span nor one whose end lies before its start may touch the lists.
    channel.muteFromTimeToTime(2.0, 2.0);
    channel.muteFromTimeToTime(3.0, 1.0);
    EXPECT_EQ(channel.lengthOfDataSource(), 5.0);
    EXPECT_FALSE(audioAt(*channel.audioReferenceList(), 4.0)->isSilence());
    // A span reaching past the end mutes up to the end only.
    channel.muteFromTimeToTime(4.0, 9.0);
    // Only the second from 4.0 to 5.0 is replaced. Silence for the full span asked for would
    // stretch the channel to 9 s.
    EXPECT_DOUBLE_EQ(channel.lengthOfDataSource(), 5.0);
    EXPECT_DOUBLE_EQ(channel.fadeRatioReferenceList()->getAbsoluteTimeLength(), 5.0);
}

TEST_F(AudioEditControllerTest, FadesShapeTheSampleValue) {
    struct Case {
        bool fadeIn;
        double time;
        double value;
    };
    // The fade covers 0 to 2 s, so at 0.5 a quarter of it has passed: 0.25 fading in, 1 - 0.25 =
    // 0.75 fading out. After 2.0 the earlier gain holds again, so a fade out doesn't silence the
    // rest.
    const Case cases[] = {
        {true, 1.0, 0.5},  {true, 0.5, 0.25},  {true, 3.0, 1.0},
        {false, 1.0, 0.5}, {false, 0.5, 0.75}, {false, 2.5, 1.0},
    };
    for (const auto& c : cases) {
        AudioEditController local{QStringLiteral("_0")};
        fill(local, {{"a_0", 0, 4}}, {{4, 1, 1}});
        if (c.fadeIn)
            local.fadeInFromTimeToTime(0.0, 2.0);
        else
            local.fadeOutFromTimeToTime(0.0, 2.0);
        // Without a data manager every sample reads 1.0, so the value is the gain.
        EXPECT_DOUBLE_EQ(local.audioDataAtTime(c.time), c.value) << c.fadeIn << " " << c.time;
        EXPECT_EQ(local.lengthOfDataSource(), 4.0);
    }
}

TEST_F(AudioEditControllerTest, InsertedListGetsAUnityRampOfTheGivenLength) {
    // A null or an empty list adds no audio, so it must add no ramp either, although a length of
    // 2.0 is given.
    channel.insertExistedAudioListRangeLengthAtTime(nullptr, 2.0, 0.0);
    AudioReferenceList empty;
    channel.insertExistedAudioListRangeLengthAtTime(&empty, 2.0, 0.0);
    EXPECT_EQ(channel.lengthOfDataSource(), 0.0);
    EXPECT_EQ(channel.fadeRatioReferenceList()->getAbsoluteTimeLength(), 0.0);

    const AudioReferenceListItem recorded(QStringLiteral("rec_0"), 0.0, 2.9);
    const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&recorded);
    // The given length sizes the ramp alone. The audio keeps its own 2.9 s, so after this call the
    // two lists may differ in length.
    channel.insertExistedAudioListRangeLengthAtTime(list.get(), 3.0, 0.0);
    EXPECT_DOUBLE_EQ(channel.lengthOfDataSource(), 2.9);
    EXPECT_DOUBLE_EQ(channel.fadeRatioReferenceList()->getAbsoluteTimeLength(), 3.0);
    EXPECT_EQ(rampAt(*channel.fadeRatioReferenceList(), 1.0).startValue, 1.0);
}

TEST_F(AudioEditControllerTest, ReferenceTimeFollowsTheItem) {
    fill(channel, {{"a_0", 10, 2}, {nullptr, 0, 1}, {"b_1", 4, 2}}, {{5, 1, 1}});
    struct Case {
        double time, source;
    };
    // Source time is the item's start point plus the time spent in it: 4.5 is 1.5 s into b_1, so 4
    // + 1.5 = 5.5. Silence counts from its own start point, 0. The end of the channel answers 0,
    // and a negative time answers as the start does.
    const Case cases[] = {{0.0, 10.0}, {1.5, 11.5}, {2.5, 0.5}, {3.0, 4.0},
                          {4.5, 5.5},  {5.0, 0.0},  {-1, 10.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(channel.audioReferenceTimeAtTime(c.time), c.source) << c.time;
}

TEST_F(AudioEditControllerTest, MediaSourceSpansToTheNearerBoundary) {
    // Audio [0,3) from source 10 s, then [3,5) from "b" channel 1; gains 0->1 over 2.7 s, then 1.
    fill(channel, {{"a_0", 10, 3}, {"b_1", 4, 2}}, {{2.7, 0, 1}, {2.3, 1, 1}});
    // gainFrom is the gain at the time asked for, not at the start of the ramp, so an item taken
    // at 2.5 begins at 2.5 / 2.7.
    struct Case {
        double time;
        double start, end; // source seconds
        double gainFrom, gainTo;
        int channel;
    };
    const Case cases[] = {
        {2.5, 12.5, 12.7, 2.5 / 2.7, 1.0, 0}, // audio ends in 0.5 s, gains in 0.2 s
        {0.0, 10.0, 12.7, 0.0, 1.0, 0},       {2.7, 12.7, 13.0, 1.0, 1.0, 0},
        {3.0, 4.0, 6.0, 1.0, 1.0, 1}, // a boundary belongs to the later item
        {4.9, 5.9, 6.0, 1.0, 1.0, 1},
    };
    for (const auto& c : cases) {
        const auto item = channel.mediaSourceAtTime(c.time);
        ASSERT_TRUE(item) << c.time;
        // Times may carry a nudge far below a frame (1/44100 s).
        EXPECT_NEAR(item->baseTime(), c.time, 1e-8) << c.time;
        EXPECT_NEAR(item->playStartTime(), c.start, 1e-8) << c.time;
        EXPECT_NEAR(item->playEndTime(), c.end, 1e-8) << c.time;
        EXPECT_NEAR(item->fadeFromValue(), c.gainFrom, 1e-6) << c.time;
        EXPECT_NEAR(item->fadeToValue(), c.gainTo, 1e-6) << c.time;
        // The channel follows the suffix of the item's name, not the controller's ID: b_1 gives 1
        // inside a "_0" controller.
        EXPECT_EQ(item->channel(), c.channel) << c.time;
        EXPECT_EQ(item->data(), nullptr); // nothing of that name is loaded
    }
    // The channel covers 0 up to but not including 5, so the length itself is already outside.
    for (double outside : {-0.1, 5.0, 5.1})
        EXPECT_FALSE(channel.mediaSourceAtTime(outside)) << outside;
}

TEST_F(AudioEditControllerTest, MediaSourceHoldsThePlayingItemsUntilCleared) {
    fill(channel, {{"a_0", 0, 2}, {"b_0", 0, 2}}, {{4, 1, 1}});
    // The call does more than answer: it also records the two items it found as the playing ones.
    ASSERT_TRUE(channel.mediaSourceAtTime(3.0));
    // The pointers are compared, so the playing item must be the one in the channel's list and not
    // a copy.
    EXPECT_EQ(channel.playingAudioReferenceListItem(),
              channel.audioReferenceList()->getBaseReferenceListItemWhichContainsTheTime(3.0));
    EXPECT_EQ(channel.playingFadeRatioReferenceListItem(),
              channel.fadeRatioReferenceList()->getBaseReferenceListItemWhichContainsTheTime(3.0));
    channel.clearPlayConfiguration();
    EXPECT_EQ(channel.playingAudioReferenceListItem(), nullptr);
    EXPECT_EQ(channel.playingFadeRatioReferenceListItem(), nullptr);
}

TEST_F(AudioEditControllerTest, MediaSourceInSilenceCarriesNoData) {
    fill(channel, {{nullptr, 0, 2}}, {{2, 1, 1}});
    const auto item = channel.mediaSourceAtTime(0.5);
    // Silence still gives an item, so playback knows how long to stay quiet: 2.0 - 0.5 = 1.5 s. No
    // item at all would mean the end of the channel.
    ASSERT_TRUE(item);
    EXPECT_EQ(item->data(), nullptr);
    EXPECT_NEAR(item->playEndTime() - item->playStartTime(), 1.5, 1e-8);
}

TEST_F(AudioEditControllerTest, PlaybackSeesUndoAndRedo) {
    UndoManager undoManager;
    // Groups are opened and closed by hand here, since no event loop runs to do it.
    undoManager.setGroupsByEvent(false);
    channel.setUndoManager(&undoManager);
    fill(channel, {{"a_0", 0, 5}}, {{5, 1, 1}});
    // Clears whatever fill() recorded, so that undo() below can only take back the delete.
    undoManager.removeAllActions();

    undoManager.beginUndoGrouping();
    channel.deleFromTimeToTime(1.0, 5.0);
    undoManager.endUndoGrouping();
    // The delete leaves 1 s, so 3.0 now lies past the end.
    EXPECT_FALSE(channel.mediaSourceAtTime(3.0));

    // Undo restores the lists without the controller's help; playback must hear it.
    undoManager.undo();
    EXPECT_DOUBLE_EQ(channel.lengthOfDataSource(), 5.0);
    const auto restored = channel.mediaSourceAtTime(3.0);
    ASSERT_TRUE(restored);
    EXPECT_NEAR(restored->playStartTime(), 3.0, 1e-8);

    undoManager.redo();
    EXPECT_FALSE(channel.mediaSourceAtTime(3.0));
    // The undo manager is local and goes away before the fixture's channel does, so the channel
    // has to let go of it first.
    channel.setUndoManager(nullptr);
}

TEST_F(AudioEditControllerTest, PlaybackThreadReadsWhileTheUiThreadEdits) {
    UndoManager undoManager;
    undoManager.setGroupsByEvent(false);
    channel.setUndoManager(&undoManager);
    fill(channel, {{"a_0", 0, 10}}, {{10, 1, 1}});

    // The two threads share only these atomics and the channel. The playback thread counts bad
    // answers, and the test thread checks the count after the join.
    std::atomic<bool> done{false};
    std::atomic<int> badAnswers{0};
    std::thread playback([&] {
        double t = 0.0;
        while (!done.load()) {
            // No item is a valid answer here: after the delete the channel is 8 s long for a
            // moment, while t runs on to about 9.5.
            if (const auto item = channel.mediaSourceAtTime(t)) {
                const double span = item->playEndTime() - item->playStartTime();
                // Written as a negation so that a span that is not a number counts as bad too.
                if (!(span > 0.0) || item->fadeFromValue() < 0.0f || item->fadeToValue() > 1.0f)
                    ++badAnswers;
            }
            t = t > 9.5 ? 0.0 : t + 0.013;
        }
    });
    for (int round = 0; round < 300; ++round) {
        // All three edits share one group, so the single undo() takes them back together and each
        // round starts again from 10 s.
        undoManager.beginUndoGrouping();
        channel.deleFromTimeToTime(2.0, 4.0);
        channel.fadeInFromTimeToTime(0.5, 1.5);
        channel.muteFromTimeToTime(5.0, 6.0);
        undoManager.endUndoGrouping();
        undoManager.undo();
    }
    // The playback loop ends only on this flag, so it must be set before join(), which would
    // otherwise wait forever.
    done = true;
    playback.join();
    EXPECT_EQ(badAnswers.load(), 0);
    EXPECT_DOUBLE_EQ(channel.lengthOfDataSource(), 10.0);
    channel.setUndoManager(nullptr);
}

TEST_F(AudioEditControllerTest, ChannelCopySurvivesTheArchive) {
    fill(channel, {{"a_0", 0, 2}, {nullptr, 0, 1}, {"b_1", 3, 2}}, {{3, 0, 1}, {2, 1, 0.5}});
    // The span holds 1 s of a_0, 1 s of silence and 1.5 s of b_1, 3.5 s in all. The silence
    // survives a paste because it lies in the middle; only trailing silence is dropped.
    const AudioEditChannelCopy copy = channel.copyFromTimeToTime(1.0, 4.5);
    const QByteArray bytes = ReferenceListArchive::archivedDataWithRootObject(copy.archivedMap());
    const auto decoded =
        AudioEditChannelCopy::fromArchivedMap(ReferenceListArchive::unarchiveObjectWithData(bytes));
    // Decoding may give no result, so this has to stop the test before decoded is dereferenced
    // below.
    ASSERT_TRUE(decoded);

    // The copy and its decoded twin are pasted into equal empty channels, and the descriptions of
    // the resulting lists are compared.
    AudioEditController direct{QStringLiteral("_0")};
    AudioEditController archived{QStringLiteral("_0")};
    EXPECT_DOUBLE_EQ(direct.insertAtTime(&copy, 0.0), 3.5);
    EXPECT_DOUBLE_EQ(archived.insertAtTime(&*decoded, 0.0), 3.5);
    EXPECT_EQ(archived.audioReferenceList()->description(),
              direct.audioReferenceList()->description());
    EXPECT_EQ(archived.fadeRatioReferenceList()->description(),
              direct.fadeRatioReferenceList()->description());
}

TEST_F(AudioEditControllerTest, WithoutManagersTheDefaultsHold) {
    // Without a data manager the caller's own default value comes back.
    EXPECT_EQ(channel.audioValueForIDStringTagatTime(QStringLiteral("a_0"), 1.0f), 1.0f);
    EXPECT_EQ(channel.playState(), 0);
    // With nothing attached to play through, the transport calls must do no harm and leave the
    // state at 0.
    channel.play();
    channel.startPlaying();
    channel.seekPlayingAtTime(2.0);
    channel.pausePlaying();
    channel.stop();
    EXPECT_EQ(channel.playState(), 0);
}

} // namespace
