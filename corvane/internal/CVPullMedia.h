#pragma once

#include "CVDecodedMedia.h"

#include <vector>

class CVWavSource;

namespace cv {

// The endless stream of a pull source, read in blocks of 1024 frames.
class CVPullMedia : public CVDecodedMedia {
public:
    explicit CVPullMedia(CVWavSource& source);
    ~CVPullMedia() override;

    // Long enough never to end during a session, small enough to scale without overflow.
    CVTime duration() const override { return CVTime(1) << 50; }

protected:
    bool nextBlock(Block& block) override;
    bool restartAt(CVTime time) override;

private:
    CVWavSource& source_;
    std::vector<uint8_t> buffer_;
    const uint8_t* planes_[1] = {nullptr};
    AVChannelLayout layout_{};
    int64_t frame_ = 0;
};

} // namespace cv
