/*
 * Runs commands through popen and gathers their standard output, as text or as raw float samples.
 * An entry lookup passes its options to the general ffprobe call, which adds the quoted path and
 * lets commandOutput drain the pipe. Exit statuses are not reported, so callers judge by the
 * output.
 */
#include "Probe.h"

#include <cstdio>

namespace testsupport {

namespace {
// Inside single quotes the shell expands nothing; an embedded quote closes the string, adds an
// escaped quote and reopens it: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
} // namespace

std::string commandOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        pclose(pipe);
    }
    return output;
}

std::string ffprobe(const std::string& path, const std::string& options) {
    return commandOutput("ffprobe -v error " + options + " " + quoted(path) + " 2>/dev/null");
}

std::string ffprobeEntry(const std::string& path, const std::string& entry,
                         const std::string& selectStreams) {
    std::string options = "-show_entries " + quoted(entry) + " -of default=nw=1:nk=1";
    if (!selectStreams.empty()) options += " -select_streams " + quoted(selectStreams);
    std::string value = ffprobe(path, options);
    // Strips line ends from the tail alone, so values from several streams stay separated by
    // newlines.
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r'))
        value.pop_back();
    return value;
}

std::vector<float> ffmpegDecode(const std::string& path) {
    const std::string command = "ffmpeg -nostdin -v error -i " + quoted(path) +
                                " -map 0:a:0 -f f32le -ac 2 -ar 44100 - 2>/dev/null";
    std::vector<float> samples;
    if (FILE* decoder = popen(command.c_str(), "r")) {
        float buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, sizeof(float), 4096, decoder)) > 0)
            samples.insert(samples.end(), buffer, buffer + got);
        pclose(decoder);
    }
    return samples;
}

} // namespace testsupport
