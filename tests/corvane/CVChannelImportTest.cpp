#include "CVChannelImport.h"

#include "CVMediaSource.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

using testsupport::TempDir;

namespace {

// 20 s of a chirp plus noise, different on each side, so that a frame decoded wrongly or put
// in the wrong place anywhere shows.
std::string source(const std::string& name, const std::string& codec) {
    return testsupport::fixture(
        name, "-f lavfi -i \"aevalsrc=0.4*sin(2*PI*(200+40*t)*t)+0.05*random(0)|"
              "0.3*sin(2*PI*(900-20*t)*t)+0.05*random(1):s=44100:d=20\" " +
                  codec);
}

// The samples of a channel file as the editor reads them.
std::vector<float> samplesOf(const std::string& path) {
    CVMediaSource file(path);
    if (!file.open() || file.wavChannels() != 1) return {};
    std::vector<float> samples(size_t(file.wavFrameCount()));
    std::vector<float> pair(2 * 4096);
    for (int64_t at = 0; at < file.wavFrameCount(); at += 4096) {
        const auto n = int32_t(std::min<int64_t>(4096, file.wavFrameCount() - at));
        if (file.readWav(pair.data(), at, n) != n) return {};
        for (int i = 0; i < n; ++i)
            samples[size_t(at + i)] = pair[2 * size_t(i)];
    }
    return samples;
}

// What ffmpeg itself decodes, one side: the reference a one-thread decode must match.
std::vector<float> ffmpegSide(const std::string& path, int side, const TempDir& dir) {
    const std::string raw = dir.file("side" + std::to_string(side) + ".f32");
    const std::string command = "ffmpeg -nostdin -v error -y -i '" + path +
                                "' -af \"pan=mono|c0=c" + std::to_string(side) +
                                "\" -c:a pcm_f32le -f f32le '" + raw + "'";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(raw, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

} // namespace

// Each format cut into two, three and five parts, at cuts that fall inside frames: the files
// hold exactly what ffmpeg decodes from the start, sample for sample, and the frames reach the
// sink once each, in order within each part. A codec whose state may not settle is not split.
// The FLAC's packets are walked in two halves, as a long one's are.
TEST(CVChannelImport, PartsJoinToExactlyAOneThreadDecode) {
    const struct {
        const char* name;
        const char* codec;
        bool split;
    } cases[] = {
        {"chirp-20s.mp3", "-c:a libmp3lame -b:a 160k", true},
        // Its noise substitution follows a random generator from the start.
        {"chirp-20s.m4a", "-c:a aac -b:a 128k", false},
        {"chirp-20s.flac", "-c:a flac", true},
        {"chirp-20s-s16.wav", "-c:a pcm_s16le", true},
        {"chirp-20s-f32.wav", "-c:a pcm_f32le", true},
        {"chirp-20s.ogg", "-c:a libvorbis -q:a 4", false},
        {"chirp-20s.opus", "-c:a libopus -b:a 96k", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = source(c.name, c.codec);
        const std::vector<float> left = ffmpegSide(path, 0, dir);
        const std::vector<float> right = ffmpegSide(path, 1, dir);
        ASSERT_FALSE(left.empty());
        for (int parts : {2, 3, 5}) {
            SCOPED_TRACE(parts);
            std::mutex mutex;
            int64_t delivered = 0;
            std::vector<int64_t> nextOfPart(8, -1);
            bool inOrder = true;
            const CVChannelImport::Sink sink = [&](const CVChannelImport::Frames& frames) {
                std::lock_guard lock(mutex);
                int64_t& next = nextOfPart[size_t(frames.part)];
                inOrder = inOrder && (next < 0 || next == frames.first);
                next = frames.first + frames.count;
                delivered += frames.count;
            };
            const std::string l = dir.file("l.wav"), r = dir.file("r.wav");
            const CVChannelImport::Outcome outcome = CVChannelImport::run(
                path, l, r, parts, sink, nullptr, nullptr, 44100 * 2, 0);
            if (!c.split) {
                EXPECT_EQ(outcome.status, CVChannelImport::Status::NotTaken);
                EXPECT_FALSE(std::filesystem::exists(l));
                break;
            }
            ASSERT_EQ(outcome.status, CVChannelImport::Status::Written) << outcome.why;
            EXPECT_EQ(outcome.parts, parts);
            EXPECT_EQ(outcome.walkedInHalves, std::string(c.codec) == "-c:a flac");
            EXPECT_EQ(outcome.frames, int64_t(left.size()));
            EXPECT_EQ(delivered, int64_t(left.size()));
            EXPECT_TRUE(inOrder);
            EXPECT_TRUE(samplesOf(l) == left) << "left differs";
            EXPECT_TRUE(samplesOf(r) == right) << "right differs";
            std::filesystem::remove(l);
            std::filesystem::remove(r);
        }
    }
}

// Shorter than two parts it is one; cancelled, or going to a folder that cannot take the
// files, nothing is left behind, and only the last is an error.
TEST(CVChannelImport, WhatIsNotWrittenLeavesNothing) {
    TempDir dir;
    const std::string path = source("chirp-20s.flac", "-c:a flac");
    const CVChannelImport::Sink none;
    const std::string l = dir.file("l.wav"), r = dir.file("r.wav");

    const CVChannelImport::Outcome whole = CVChannelImport::run(path, l, r, 4, none, nullptr, nullptr);
    EXPECT_EQ(whole.status, CVChannelImport::Status::Written);
    EXPECT_EQ(whole.parts, 1) << "20 s is too short for parts of 30 s";
    std::filesystem::remove(l);
    std::filesystem::remove(r);

    const std::atomic<bool> cancel{true};
    EXPECT_EQ(CVChannelImport::run(path, l, r, 4, none, &cancel, nullptr, 44100).status,
              CVChannelImport::Status::Cancelled);

    const CVChannelImport::Outcome unwritable = CVChannelImport::run(
        path, dir.file("missing/l.wav"), dir.file("missing/r.wav"), 4, none, nullptr, nullptr,
        44100);
    EXPECT_EQ(unwritable.status, CVChannelImport::Status::Failed);
    EXPECT_FALSE(unwritable.error.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              0);
}
