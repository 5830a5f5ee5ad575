#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

// Decodes a file's audio into one mono WAV file per side (left, right) at 44100 Hz on several
// threads at once, the samples bit for bit those of a decode from the start on one thread:
// 16-bit integers where the decoder gives those (CD-quality FLAC and WAV), 32-bit floats
// otherwise. The file is cut at packet boundaries into parts; each part has a demuxer and a
// decoder of its own, which start a few packets before the cut so that the decoder's state (an
// MP3 bit reservoir and filter bank) is the one a decode from the start has there,
// and each part writes its frames where they belong in both files. A packet walk first learns
// where every packet starts and what it decodes to; a part that decodes to anything else, and
// a file whose codec keeps state that need not converge (AAC, Opus, Vorbis), is left to one
// thread.
class CVChannelImport {
public:
    static constexpr int kRate = 44100;

    // A run of decoded frames of one part, in order within that part.
    struct Frames {
        int part = 0;
        int64_t first = 0; // frame index from the start of the audio
        const float* left = nullptr;
        const float* right = nullptr;
        int count = 0;
    };
    // Called on the part's own thread; must not block for long.
    using Sink = std::function<void(const Frames&)>;

    enum class Status {
        Written,   // both files are in place
        NotTaken,  // not taken (a codec, rate or format it does not split, a part that did
                   // not decode as planned): nothing was written, decode it the usual way
        Failed,    // a file could not be written; `error` says why, nothing is left
        Cancelled, // nothing is left
    };
    struct Outcome {
        Status status = Status::NotTaken;
        int parts = 1;
        int64_t frames = 0;
        std::string error;
        std::string why; // why it was not taken
        bool walkedInHalves = false;
    };

    // Parts are at least this long (a shorter file is one part): a demuxer of its own costs
    // more than a second core saves on less.
    static constexpr int64_t kShortestPart = int64_t{kRate} * 30;
    // A FLAC of this many bytes or more has its packet walk made in two halves at once.
    static constexpr int64_t kWalkInHalvesFrom = int64_t{64} << 20;

    CVChannelImport() = delete;

    // `parts`: at most this many threads, each with at least `shortestPart` frames; one part is
    // decoded on the calling thread.
    // `progress` (0..1) and `cancel` may be shared with other threads.
    static Outcome run(const std::string& source, const std::string& leftPath,
                       const std::string& rightPath, int parts, const Sink& sink,
                       const std::atomic<bool>* cancel, std::atomic<float>* progress,
                       int64_t shortestPart = kShortestPart,
                       int64_t walkInHalvesFrom = kWalkInHalvesFrom);
};
