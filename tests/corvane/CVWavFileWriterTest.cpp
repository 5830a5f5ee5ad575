/*
 * Writes float wav files with CVWavFileWriter and checks them from outside, through RecordedWav's
 * view of the header and through ffmpeg. Samples go to a hidden file beside the target, which
 * takes the target name only on close() or destruction; discard() drops it. Tests that look at an
 * unfinished recording therefore copy that hidden file while the writer is still open. The rest
 * cover the change from RIFF to RF64, refused targets, replacing or keeping an existing file, and
 * running out of space.
 */
#include "CVWavFileWriter.h"

#include "../piravox/RecordedWav.h"
#include "FileSizeLimit.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;
using testsupport::FileSizeLimit;
using testsupport::RecordedWav;
using testsupport::TempDir;

namespace {
// An int here, because the writer takes the rate as a whole number and the tests also use it as a
// frame count.
constexpr int kRate = 44100;

// Two channels of 32-bit float make 8 bytes per frame, the factor behind the byte counts in the
// tests.
bool openFloat(CVWavFileWriter& writer, const std::string& path,
               const CVWavFileWriter::Options& options = {}) {
    return writer.open(path, CVWavFileWriter::Encoding::Float, 2, kRate, 32, options);
}

// A stereo ramp whose value tells its frame index, written in 20 ms blocks.
void writeRamp(CVWavFileWriter& writer, int64_t firstFrame, int64_t frames) {
    // Pass the number of frames already written as firstFrame to continue the ramp across calls.
    // The last block may be shorter: 50,000 frames are 56 blocks of 882 and one of 608. A failed
    // ASSERT leaves only this helper, not the calling test.
    std::vector<float> block;
    for (int64_t done = 0; done < frames;) {
        const int64_t n = std::min<int64_t>(882, frames - done);
        block.resize(size_t(n) * 2);
        for (int64_t i = 0; i < n; ++i) {
            block[size_t(i) * 2] = float(firstFrame + done + i) / 1e6f;
            block[size_t(i) * 2 + 1] = -float(firstFrame + done + i) / 1e6f;
        }
        ASSERT_TRUE(writer.write(block.data(), block.size() * sizeof(float)));
        done += n;
    }
}

// The one hidden file a running writer has beside its target.
std::string temporaryFileIn(const fs::path& folder) {
    // Empty when no name starts with a dot. Copies that tests put in the same folder need a
    // visible name so they are not picked up here.
    std::string found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().front() == '.') found = entry.path().string();
    return found;
}

// Frames ffmpeg decodes from the file: what another program makes of its header.
int64_t framesDecodedByFfmpeg(const std::string& path) {
    // Output is mixed to one channel of 4-byte floats, so the byte count divided by 4 is the
    // number of frames: 50,000 frames give 200,000 bytes. Only the count is used, since the two
    // opposite ramps cancel in the mix.
    const std::string cmd =
        "ffmpeg -nostdin -v error -i '" + path + "' -f f32le -ac 1 - 2>/dev/null | wc -c";
    FILE* pipe = popen(cmd.c_str(), "r");
    // -1 means that no count could be obtained, which no expected frame count can equal.
    if (!pipe) return -1;
    long long bytes = -1;
    if (std::fscanf(pipe, "%lld", &bytes) != 1) bytes = -1;
    pclose(pipe);
    return bytes < 0 ? -1 : bytes / 4;
}
} // namespace

