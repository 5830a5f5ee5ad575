/*
 * Runs mono float samples through an FFmpeg filter chain: buffer source, afftdn, format
 * conversion, buffer sink. The constructor builds the chain and publishes it in graph_ only once
 * it is fully configured, so a null graph_ marks a failed setup. process() feeds the source in
 * chunks and empties the sink after each; finish() signals the end and collects the remainder.
 * Both share drain() and the counters samplesIn_ and samplesOut_, which bound the output and
 * reveal a shortfall at the end.
 */
#include "CVAudioDenoiser.h"

#include "CVFFmpeg.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cstdio>

namespace {

// Freeing the graph also frees its filter contexts, so source and sink need no deleter.
struct GraphFreer {
    void operator()(AVFilterGraph* g) const { avfilter_graph_free(&g); }
};

std::string errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The largest chunk fed at once: 10000 samples go in as 4096, 4096 and 1808.
constexpr int kFrameSamples = 4096;

} // namespace

struct CVAudioDenoiser::Graph {
    std::unique_ptr<AVFilterGraph, GraphFreer> graph;
    AVFilterContext* source = nullptr; // owned by the graph
    AVFilterContext* sink = nullptr;
    // Both frames are reused for the object's whole life; only their buffers come and go, released
    // by av_frame_unref.
    cv::FramePtr in{av_frame_alloc()};
    cv::FramePtr out{av_frame_alloc()};
    int sampleRate = 0;
};

CVAudioDenoiser::CVAudioDenoiser(const Settings& settings, int sampleRate) {
    cv::installLogHandler();
    auto g = std::make_unique<Graph>();
    g->sampleRate = sampleRate;
    g->graph.reset(avfilter_graph_alloc());
    if (!g->graph || !g->in || !g->out || sampleRate <= 0) {
        error_ = "out of memory";
        return;
    }
    // One channel, one thread: the caller decides how many run at once.
    g->graph->nb_threads = 1;
    char sourceArgs[128];
    // A time base of one sample lets process() use its running sample count as the timestamp.
    std::snprintf(sourceArgs, sizeof sourceArgs,
                  "sample_rate=%d:sample_fmt=flt:channel_layout=mono:time_base=1/%d", sampleRate,
                  sampleRate);
    char denoiseArgs[160];
    // Clamped to the ranges afftdn accepts, since a value outside them would make creating the
    // filter fail. A reduction of 0 becomes 0.010.
    std::snprintf(denoiseArgs, sizeof denoiseArgs, "nr=%.3f:nf=%.3f:gs=%d",
                  std::clamp(settings.reductionDb, 0.01, 97.0),
                  std::clamp(settings.noiseFloorDb, -80.0, -20.0),
                  std::clamp(settings.gainSmoothing, 0, 50));
    AVFilterContext* denoise = nullptr;
    AVFilterContext* format = nullptr;
    // Each step runs only if those before it succeeded, so rc keeps the first failure for the
    // message.
    int rc = avfilter_graph_create_filter(&g->source, avfilter_get_by_name("abuffer"), "in",
                                          sourceArgs, nullptr, g->graph.get());
    if (rc >= 0)
        rc = avfilter_graph_create_filter(&denoise, avfilter_get_by_name("afftdn"), "denoise",
                                          denoiseArgs, nullptr, g->graph.get());
    // Back to the interleaved float the caller reads, at the same rate.
    if (rc >= 0)
        rc = avfilter_graph_create_filter(&format, avfilter_get_by_name("aformat"), "format",
                                          "sample_fmts=flt:channel_layouts=mono", nullptr,
                                          g->graph.get());
    if (rc >= 0)
        rc = avfilter_graph_create_filter(&g->sink, avfilter_get_by_name("abuffersink"), "out",
                                          nullptr, nullptr, g->graph.get());
    if (rc >= 0) rc = avfilter_link(g->source, 0, denoise, 0);
    if (rc >= 0) rc = avfilter_link(denoise, 0, format, 0);
    if (rc >= 0) rc = avfilter_link(format, 0, g->sink, 0);
    if (rc >= 0) rc = avfilter_graph_config(g->graph.get(), nullptr);
    if (rc < 0) {
        error_ = "the noise filter could not be set up: " + errorText(rc);
        return;
    }
    graph_ = std::move(g);
}

CVAudioDenoiser::~CVAudioDenoiser() = default;

bool CVAudioDenoiser::isValid() const {
    return graph_ != nullptr;
}

// Takes frames from the sink until it has none ready. EAGAIN means it wants more input, EOF that
// the end was reached; both are normal ends here.
bool CVAudioDenoiser::drain(std::vector<float>& out) {
    AVFrame* frame = graph_->out.get();
    for (;;) {
        const int rc = av_buffersink_get_frame(graph_->sink, frame);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) {
            error_ = "the noise filter failed: " + errorText(rc);
            return false;
        }
        const auto* samples = reinterpret_cast<const float*>(frame->extended_data[0]);
        // Never more than went in, whatever the filter pads its last window with.
        const int64_t take = std::min<int64_t>(frame->nb_samples, samplesIn_ - samplesOut_);
        // With 5000 samples in, 4096 already out and a frame of 1024, 904 are kept.
        out.insert(out.end(), samples, samples + std::max<int64_t>(take, 0));
        samplesOut_ += std::max<int64_t>(take, 0);
        av_frame_unref(frame);
    }
}

bool CVAudioDenoiser::process(const float* samples, int64_t count, std::vector<float>& out) {
    if (!graph_) return false;
    AVFrame* frame = graph_->in.get();
    for (int64_t done = 0; done < count;) {
        const int n = int(std::min<int64_t>(kFrameSamples, count - done));
        // The unref below clears these fields, so they are set anew for each chunk;
        // av_frame_get_buffer sizes its allocation from them.
        frame->nb_samples = n;
        frame->format = AV_SAMPLE_FMT_FLT;
        frame->sample_rate = graph_->sampleRate;
        av_channel_layout_default(&frame->ch_layout, 1);
        frame->pts = samplesIn_;
        int rc = av_frame_get_buffer(frame, 0);
        if (rc >= 0) {
            std::copy(samples + done, samples + done + n,
                      reinterpret_cast<float*>(frame->extended_data[0]));
            // Counted before drain() runs, because drain() caps its output at this total.
            samplesIn_ += n;
            rc = av_buffersrc_add_frame_flags(graph_->source, frame, 0);
        }
        // On success the source has already taken the buffer and this changes nothing; on failure
        // it releases it.
        av_frame_unref(frame);
        if (rc < 0) {
            error_ = "the noise filter failed: " + errorText(rc);
            return false;
        }
        done += n;
        if (!drain(out)) return false;
    }
    return true;
}

bool CVAudioDenoiser::finish(std::vector<float>& out) {
    if (!graph_) return false;
    // A null frame marks the end of the stream, making the filter give up what it still holds. The
    // source accepts no samples after it, so this comes after the last process().
    const int rc = av_buffersrc_add_frame_flags(graph_->source, nullptr, 0);
    if (rc < 0) {
        error_ = "the noise filter failed: " + errorText(rc);
        return false;
    }
    if (!drain(out)) return false;
    // drain() never lets the output exceed the input, so a difference means samples are lacking.
    if (samplesOut_ != samplesIn_) {
        error_ = "the noise filter gave back " + std::to_string(samplesOut_) + " of " +
                 std::to_string(samplesIn_) + " samples";
        return false;
    }
    return true;
}
