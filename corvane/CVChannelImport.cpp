#include "CVChannelImport.h"

#include "CVFFmpeg.h"
#include "CVWavFileWriter.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

#include <algorithm>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

namespace {

using namespace cv;

// Packets decoded before a cut and thrown away, so that the decoder's state there is the one
// a decode from the start has: an MP3 frame reaches back at most 511 bytes into earlier frames
// and its filter bank a frame and a half. Eight is ample.
constexpr int kPrimingPackets = 8;
// Packets read after a seek before the one wanted must have come.
constexpr int kMaxPacketsToFind = 4096;

struct PacketEntry {
    int64_t pos = -1;
    int64_t pts = AV_NOPTS_VALUE;
    int64_t frames = 0; // what it decodes to, trimmed as the decoder trims it
    bool hasSkip = false;
    uint8_t skip[10] = {};
};

struct Index {
    std::vector<PacketEntry> packets;
    std::vector<int64_t> firstFrame; // of each packet; one more entry for the end
    int priming = 0;
    bool byteSeek = false;
    // The decoder gives 16-bit integers of one or two channels: the files keep them as they
    // are, half the size of floats and read back as the same floats.
    bool integer16 = false;
};

// Which codecs decode the same after priming as from the start. FLAC and PCM frames stand
// alone; MP3 keeps only a short, finite history. AAC's noise substitution draws from a random
// generator seeded once at the start, so a part started at a cut makes other noise; Opus's and
// Vorbis's state may not settle exactly: those stay on one thread.
int primingFor(const AVCodecParameters& codec) {
    switch (codec.codec_id) {
    case AV_CODEC_ID_FLAC:
    case AV_CODEC_ID_PCM_S16LE:
    case AV_CODEC_ID_PCM_S24LE:
    case AV_CODEC_ID_PCM_S32LE:
    case AV_CODEC_ID_PCM_F32LE:
    case AV_CODEC_ID_PCM_U8:
        return 0;
    case AV_CODEC_ID_MP3:
        return kPrimingPackets;
    default:
        return -1;
    }
}

struct Demuxer {
    FormatContextPtr format;
    CodecContextPtr codec;
    FramePtr frame;
    PacketPtr packet;
    SwrPtr swr;
    int stream = -1;

    bool open(const std::string& path, bool withDecoder) {
        format = openLocalInput(path);
        if (!format) return false;
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) return false;
        for (unsigned i = 0; i < format->nb_streams; ++i)
            if (static_cast<int>(i) != stream) format->streams[i]->discard = AVDISCARD_ALL;
        packet.reset(av_packet_alloc());
        if (!packet) return false;
        if (!withDecoder) return true;
        // Decoders that hold frames back cannot be cut by the packet.
        if (decoder->capabilities & AV_CODEC_CAP_DELAY) return false;
        codec.reset(avcodec_alloc_context3(decoder));
        if (!codec ||
            avcodec_parameters_to_context(codec.get(), format->streams[stream]->codecpar) < 0)
            return false;
        codec->pkt_timebase = format->streams[stream]->time_base;
        codec->thread_count = 1;
        if (avcodec_open2(codec.get(), decoder, nullptr) < 0) return false;
        frame.reset(av_frame_alloc());
        return frame != nullptr;
    }
    // The next packet of the stream; false at the end.
    bool read() {
        for (;;) {
            av_packet_unref(packet.get());
            if (av_read_frame(format.get(), packet.get()) < 0) return false;
            if (packet->stream_index == stream) return true;
        }
    }
};

// What a decode from the start trims from each packet's frame: the side data of the packet
// walk, applied as the decoder applies it.
void planFrames(Index& index) {
    int64_t skip = 0;
    int64_t at = 0;
    index.firstFrame.assign(index.packets.size() + 1, 0);
    for (size_t i = 0; i < index.packets.size(); ++i) {
        PacketEntry& entry = index.packets[i];
        int64_t frames = entry.frames;
        int64_t discard = 0;
        if (entry.hasSkip) {
            skip = std::max<int64_t>(0, int32_t(AV_RL32(entry.skip)));
            discard = AV_RL32(entry.skip + 4);
        }
        if (skip > 0) {
            const int64_t dropped = std::min(skip, frames);
            frames -= dropped;
            skip -= dropped;
        }
        if (discard > 0 && discard <= frames) frames -= discard;
        entry.frames = frames;
        index.firstFrame[i] = at;
        at += frames;
    }
    index.firstFrame.back() = at;
}

