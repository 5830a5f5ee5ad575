/*
 * Converts between the plain integers used for times, channel layouts and codecs and FFmpeg's own
 * types, so callers need no FFmpeg headers. The functions keep no state, and unknown names give 0.
 */
#include "CVTypes.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

#include <cstring>

int64_t cv_default_time_base() {
    return AV_TIME_BASE;
}

double cv_ff_time_to_double(CVTime time) {
    return static_cast<double>(time) / AV_TIME_BASE;
}

CVTime cv_double_to_ff_time(double seconds) {
    // Rounds toward zero: 1.5 gives 1500000, and -0.0000015 gives -1.
    return static_cast<CVTime>(seconds * static_cast<double>(AV_TIME_BASE));
}

uint64_t cv_get_channel_layout_by_name(const char* name) {
    if (!name || !*name) return 0;
    AVChannelLayout layout{};
    if (av_channel_layout_from_string(&layout, name) < 0) return 0;
    // Stays 0 for layouts that a plain speaker mask cannot express.
    uint64_t mask = 0;
    if (layout.order == AV_CHANNEL_ORDER_NATIVE)
        mask = layout.u.mask;
    else if (layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        // A bare channel count names no speakers, so the default layout for that count is used:
        // two channels become stereo.
        AVChannelLayout native{};
        av_channel_layout_default(&native, layout.nb_channels);
        if (native.order == AV_CHANNEL_ORDER_NATIVE) mask = native.u.mask;
        av_channel_layout_uninit(&native);
    }
    av_channel_layout_uninit(&layout);
    return mask;
}

int cv_get_channel_layout_nb_channels(uint64_t layout) {
    // One bit per speaker: the stereo mask 0x3 gives 2.
    return __builtin_popcountll(layout);
}

int32_t cv_get_codec_id_by_name(const char* name) {
    if (!name || !*name) return AV_CODEC_ID_NONE;
    // Names of sample layouts rather than encoders, as the format table and the data store use
    // them.
    static const struct {
        const char* name;
        AVCodecID id;
    } aliases[] = {
        {"float", AV_CODEC_ID_PCM_F32LE}, {"wav", AV_CODEC_ID_PCM_S16LE},
        {"aiff", AV_CODEC_ID_PCM_S16BE},  {"pcm", AV_CODEC_ID_PCM_S16LE},
        {"m4a", AV_CODEC_ID_AAC},         {"wma", AV_CODEC_ID_WMAV2},
    };
    // Aliases are tried first, so they win over any FFmpeg codec of the same name.
    for (const auto& alias : aliases)
        if (std::strcmp(alias.name, name) == 0) return alias.id;
    // An encoder name such as "libmp3lame" gives its codec's id; a codec name without such an
    // encoder is found through the descriptors.
    if (const AVCodec* encoder = avcodec_find_encoder_by_name(name)) return encoder->id;
    if (const AVCodecDescriptor* desc = avcodec_descriptor_get_by_name(name)) return desc->id;
    return AV_CODEC_ID_NONE;
}

int32_t cv_get_default_sample_fmt() {
    return AV_SAMPLE_FMT_FLT;
}

CVFFMovieFileOutputFormat movieFileOutputFormatToDefaults() {
    CVFFMovieFileOutputFormat format;
    format.channel_layout = AV_CH_LAYOUT_STEREO;
    format.sample_rate = 44100;
    return format;
}
