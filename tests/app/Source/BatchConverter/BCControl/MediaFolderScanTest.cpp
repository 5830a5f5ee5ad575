#include "BatchConverter/BCControl/MediaFolderScan.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

QString q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

// A library as people keep one: nested folders, hidden ones, files that are no audio and links
// that lead back up. Every regular file is listed once, depth first in name order, with the
// folder it lies in below the one that was named; what can never be read is counted.
TEST(MediaFolderScan, OpensFoldersUpInNameOrderOnceEach) {
    TempDir dir;
    const fs::path lib = dir.path() / "lib";
    for (const char* folder : {"lib/B", "lib/A/y", "lib/A/x", "lib/.hidden"})
        fs::create_directories(dir.path() / folder);
    for (const char* file :
         {"lib/B/1.wav", "lib/A/y/1.wav", "lib/A/x/2.wav", "lib/A/x/1.wav", "lib/top.wav",
          "lib/.h.wav", "lib/.hidden/h.wav", "single.wav"})
        testsupport::writeFile(dir.file(file), "x");
    fs::create_symlink("..", lib / "A" / "up");         // a loop
    fs::create_symlink(lib / "B", lib / "C");           // B a second time
    fs::create_symlink("/nowhere/at/all", lib / "gone"); // dangling
    ASSERT_EQ(::mkfifo((lib / "fifo.wav").c_str(), 0600), 0);

    const MediaFolderScan::Result scan =
        MediaFolderScan::expand({q(lib), q(dir.path() / "single.wav")});
    struct Expected {
        const char* path;
        const char* relativeFolder;
    };
    const Expected expected[] = {
        {"lib/A/x/1.wav", "A/x"}, {"lib/A/x/2.wav", "A/x"}, {"lib/A/y/1.wav", "A/y"},
        {"lib/B/1.wav", "B"},     {"lib/top.wav", ""},      {"single.wav", ""},
    };
    ASSERT_EQ(scan.files.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].path);
        EXPECT_EQ(scan.files[i].path, q(dir.path() / expected[i].path));
        EXPECT_EQ(scan.files[i].relativeFolder(), QString::fromLatin1(expected[i].relativeFolder));
    }
    EXPECT_EQ(scan.files[4].addedFrom, q(lib));
    EXPECT_TRUE(scan.files[5].addedFrom.isEmpty());
    EXPECT_EQ(scan.leftOut, 2); // the FIFO and the dangling link
}

TEST(MediaFolderScan, AStopEndsTheWalk) {
    TempDir dir;
    testsupport::writeFile(dir.file("a.wav"), "x");
    const std::atomic<bool> stop{true};
    EXPECT_TRUE(MediaFolderScan::expand({q(dir.path())}, &stop).files.empty());
}

TEST(MediaFolderScan, SummaryCountsInWords) {
    EXPECT_EQ(MediaFolderScan::summary(212, 14), "added 212 files; 14 without audio were left out");
    EXPECT_EQ(MediaFolderScan::summary(1, 1), "added 1 file; 1 without audio was left out");
    EXPECT_EQ(MediaFolderScan::summary(3, 0), "added 3 files");
}
