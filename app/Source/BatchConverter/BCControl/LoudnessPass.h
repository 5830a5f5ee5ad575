#pragma once

#include "BatchConverter/BCControl/LoudnessMeter.h"
#include "BatchConverter/BCControl/MusicConverter.h"

#include "CVTypes.h"

#include <QString>

#include <atomic>
#include <memory>
#include <vector>

// The measuring pass: what a conversion would write for one item, in the output's rate and
// channels, measured without writing anything. A long item is cut in two halves measured at
// once, the second from a movie of its own on a helper thread (libebur128's true-peak
// oversampling costs more than the decoding). The first half runs on 300 ms past the cut, so
// both meters together see exactly the gating blocks one meter would: blocks end every 100 ms
// from the item's start, and the cut falls on such a step.
//
// run() blocks the calling thread; cancel() and measuredSeconds() may be called from any
// thread meanwhile.
class LoudnessPass {
public:
    // Items shorter than this are measured in one piece. Seconds.
    static constexpr double kShortestSplit = 20.0;

    LoudnessPass();
    ~LoudnessPass();
    LoudnessPass(const LoudnessPass&) = delete;
    LoudnessPass& operator=(const LoudnessPass&) = delete;

    // `path` names the output format (nothing is created there), `format` its settings. No
    // measurement (nullopt fields) when nothing could be read or the pass was cancelled.
    LoudnessMeter::Measurement run(const QString& path, const CVFFMovieFileOutputFormat& format,
                                   const MusicConverterItem& item);
    // The last run's meters (one per half), for measuring several runs as one album.
    std::vector<std::unique_ptr<LoudnessMeter>> takeMeters() { return std::move(meters_); }
    // Holds for every later run, as a converter's cancel does; a pass is not reused after it.
    void cancel();
    bool wasCancelled() const { return cancelled_; }
    // Seconds of the item measured so far, over both halves.
    double measuredSeconds() const;
    // Back to 0, once the pass is counted elsewhere.
    void resetMeasuredSeconds();

private:
    MusicConverter halves_[2];
    std::vector<std::unique_ptr<LoudnessMeter>> meters_;
    std::atomic<bool> cancelled_{false};
};