PacketEntry entryOf(const AVPacket& p, const AVStream* stream) {
    PacketEntry entry;
    entry.pos = p.pos;
    entry.pts = p.pts;
    entry.frames =
        av_rescale_q(p.duration, stream->time_base, AVRational{1, CVChannelImport::kRate});
    size_t size = 0;
    if (const uint8_t* side = av_packet_get_side_data(&p, AV_PKT_DATA_SKIP_SAMPLES, &size);
        side && size >= sizeof entry.skip) {
        entry.hasSkip = true;
        std::memcpy(entry.skip, side, sizeof entry.skip);
    }
    return entry;
}

// Appends the entries of the packets read from here on, up to the end or, when `stopAt` is not
// -1, up to the packet that starts there (not included; `*reached` tells whether one did).
// False, with the reason, when a packet does not say where it is.
bool readEntries(Demuxer& demuxer, bool byteSeek, int64_t stopAt, std::vector<PacketEntry>& out,
                 bool* reached, std::string* why) {
    const AVStream* stream = demuxer.format->streams[demuxer.stream];
    if (reached) *reached = false;
    while (demuxer.read()) {
        const AVPacket& p = *demuxer.packet;
        if (stopAt >= 0 && p.pos >= stopAt) {
            if (reached) *reached = p.pos == stopAt;
            return true;
        }
        if (p.pos < 0 || p.duration <= 0 || (!byteSeek && p.pts == AV_NOPTS_VALUE))
            return *why = "its packets do not say where they are", false;
        const PacketEntry entry = entryOf(p, stream);
        out.push_back(entry);
    }
    return true;
}

// The packet walk: false when the file is not one to split. A long FLAC is walked in two halves
// at once, its second half from the first frame after its middle byte (a FLAC frame carries
// what it needs to be found and read there); the halves join where the first half reaches the
// second's first packet, and when it does not, the first half walks on to the end instead.
bool walk(const std::string& path, Index& index, std::string* why, int64_t walkInHalvesFrom,
          bool* inHalves) {
    Demuxer demuxer;
    if (!demuxer.open(path, false)) return *why = "cannot be opened", false;
    const AVStream* stream = demuxer.format->streams[demuxer.stream];
    const AVCodecParameters& codec = *stream->codecpar;
    index.priming = primingFor(codec);
    if (index.priming < 0) return *why = "its codec is decoded on one thread", false;
    if (codec.sample_rate != CVChannelImport::kRate)
        return *why = "its sample rate is not 44100 Hz", false;
    index.integer16 = (codec.format == AV_SAMPLE_FMT_S16 || codec.format == AV_SAMPLE_FMT_S16P) &&
                      (codec.ch_layout.nb_channels == 1 || codec.ch_layout.nb_channels == 2);
    const AVInputFormat* format = demuxer.format->iformat;
    index.byteSeek = !(format->flags & AVFMT_NO_BYTE_SEEK) && !(format->flags & AVFMT_SEEK_TO_PTS);
    const int64_t size = demuxer.format->pb ? avio_size(demuxer.format->pb) : -1;

    std::vector<PacketEntry> tail;
    std::atomic<bool> tailReady{false};
    std::promise<int64_t> tailStart;
    std::future<int64_t> tailStarts = tailStart.get_future();
    std::thread tailWalker;
    if (codec.codec_id == AV_CODEC_ID_FLAC && index.byteSeek && size > 0 &&
        size >= walkInHalvesFrom)
        tailWalker = std::thread([&] {
            Demuxer second;
            std::string ignored;
            // Past a byte seek the parser first gives what it found mid-frame, with positions
            // of its own: the half starts at the first packet that the next one follows
            // byte for byte.
            int64_t start = -1;
            if (second.open(path, false) &&
                av_seek_frame(second.format.get(), -1, size / 2, AVSEEK_FLAG_BYTE) >= 0) {
                int64_t pos = -1, end = -1;
                for (int n = 0; n < kMaxPacketsToFind && second.read(); ++n) {
                    const AVPacket& p = *second.packet;
                    if (p.pos >= 0 && p.pos == end) {
                        start = pos;
                        break;
                    }
                    const bool whole = p.pos >= 0 && p.duration > 0 && p.pts != AV_NOPTS_VALUE;
                    pos = whole ? p.pos : -1;
                    end = whole ? p.pos + p.size : -1;
                }
            }
            // Read again from there, so that every entry is made alike.
            if (start < 0 || av_seek_frame(second.format.get(), -1, start, AVSEEK_FLAG_BYTE) < 0 ||
                !second.read() || second.packet->pos != start) {
                tailStart.set_value(-1);
                return;
            }
            tailStart.set_value(start);
            tail.push_back(entryOf(*second.packet, second.format->streams[second.stream]));
            tailReady = readEntries(second, true, -1, tail, nullptr, &ignored);
        });
    const int64_t meet = tailWalker.joinable() ? tailStarts.get() : -1;
    bool reached = false;
    bool ok = readEntries(demuxer, index.byteSeek, meet, index.packets, &reached, why);
    if (tailWalker.joinable()) tailWalker.join();
    const bool joined = ok && meet >= 0 && reached && tailReady;
    if (ok && meet >= 0 && !joined) {
        // The halves did not meet: the rest as one walk, from the packet read last.
        const AVPacket& p = *demuxer.packet;
        if (p.pos >= 0 && p.duration > 0) index.packets.push_back(entryOf(p, stream));
        ok = readEntries(demuxer, index.byteSeek, -1, index.packets, nullptr, why);
    }
    if (!ok) return false;
    if (joined) index.packets.insert(index.packets.end(), tail.begin(), tail.end());
    *inHalves = joined;
    planFrames(index);
    return true;
}

