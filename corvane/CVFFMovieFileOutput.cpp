#include "CVFFMovieFileOutput.h"

#include "CVFFmpeg.h"
#include "CVWavFileWriter.h"

extern "C" {
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

using namespace cv;

struct OutputContextCloser {
    void operator()(AVFormatContext* c) const {
        if (c->pb && !(c->oformat->flags & AVFMT_NOFILE)) avio_closep(&c->pb);
        avformat_free_context(c);
    }
};
using OutputContextPtr = std::unique_ptr<AVFormatContext, OutputContextCloser>;

// Converted samples waiting for the fifo or the WAV file; planes share one av_malloc block.
struct SampleBuffer {
    std::vector<uint8_t*> planes;
    int capacity = 0; // frames
    ~SampleBuffer() {
        if (!planes.empty()) av_freep(&planes[0]);
    }
    bool reserve(int frames, int channels, AVSampleFormat format) {
        if (frames <= capacity) return true;
        if (!planes.empty()) av_freep(&planes[0]);
        planes.assign(static_cast<size_t>(channels), nullptr);
        capacity = 0;
        if (av_samples_alloc(planes.data(), nullptr, channels, frames, format, 0) < 0) return false;
        capacity = frames;
        return true;
    }
};

// Frames per encoder call for encoders that take any count (PCM): large enough that the
// per-frame overhead does not show.
constexpr int kVariableFrameSize = 4096;

std::string lowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Pinned rather than guessed: FFmpeg knows no muxer for m4r, and the others must not drift
// to another muxer that lists the same extension.
const AVOutputFormat* containerForPath(const std::string& path) {
    static const struct {
        const char* ext;
        const char* muxer;
    } overrides[] = {
        {"m4a", "ipod"}, {"m4r", "ipod"}, {"m4b", "ipod"},  {"aac", "adts"},
        {"wma", "asf"},  {"aif", "aiff"}, {"aiff", "aiff"}, {"oga", "ogg"},
    };
    const std::string ext = lowerExtension(path);
    if (ext.empty()) return nullptr;
    const AVOutputFormat* container = nullptr;
    for (const auto& o : overrides)
        if (ext == o.ext) container = av_guess_format(o.muxer, nullptr, nullptr);
    if (!container) container = av_guess_format(nullptr, path.c_str(), nullptr);
    if (!container || container->audio_codec == AV_CODEC_ID_NONE) return nullptr;
    return container;
}

bool containerTakes(const AVOutputFormat* container, AVCodecID codec) {
    const int answer = avformat_query_codec(container, codec, FF_COMPLIANCE_NORMAL);
    if (answer >= 0) return answer == 1;
    // Raw stream muxers (AC3, MP2, ...) cannot tell and would write any codec's packets
    // under their extension; only their own codec makes a file that opens again.
    return !(container->flags & AVFMT_NOTIMESTAMPS) || codec == container->audio_codec;
}

int nearestSampleRate(const AVCodec* codec, int wanted) {
    if (!codec->supported_samplerates) return wanted;
    int best = 0;
    for (const int* r = codec->supported_samplerates; *r; ++r) {
        const int64_t d = std::llabs(static_cast<int64_t>(*r) - wanted);
        const int64_t bestD = std::llabs(static_cast<int64_t>(best) - wanted);
        if (!best || d < bestD || (d == bestD && *r > best)) best = *r;
    }
    return best ? best : wanted;
}

// The same layout when the encoder has it, otherwise its first layout with the nearest
// channel count; on a tie the larger count wins.
uint64_t nearestLayout(const AVCodec* codec, uint64_t wanted) {
    if (!codec->ch_layouts) return wanted;
    const int channels = cv_get_channel_layout_nb_channels(wanted);
    uint64_t best = 0;
    int bestChannels = 0;
    for (const AVChannelLayout* l = codec->ch_layouts; l->nb_channels; ++l) {
        const uint64_t mask = maskFromLayout(*l);
        if (mask == wanted) return mask;
        const int n = l->nb_channels;
        const int d = std::abs(n - channels), bestD = std::abs(bestChannels - channels);
        if (!best || d < bestD || (d == bestD && n > bestChannels)) {
            best = mask;
            bestChannels = n;
        }
    }
    return best ? best : wanted;
}

// Float when the encoder takes it, since that is what the system feeds and converting to
// integers first would only lose precision; otherwise the encoder's own first choice.
AVSampleFormat chooseSampleFormat(const AVCodec* codec) {
    if (!codec->sample_fmts) return AV_SAMPLE_FMT_FLT;
    for (const AVSampleFormat* f = codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f)
        if (*f == AV_SAMPLE_FMT_FLT || *f == AV_SAMPLE_FMT_FLTP) return *f;
    return codec->sample_fmts[0];
}

// PCM codecs whose samples are stored in the file exactly as FFmpeg holds them in memory;
// those are written by CVWavFileWriter rather than the wav muxer.
bool plainWavCodec(AVCodecID id, CVWavFileWriter::Encoding* encoding, int* bits) {
    using Encoding = CVWavFileWriter::Encoding;
    static const struct {
        AVCodecID id;
        Encoding encoding;
        int bits;
    } codecs[] = {
        {AV_CODEC_ID_PCM_U8, Encoding::Integer, 8},
        {AV_CODEC_ID_PCM_S16LE, Encoding::Integer, 16},
        {AV_CODEC_ID_PCM_S32LE, Encoding::Integer, 32},
        {AV_CODEC_ID_PCM_F32LE, Encoding::Float, 32},
        {AV_CODEC_ID_PCM_F64LE, Encoding::Float, 64},
    };
    for (const auto& c : codecs)
        if (c.id == id) {
            *encoding = c.encoding;
            *bits = c.bits;
            return true;
        }
    return false;
}

// `first`, then the common values nearest to it: the order in which a refused sample rate or
// bit rate is replaced.
std::vector<int64_t> nearestFirst(int64_t first, std::vector<int64_t> common) {
    std::stable_sort(common.begin(), common.end(), [first](int64_t a, int64_t b) {
        return std::llabs(a - first) < std::llabs(b - first);
    });
    common.erase(std::remove(common.begin(), common.end(), first), common.end());
    common.insert(common.begin(), first);
    return common;
}

const std::vector<int64_t> kCommonRates = {8000,  11025, 12000, 16000, 22050, 24000,
                                           32000, 44100, 48000, 88200, 96000};
const std::vector<int64_t> kCommonBitRates = {
    8000,   16000,  24000,  32000,  40000,  48000,  56000,  64000,  80000,  96000,  112000,
    128000, 144000, 160000, 192000, 224000, 256000, 320000, 384000, 448000, 512000, 640000};

// One mono plane is laid out like one interleaved channel.
bool sameSampleLayout(const CVAudioFormat& in, const CVAudioFormat& out) {
    if (in.sample_rate != out.sample_rate || in.channel_layout != out.channel_layout) return false;
    return in.sample_fmt == out.sample_fmt ||
           (cv_get_channel_layout_nb_channels(in.channel_layout) == 1 &&
            av_get_packed_sample_fmt(static_cast<AVSampleFormat>(out.sample_fmt)) == in.sample_fmt);
}

// writeAudioData takes one buffer of whole frames, so only interleaved input can be fed.
bool validInputFormat(const CVAudioFormat& f) {
    const int channels = cv_get_channel_layout_nb_channels(f.channel_layout);
    return f.sample_fmt > AV_SAMPLE_FMT_NONE && f.sample_fmt < AV_SAMPLE_FMT_NB &&
           f.sample_rate > 0 && channels > 0 &&
           (channels == 1 || !av_sample_fmt_is_planar(static_cast<AVSampleFormat>(f.sample_fmt)));
}

} // namespace

