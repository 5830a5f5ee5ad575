#pragma once

#include <cstdint>
#include <vector>

// Media time: a count of cv_default_time_base() units per second.
using CVTime = int64_t;

int64_t cv_default_time_base();
double cv_ff_time_to_double(CVTime time);
CVTime cv_double_to_ff_time(double seconds); // truncates

// Channel layouts are bit masks of speaker positions ("mono", "stereo", "5.1", ...); 0 = unknown.
uint64_t cv_get_channel_layout_by_name(const char* name);
int cv_get_channel_layout_nb_channels(uint64_t layout);

// Encoder names as listed by the format table ("mp3", "aac", "flac", "wav", "float", ...);
// 0 = unknown, which lets the container choose its own default encoder.
int32_t cv_get_codec_id_by_name(const char* name);

// Interleaved 32-bit float: the only sample format the system feeds and reads.
int32_t cv_get_default_sample_fmt();

// FFmpeg's own messages: dropped unless shown, then its errors and warnings go to standard
// error, each line after `prefix`. Any thread.
void cv_set_ffmpeg_log_shown(bool shown, const char* prefix = "");

struct CVFFMovieFileOutputFormat {
    int32_t width = 0;
    int32_t height = 0;
    int32_t video_codec = 0;
    int32_t video_bitrate = 0;
    int32_t framerate = 0;
    int32_t frameTime = 0;
    uint64_t channel_layout = 0;
    int32_t sample_rate = 0;   // Hz
    int32_t audio_codec = 0;   // cv_get_codec_id_by_name
    int32_t audio_bitrate = 0; // bits per second
};

// Stereo, 44100 Hz, the container's default encoder and bit rate.
CVFFMovieFileOutputFormat movieFileOutputFormatToDefaults();

struct CVAudioFormat {
    int32_t sample_fmt = 0;
    uint64_t channel_layout = 0;
    int32_t sample_rate = 0;
};

inline bool operator==(const CVAudioFormat& a, const CVAudioFormat& b) {
    return a.sample_fmt == b.sample_fmt && a.channel_layout == b.channel_layout &&
           a.sample_rate == b.sample_rate;
}

// A picture as 8-bit RGBA rows, top row first; empty when there is none.
struct CVImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool isNull() const { return width <= 0 || height <= 0; }
};
