#pragma once

#include <cstddef>
#include <vector>

// Where split marks go at the silences of a level track: at the middle of each silence long
// enough and holding no mark yet, never so that a segment gets shorter than asked, and, for
// audiobooks, only at the silence nearest each step of so many minutes. Levels are linear peaks
// (0..1), one per 1/kLevelsPerSecond s; times are seconds on the document's timeline.
class SilenceSplitter {
public:
    static constexpr int kLevelsPerSecond = 200;

    struct Settings {
        double thresholdDb = -50.0;   // dBFS; quieter is silence
        double shortestSilence = 1.5; // seconds
        double shortestSegment = 10.0;
        double everyMinutes = 0.0; // 0: every silence found
    };
    struct Result {
        std::vector<double> marks; // ascending
        // Silences long enough, before the segment and step rules chose among them.
        size_t silencesFound = 0;
    };

    // `levels` start at `from`. `boundaries` are the times segments are measured against: the
    // document's start and end and the marks already there; no mark is put on one of them.
    // A silence that touches either end of the levels is not between two sounds, and is left.
    static Result marksAtSilences(const std::vector<float>& levels, double from,
                                  std::vector<double> boundaries, const Settings& settings);
};