struct CVFFMovieFileOutput::Impl {
    std::string path_;
    CVOutputFile::Commit commit_ = CVOutputFile::Commit::Replace;
    CVOutputFile::Suffix suffix_ = CVOutputFile::Suffix::Numbered;
    std::string committedPath_;
    std::string error_;
    CVOutputFile::BeforeCommit beforeCommit_;
    std::string beforeCommitError_;
    CVFFMovieFileOutputFormat movieFormat_ = movieFileOutputFormatToDefaults();
    CVAudioFormat inputFormat_{};
    bool inputFormatSet_ = false;
    CVTextTags tags_;
    std::vector<CVChapter> chapters_;

    // Chosen by openAudio.
    bool audioOpen_ = false;
    const AVOutputFormat* container_ = nullptr;
    CodecContextPtr encoder_; // none when a plain WAV file is written
    CVWavFileWriter::Encoding wavEncoding_ = CVWavFileWriter::Encoding::Integer;
    int wavBits_ = 0;
    CVAudioFormat outputFormat_{};
    int outputChannels_ = 0;

    // Live between startOutput and stopOutput.
    enum class State { Idle, Writing, Finished } state_ = State::Idle;
    std::unique_ptr<CVOutputFile> file_; // the muxer's; the WAV writer has its own
    OutputContextPtr muxer_;
    AVStream* stream_ = nullptr;
    CVWavFileWriter wav_;
    SwrPtr swr_;
    AudioFifoPtr fifo_;
    FramePtr frame_;
    PacketPtr packet_;
    SampleBuffer converted_;
    int inputFrameBytes_ = 0;
    int frameSize_ = 0;
    bool smallLastFrame_ = false;
    int64_t nextPts_ = 0;
    int64_t framesWritten_ = 0; // input frames
    bool failed_ = false;
    int writeErrno_ = 0; // why the file could not be written, when the system said