struct Part {
    int number = 0;
    size_t firstPacket = 0; // the first whose frames are kept
    size_t endPacket = 0;   // past the last
    bool last = false;
};

struct Shared {
    const Index* index = nullptr;
    CVWavFileWriter* left = nullptr;
    CVWavFileWriter* right = nullptr;
    const CVChannelImport::Sink* sink = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    std::atomic<float>* progress = nullptr;
    std::atomic<int64_t> framesDone{0};
    std::atomic<bool> stop{false};   // a part failed: the others stop too
    std::atomic<int64_t> lastEnd{0}; // where the last part's frames end
    int64_t total = 0;
};

enum class PartResult { Done, Mismatch, WriteFailed, Cancelled };

class PartDecoder {
public:
    PartDecoder(const std::string& path, const Part& part, Shared& shared)
        : path_(path), part_(part), shared_(shared) {}

    PartResult run() {
        if (!demuxer_.open(path_, true)) return PartResult::Mismatch;
        const Index& index = *shared_.index;
        size_t at =
            part_.firstPacket > size_t(index.priming) ? part_.firstPacket - index.priming : 0;
        if (at > 0 && !seekTo(at)) return PartResult::Mismatch;
        if (at == 0 && !demuxer_.read()) return PartResult::Mismatch;
        for (;; ++at) {
            if (shared_.stop) return PartResult::Cancelled;
            if (shared_.cancel && *shared_.cancel) return PartResult::Cancelled;
            if (at >= part_.endPacket) break;
            const PacketEntry& entry = index.packets[at];
            if (demuxer_.packet->pos != entry.pos) return PartResult::Mismatch;
            useSkipOfWalk(entry);
            // A priming packet may fail to decode (its bit reservoir lies before the seek):
            // only what is kept must decode.
            if (avcodec_send_packet(demuxer_.codec.get(), demuxer_.packet.get()) < 0 &&
                at >= part_.firstPacket)
                return PartResult::Mismatch;
            const PartResult received = receive(at);
            if (received != PartResult::Done) return received;
            if (at + 1 < part_.endPacket && !demuxer_.read()) return PartResult::Mismatch;
        }
        if (part_.last) {
            avcodec_send_packet(demuxer_.codec.get(), nullptr);
            const PartResult drained = receive(part_.endPacket - 1);
            if (drained != PartResult::Done) return drained;
        }
        if (!flush()) return PartResult::WriteFailed;
        const int64_t expected =
            index.firstFrame[part_.endPacket] - index.firstFrame[part_.firstPacket];
        if (part_.last) {
            shared_.lastEnd = index.firstFrame[part_.firstPacket] + written_;
            return written_ >= expected - index.packets.back().frames ? PartResult::Done
                                                                      : PartResult::Mismatch;
        }
        return written_ == expected ? PartResult::Done : PartResult::Mismatch;
    }

private:
    bool isLastOfFile(size_t packet) const { return packet + 1 == shared_.index->packets.size(); }

