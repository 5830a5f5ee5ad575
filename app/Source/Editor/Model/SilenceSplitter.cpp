/*
 * Chooses split times from a track of peak levels. Runs of quiet levels become silences in
 * ascending time, an optional step thins them to the one nearest each target, and a single pass
 * from left to right puts marks at the middles that keep enough distance from their neighbours.
 * The binary searches and the running previous mark rely on that ascending order.
 */
#include "Editor/Model/SilenceSplitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Silence {
    double from = 0, to = 0; // seconds
    double middle() const { return (from + to) / 2.0; }
};

std::vector<Silence> silences(const std::vector<float>& levels, double from,
                              const SilenceSplitter::Settings& settings) {
    // Amplitude decibels, hence the 20: -20 dB gives 0.1, and the default -50 dB about 0.00316.
    const float threshold = float(std::pow(10.0, settings.thresholdDb / 20.0));
    // A level is the peak of its window, so windows straddling a silence's edges count as
    // sound: a silence shows one window shorter than it is.
    const double shortest = settings.shortestSilence * SilenceSplitter::kLevelsPerSecond - 1.0;
    std::vector<Silence> found;
    const size_t n = levels.size();
    size_t k = 0;
    while (k < n) {
        // Negated so that a NaN level counts as sound; the inner loop stops at one too.
        if (!(levels[k] < threshold)) {
            ++k;
            continue;
        }
        const size_t start = k;
        while (k < n && levels[k] < threshold)
            ++k;
        // With the default 1.5 s, shortest is 1.5 * 200 - 1 = 299 levels. k is one past the run's
        // last quiet level, so the silence ends where that level's window does.
        if (start > 0 && k < n && double(k - start) >= shortest)
            found.push_back({from + double(start) / SilenceSplitter::kLevelsPerSecond,
                             from + double(k) / SilenceSplitter::kLevelsPerSecond});
    }
    return found;
}

// The silence nearest each step from the start; each taken once.
std::vector<Silence> nearestEachStep(const std::vector<Silence>& candidates, double from, double to,
                                     double step) {
    std::vector<Silence> chosen;
    if (candidates.empty() || !(step > 0)) return chosen;
    for (double target = from + step; target < to; target += step) {
        const auto after =
            std::lower_bound(candidates.begin(), candidates.end(), target,
                             [](const Silence& s, double t) { return s.middle() < t; });
        auto best = after == candidates.end() ? candidates.end() - 1 : after;
        // A tie goes to the earlier silence: for a target of 600 s, middles at 590 and 610 give
        // 590. Past the last middle, best is that last silence already.
        if (after != candidates.begin() &&
            target - (after - 1)->middle() <= best->middle() - target)
            best = after - 1;
        // Targets only rise, so a repeated choice can only equal the last one taken.
        if (chosen.empty() || chosen.back().middle() != best->middle()) chosen.push_back(*best);
    }
    return chosen;
}

} // namespace

SilenceSplitter::Result SilenceSplitter::marksAtSilences(const std::vector<float>& levels,
                                                         double from,
                                                         std::vector<double> boundaries,
                                                         const Settings& settings) {
    Result result;
    std::vector<Silence> candidates = silences(levels, from, settings);
    result.silencesFound = candidates.size();
    if (settings.everyMinutes > 0)
        candidates =
            nearestEachStep(candidates, from, from + double(levels.size()) / kLevelsPerSecond,
                            settings.everyMinutes * 60.0);
    std::sort(boundaries.begin(), boundaries.end());
    const double shortest = std::max(settings.shortestSegment, 0.0);
    // Lets the first mark pass the length test when no boundary lies before it.
    double previous = -std::numeric_limits<double>::infinity();
    for (const Silence& silence : candidates) {
        // A silence that holds a mark already is split there.
        const auto inside = std::lower_bound(boundaries.begin(), boundaries.end(), silence.from);
        if (inside != boundaries.end() && *inside <= silence.to) continue;
        const double mark = silence.middle();
        const auto next = std::upper_bound(boundaries.begin(), boundaries.end(), mark);
        // The segment before starts at the later of the last placed mark and the last boundary.
        // With a boundary at 100, a mark placed at 112 and a 10 s minimum, a middle at 118 is
        // dropped and one at 125 passes this side.
        if (next != boundaries.begin()) previous = std::max(previous, *(next - 1));
        const bool longEnoughBefore = mark - previous >= shortest;
        const bool longEnoughAfter = next == boundaries.end() || *next - mark >= shortest;
        if (!longEnoughBefore || !longEnoughAfter) continue;
        result.marks.push_back(mark);
        previous = mark;
    }
    return result;
}