    void openAudio();
    bool openEncoder(const AVCodec* codec, int rate, uint64_t layout, int64_t bitRate);
    void encoderOpened();
    bool startOutput();
    bool startMuxer();
    bool addChapters(AVFormatContext* muxer);
    bool startConverter();
    bool write(const uint8_t* bytes, int frames);
    void flushConverter();
    bool take(const uint8_t* const* planes, int frames);
    bool encodeFromFifo(int frames);
    bool encode(AVFrame* frame);
    void stopOutput(bool keep);
    void noteMuxerError() {
        if (!writeErrno_ && muxer_ && muxer_->pb && muxer_->pb->error < 0)
            writeErrno_ = AVUNERROR(muxer_->pb->error);
    }
};

void CVFFMovieFileOutput::Impl::openAudio() {
    audioOpen_ = false;
    encoder_.reset();
    outputFormat_ = {};
    if (state_ != State::Idle) return;
    installLogHandler();

    error_ = "No audio file type for \"" + path_ + "\"";
    container_ = containerForPath(path_);
    if (!container_) return;
    error_ = "This file type cannot hold the chosen audio format";
    if (movieFormat_.audio_codec < 0) return;
    const AVCodecID codecId = movieFormat_.audio_codec > 0
                                  ? static_cast<AVCodecID>(movieFormat_.audio_codec)
                                  : container_->audio_codec;
    const AVCodec* codec = avcodec_find_encoder(codecId);
    if (!codec || codec->type != AVMEDIA_TYPE_AUDIO || !containerTakes(container_, codecId)) return;

    const int wantedRate = movieFormat_.sample_rate > 0 ? movieFormat_.sample_rate : 44100;
    const uint64_t wantedLayout = cv_get_channel_layout_nb_channels(movieFormat_.channel_layout)
                                      ? movieFormat_.channel_layout
                                      : AV_CH_LAYOUT_STEREO;
    const int rate = nearestSampleRate(codec, wantedRate);
    const uint64_t layout = nearestLayout(codec, wantedLayout);

    if (std::strcmp(container_->name, "wav") == 0 &&
        plainWavCodec(codecId, &wavEncoding_, &wavBits_)) {
        outputFormat_ = {chooseSampleFormat(codec), layout, rate};
        outputChannels_ = cv_get_channel_layout_nb_channels(layout);
        audioOpen_ = outputChannels_ <= 65535;
        if (audioOpen_) error_.clear();
        return;
    }

    // Encoders check more than they list: WMA's rate ceiling, the bit rates MP2 and Vorbis
    // take at a given rate. A refused bit rate is replaced by the nearest one the encoder
    // takes (its own default as the last resort); a refused rate or layout by other common
    // rates nearest first, and stereo or mono.
    const int64_t bitRate = movieFormat_.audio_bitrate > 0 ? movieFormat_.audio_bitrate : 0;
    std::vector<int64_t> bitRates =
        bitRate ? nearestFirst(bitRate, kCommonBitRates) : std::vector<int64_t>{};
    bitRates.push_back(0);
    for (int64_t tryBitRate : bitRates)
        if (openEncoder(codec, rate, layout, tryBitRate)) return encoderOpened();

    const uint64_t layouts[] = {layout, nearestLayout(codec, AV_CH_LAYOUT_STEREO),
                                nearestLayout(codec, AV_CH_LAYOUT_MONO)};
    for (int64_t tryRate : nearestFirst(rate, kCommonRates)) {
        if (nearestSampleRate(codec, static_cast<int>(tryRate)) != tryRate) continue;
        for (uint64_t tryLayout : layouts)
            if (openEncoder(codec, static_cast<int>(tryRate), tryLayout, bitRate) ||
                (bitRate && openEncoder(codec, static_cast<int>(tryRate), tryLayout, 0)))
                return encoderOpened();
    }
}

