// Chapters and an embedded cue sheet as the media layer reads them, from files ffmpeg writes
// with chapters in each container's own way.
#include "CVMetadata.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Three chapters in FFmpeg's metadata file format, and as Vorbis comments (FFmpeg's Ogg
// and FLAC muxers write no chapters of their own).
const char* const kChapters = ";FFMETADATA1\n"
                              "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1500\ntitle=Opening\n"
                              "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1500\nEND=2250\ntitle=Two\n"
                              "[CHAPTER]\nTIMEBASE=1/1000\nSTART=2250\nEND=4000\ntitle=Été\n";
// Each chapter is a pair of tags, one for its start and one for its title, with the same starts as
// kChapters: 1500 ms there is 00:00:01.500 here. No value holds a space, so they go into the shell
// command unquoted.
const char* const kVorbisChapters =
    "-metadata CHAPTER001=00:00:00.000 -metadata CHAPTER001NAME=Opening "
    "-metadata CHAPTER002=00:00:01.500 -metadata CHAPTER002NAME=Two "
    "-metadata CHAPTER003=00:00:02.250 -metadata CHAPTER003NAME=Été";

// The command goes through the shell, so paths need quotes. A non-zero exit gives false, as does a
// shell that finds no ffmpeg.
bool run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

TEST(CVMetadataTest, ReadsTheChaptersOfEachContainer) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("chapters.txt"), kChapters);
    for (const char* extension : {"mka", "m4a", "mp3", "ogg", "flac"}) {
        SCOPED_TRACE(extension);
        const std::string path = dir.file(std::string("chapters.") + extension);
        // The sine is input 0 and the chapter file, named after it, is input 1: the audio is
        // mapped from the first and the chapters from the second.
        const std::string chapters =
            std::string(extension) == "ogg" || std::string(extension) == "flac"
                ? kVorbisChapters
                : "-i '" + dir.file("chapters.txt") + "' -map 0 -map_chapters 1";
        ASSERT_TRUE(run("ffmpeg -nostdin -v error -y -f lavfi -i sine=d=4 " + chapters + " '" +
                        path + "'"));
        const std::vector<CVChapter> read = cv::readChapters(path);
        // Stops the test on a wrong count, since the loop below indexes three entries.
        ASSERT_EQ(read.size(), 3u);
        // Seconds: START=2250 in units of 1/1000 becomes 2.25.
        const double starts[] = {0.0, 1.5, 2.25};
        const char* titles[] = {"Opening", "Two", "Été"};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(read[i].start, starts[i], 1e-3) << i;
            EXPECT_EQ(read[i].title, titles[i]) << i;
        }
    }
    const std::string plain = dir.file("plain.flac");
    ASSERT_TRUE(run("ffmpeg -nostdin -v error -y -f lavfi -i sine=d=1 '" + plain + "'"));
    EXPECT_TRUE(cv::readChapters(plain).empty());
    // A file that does not exist reads like one without chapters.
    EXPECT_TRUE(cv::readChapters(dir.file("missing.flac")).empty());
}

TEST(CVMetadataTest, ReadsACueSheetTag) {
    testsupport::TempDir dir;
    // Single quotes in the command carry the sheet's double quotes and newlines through the shell,
    // so the sheet itself must hold no single quote.
    const std::string sheet = "FILE \"x.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    const std::string path = dir.file("album.flac");
    ASSERT_TRUE(run("ffmpeg -nostdin -v error -y -f lavfi -i sine=d=1 -metadata CUESHEET='" +
                    sheet + "' '" + path + "'"));
    // The whole text must match, indentation and final newline included.
    EXPECT_EQ(cv::readCueSheetTag(path), sheet);
    const std::string plain = dir.file("plain.flac");
    ASSERT_TRUE(run("ffmpeg -nostdin -v error -y -f lavfi -i sine=d=1 '" + plain + "'"));
    EXPECT_EQ(cv::readCueSheetTag(plain), "");
}

} // namespace