    bool seekTo(size_t packet) {
        const PacketEntry& entry = shared_.index->packets[packet];
        AVFormatContext* format = demuxer_.format.get();
        const int sought =
            shared_.index->byteSeek
                ? av_seek_frame(format, -1, entry.pos, AVSEEK_FLAG_BYTE)
                : av_seek_frame(format, demuxer_.stream, entry.pts, AVSEEK_FLAG_BACKWARD);
        if (sought < 0) return false;
        for (int n = 0; n < kMaxPacketsToFind; ++n) {
            if (!demuxer_.read()) return false;
            if (demuxer_.packet->pos == entry.pos) return true;
            if (shared_.index->byteSeek && demuxer_.packet->pos > entry.pos) return false;
        }
        return false;
    }

    // The demuxer's trimming follows its own idea of where a seek landed; the walk's is the one
    // a decode from the start sees.
    void useSkipOfWalk(const PacketEntry& entry) {
        AVPacket* packet = demuxer_.packet.get();
        av_packet_shrink_side_data(packet, AV_PKT_DATA_SKIP_SAMPLES, 0);
        if (!entry.hasSkip) return;
        if (uint8_t* side =
                av_packet_new_side_data(packet, AV_PKT_DATA_SKIP_SAMPLES, sizeof entry.skip))
            std::memcpy(side, entry.skip, sizeof entry.skip);
    }

    // The frames of packet `at`: thrown away while priming, written after.
    PartResult receive(size_t at) {
        const Index& index = *shared_.index;
        int64_t fromPacket = 0;
        for (;;) {
            const int got = avcodec_receive_frame(demuxer_.codec.get(), demuxer_.frame.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) break;
            if (got < 0) {
                if (at < part_.firstPacket) break;
                return PartResult::Mismatch;
            }
            AVFrame* frame = demuxer_.frame.get();
            if (frame->sample_rate != CVChannelImport::kRate) return PartResult::Mismatch;
            const int n = frame->nb_samples;
            // More than the walk planned would land on the next packet's frames. The file's last
            // packet alone may differ: its stated length is not what every decoder gives.
            if (at >= part_.firstPacket && !isLastOfFile(at) &&
                fromPacket + n > index.packets[at].frames) {
                return PartResult::Mismatch;
            }
            if (at >= part_.firstPacket && n > 0) {
                const PartResult result = deliver(*frame, index.firstFrame[at] + fromPacket);
                if (result != PartResult::Done) return result;
            }
            fromPacket += n;
            av_frame_unref(frame);
        }
        if (at >= part_.firstPacket && fromPacket != index.packets[at].frames &&
            !isLastOfFile(at)) {
            return PartResult::Mismatch;
        }
        return PartResult::Done;
    }