void CVFFMovieFileOutput::Impl::encoderOpened() {
    outputFormat_ = {encoder_->sample_fmt, maskFromLayout(encoder_->ch_layout),
                     encoder_->sample_rate};
    outputChannels_ = encoder_->ch_layout.nb_channels;
    audioOpen_ = true;
    error_.clear();
}

bool CVFFMovieFileOutput::Impl::openEncoder(const AVCodec* codec, int rate, uint64_t layout,
                                            int64_t bitRate) {
    CodecContextPtr enc(avcodec_alloc_context3(codec));
    if (!enc) return false;
    enc->sample_fmt = chooseSampleFormat(codec);
    enc->sample_rate = rate;
    enc->time_base = {1, rate};
    AVChannelLayout chl = layoutFromMask(layout);
    av_channel_layout_copy(&enc->ch_layout, &chl);
    av_channel_layout_uninit(&chl);
    if (bitRate > 0) enc->bit_rate = bitRate;
    if (container_->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (codec->capabilities & AV_CODEC_CAP_EXPERIMENTAL)
        enc->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    // A refusal here is expected and answered by the next combination, so it is not logged.
    enc->log_level_offset = AV_LOG_DEBUG;
    if (avcodec_open2(enc.get(), codec, nullptr) < 0) return false;
    enc->log_level_offset = 0;
    encoder_ = std::move(enc);
    return true;
}

bool CVFFMovieFileOutput::Impl::startOutput() {
    if (!audioOpen_ || state_ != State::Idle) return false;
    committedPath_.clear();
    beforeCommitError_.clear();
    if (!inputFormatSet_)
        inputFormat_ = {cv_get_default_sample_fmt(), outputFormat_.channel_layout,
                        outputFormat_.sample_rate};
    if (!validInputFormat(inputFormat_) || !startConverter()) {
        error_ = "Impossible input audio format";
        return false;
    }

    if (encoder_) {
        if (!startMuxer()) {
            if (error_.empty()) error_ = "Cannot start writing \"" + path_ + "\"";
            return false;
        }
    } else {
        CVWavFileWriter::Options options;
        options.commit = commit_;
        options.suffix = suffix_;
        options.beforeCommit = beforeCommit_;
        if (!wav_.open(path_, wavEncoding_, outputChannels_, outputFormat_.sample_rate, wavBits_,
                       options)) {
            error_ = wav_.errorString();
            return false;
        }
    }
    nextPts_ = 0;
    framesWritten_ = 0;
    failed_ = false;
    writeErrno_ = 0;
    state_ = State::Writing;
    return true;
}

bool CVFFMovieFileOutput::Impl::startConverter() {
    const int inChannels = cv_get_channel_layout_nb_channels(inputFormat_.channel_layout);
    inputFrameBytes_ =
        inChannels * av_get_bytes_per_sample(static_cast<AVSampleFormat>(inputFormat_.sample_fmt));
    swr_.reset();
    if (sameSampleLayout(inputFormat_, outputFormat_)) return true;
    AVChannelLayout in = layoutFromMask(inputFormat_.channel_layout);
    AVChannelLayout out = layoutFromMask(outputFormat_.channel_layout);
    SwrContext* raw = nullptr;
    int ret = swr_alloc_set_opts2(&raw, &out, static_cast<AVSampleFormat>(outputFormat_.sample_fmt),
                                  outputFormat_.sample_rate, &in,
                                  static_cast<AVSampleFormat>(inputFormat_.sample_fmt),
                                  inputFormat_.sample_rate, 0, nullptr);
    swr_.reset(raw);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    return ret >= 0 && swr_init(raw) >= 0;
}

// The muxer owns what is added to its chapter list and frees it with the context.
bool CVFFMovieFileOutput::Impl::addChapters(AVFormatContext* muxer) {
    for (size_t i = 0; i < chapters_.size(); ++i) {
        auto* chapter = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
        if (!chapter) return false;
        chapter->id = int64_t(i + 1);
        chapter->time_base = AVRational{1, 1000};
        chapter->start = std::llround(chapters_[i].start * 1000.0);
        chapter->end = std::llround(chapters_[i].end * 1000.0);
        if (!chapters_[i].title.empty())
            av_dict_set(&chapter->metadata, "title", chapters_[i].title.c_str(), 0);
        if (av_dynarray_add_nofree(&muxer->chapters, reinterpret_cast<int*>(&muxer->nb_chapters),
                                   chapter) < 0) {
            av_dict_free(&chapter->metadata);
            av_free(chapter);
            return false;
        }
    }
    return true;
}

bool CVFFMovieFileOutput::Impl::startMuxer() {
    AVFormatContext* raw = nullptr;
    if (avformat_alloc_output_context2(&raw, container_, nullptr, path_.c_str()) < 0) return false;
    OutputContextPtr muxer(raw);
    // No "encoder" tags or other metadata of our own in the file. Only the muxer gets the
    // flag: on the encoder it turns off SIMD code paths and costs AAC a third of its speed.
    muxer->flags |= AVFMT_FLAG_BITEXACT;
    for (const auto& [key, value] : tags_)
        av_dict_set(&muxer->metadata, key.c_str(), value.c_str(), 0);
    if (!addChapters(muxer.get())) return false;
    AVStream* stream = avformat_new_stream(muxer.get(), nullptr);
    if (!stream || avcodec_parameters_from_context(stream->codecpar, encoder_.get()) < 0)
        return false;
    stream->time_base = encoder_->time_base;

    frameSize_ = encoder_->frame_size > 0 ? encoder_->frame_size : kVariableFrameSize;
    smallLastFrame_ = encoder_->frame_size <= 0 ||
                      (encoder_->codec->capabilities &
                       (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE));
    fifo_.reset(av_audio_fifo_alloc(encoder_->sample_fmt, outputChannels_, 2 * frameSize_));
    frame_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    if (!fifo_ || !frame_ || !packet_) return false;
    frame_->format = encoder_->sample_fmt;
    frame_->sample_rate = encoder_->sample_rate;
    frame_->nb_samples = frameSize_;
    if (av_channel_layout_copy(&frame_->ch_layout, &encoder_->ch_layout) < 0 ||
        av_frame_get_buffer(frame_.get(), 0) < 0)
        return false;

    // Nothing exists on disk before this point, so an unwritable folder leaves nothing behind.
    // The "file:" prefix keeps a name with a colon from being taken for another protocol.
    auto file = std::make_unique<CVOutputFile>(path_, commit_, suffix_);
    file->setBeforeCommit(beforeCommit_);
    if (!file->create()) {
        error_ = file->errorString();
        return false;
    }
    const std::string url =
        "file:" + std::filesystem::absolute(file->temporaryPath()).lexically_normal().string();
    AVDictionary* options = nullptr;
    // AIFF keeps tags only in an ID3 chunk, which its muxer writes on request.
    if (!tags_.empty() && std::string(container_->name) == "aiff")
        av_dict_set(&options, "write_id3v2", "1", 0);
    // Past 4 GiB a WAV file becomes RF64 (the header reserves room for it up front).
    if (std::string(container_->name) == "wav") av_dict_set(&options, "rf64", "auto", 0);
    const bool started = avio_open(&muxer->pb, url.c_str(), AVIO_FLAG_WRITE) >= 0 &&
                         avformat_write_header(muxer.get(), &options) >= 0;
    av_dict_free(&options);
    if (!started) {
        muxer.reset();
        return false;
    }
    file_ = std::move(file);
    stream_ = stream;
    muxer_ = std::move(muxer);
    return true;
}

bool CVFFMovieFileOutput::Impl::write(const uint8_t* bytes, int frames) {
    if (!swr_) return take(&bytes, frames);
    const int room = swr_get_out_samples(swr_.get(), frames);
    if (room < 0 || !converted_.reserve(std::max(room, 1), outputChannels_,
                                        static_cast<AVSampleFormat>(outputFormat_.sample_fmt)))
        return false;
    const int out =
        swr_convert(swr_.get(), converted_.planes.data(), converted_.capacity, &bytes, frames);
    return out >= 0 && take(converted_.planes.data(), out);
}

// What the resampler still holds (its filter delay) belongs to the end of the file.
void CVFFMovieFileOutput::Impl::flushConverter() {
    if (!swr_ || converted_.capacity <= 0) return;
    for (;;) {
        const int out =
            swr_convert(swr_.get(), converted_.planes.data(), converted_.capacity, nullptr, 0);
        if (out <= 0 || !take(converted_.planes.data(), out)) return;
    }
}

// Samples in the output format: straight into the WAV file, or through the fifo to the
// encoder in frames of the size it wants.
bool CVFFMovieFileOutput::Impl::take(const uint8_t* const* planes, int frames) {
    if (frames <= 0) return true;
    if (!encoder_)
        return wav_.write(planes[0], static_cast<size_t>(frames) * outputChannels_ *
                                         av_get_bytes_per_sample(static_cast<AVSampleFormat>(
                                             outputFormat_.sample_fmt)));
    // The fifo only reads the samples; its signature predates const.
    void** data = reinterpret_cast<void**>(const_cast<uint8_t**>(planes));
    if (av_audio_fifo_write(fifo_.get(), data, frames) < frames) return false;
    while (av_audio_fifo_size(fifo_.get()) >= frameSize_)
        if (!encodeFromFifo(frameSize_)) return false;
    return true;
}

bool CVFFMovieFileOutput::Impl::encodeFromFifo(int frames) {
    AVFrame* frame = frame_.get();
    // The encoder may still hold the last frame's buffer; this copies only in that case.
    if (av_frame_make_writable(frame) < 0) return false;
    frame->nb_samples = frameSize_;
    if (av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(frame->extended_data), frames) <
        frames)
        return false;
    if (frames < frameSize_) {
        if (smallLastFrame_)
            frame->nb_samples = frames;
        else
            av_samples_set_silence(frame->extended_data, frames, frameSize_ - frames,
                                   outputChannels_, encoder_->sample_fmt);
    }
    frame->pts = nextPts_;
    nextPts_ += frame->nb_samples;
    return encode(frame);
}

