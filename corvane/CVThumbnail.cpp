/*
 * Turns a media file into one small RGBA picture. The entry point picks the first real video
 * stream and the first attached cover, tries the video, and falls back to the cover when no frame
 * comes out. Both routes open a decoder the same way and pass the decoded frame through one
 * scaling step. Failures come back as a null image, with no error text.
 */
#include "CVThumbnail.h"

#include "CVFFmpeg.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace cv {

namespace {

// Undecodable packets after which a thumbnail gives up.
constexpr int kMaxPackets = 500;

struct SwsFreer {
    void operator()(SwsContext* c) const { sws_freeContext(c); }
};

CVImage scaleToFit(const AVFrame* frame, int width, int height) {
    if (frame->width <= 0 || frame->height <= 0 || width <= 0 || height <= 0) return {};
    // The smaller ratio makes both sides fit: 1000x500 into 250x250 gives 0.25, so 250x125. Small
    // pictures are enlarged too.
    const double scale = std::min(static_cast<double>(width) / frame->width,
                                  static_cast<double>(height) / frame->height);
    CVImage image;
    // Truncation could give 0 for a very thin picture: 4000x10 into 100x100 has a height of 0.25,
    // raised to 1 here.
    image.width = std::max(1, static_cast<int>(frame->width * scale));
    image.height = std::max(1, static_cast<int>(frame->height * scale));
    std::unique_ptr<SwsContext, SwsFreer> sws(sws_getContext(
        frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), image.width,
        image.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!sws) return {};
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    uint8_t* planes[4] = {image.rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {image.width * 4, 0, 0, 0};
    if (sws_scale(sws.get(), frame->data, frame->linesize, 0, frame->height, planes, strides) <= 0)
        return {};
    return image;
}

CodecContextPtr openDecoder(const AVStream* stream) {
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder) return nullptr;
    CodecContextPtr codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0) return nullptr;
    codec->pkt_timebase = stream->time_base;
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0) return nullptr;
    return codec;
}

CVImage coverPicture(const AVStream* stream, int width, int height) {
    CodecContextPtr codec = openDecoder(stream);
    FramePtr frame(av_frame_alloc());
    if (!codec || !frame) return {};
    if (avcodec_send_packet(codec.get(), &stream->attached_pic) < 0) return {};
    // A null packet starts draining, so a decoder that holds frames back still releases this
    // single picture.
    avcodec_send_packet(codec.get(), nullptr);
    if (avcodec_receive_frame(codec.get(), frame.get()) < 0) return {};
    return scaleToFit(frame.get(), width, height);
}

CVImage videoFrame(AVFormatContext* format, int index, CVTime time, int width, int height) {
    AVStream* stream = format->streams[index];
    CodecContextPtr codec = openDecoder(stream);
    FramePtr frame(av_frame_alloc());
    PacketPtr packet(av_packet_alloc());
    if (!codec || !frame || !packet) return {};
    const int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    // Stream timestamps need not begin at 0, so the start is added: 2 s at a 1/90000 time base
    // with start 3600 gives 183600.
    const int64_t target =
        start + av_rescale_q(std::max<CVTime>(time, 0), AV_TIME_BASE_Q, stream->time_base);
    // Seeks to a keyframe at or before the target, as later frames depend on it; the loop then
    // decodes forward. If the seek fails, decoding simply goes on from the current position.
    if (time > 0) av_seek_frame(format, index, target, AVSEEK_FLAG_BACKWARD);
    CVImage best;
    for (int packets = 0; packets < kMaxPackets;) {
        const int received = avcodec_receive_frame(codec.get(), frame.get());
        if (received == 0) {
            // Kept even when too early, so a time past the end yields the last frame decoded.
            best = scaleToFit(frame.get(), width, height);
            if (frame->best_effort_timestamp == AV_NOPTS_VALUE ||
                frame->best_effort_timestamp >= target)
                return best;
            continue;
        }
        if (received == AVERROR_EOF) break;
        if (av_read_frame(format, packet.get()) < 0) {
            // At the end of input the decoder is drained; its remaining frames arrive before
            // AVERROR_EOF ends the loop.
            avcodec_send_packet(codec.get(), nullptr);
            continue;
        }
        if (packet->stream_index == index) {
            avcodec_send_packet(codec.get(), packet.get());
            ++packets;
        }
        av_packet_unref(packet.get());
    }
    return best;
}

} // namespace

CVImage thumbnailOfFile(const std::string& path, CVTime time, int width, int height) {
    FormatContextPtr format = openLocalInput(path);
    if (!format) return {};
    AVFormatContext* raw = format.get();
    int cover = -1;
    int video = -1;
    for (unsigned i = 0; i < raw->nb_streams; ++i) {
        const AVStream* stream = raw->streams[i];
        if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) continue;
        if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) {
            if (cover < 0) cover = static_cast<int>(i);
        } else if (video < 0) {
            video = static_cast<int>(i);
        }
    }
    if (video >= 0) {
        // The demuxer may drop packets of other streams. The cover stays usable because its
        // picture is held in the stream itself.
        for (unsigned i = 0; i < raw->nb_streams; ++i)
            if (static_cast<int>(i) != video) raw->streams[i]->discard = AVDISCARD_ALL;
        CVImage image = videoFrame(raw, video, time, width, height);
        if (!image.isNull()) return image;
    }
    if (cover >= 0) return coverPicture(raw->streams[cover], width, height);
    return {};
}

} // namespace cv
