/*
 * Checks that the provider writes a recording's length into the reference list it holds and reads
 * levels from the record control it was given. The list arrives with setupInfoWithListIDList() and
 * is let go by clearInfo(); with no list held a length update does nothing, and with no control
 * the level is 0.
 */
#include "Editor/Control/RecordDataProvider.h"

#include "AudioData/AudioRecordControl.h"
#include "Editor/Model/AudioReferenceList.h"

#include <gtest/gtest.h>

namespace {

// The factory returns a raw pointer, which the shared_ptr owns from here on.
std::shared_ptr<AudioReferenceList> recordingList(const QString& nameID) {
    const AudioReferenceListItem head(nameID, 0.0, 0.0);
    return std::shared_ptr<AudioReferenceList>(
        AudioReferenceList::baseReferenceListWithHeadItem(&head));
}

TEST(RecordDataProviderTest, LengthGrowsOnTheHeldList) {
    RecordDataProvider provider;
    provider.updateRangeLength(2.0); // nothing held yet
    const auto list = recordingList(QStringLiteral("/tmp/rec.wav_0"));
    provider.setupInfoWithListIDList(QStringLiteral("/tmp/rec.wav_0"), list);
    EXPECT_EQ(provider.listID(), QStringLiteral("/tmp/rec.wav_0"));

    struct Case {
        double given, stored;
    };
    // A negative length is stored as 0. That row comes last, so the list is at 0 when the info is
    // cleared.
    for (const Case c : {Case{1.25, 1.25}, Case{4.0, 4.0}, Case{-1.0, 0.0}}) {
        provider.updateRangeLength(c.given);
        EXPECT_EQ(list->listHead()->rangeLength(), c.stored) << c.given;
        // The list answers with the new length at once (its lookups use its time cache).
        EXPECT_EQ(list->getAbsoluteTimeLength(), c.stored) << c.given;
    }

    provider.clearInfo();
    EXPECT_TRUE(provider.listID().isNull());
    EXPECT_EQ(provider.recordingAudioList(), nullptr);
    // The test still holds the list, so a 9 in it would show that the provider had kept writing.
    provider.updateRangeLength(9.0);
    EXPECT_EQ(list->getAbsoluteTimeLength(), 0.0);
}

TEST(RecordDataProviderTest, LevelsComeFromTheRecordingControl) {
    RecordDataProvider provider;
    EXPECT_EQ(provider.recordDataAtTime(1.0), 0.0);
    AudioRecordControl control;
    provider.setAudioRecordControl(&control);
    // Nothing recorded yet: the control's own default.
    EXPECT_EQ(provider.recordDataAtTime(1.0), 1.0);
}

} // namespace
