#pragma once

#include <string>
#include <vector>

namespace testsupport {

// What a shell command prints on standard output (ffmpeg's measurements go there with 2>&1);
// empty when it cannot run. popen rather than QProcess, for the reason below.
std::string commandOutput(const std::string& command);

// What `ffprobe -v error OPTIONS PATH` prints on standard output (for example
// "-of json -show_streams -show_format"); empty when it cannot run or open the file. popen
// rather than QProcess: Qt's own fork is beyond ThreadSanitizer, which runs some of the callers.
std::string ffprobe(const std::string& path, const std::string& options);

// One entry as a bare value, "-show_entries ENTRY" ("stream=codec_name"), without the
// trailing newline; one line per stream when several streams have it.
std::string ffprobeEntry(const std::string& path, const std::string& entry,
                         const std::string& selectStreams = {});

// Every frame of the file's first audio stream as ffmpeg decodes it: interleaved stereo float at
// 44100 Hz (empty when it cannot). A decoder that is not ours, for outputs that must be exact.
std::vector<float> ffmpegDecode(const std::string& path);

} // namespace testsupport