// Sends one frame (none to flush) and muxes every packet the encoder has ready.
bool CVFFMovieFileOutput::Impl::encode(AVFrame* frame) {
    if (avcodec_send_frame(encoder_.get(), frame) < 0) return false;
    for (;;) {
        const int ret = avcodec_receive_packet(encoder_.get(), packet_.get());
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return true;
        if (ret < 0) return false;
        packet_->stream_index = stream_->index;
        av_packet_rescale_ts(packet_.get(), encoder_->time_base, stream_->time_base);
        if (av_write_frame(muxer_.get(), packet_.get()) < 0) {
            av_packet_unref(packet_.get());
            return false;
        }
        av_packet_unref(packet_.get());
    }
}

void CVFFMovieFileOutput::Impl::stopOutput(bool keep) {
    if (state_ != State::Writing) return;
    state_ = State::Finished;
    audioOpen_ = false;
    failed_ = failed_ || !keep;
    if (!failed_) flushConverter();
    if (!encoder_) {
        if (failed_) {
            if (keep)
                error_ = !wav_.errorString().empty() ? wav_.errorString()
                                                     : "Cannot write \"" + path_ + "\"";
            wav_.discard();
        } else if (wav_.close()) {
            committedPath_ = wav_.committedPath();
        } else {
            error_ = wav_.errorString();
        }
        beforeCommitError_ = wav_.beforeCommitError();
    } else {
        bool complete = true;
        if (!failed_) {
            const int rest = av_audio_fifo_size(fifo_.get());
            complete = (rest == 0 || encodeFromFifo(rest)) && encode(nullptr);
        }
        complete = av_write_trailer(muxer_.get()) == 0 && complete && !failed_;
        if (!complete) noteMuxerError();
        // Most containers cannot describe an empty stream (MP4 drops the track, MP3, ADTS,
        // AC3 and CAF files become unreadable), so no samples means no file.
        complete = complete && framesWritten_ > 0;
        muxer_.reset();
        frame_.reset();
        packet_.reset();
        fifo_.reset();
        encoder_.reset();
        if (complete && file_->commit())
            committedPath_ = file_->committedPath();
        else if (!complete)
            file_->discard();
        beforeCommitError_ = file_->beforeCommitError();
        if (keep && committedPath_.empty())
            error_ = framesWritten_ == 0 ? "No audio to write"
                     : writeErrno_       ? CVWavFileWriter::writeErrorString(path_, writeErrno_)
                     : !file_->errorString().empty() ? file_->errorString()
                                                     : "Cannot write \"" + path_ + "\"";
        file_.reset();
    }
}

