/*
 * Loads small WAV files into an AudioDataManager and checks what its lookups return. An ID string
 * is the source path followed by "_" and a channel number. The fixture writes files of constant
 * level, so the value expected from a lookup is the square root of that level. Each test builds
 * its own store on the fixture's "ws" folder, and files in that folder are counted or compared to
 * see what a load left behind.
 */
#include "AudioTestFiles.h"

#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <QDir>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

using audiotest::makeFrames;
using audiotest::writeFloatWav;

namespace {

// gtest makes a new fixture for each test, so no files carry over from one test to the next.
class AudioDataManagerTest : public ::testing::Test {
protected:
    QString ws() const { return QString::fromStdString(dir_.file("ws")); }
    // A DC file: the left peak is `left`, the right `right`.
    QString dcFile(const std::string& name, float left, float right, int64_t frames = 44100) {
        // Inputs lie beside the "ws" folder, not in it, so they don't disturb the workspace file
        // count. The default 44100 frames last one second.
        const std::string path = dir_.file(name);
        writeFloatWav(path,
                      makeFrames(frames, [=](int64_t, int c) { return c == 0 ? left : right; }));
        return QString::fromStdString(path);
    }
    // Counts plain files only; a folder that doesn't exist yet counts as 0.
    size_t workspaceFiles() const {
        return QDir(ws()).entryList(QDir::Files | QDir::NoDotAndDotDot).size();
    }
    testsupport::TempDir dir_;
};

} // namespace

TEST_F(AudioDataManagerTest, LooksItemsUpByIDString) {
    AudioDataManager store(ws());
    // The four levels and two lengths all differ, so a mixed-up file or channel gives a wrong
    // number: 0.25, 0.64, 0.81 and 0.04 read back as 0.5, 0.8, 0.9 and 0.2.
    const QString a = dcFile("a.wav", 0.25f, 0.64f, 44100);
    const QString b = dcFile("b.wav", 0.81f, 0.04f, 88200);
    ASSERT_TRUE(store.loadAudioDataFromPath(a));
    ASSERT_TRUE(store.loadAudioDataFromPath(b));

    ASSERT_NE(store.findAudioDataItem(a + "_0"), nullptr);
    EXPECT_EQ(store.findAudioDataItem(a + "_1")->audioPath(), a);
    EXPECT_EQ(store.findAudioDataItem(b + "_0")->audioPath(), b);
    EXPECT_EQ(store.findAudioDataItem(a + "_0")->audioPath(), a); // after the slot moved on

    // Channel 2 of b still finds the item, hence its length of 2 s with a value of 0. A path
    // without a channel suffix finds nothing, so both are 0.
    const struct {
        QString id;
        float value;
        float length;
    } cases[] = {
        {a + "_0", 0.5f, 1.0f}, {a + "_1", 0.8f, 1.0f}, {b + "_0", 0.9f, 2.0f},
        {b + "_1", 0.2f, 2.0f}, {b + "_2", 0.0f, 2.0f}, {"/nowhere.wav_0", 0.0f, 0.0f},
        {"", 0.0f, 0.0f},       {"x", 0.0f, 0.0f},      {a, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(store.audioValueForIDStringTagatTime(c.id, 0.5f), c.value)
            << c.id.toStdString();
        EXPECT_FLOAT_EQ(store.audioLengthForIDStringTag(c.id), c.length) << c.id.toStdString();
    }
    EXPECT_EQ(store.findAudioDataItem("/nowhere.wav_0"), nullptr);
    EXPECT_EQ(store.findAudioDataItem(""), nullptr);
    EXPECT_EQ(store.aryAudioDatas().size(), 2u);
}

TEST_F(AudioDataManagerTest, TwoLoadsOfOnePathKeepBothAndFindTheFirst) {
    AudioDataManager store(ws());
    const QString a = dcFile("a.wav", 0.25f, 0.25f);
    ASSERT_TRUE(store.loadAudioDataFromPath(a));
    ASSERT_TRUE(store.loadAudioDataFromPath(a));
    const auto items = store.aryAudioDatas();
    ASSERT_EQ(items.size(), 2u);
    // Each load needs channel files of its own, or the second would overwrite the samples of the
    // first.
    EXPECT_NE(items[0]->pathChannel_0(), items[1]->pathChannel_0());
    // The ID holds only path and channel and can't tell the two loads apart; the earlier one wins.
    EXPECT_EQ(store.findAudioDataItem(a + "_0"), items[0]);
}

TEST_F(AudioDataManagerTest, BadInputsAreRefusedAndLeaveTheStoreUnchanged) {
    AudioDataManager store(ws());
    ASSERT_TRUE(store.loadAudioDataFromPath(dcFile("good.wav", 0.5f, 0.5f)));
    // Counted after one good load, so the baseline already includes that item's channel files.
    const size_t filesBefore = workspaceFiles();

    const std::string empty = dir_.file("empty.wav");
    testsupport::writeFile(empty, "");
    const std::string text = dir_.file("notes.mp3");
    testsupport::writeFile(text, "these are not the samples you are looking for\n");
    const std::string noise = dir_.file("noise.m4a");
    // A repeatable byte pattern instead of random data: each byte is the low 8 bits of i * 7919 /
    // 8, for example 989 and so 221 for i = 1.
    std::string bytes(4096, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7919u) >> 3);
    testsupport::writeFile(noise, bytes);
    // A WAV file with no frames at all.
    const std::string headerOnly = dir_.file("header-only.wav");
    writeFloatWav(headerOnly, {});
    const std::string wavPath = dcFile("cut.wav", 0.5f, 0.5f).toStdString();
    std::filesystem::resize_file(wavPath, 30); // cut inside the header
    // 2205 frames are 0.05 s, under the tenth of a second a load requires.
    const std::string shortWav = dcFile("short.wav", 0.5f, 0.5f, 2205).toStdString();
    std::filesystem::create_directory(dir_.file("folder.wav"));

    for (const std::string& path : {empty, text, noise, headerOnly, wavPath, shortWav,
                                    dir_.file("folder.wav"), dir_.file("missing.wav")}) {
        EXPECT_FALSE(store.loadAudioDataFromPath(QString::fromStdString(path))) << path;
        EXPECT_EQ(store.findAudioDataItem(QString::fromStdString(path) + "_0"), nullptr);
    }
    // Only good.wav remains, and the refused loads have left no channel files either.
    EXPECT_EQ(store.aryAudioDatas().size(), 1u);
    EXPECT_EQ(workspaceFiles(), filesBefore);
}

