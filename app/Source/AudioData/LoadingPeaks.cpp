#include "AudioData/LoadingPeaks.h"

#include <algorithm>

void LoadingPeaks::reset(int64_t pairs) {
    std::lock_guard lock(mutex_);
    const auto n = size_t(std::max<int64_t>(pairs, 0));
    left_.assign(n, 0.0f);
    right_.assign(n, 0.0f);
    came_.assign(n, 0);
}

void LoadingPeaks::add(int64_t first, const float* left, const float* right, size_t count) {
    if (first < 0 || count == 0) return;
    std::lock_guard lock(mutex_);
    const size_t end = size_t(first) + count;
    if (end > left_.size()) {
        left_.resize(end, 0.0f);
        right_.resize(end, 0.0f);
        came_.resize(end, 0);
    }
    for (size_t i = 0; i < count; ++i) {
        const size_t at = size_t(first) + i;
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
    const size_t pairs = left_.size();
    if (pairs == 0) return out;
    for (int c = 0; c < columns; ++c) {
        const size_t from = pairs * size_t(c) / size_t(columns);
        const size_t to = std::max(from + 1, pairs * size_t(c + 1) / size_t(columns));
        for (size_t i = from; i < to && i < pairs; ++i)
            if (came_[i]) {
                out.left[size_t(c)] = std::max(out.left[size_t(c)], left_[i]);
                out.right[size_t(c)] = std::max(out.right[size_t(c)], right_[i]);
            }
    }
    return out;
}

int64_t LoadingPeaks::pairs() const {
    std::lock_guard lock(mutex_);
    return int64_t(left_.size());
}
