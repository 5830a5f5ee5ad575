/*
 * Writes files through WavFileWriter and reads them back with RecordedWav, covering closed, empty,
 * still open and replaced files, then paths that open() must refuse. appendRamp() stores each
 * frame's index in its sample values, so a lost, repeated or reordered frame shows up as a wrong
 * value on reading. The expected sizes rest on 8 bytes per frame: two channels of 4-byte floats.
 */
#include "WavFileWriter.h"
#include "RecordedWav.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <vector>

using testsupport::RecordedWav;

namespace {
constexpr int kRate = 44100;

// A stereo ramp whose value tells its frame index, written in 20 ms blocks.
void appendRamp(WavFileWriter& writer, int64_t firstFrame, int64_t frames) {
    std::vector<float> block;
    for (int64_t done = 0; done < frames;) {
        // The last block may be short: 50,000 frames make 56 blocks of 882 and one of 608.
        const int64_t n = std::min<int64_t>(882, frames - done);
        block.resize(size_t(n) * 2);
        for (int64_t i = 0; i < n; ++i) {
            block[size_t(i) * 2] = float(firstFrame + done + i) / 1e6f;
            // The right channel is negated so that swapped channels cannot pass.
            block[size_t(i) * 2 + 1] = -float(firstFrame + done + i) / 1e6f;
        }
        // A failed ASSERT returns from this helper only; the calling test is marked failed but
        // carries on.
        ASSERT_TRUE(writer.append(block.data(), n));
        done += n;
    }
}
} // namespace

TEST(WavFileWriter, ClosedFileHoldsEveryFrameInOrder) {
    testsupport::TempDir dir;
    const std::string path = dir.file("take.wav");
    WavFileWriter writer(2, kRate);
    ASSERT_TRUE(writer.open(path));
    appendRamp(writer, 0, 50'000);
    writer.close();

    const RecordedWav wav = RecordedWav::read(path);
    ASSERT_TRUE(wav.valid);
    EXPECT_EQ(wav.formatTag, 3);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, kRate);
    EXPECT_EQ(wav.declaredDataBytes, 50'000u * 8);
    // The RIFF size leaves out the 8 bytes of the chunk's own tag and size field.
    EXPECT_EQ(wav.declaredRiffBytes + 8, wav.fileBytes);
    ASSERT_EQ(wav.frames(), 50'000);
    // The step shares no factor with the 882-frame block, so the samples checked fall at varying
    // positions within blocks.
    for (int64_t i = 0; i < wav.frames(); i += 997) {
        EXPECT_FLOAT_EQ(wav.sample(i, 0), float(i) / 1e6f);
        EXPECT_FLOAT_EQ(wav.sample(i, 1), -float(i) / 1e6f);
    }
}

TEST(WavFileWriter, EmptyRecordingIsAValidFileWithNoFrames) {
    testsupport::TempDir dir;
    const std::string path = dir.file("empty.wav");
    {
        // The inner scope destroys the writer before the read, so the destructor alone has to
        // finish the file.
        WavFileWriter writer(2, kRate);
        ASSERT_TRUE(writer.open(path));
    }
    const RecordedWav wav = RecordedWav::read(path);
    ASSERT_TRUE(wav.valid);
    EXPECT_EQ(wav.frames(), 0);
    EXPECT_EQ(wav.declaredRiffBytes + 8, wav.fileBytes);
}

// What a crash leaves is what was written so far: the header must already count whole seconds.
TEST(WavFileWriter, FileCutOffWhileOpenIsReadableUpToTheLastWholeSecond) {
    testsupport::TempDir dir;
    const std::string path = dir.file("crash.wav");
    WavFileWriter writer(2, kRate);
    ASSERT_TRUE(writer.open(path));
    // This is 110,250 frames, or 2.5 s, so the header must declare at least two seconds: 705,600
    // bytes.
    appendRamp(writer, 0, kRate * 5 / 2);

    const std::string copy = dir.file("as-left.wav");
    // The copy is taken while the writer is still open, so its later close cannot affect what is
    // read.
    std::filesystem::copy_file(path, copy);
    const RecordedWav wav = RecordedWav::read(copy);
    ASSERT_TRUE(wav.valid);
    EXPECT_GE(wav.declaredDataBytes, uint32_t(kRate) * 2 * 8);
    EXPECT_LE(wav.dataOffset + wav.declaredDataBytes, wav.fileBytes);
    EXPECT_EQ(wav.declaredDataBytes % 8, 0u);
    EXPECT_FLOAT_EQ(wav.sample(wav.frames() - 1, 0), float(wav.frames() - 1) / 1e6f);
}

TEST(WavFileWriter, UnwritablePathsFailWithoutLeavingAFile) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder");
    for (const std::string& path :
         {dir.file("missing/take.wav"), dir.file("folder"), std::string()}) {
        WavFileWriter writer(2, kRate);
        EXPECT_FALSE(writer.open(path)) << path;
        EXPECT_FALSE(writer.isOpen());
        const float frame[2] = {0.5f, 0.5f};
        EXPECT_FALSE(writer.append(frame, 1));
    }
    // A failed open must not have created the absent parent folder either.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

// A full disk ends the recording; the device itself must survive the failed open.
TEST(WavFileWriter, FullDiskFailsQuietlyAndLeavesTheTargetAlone) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    WavFileWriter writer(2, kRate);
    // Opening /dev/full succeeds and writes to it fail with ENOSPC, so open() can only report this
    // by writing something itself.
    EXPECT_FALSE(writer.open("/dev/full"));
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

TEST(WavFileWriter, ExistingFileIsReplacedButAFifoIsRefusedWithoutHanging) {
    testsupport::TempDir dir;
    const std::string old = dir.file("old.wav");
    testsupport::writeFile(old, std::string(100'000, 'x'));
    {
        WavFileWriter writer(2, kRate);
        ASSERT_TRUE(writer.open(old));
    }
    // With no frames only the header remains; a larger size would mean old bytes survived.
    EXPECT_EQ(RecordedWav::read(old).fileBytes, 58u);

    const std::string fifo = dir.file("pipe.wav");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    WavFileWriter writer(2, kRate);
    // The pipe has no reader, so a plain blocking open for writing would wait forever.
    EXPECT_FALSE(writer.open(fifo));
}
