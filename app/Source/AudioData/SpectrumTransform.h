#pragma once

#include <cstdint>
#include <vector>

// One windowed real FFT (FFTW, single precision) from a frame of mono samples to the level of
// each bin as a byte code of 0.5 dB steps (codeOfDb). Levels are scaled so that a full-scale
// sine reads 0 dB in its bin. One object per thread: execute is FFTW's only thread-safe call,
// so plans are made and freed under one process-wide lock.
class SpectrumTransform {
public:
    // dB of code 0 and code 255; anything quieter reads as code 0, louder as 255.
    static constexpr double kBottomDb = -127.5;
    static constexpr double kTopDb = 0.0;
    static constexpr double kDbPerCode = 0.5;

    // `windowSize` frames, a power of two from 64 to 16384.
    explicit SpectrumTransform(int windowSize);
    ~SpectrumTransform();
    SpectrumTransform(const SpectrumTransform&) = delete;
    SpectrumTransform& operator=(const SpectrumTransform&) = delete;

    int windowSize() const { return size_; }
    int bins() const { return size_ / 2 + 1; }

    // `samples`: windowSize() samples; `codes`: room for bins() codes.
    void transform(const float* samples, uint8_t* codes);

    static uint8_t codeOfDb(double db);
    static double dbOfCode(int code) { return kBottomDb + kDbPerCode * code; }

private:
    int size_;
    std::vector<float> window_;
    float scale_; // turns |X| into the amplitude of a sine
    float* in_ = nullptr;
    void* out_ = nullptr;  // fftwf_complex[bins]
    void* plan_ = nullptr; // fftwf_plan
};
