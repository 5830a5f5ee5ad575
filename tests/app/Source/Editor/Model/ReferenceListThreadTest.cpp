#include "ReferenceListTestSupport.h"

#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/FadeRatioReferenceList.h"

#include <QCborMap>

#include <atomic>
#include <thread>
#include <vector>

using namespace modeltest;

namespace {

// What one reader sees of the lists at a time t.
struct Reading {
    double lengths = 0, startOfItem = -1, fade = 0;
    bool cut = false;
    QCborMap coded;
    bool operator==(const Reading& other) const {
        return lengths == other.lengths && startOfItem == other.startOfItem && fade == other.fade &&
               cut == other.cut && coded == other.coded;
    }
};

// Reads write nothing, so lists that no one changes may be read from several threads while the
// UI thread edits other lists (which rebuild their caches): every reader sees what one thread
// alone sees. scripts/test --tsan also reports any write a read makes.
TEST(ReferenceListThreads, ReadsOfUnchangedListsRaceWithNothing) {
    const auto audioList = makeList<AudioReferenceList>(
        {audio("a_0", 1, 2), silence(0, 1), audio("b_1", 5, 3), audio("a_0", 0, 0.5)});
    const auto fadeList = makeList<FadeRatioReferenceList>({ramp(2, 0, 1), ramp(4.5, 1, 0.25)});
    auto read = [&](int step) {
        const double t = step * 0.1;
        Reading r;
        r.lengths = audioList->getAbsoluteTimeLength() + audioList->getAvailableTimeLength();
        if (const auto* item = audioList->getBaseReferenceListItemWhichContainsTheTime(t))
            if (const auto* entry = audioList->getBaseReferenceTimeCacheOfListItem(item))
                r.startOfItem = entry->listStartPoint();
        r.fade = fadeList->getFadeRatioAtTime(t);
        r.cut = audioList->isCutAlreadyAtTime(t);
        fadeList->encodeWithCoder(r.coded);
        return r;
    };
    std::vector<Reading> alone;
    for (int step = 0; step < 70; ++step)
        alone.push_back(read(step));
    // By hand: 2 + 1 + 3 + 0.5 s, ending in audio; the third item starts at 3 s; the ramp
    // from 0 to 1 is halfway at 1 s.
    EXPECT_DOUBLE_EQ(alone[0].lengths, 13.0);
    EXPECT_DOUBLE_EQ(alone[40].startOfItem, 3.0);
    EXPECT_NEAR(alone[10].fade, 0.5, 1e-9);

    std::atomic<bool> stop{false};
    std::atomic<int> differing{0};
    auto reader = [&] {
        for (int i = 0; !stop || i < 200; ++i)
            if (!(read(i % 70) == alone[size_t(i % 70)])) ++differing;
    };
    std::thread first(reader);
    std::thread second(reader);
    for (int i = 0; i < 200; ++i) {
        auto edited = makeList<FadeRatioReferenceList>({ramp(3, 1, 1)});
        edited->fadeFromToWithAscending(0.5, 2.5, i % 2 == 0);
        edited->deleteFromTo(1.0, 1.5);
    }
    stop = true;
    first.join();
    second.join();
    EXPECT_EQ(differing, 0);
}

TEST(ReferenceListThreads, OnlyTheFirstThreadIsTheUiThread) {
    EXPECT_TRUE(BaseReferenceList::isOnUiThread());
    bool worker = true;
    std::thread([&] { worker = BaseReferenceList::isOnUiThread(); }).join();
    EXPECT_FALSE(worker);
}

// The assertion itself exists in debug builds only (scripts/test --sanitize and --tsan).
#ifndef QT_NO_DEBUG
TEST(ReferenceListThreads, ChangesOffTheUiThreadStopDebugBuilds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto list = makeList<BaseReferenceList>({base(0, 2), base(5, 3)});
    EXPECT_DEATH(
        {
            std::thread worker([&] { list->deleteFromTo(0.5, 1.0); });
            worker.join();
        },
        "UI thread only");
    EXPECT_TRUE(invariantsHold(*list));
}
#endif

} // namespace
