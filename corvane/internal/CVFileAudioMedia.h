#pragma once

#include "CVDecodedMedia.h"

#include <memory>
#include <string>

namespace cv {

// The best audio stream of a media file, decoded with FFmpeg. Other streams are discarded
// at the demuxer, so a video file costs no video decoding.
class CVFileAudioMedia : public CVDecodedMedia {
public:
    // None when the file cannot be read or holds no audio that decodes. A file whose
    // container states no length, or only one guessed from its bitrate, is measured: by its
    // packets, or by decoding it once to its end.
    static std::shared_ptr<CVFileAudioMedia> open(const std::string& path);

    CVTime duration() const override { return duration_; }
    bool isCut() const override { return cut_; }

protected:
    bool nextBlock(Block& block) override;
    bool restartAt(CVTime time) override;

private:
    CVFileAudioMedia() = default;
    static std::shared_ptr<CVFileAudioMedia> openStream(const std::string& path);
    static CVTime measuredByPackets(const std::string& path);
    static CVTime measuredByDecoding(const std::string& path);
    bool decodeFrame();
    void fillBlock(Block& block) const;

    FormatContextPtr format_;
    CodecContextPtr codec_;
    FramePtr frame_;
    PacketPtr packet_;
    int stream_ = -1;
    int64_t streamStart_ = 0; // stream time base
    CVTime duration_ = 0;
    bool cut_ = false;
    bool pending_ = false; // frame_ holds a decoded frame not handed out yet
    bool inputEnded_ = false;
};

} // namespace cv