CVFFMovieFileOutput::CVFFMovieFileOutput() : d_(std::make_unique<Impl>()) {}

// An output dropped while writing is completed rather than left without a trailer.
CVFFMovieFileOutput::~CVFFMovieFileOutput() {
    d_->stopOutput(true);
}

void CVFFMovieFileOutput::setPath(const std::string& path) {
    d_->path_ = path;
}

const std::string& CVFFMovieFileOutput::path() const {
    return d_->path_;
}

void CVFFMovieFileOutput::setMovieFormat(const CVFFMovieFileOutputFormat& format) {
    d_->movieFormat_ = format;
}

CVFFMovieFileOutputFormat CVFFMovieFileOutput::movieFormat() const {
    return d_->movieFormat_;
}

void CVFFMovieFileOutput::setBeforeCommit(CVOutputFile::BeforeCommit hook) {
    d_->beforeCommit_ = std::move(hook);
}

const std::string& CVFFMovieFileOutput::beforeCommitError() const {
    return d_->beforeCommitError_;
}

void CVFFMovieFileOutput::setMetadata(const CVTextTags& tags) {
    d_->tags_ = tags;
}

void CVFFMovieFileOutput::setChapters(const std::vector<CVChapter>& chapters) {
    d_->chapters_ = chapters;
}

