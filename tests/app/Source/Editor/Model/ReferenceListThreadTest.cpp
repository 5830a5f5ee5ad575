#include "ReferenceListTestSupport.h"

#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/FadeRatioReferenceList.h"

#include <QCborMap>

#include <atomic>
#include <thread>
#include <vector>

using namespace modeltest;

namespace {

// Reads write nothing, so lists that no one changes may be read from several threads while the
// UI thread edits other lists (which rebuild their caches). Meant for scripts/test --tsan, which
// reports any write a read makes.
TEST(ReferenceListThreads, ReadsOfUnchangedListsRaceWithNothing) {
    const auto audioList = makeList<AudioReferenceList>(
        {audio("a_0", 1, 2), silence(0, 1), audio("b_1", 5, 3), audio("a_0", 0, 0.5)});
    const auto fadeList = makeList<FadeRatioReferenceList>({ramp(2, 0, 1), ramp(4.5, 1, 0.25)});
    std::atomic<bool> stop{false};
    auto reader = [&] {
        double sum = 0.0;
        for (int i = 0; !stop || i < 200; ++i) {
            const double t = (i % 70) * 0.1;
            sum += audioList->getAbsoluteTimeLength() + audioList->getAvailableTimeLength();
            if (const auto* item = audioList->getBaseReferenceListItemWhichContainsTheTime(t))
                if (const auto* entry = audioList->getBaseReferenceTimeCacheOfListItem(item))
                    sum += entry->listStartPoint();
            sum += fadeList->getFadeRatioAtTime(t) + double(audioList->isCutAlreadyAtTime(t));
            QCborMap coder;
            fadeList->encodeWithCoder(coder);
        }
        EXPECT_GT(sum, 0.0);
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
}

TEST(ReferenceListThreads, ChangesOffTheUiThreadStopDebugBuilds) {
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "the thread check is a debug assertion";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto list = makeList<BaseReferenceList>({base(0, 2), base(5, 3)});
    EXPECT_DEATH(
        {
            std::thread worker([&] { list->deleteFromTo(0.5, 1.0); });
            worker.join();
        },
        "UI thread only");
    EXPECT_TRUE(invariantsHold(*list));
#endif
}

} // namespace