TEST(CVWavFileWriter, ClosedFileHoldsEveryFrameInOrder) {
    TempDir dir;
    const std::string path = dir.file("take.wav");
    CVWavFileWriter writer;
    ASSERT_TRUE(openFloat(writer, path));
    writeRamp(writer, 0, 50'000);
    EXPECT_FALSE(fs::exists(path)) << "visible before it is complete";
    ASSERT_TRUE(writer.close());
    EXPECT_EQ(writer.committedPath(), path);
    EXPECT_EQ(writer.framesWritten(), 50'000);

    const RecordedWav wav = RecordedWav::read(path);
    ASSERT_TRUE(wav.valid);
    // Format tag 3 is IEEE float in the wav format.
    EXPECT_EQ(wav.formatTag, 3);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, kRate);
    EXPECT_EQ(wav.dataOffset, CVWavFileWriter::kHeaderBytes);
    EXPECT_EQ(wav.declaredDataBytes, 50'000u * 8);
    // The RIFF size leaves out the 8 bytes of its own tag and size field.
    EXPECT_EQ(wav.declaredRiffBytes + 8, wav.fileBytes);
    EXPECT_FALSE(wav.rf64);
    ASSERT_EQ(wav.frames(), 50'000);
    for (int64_t i = 0; i < wav.frames(); i += 997) {
        EXPECT_FLOAT_EQ(wav.sample(i, 0), float(i) / 1e6f);
        EXPECT_FLOAT_EQ(wav.sample(i, 1), -float(i) / 1e6f);
    }
    EXPECT_EQ(framesDecodedByFfmpeg(path), 50'000);
}

// The 4 GiB switch, tried through a lowered limit: the header becomes RF64 in place, while the
// file is written (what a crash leaves) and when it is closed, and other programs read it.
TEST(CVWavFileWriter, BecomesRF64PastTheRiffLimitWithoutMovingTheData) {
    TempDir dir;
    const std::string path = dir.file("long.wav");
    CVWavFileWriter::Options options;
    // The limit counts sample bytes, not frames. The first 10,000 frames make 80,000 bytes and
    // stay below it; the next 20,000 bring the total to 240,000 and cross it.
    options.riffDataLimit = 100'000; // bytes: 12 500 stereo float frames
    // Refreshing every 4410 frames brings the header in the hidden file up to date long before
    // close().
    options.headerRefreshFrames = 4410;
    CVWavFileWriter writer;
    ASSERT_TRUE(openFloat(writer, path, options));
    writeRamp(writer, 0, 10'000);
    EXPECT_FALSE(writer.isRF64());
    writeRamp(writer, 10'000, 20'000);
    EXPECT_TRUE(writer.isRF64());

    const std::string copy = dir.file("as-left.wav");
    fs::copy_file(temporaryFileIn(dir.path()), copy);
    const RecordedWav running = RecordedWav::read(copy);
    ASSERT_TRUE(running.valid);
    EXPECT_TRUE(running.rf64);
    // More frames than the RIFF limit allows have to be declared already, so the switch reached
    // the file and not just the writer's state.
    EXPECT_GE(running.frames(), 12'500);
    fs::remove(copy);

    writeRamp(writer, 30'000, 20'000);
    ASSERT_TRUE(writer.close());
    const RecordedWav wav = RecordedWav::read(path);
    ASSERT_TRUE(wav.valid);
    EXPECT_TRUE(wav.rf64);
    // The same offset as in a plain RIFF file: the header keeps its size, so samples written
    // before the switch stay where they are.
    EXPECT_EQ(wav.dataOffset, CVWavFileWriter::kHeaderBytes);
    EXPECT_EQ(wav.declaredDataBytes, 50'000u * 8);
    EXPECT_EQ(wav.declaredRiffBytes + 8, wav.fileBytes);
    ASSERT_EQ(wav.frames(), 50'000);
    for (int64_t i = 0; i < wav.frames(); i += 997)
        EXPECT_FLOAT_EQ(wav.sample(i, 1), -float(i) / 1e6f);
    EXPECT_EQ(framesDecodedByFfmpeg(path), 50'000);
}

TEST(CVWavFileWriter, EmptyFileIsAValidFileWithNoFrames) {
    TempDir dir;
    const std::string path = dir.file("empty.wav");
    {
        CVWavFileWriter writer;
        ASSERT_TRUE(openFloat(writer, path));
    } // dropped: completed like close()
    const RecordedWav wav = RecordedWav::read(path);
    ASSERT_TRUE(wav.valid);
    // No frames were written, so the header has to be complete on its own.
    EXPECT_EQ(wav.frames(), 0);
    EXPECT_EQ(wav.declaredRiffBytes + 8, wav.fileBytes);
}

// What a crash leaves is the hidden file: its header must already count whole seconds.
TEST(CVWavFileWriter, CrashSafeFileIsReadableUpToTheLastWholeSecond) {
    TempDir dir;
    CVWavFileWriter::Options options;
    options.headerRefreshFrames = kRate;
    CVWavFileWriter writer;
    ASSERT_TRUE(openFloat(writer, dir.file("crash.wav"), options));
    // 110,250 frames, or 2.5 s: the header is due for a refresh at 1 s and 2 s, and the last half
    // second may be undeclared.
    writeRamp(writer, 0, kRate * 5 / 2);

    const std::string running = temporaryFileIn(dir.path());
    ASSERT_FALSE(running.empty());
    const std::string copy = dir.file("as-left.wav");
    // Copied without closing the writer, so only what has reached the file is seen.
    fs::copy_file(running, copy);
    const RecordedWav wav = RecordedWav::read(copy);
    ASSERT_TRUE(wav.valid);
    // Two whole seconds are 88,200 frames or 705,600 bytes. The checks after it set the other
    // bound: the header may lag behind the samples but must not promise bytes that are absent or
    // end inside a frame.
    EXPECT_GE(wav.declaredDataBytes, uint64_t(kRate) * 2 * 8);
    EXPECT_LE(wav.dataOffset + wav.declaredDataBytes, wav.fileBytes);
    EXPECT_EQ(wav.declaredDataBytes % 8, 0u);
    EXPECT_FLOAT_EQ(wav.sample(wav.frames() - 1, 0), float(wav.frames() - 1) / 1e6f);
}

TEST(CVWavFileWriter, RefusesWhatCannotBeWrittenWithoutLeavingAFile) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder");
    // A missing parent folder, a folder in place of the file, and an empty path.
    for (const std::string& path :
         {dir.file("missing/take.wav"), dir.file("folder"), std::string()}) {
        CVWavFileWriter writer;
        EXPECT_FALSE(openFloat(writer, path)) << path;
        EXPECT_FALSE(writer.isOpen());
        const float frame[2] = {0.5f, 0.5f};
        EXPECT_FALSE(writer.write(frame, sizeof frame));
    }
    CVWavFileWriter writer;
    // Float encoding needs 32 bits, so the combination with 16 is refused although the path is
    // fine.
    EXPECT_FALSE(writer.open(dir.file("bits.wav"), CVWavFileWriter::Encoding::Float, 2, kRate, 16));
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "folder"));
    // Only "folder" may remain, so a refused open() leaves no hidden file either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(CVWavFileWriter, ReplacesOrTakesTheNextNameOnlyWhenComplete) {
    TempDir dir;
    const std::string old = dir.file("old.wav");
    testsupport::writeFile(old, std::string(100'000, 'x'));
    {
        CVWavFileWriter writer;
        ASSERT_TRUE(openFloat(writer, old));
        writeRamp(writer, 0, 100);
        // Without this call the destructor would complete the file and replace the old one.
        writer.discard();
    }
    EXPECT_EQ(fs::file_size(old), 100'000u);
    {
        CVWavFileWriter writer;
        ASSERT_TRUE(openFloat(writer, old));
        // Opening alone does not touch the existing file; it is replaced at close().
        EXPECT_EQ(fs::file_size(old), 100'000u);
        ASSERT_TRUE(writer.close());
    }
    // Nothing was written before close(), so the new file is just the header.
    EXPECT_EQ(RecordedWav::read(old).fileBytes, CVWavFileWriter::kHeaderBytes);

    CVWavFileWriter::Options keep;
    keep.commit = CVOutputFile::Commit::NoReplace;
    CVWavFileWriter writer;
    ASSERT_TRUE(openFloat(writer, old, keep));
    ASSERT_TRUE(writer.close());
    // With NoReplace the final name can differ from the one given to open(), so callers have to
    // ask committedPath().
    EXPECT_EQ(writer.committedPath(), dir.file("old (2).wav"));

    // A fifo at the target is replaced by rename, never opened, so nothing hangs.
    const std::string fifo = dir.file("pipe.wav");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(openFloat(writer, fifo));
    ASSERT_TRUE(writer.close());
    EXPECT_TRUE(RecordedWav::read(fifo).valid);
}

// A full disk: a conversion drops its file, a recording keeps the frames before the error.
TEST(CVWavFileWriter, WriteErrorDropsTheFileUnlessAskedToKeepIt) {
    for (const bool keepAfterError : {false, true}) {
        TempDir dir;
        const std::string path = dir.file("full.wav");
        CVWavFileWriter::Options options;
        options.keepAfterWriteError = keepAfterError;
        CVWavFileWriter writer;
        ASSERT_TRUE(openFloat(writer, path, options));
        {
            // The limit is 1,048,576 bytes and each block has 352,800. Two blocks fit, while three
            // make 1,058,400, so the loop has to fail well before its tenth pass.
            FileSizeLimit limit(1 << 20);
            std::vector<float> second(size_t(kRate) * 2, 0.25f);
            bool failed = false;
            for (int i = 0; i < 10 && !failed; ++i)
                failed = !writer.write(second.data(), second.size() * sizeof(float));
            EXPECT_TRUE(failed);
            // Closed while the limit still applies, so finishing the file must work without room
            // to grow.
            writer.close();
        }
        EXPECT_EQ(writer.errorString(), "Not enough space in " + dir.path().string());
        if (!keepAfterError) {
            EXPECT_TRUE(fs::is_empty(dir.path()));
            continue;
        }
        const RecordedWav wav = RecordedWav::read(path);
        ASSERT_TRUE(wav.valid);
        // The header must match what was really stored: whole frames only, with no partial frame
        // left from the failed write.
        EXPECT_EQ(wav.declaredDataBytes, wav.fileBytes - CVWavFileWriter::kHeaderBytes);
        EXPECT_EQ(wav.declaredDataBytes % 8, 0u);
        EXPECT_GT(wav.frames(), 0);
        EXPECT_LE(wav.fileBytes, 1u << 20);
    }
}