void CVFFMovieFileOutput::openAudio() {
    d_->openAudio();
}

bool CVFFMovieFileOutput::isAudioOpen() const {
    return d_->audioOpen_;
}

CVAudioFormat CVFFMovieFileOutput::outputAudioFormat() const {
    return d_->outputFormat_;
}

void CVFFMovieFileOutput::setAudioInputFormat(const CVAudioFormat& format) {
    if (d_->state_ != Impl::State::Idle) return;
    d_->inputFormat_ = format;
    d_->inputFormatSet_ = true;
}

CVAudioFormat CVFFMovieFileOutput::audioInputFormat() const {
    return d_->inputFormat_;
}

bool CVFFMovieFileOutput::startOutput() {
    return d_->startOutput();
}

bool CVFFMovieFileOutput::writeAudioData(const void* bytes, size_t size) {
    Impl& d = *d_;
    if (d.state_ != Impl::State::Writing || d.failed_ || !bytes) return false;
    const size_t frames = size / static_cast<size_t>(d.inputFrameBytes_);
    const auto* at = static_cast<const uint8_t*>(bytes);
    // Split only so the frame count fits swresample's int.
    for (size_t done = 0; done < frames;) {
        const int n = static_cast<int>(std::min<size_t>(frames - done, 1 << 20));
        if (!d.write(at + done * d.inputFrameBytes_, n)) {
            d.failed_ = true;
            d.noteMuxerError();
            return false;
        }
        done += static_cast<size_t>(n);
        d.framesWritten_ += n;
    }
    return true;
}

void CVFFMovieFileOutput::stopOutput() {
    d_->stopOutput(true);
}

void CVFFMovieFileOutput::cancelOutput() {
    d_->stopOutput(false);
}

const std::string& CVFFMovieFileOutput::committedPath() const {
    return d_->committedPath_;
}

const std::string& CVFFMovieFileOutput::errorString() const {
    return d_->error_;
}

void CVFFMovieFileOutput::setCommit(CVOutputFile::Commit commit, CVOutputFile::Suffix suffix) {
    d_->commit_ = commit;
    d_->suffix_ = suffix;
}
