#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

// The peak pairs of a file being opened, as far as its decode has reached them, for the window
// to show it filling in before the open ends. The decode's threads add stretches of pairs in
// any order; the window reads columns of them. A long file's pairs are kept in blocks (the
// largest of each), a few thousand for the whole file. Every method may be called from any
// thread.
class LoadingPeaks {
public:
    // Forgets what was shown and expects about `pairs` pairs (more are taken as they come).
    void reset(int64_t pairs);
    // Pairs from `first` on, each raising what that pair shows (a pair cut between two parts
    // comes twice, one half each).
    void add(int64_t first, const float* left, const float* right, size_t count);

    // The whole file in `columns` columns: per column the largest peak of the pairs that have
    // come, -1 for a column none of whose pairs has come yet. With as many columns as pairs (a
    // file of up to some 40 s) a column is a pair.
    struct Columns {
        std::vector<float> left, right;
    };
    Columns columns(int columns) const;
    // Pairs expected or come so far.
    int64_t pairs() const;

private:
    mutable std::mutex mutex_;
    int64_t pairs_ = 0;
    int64_t pairsPerBlock_ = 1;
    std::vector<float> left_, right_; // per block
    std::vector<uint8_t> came_;
};
