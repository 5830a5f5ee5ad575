#include "CVFileAudioMedia.h"

#include "CVCutFile.h"

#include <cmath>

namespace cv {

namespace {
// Decoding restarts this long before a seek target, so lossy decoders have primed their
// state (bit reservoirs, overlapping windows) by the time the target frame comes out.
constexpr CVTime kSeekPreroll = AV_TIME_BASE / 10;
// Undecodable packets in a row after which a stream counts as ended.
constexpr int kMaxDecodeErrors = 2000;
} // namespace

std::shared_ptr<CVFileAudioMedia> CVFileAudioMedia::open(const std::string& path) {
    std::shared_ptr<CVFileAudioMedia> media = openStream(path);
    if (!media) return nullptr;
    if (media->duration_ <= 0) media->duration_ = measuredByPackets(path);
    const CVCutFile::Finding cut = CVCutFile::examine(path, media->format_->iformat->name);
    media->cut_ = cut.cut;
    // FFmpeg caps a cut WAV's stated length at what is there; the statement is taken instead,
    // so that the file ends before its length, as a cut file of any other format does.
    if (cut.statedScale != 1.0)
        media->duration_ = std::llround(double(media->duration_) * cut.statedScale);
    return media;
}

// Walking the packets reads the file but decodes nothing; packets that state no length of
// their own leave it to a decode.
CVTime CVFileAudioMedia::measuredByPackets(const std::string& path) {
    const FormatContextPtr format = openLocalInput(path);
    if (!format) return 0;
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return 0;
    const PacketPtr packet(av_packet_alloc());
    if (!packet) return 0;
    int64_t total = 0; // stream time base
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        const bool ours = packet->stream_index == index;
        const int64_t length = packet->duration;
        av_packet_unref(packet.get());
        if (!ours) continue;
        if (length <= 0) return measuredByDecoding(path);
        total += length;
    }
    return av_rescale_q(total, format->streams[index]->time_base, AV_TIME_BASE_Q);
}

// A container that states no length (WavPack written to a pipe, a raw stream) is measured by
// decoding a second opening of the file to its end, so what plays is what counts.
CVTime CVFileAudioMedia::measuredByDecoding(const std::string& path) {
    const std::shared_ptr<CVFileAudioMedia> counter = openStream(path);
    if (!counter) return 0;
    double seconds = 0.0;
    do {
        const AVFrame* frame = counter->frame_.get();
        seconds += double(frame->nb_samples) / frame->sample_rate;
    } while (counter->decodeFrame());
    return std::llround(seconds * AV_TIME_BASE);
}

std::shared_ptr<CVFileAudioMedia> CVFileAudioMedia::openStream(const std::string& path) {
    std::shared_ptr<CVFileAudioMedia> media(new CVFileAudioMedia);
    media->format_ = openLocalInput(path);
    if (!media->format_) return nullptr;
    AVFormatContext* format = media->format_.get();

    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder) return nullptr;
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (static_cast<int>(i) != index) format->streams[i]->discard = AVDISCARD_ALL;
    AVStream* stream = format->streams[index];
    media->stream_ = index;

    media->codec_.reset(avcodec_alloc_context3(decoder));
    AVCodecContext* codec = media->codec_.get();
    if (!codec || avcodec_parameters_to_context(codec, stream->codecpar) < 0) return nullptr;
    codec->pkt_timebase = stream->time_base;
    if (avcodec_open2(codec, decoder, nullptr) < 0) return nullptr;

    media->frame_.reset(av_frame_alloc());
    media->packet_.reset(av_packet_alloc());
    if (!media->frame_ || !media->packet_) return nullptr;
    media->streamStart_ = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    // A length guessed from the bitrate (an MP3 without a VBR header) can be far off either
    // way: too short, and the end of the audio would never be read. It is measured instead.
    if (format->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE)
        media->duration_ = 0;
    else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        media->duration_ = av_rescale_q(stream->duration, stream->time_base, AV_TIME_BASE_Q);
    else if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        media->duration_ = format->duration;

    // A file counts as audio only once a frame decodes; that frame is kept for the first read.
    if (!media->decodeFrame()) return nullptr;
    media->pending_ = true;
    const AVFrame* frame = media->frame_.get();
    media->native_.sample_fmt = AV_SAMPLE_FMT_FLT;
    media->native_.channel_layout = maskFromLayout(frame->ch_layout);
    media->native_.sample_rate = frame->sample_rate;
    if (media->native_.sample_rate <= 0) return nullptr;
    return media;
}

bool CVFileAudioMedia::decodeFrame() {
    AVCodecContext* codec = codec_.get();
    int errors = 0;
    for (;;) {
        const int received = avcodec_receive_frame(codec, frame_.get());
        if (received == 0) {
            if (frame_->nb_samples > 0 && frame_->sample_rate > 0 &&
                frame_->ch_layout.nb_channels > 0)
                return true;
            continue;
        }
        if (received == AVERROR_EOF) return false;
        if (received != AVERROR(EAGAIN)) {
            if (++errors > kMaxDecodeErrors) return false;
            continue;
        }
        if (inputEnded_) return false;
        const int read = av_read_frame(format_.get(), packet_.get());
        if (read < 0) {
            inputEnded_ = true;
            avcodec_send_packet(codec, nullptr);
            continue;
        }
        if (packet_->stream_index != stream_) {
            av_packet_unref(packet_.get());
            continue;
        }
        const int sent = avcodec_send_packet(codec, packet_.get());
        av_packet_unref(packet_.get());
        if (sent < 0 && sent != AVERROR(EAGAIN) && ++errors > kMaxDecodeErrors) return false;
    }
}

void CVFileAudioMedia::fillBlock(Block& block) const {
    const AVFrame* frame = frame_.get();
    block.data = frame->extended_data;
    block.frames = frame->nb_samples;
    block.sampleFormat = frame->format;
    block.layout = &frame->ch_layout;
    block.sampleRate = frame->sample_rate;
    block.startFrame = -1;
    const int64_t pts = frame->best_effort_timestamp;
    if (pts != AV_NOPTS_VALUE) {
        const AVRational timeBase = format_->streams[stream_]->time_base;
        block.startFrame =
            av_rescale_q(pts - streamStart_, timeBase, AVRational{1, frame->sample_rate});
    }
}

bool CVFileAudioMedia::nextBlock(Block& block) {
    if (pending_) {
        pending_ = false;
        fillBlock(block);
        return true;
    }
    if (!decodeFrame()) return false;
    fillBlock(block);
    return true;
}

bool CVFileAudioMedia::restartAt(CVTime time) {
    AVStream* stream = format_->streams[stream_];
    const CVTime from = std::max<CVTime>(time - kSeekPreroll, 0);
    const int64_t target = streamStart_ + av_rescale_q(from, AV_TIME_BASE_Q, stream->time_base);
    pending_ = false;
    inputEnded_ = false;
    if (av_seek_frame(format_.get(), stream_, target, AVSEEK_FLAG_BACKWARD) < 0 &&
        av_seek_frame(format_.get(), stream_, target, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0 &&
        avformat_seek_file(format_.get(), -1, INT64_MIN, 0, 0, 0) < 0)
        return false;
    avcodec_flush_buffers(codec_.get());
    return true;
}

} // namespace cv
