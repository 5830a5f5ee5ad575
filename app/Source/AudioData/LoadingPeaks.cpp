/*
 * Summarises the peaks of a file while it decodes, in a bounded number of blocks. reset chooses
 * how many pairs share a block, add raises each block's maximum in whatever order the stretches
 * arrive, and columns reduces the blocks to the width asked for. The mutex covers the block size
 * and arrays together, since an index is only valid for the size it was computed with.
 */
#include "AudioData/LoadingPeaks.h"

#include <algorithm>

namespace {
// Enough for the widest screen at 2x; a 3-hour file then costs 80 kB, not 20 MB.
constexpr int64_t kMostBlocks = 8192;
} // namespace

void LoadingPeaks::reset(int64_t pairs) {
    std::lock_guard lock(mutex_);
    pairs_ = std::max<int64_t>(pairs, 0);
    // Rounded up so the expected pairs fit: 20000 pairs give 3 per block and 6667 blocks.
    pairsPerBlock_ = std::max<int64_t>(1, (pairs_ + kMostBlocks - 1) / kMostBlocks);
    const auto blocks = size_t((pairs_ + pairsPerBlock_ - 1) / pairsPerBlock_);
    left_.assign(blocks, 0.0f);
    right_.assign(blocks, 0.0f);
    came_.assign(blocks, 0);
}

void LoadingPeaks::add(int64_t first, const float* left, const float* right, size_t count) {
    if (first < 0 || count == 0) return;
    std::lock_guard lock(mutex_);
    pairs_ = std::max(pairs_, first + int64_t(count));
    const auto blocks = size_t((pairs_ + pairsPerBlock_ - 1) / pairsPerBlock_);
    // Extra pairs keep the block size, so the count can pass kMostBlocks.
    if (blocks > left_.size()) {
        left_.resize(blocks, 0.0f);
        right_.resize(blocks, 0.0f);
        came_.resize(blocks, 0);
    }
    for (size_t i = 0; i < count; ++i) {
        const auto at = size_t((first + int64_t(i)) / pairsPerBlock_);
        left_[at] = std::max(left_[at], left[i]);
        right_[at] = std::max(right_[at], right[i]);
        came_[at] = 1;
    }
}

LoadingPeaks::Columns LoadingPeaks::columns(int columns) const {
    Columns out;
    if (columns <= 0) return out;
    out.left.assign(size_t(columns), -1.0f);
    out.right.assign(size_t(columns), -1.0f);
    std::lock_guard lock(mutex_);
    const size_t blocks = left_.size();
    if (blocks == 0) return out;
    for (int c = 0; c < columns; ++c) {
        const size_t from = blocks * size_t(c) / size_t(columns);
        // Takes at least one block: with 4 blocks in 8 columns, columns 0 and 1 both show block 0.
        const size_t to = std::max(from + 1, blocks * size_t(c + 1) / size_t(columns));
        for (size_t i = from; i < to && i < blocks; ++i)
            if (came_[i]) {
                out.left[size_t(c)] = std::max(out.left[size_t(c)], left_[i]);
                out.right[size_t(c)] = std::max(out.right[size_t(c)], right_[i]);
            }
    }
    return out;
}

int64_t LoadingPeaks::pairs() const {
    std::lock_guard lock(mutex_);
    return pairs_;
}
