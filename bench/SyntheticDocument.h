#pragma once

#include "Editor/View/AudioEditViewDataSource.h"

#include <QString>

#include <random>
#include <vector>

class AudioEditController;

// The synthetic document the drawing benchmarks share: a 30 s speech-like take, and channels
// cut from it into 1-5 s pieces at random places with some silence and a few hundred fades.
namespace syntheticdocument {

constexpr double kTakeSeconds = 30.0;

// Phrases of syllables on a voiced tone with some breath noise; the right channel quieter.
bool writeSpeechLikeTake(const QString& path);
// `seconds` of pieces of the take's channel `nameID`, with 300 fades.
void fillChannel(AudioEditController& channel, const QString& nameID, double seconds,
                 std::mt19937& random);

// The frame times' median.
double median(std::vector<double> values);

// The views' data source: the document's length alone.
struct Pane : AudioEditViewDataSource {
    double length = 0;
    double lengthOfDataSource() const override { return length; }
};

} // namespace syntheticdocument
