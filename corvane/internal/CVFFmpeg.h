#pragma once

// Owning handles for FFmpeg objects; only corvane sources include this.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <memory>
#include <string>

namespace cv {

struct FormatContextCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecContextFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwrFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
struct AudioFifoFreer {
    void operator()(AVAudioFifo* f) const { av_audio_fifo_free(f); }
};

using FormatContextPtr = std::unique_ptr<AVFormatContext, FormatContextCloser>;
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using SwrPtr = std::unique_ptr<SwrContext, SwrFreer>;
using AudioFifoPtr = std::unique_ptr<AVAudioFifo, AudioFifoFreer>;

// Native-order layout for a mask, or the default order for a channel count when the mask is 0.
AVChannelLayout layoutFromMask(uint64_t mask, int fallbackChannels = 2);
// The mask of a layout; unordered layouts map to the default layout of their channel count.
uint64_t maskFromLayout(const AVChannelLayout& layout);

// Opens a local media file and reads its stream information; null when either fails.
// Only the file protocol is allowed, so a playlist or concat file cannot make us open URLs,
// and only a regular file (CVRegularFile), so nothing blocks or reads without end.
FormatContextPtr openLocalInput(const std::string& path);

// Sends FFmpeg's log to stderr, errors only; safe to call many times.
void installLogHandler();

} // namespace cv
