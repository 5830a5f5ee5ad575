#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One fuzz target: what libFuzzer calls (scripts/fuzz) and what the replay program calls
// (scripts/test). Each target's source defines both functions.

// Once before the first input.
void fuzzInitialize();
// Runs one input through the reader and says what came of it: "refused", or what was made of
// it ("imported 0.125 s"), so a kept finding can be held to its outcome.
std::string fuzzOneInput(const uint8_t* data, size_t size);
