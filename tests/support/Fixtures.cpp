/*
 * Makes test inputs by running ffmpeg through the shell, and measures loudness by parsing what
 * ffmpeg prints. Generated audio is cached by file name in the fixture directory, while temporary
 * directories last as long as their object. A failed generation throws, whereas a measurement
 * without a summary comes back as NaN.
 */
#include "Fixtures.h"
#include "Probe.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {

std::string fixture(const std::string& name, const std::string& ffmpegArgs) {
    const fs::path dir = TESSARO_FIXTURE_DIR;
    const fs::path path = dir / name;
    // The name alone is the cache key: after changing the ffmpeg arguments, an existing file is
    // still returned until it is renamed or deleted.
    if (fs::exists(path)) return path.string();
    fs::create_directories(dir);
    // Written under a private name and renamed, so a concurrent reader never sees half a file.
    const fs::path part = dir / (std::to_string(getpid()) + "-" + name);
    // The process id goes in front of the name, so the extension stays last and ffmpeg can pick
    // the output format from it.
    const std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y " + ffmpegArgs + " '" +
                            part.string() + "'";
    if (std::system(cmd.c_str()) != 0) throw std::runtime_error("could not make fixture: " + cmd);
    fs::rename(part, path);
    return path.string();
}

// lt(t,2) is 1 before two seconds and 0 after, gte(t,2) the reverse, so the noise hands over to
// the tone at 2 s.
std::string mp3LengthGuessedTooShort() {
    return fixture("noise-2s-then-tone-vbr-no-header-12s.mp3",
                   "-f lavfi -i 'aevalsrc=0.5*(random(0)-0.5)*lt(t\\,2)+"
                   "0.3*sin(2*PI*440*t)*gte(t\\,2):s=44100:d=12' "
                   "-ac 2 -c:a libmp3lame -q:a 0 -write_xing 0");
}

std::string mp3LengthGuessedTooLong() {
    return fixture("tone-2s-then-noise-vbr-no-header-8s.mp3",
                   "-f lavfi -i 'aevalsrc=0.3*sin(2*PI*440*t)*lt(t\\,2)+"
                   "0.5*(random(0)-0.5)*gte(t\\,2):s=44100:d=8' "
                   "-ac 2 -c:a libmp3lame -q:a 0 -write_xing 0");
}

TempDir::TempDir() {
    // mkdtemp replaces the six X characters in place, so the string must be writable and holds the
    // real path afterwards.
    std::string tmpl = (fs::temp_directory_path() / "tessaro-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {

double numberAfter(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    if (at == std::string::npos) return NAN;
    return std::strtod(text.c_str() + at + label.size(), nullptr);
}

} // namespace

Ebur128 ffmpegEbur128(const std::vector<std::string>& paths) {
    std::string command = "ffmpeg -nostdin -hide_banner -nostats";
    std::string inputs;
    for (size_t i = 0; i < paths.size(); ++i) {
        command += " -i '" + paths[i] + "'";
        inputs += "[" + std::to_string(i) + ":a]";
    }
    command += " -filter_complex '" + inputs + "concat=n=" + std::to_string(paths.size()) +
               ":v=0:a=1,ebur128=peak=true' -f null - 2>&1";
    const std::string output = commandOutput(command);
    // The filter also logs running values with the same labels, so the search for numbers starts
    // at the last summary.
    const auto summary = output.rfind("Summary:");
    if (summary == std::string::npos) return {NAN, NAN};
    const std::string tail = output.substr(summary);
    return {numberAfter(tail, "I:"), numberAfter(tail, "Peak:")};
}

} // namespace testsupport