TEST_F(AudioDataManagerTest, WithoutAWorkspaceEveryLoadIsRefused) {
    // Braces are needed here: with parentheses around QString() the line would declare a function.
    AudioDataManager store{QString()};
    EXPECT_FALSE(store.loadAudioDataFromPath(dcFile("a.wav", 0.5f, 0.5f)));
    EXPECT_TRUE(store.aryAudioDatas().empty());
}

// Loads from two threads while a third keeps looking up: every item arrives once, with
// channel files of its own, and lookups never see a half-added item.
TEST_F(AudioDataManagerTest, ConcurrentLoadsAndLookups) {
    AudioDataManager store(ws());
    // Left levels are 0.01 to 0.04 for the first thread and 0.11 to 0.14 for the second, so each
    // file can be recognised by its value. 8820 frames are 0.2 s, long enough to be accepted and
    // to be read at 0.1 s.
    constexpr int kPerThread = 4;
    std::vector<QString> paths[2];
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < kPerThread; ++i)
            paths[t].push_back(dcFile("t" + std::to_string(t) + "-" + std::to_string(i) + ".wav",
                                      0.01f * (1 + i + 10 * t), 0.5f, 8820));

    std::atomic<bool> done{false};
    std::atomic<int> badLookups{0};
    std::thread reader([&] {
        while (!done) {
            for (const auto& list : paths)
                for (const QString& path : list) {
                    // Null is fine here, as the path may not be loaded yet; an item that is found
                    // must be complete.
                    const auto item = store.findAudioDataItem(path + "_0");
                    if (item && (item->audioPath() != path || !item->source_channel_0()))
                        ++badLookups;
                }
        }
    });
    std::atomic<int> loaded{0};
    // Results are counted here and checked after the join, since a failed ASSERT in a thread would
    // only leave the lambda.
    auto load = [&](int t) {
        for (const QString& path : paths[t])
            loaded += store.loadAudioDataFromPath(path) ? 1 : 0;
    };
    std::thread first(load, 0), second(load, 1);
    first.join();
    second.join();
    // Set after both loaders have ended, so the reader overlaps all of the loading.
    done = true;
    reader.join();

    EXPECT_EQ(loaded.load(), 2 * kPerThread);
    EXPECT_EQ(badLookups.load(), 0);
    const auto items = store.aryAudioDatas();
    ASSERT_EQ(items.size(), static_cast<size_t>(2 * kPerThread));
    // A set drops duplicates: 8 items must yield 16 different paths.
    std::set<QString> files;
    for (const auto& item : items) {
        files.insert(item->pathChannel_0());
        files.insert(item->pathChannel_1());
    }
    EXPECT_EQ(files.size(), items.size() * 2);
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < kPerThread; ++i)
            EXPECT_FLOAT_EQ(store.audioValueForIDStringTagatTime(paths[t][i] + "_0", 0.1f),
                            std::sqrt(0.01f * (1 + i + 10 * t)));
}
