/*
 * Converts between channel masks and FFmpeg layouts, opens local files for demuxing and routes
 * FFmpeg's log to stderr. Opening a file installs the log handler first, so messages from the
 * opening already pass through it. The handler prints nothing until cv_set_ffmpeg_log_shown turns
 * it on, and it shares the prefix with that function under a mutex.
 */
#include "CVFFmpeg.h"

#include "CVRegularFile.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace cv {

AVChannelLayout layoutFromMask(uint64_t mask, int fallbackChannels) {
    AVChannelLayout layout{};
    if (mask == 0 || av_channel_layout_from_mask(&layout, mask) < 0)
        av_channel_layout_default(&layout, fallbackChannels > 0 ? fallbackChannels : 2);
    return layout;
}

uint64_t maskFromLayout(const AVChannelLayout& layout) {
    if (layout.order == AV_CHANNEL_ORDER_NATIVE) return layout.u.mask;
    AVChannelLayout native{};
    av_channel_layout_default(&native, layout.nb_channels > 0 ? layout.nb_channels : 2);
    const uint64_t mask = native.order == AV_CHANNEL_ORDER_NATIVE ? native.u.mask : 0;
    av_channel_layout_uninit(&native);
    return mask;
}

FormatContextPtr openLocalInput(const std::string& path) {
    installLogHandler();
    if (CVRegularFile::isRefused(path)) return nullptr;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* raw = nullptr;
    // The explicit scheme keeps a path with a colon in it, such as "a:b.wav", from being read as a
    // protocol name.
    const std::string url = "file:" + path;
    const int opened = avformat_open_input(&raw, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    // avformat_open_input frees the context itself on failure, so ownership is taken only after
    // this check.
    if (opened < 0) return nullptr;
    FormatContextPtr format(raw);
    if (avformat_find_stream_info(raw, nullptr) < 0) return nullptr;
    return format;
}

namespace {
// FFmpeg reports damaged input at length; a user converting many files wants none of it unless
// asked.
std::atomic<bool> g_logShown{false};
std::mutex g_prefixMutex;
std::string g_prefix;

void logToStderr(void* avcl, int level, const char* fmt, va_list args) {
    // FFmpeg's levels grow as severity falls, so this drops whatever is less severe than a
    // warning.
    if (!g_logShown || level > AV_LOG_WARNING) return;
    char line[1024];
    int printPrefix = 1;
    av_log_format_line(avcl, level, fmt, args, line, sizeof line, &printPrefix);
    // FFmpeg may log from several threads while the prefix is being replaced.
    std::lock_guard lock(g_prefixMutex);
    std::fprintf(stderr, "%s%s", g_prefix.c_str(), line);
}
} // namespace

void installLogHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(logToStderr);
    });
}

} // namespace cv

void cv_set_ffmpeg_log_shown(bool shown, const char* prefix) {
    {
        // The prefix is stored before the flag is raised, so the first line shown already carries
        // it.
        std::lock_guard lock(cv::g_prefixMutex);
        cv::g_prefix = prefix ? prefix : "";
    }
    cv::g_logShown = shown;
    cv::installLogHandler();
}