    // The same conversion a straight decode goes through (CVDecodedMedia): a mono file at full
    // level on both sides, others mixed down to stereo; at 44100 Hz nothing is resampled, so
    // the conversion holds no state and each part may have its own.
    bool ensureConverter(const AVFrame& frame) {
        if (demuxer_.swr && av_channel_layout_compare(&converterLayout_, &frame.ch_layout) == 0 &&
            converterFormat_ == frame.format)
            return true;
        av_channel_layout_uninit(&converterLayout_);
        if (av_channel_layout_copy(&converterLayout_, &frame.ch_layout) < 0) return false;
        converterFormat_ = frame.format;
        AVChannelLayout in =
            layoutFromMask(maskFromLayout(frame.ch_layout), frame.ch_layout.nb_channels);
        AVChannelLayout out = layoutFromMask(AV_CH_LAYOUT_STEREO);
        SwrContext* raw = nullptr;
        int ret = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_FLTP, CVChannelImport::kRate, &in,
                                      static_cast<AVSampleFormat>(frame.format), frame.sample_rate,
                                      0, nullptr);
        demuxer_.swr.reset(raw);
        if (ret >= 0 && in.nb_channels == 1) {
            const double matrix[2] = {1.0, 1.0};
            ret = swr_set_matrix(raw, matrix, 1);
        }
        if (ret >= 0) ret = swr_init(raw);
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        if (ret < 0) demuxer_.swr.reset();
        return ret >= 0;
    }

    // 16-bit samples as they are: one side to each file, a mono one to both, and as floats
    // (exact: a 16-bit value over 2^15) for the sink.
    PartResult splitIntegers(const AVFrame& frame, int n) {
        const bool planar = frame.format == AV_SAMPLE_FMT_S16P;
        if (!planar && frame.format != AV_SAMPLE_FMT_S16) return PartResult::Mismatch;
        const int channels = frame.ch_layout.nb_channels;
        if (channels != 1 && channels != 2) return PartResult::Mismatch;
        if (left16_.size() < size_t(n)) {
            left16_.resize(size_t(n));
            right16_.resize(size_t(n));
        }
        const auto* a = reinterpret_cast<const int16_t*>(frame.extended_data[0]);
        const auto* b = planar && channels == 2
                            ? reinterpret_cast<const int16_t*>(frame.extended_data[1])
                            : nullptr;
        for (int i = 0; i < n; ++i) {
            const int16_t l = channels == 1 ? a[i] : planar ? a[i] : a[2 * i];
            const int16_t r = channels == 1 ? a[i] : planar ? b[i] : a[2 * i + 1];
            left16_[size_t(i)] = l;
            right16_[size_t(i)] = r;
            left_[size_t(i)] = float(l) * (1.0f / 32768.0f);
            right_[size_t(i)] = float(r) * (1.0f / 32768.0f);
        }
        return PartResult::Done;
    }

    PartResult deliver(const AVFrame& frame, int64_t first) {
        const int n = frame.nb_samples;
        if (left_.size() < size_t(n)) {
            left_.resize(size_t(n));
            right_.resize(size_t(n));
        }
        if (shared_.index->integer16) {
            if (splitIntegers(frame, n) != PartResult::Done) return PartResult::Mismatch;
            if (!hold(first, left16_.data(), right16_.data(), n)) return PartResult::WriteFailed;
            return delivered(first, n);
        }
        if (!ensureConverter(frame)) return PartResult::Mismatch;
        uint8_t* out[2] = {reinterpret_cast<uint8_t*>(left_.data()),
                           reinterpret_cast<uint8_t*>(right_.data())};
        const int converted = swr_convert(demuxer_.swr.get(), out, n,
                                          const_cast<const uint8_t**>(frame.extended_data), n);
        if (converted != n) return PartResult::Mismatch;
        if (!hold(first, left_.data(), right_.data(), n)) return PartResult::WriteFailed;
        return delivered(first, n);
    }

    // Frames go to the files a megabyte at a time: a write a decoded frame (8 KB of a FLAC)
    // cost more in system calls than the writing itself.
    template <typename Sample>
    bool hold(int64_t first, const Sample* left, const Sample* right, int n) {
        const size_t bytes = size_t(n) * sizeof(Sample);
        if (heldFrames_ > 0 && first != heldFirst_ + heldFrames_ && !flush()) return false;
        if (heldFrames_ == 0) heldFirst_ = first;
        const auto* l = reinterpret_cast<const uint8_t*>(left);
        const auto* r = reinterpret_cast<const uint8_t*>(right);
        heldLeft_.insert(heldLeft_.end(), l, l + bytes);
        heldRight_.insert(heldRight_.end(), r, r + bytes);
        heldFrames_ += n;
        return heldLeft_.size() < kHeldBytes || flush();
    }

    bool flush() {
        if (heldFrames_ == 0) return true;
        const bool ok =
            shared_.left->writeFramesAt(heldFirst_, heldLeft_.data(), heldLeft_.size()) &&
            shared_.right->writeFramesAt(heldFirst_, heldRight_.data(), heldRight_.size());
        heldLeft_.clear();
        heldRight_.clear();
        heldFrames_ = 0;
        return ok;
    }

    PartResult delivered(int64_t first, int n) {
        if (*shared_.sink) (*shared_.sink)({part_.number, first, left_.data(), right_.data(), n});
        written_ += n;
        const int64_t done = shared_.framesDone.fetch_add(n) + n;
        if (shared_.progress)
            *shared_.progress = float(double(done) / double(std::max<int64_t>(shared_.total, 1)));
        return PartResult::Done;
    }

public:
    ~PartDecoder() { av_channel_layout_uninit(&converterLayout_); }

