#pragma once

#include <memory>

class CVFFMovie;

// One stretch of an opened movie to write.
struct MusicConverterItem {
    std::shared_ptr<CVFFMovie> movie;
    double start = 0.0;    // seconds into the movie
    double duration = 0.0; // seconds
    double fadeIn = 0.0;   // seconds
    double fadeOut = 0.0;  // seconds
    // -1: both channels as decoded; 0: left copied over right; 1: right copied over left.
    // Into a mono output, 0 or 1 writes that channel of the source alone.
    int32_t channel = -1;
};
