// tessaro-bench decode SRC: decodes SRC through CVFFMovie to 44100 Hz stereo float, as playback
// and import read it, and prints "decoded N frames in S s".
#include "BenchCommand.h"

#include "CVFFMovie.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// Frames the movie's medias delivered: the output position of the longest one, since several
// audio streams are read side by side and mixed.
int64_t framesDelivered(const CVFFMovie& movie) {
    int64_t frames = 0;
    for (const auto& media : movie.audios())
        frames = std::max(frames, media->position());
    return frames;
}

int run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: tessaro-bench decode SRC\n");
        return 2;
    }
    const std::string& source = args[0];
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error)) {
        std::fprintf(stderr, "decode: %s: no such file\n", source.c_str());
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    CVFFMovie movie;
    if (!movie.open(source)) {
        std::fprintf(stderr, "decode: %s: no usable audio stream\n", source.c_str());
        return 1;
    }
    movie.configOutputFormat(movie.defaultOutputFormat());
    constexpr int kChunkFrames = 4096;
    std::vector<float> chunk(2 * kChunkFrames);
    while (movie.readSample(chunk.data(), kChunkFrames)) {
    }
    const int64_t frames = framesDelivered(movie);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (frames == 0) {
        std::fprintf(stderr, "decode: %s: the audio stream yields no frames\n", source.c_str());
        return 1;
    }
    std::printf("decoded %lld frames in %.3f s\n", static_cast<long long>(frames), seconds);
    return 0;
}

const bool registered = registerBenchCommand(
    {"decode", "SRC   decode through CVFFMovie to 44100 Hz stereo float", run});

} // namespace