private:
    const std::string& path_;
    Part part_;
    Shared& shared_;
    Demuxer demuxer_;
    AVChannelLayout converterLayout_{};
    int converterFormat_ = -1;
    std::vector<float> left_, right_;
    std::vector<int16_t> left16_, right16_;
    static constexpr size_t kHeldBytes = 1024 * 1024;
    std::vector<uint8_t> heldLeft_, heldRight_;
    int64_t heldFirst_ = 0;
    int64_t heldFrames_ = 0;
    int64_t written_ = 0;
};

// Cuts at packet boundaries, each part about as long as the others.
std::vector<Part> cut(const Index& index, int parts) {
    std::vector<Part> cuts;
    const int64_t total = index.firstFrame.back();
    size_t packet = 0;
    for (int k = 0; k < parts; ++k) {
        Part part;
        part.number = k;
        part.firstPacket = packet;
        const int64_t end = total * (k + 1) / parts;
        while (packet < index.packets.size() && index.firstFrame[packet] < end)
            ++packet;
        part.endPacket = k + 1 == parts ? index.packets.size() : packet;
        part.last = k + 1 == parts;
        if (part.endPacket > part.firstPacket) cuts.push_back(part);
    }
    if (!cuts.empty()) cuts.back().last = true;
    return cuts;
}

} // namespace

CVChannelImport::Outcome CVChannelImport::run(const std::string& source,
                                              const std::string& leftPath,
                                              const std::string& rightPath, int parts,
                                              const Sink& sink, const std::atomic<bool>* cancel,
                                              std::atomic<float>* progress, int64_t shortestPart,
                                              int64_t walkInHalvesFrom) {
    Outcome outcome;
    Index index;
    if (!walk(source, index, &outcome.why, walkInHalvesFrom, &outcome.walkedInHalves))
        return outcome;
    const int64_t total = index.firstFrame.back();
    parts =
        int(std::clamp<int64_t>(total / std::max<int64_t>(shortestPart, 1), 1, std::max(parts, 1)));
    const std::vector<Part> plan = cut(index, parts);
    if (plan.empty()) return outcome.why = "nothing to decode", outcome;

    CVWavFileWriter left, right;
    for (auto [writer, path] : {std::pair{&left, &leftPath}, std::pair{&right, &rightPath}}) {
        const bool ok = index.integer16
                            ? writer->open(*path, CVWavFileWriter::Encoding::Integer, 1, kRate, 16)
                            : writer->open(*path, CVWavFileWriter::Encoding::Float, 1, kRate, 32);
        if (!ok || !writer->reserveFrames(total)) {
            outcome.status = Status::Failed;
            outcome.error = writer->errorString();
            left.discard();
            right.discard();
            return outcome;
        }
    }
    Shared shared;
    shared.index = &index;
    shared.left = &left;
    shared.right = &right;
    shared.sink = &sink;
    shared.cancel = cancel;
    shared.progress = progress;
    shared.total = total;
    std::vector<PartResult> results(plan.size(), PartResult::Done);
    {
        const auto decode = [&](size_t i) {
            results[i] = PartDecoder(source, plan[i], shared).run();
            if (results[i] != PartResult::Done) shared.stop = true;
        };
        std::vector<std::thread> threads;
        for (size_t i = 1; i < plan.size(); ++i)
            threads.emplace_back(decode, i);
        decode(0);
        for (std::thread& t : threads)
            t.join();
    }
    const auto any = [&](PartResult r) {
        return std::find(results.begin(), results.end(), r) != results.end();
    };
    if (any(PartResult::WriteFailed)) {
        left.close();
        right.close();
        outcome.status = Status::Failed;
        outcome.error = !left.errorString().empty() ? left.errorString() : right.errorString();
        left.discard();
        right.discard();
        return outcome;
    }
    if (cancel && *cancel) {
        left.discard();
        right.discard();
        outcome.status = Status::Cancelled;
        return outcome;
    }
    if (any(PartResult::Mismatch) || any(PartResult::Cancelled)) {
        left.discard();
        right.discard();
        outcome.why = "a part did not decode as the packet walk said";
        return outcome;
    }
    if (!left.close() || !right.close()) {
        outcome.status = Status::Failed;
        outcome.error = !left.errorString().empty() ? left.errorString() : right.errorString();
        left.discard();
        right.discard();
        return outcome;
    }
    outcome.status = Status::Written;
    outcome.parts = int(plan.size());
    outcome.frames = shared.lastEnd;
    return outcome;
}
