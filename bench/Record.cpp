// tessaro-bench record SECONDS OUT.wav [--computer]
// Records the default input (or the computer's own audio) for that long.

#include "BenchCommand.h"

#include "AudioRecorder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
int run(const std::vector<std::string>& args) {
    if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && args[2] != "--computer")) {
        std::fprintf(stderr, "usage: tessaro-bench record SECONDS OUT.wav [--computer]\n");
        return 2;
    }
    char* end = nullptr;
    const double seconds = std::strtod(args[0].c_str(), &end);
    // Refuses text with no leading number, and text with anything after it, such as "5s". The
    // negated comparison also catches NaN, and the limit of one day catches infinity.
    if (end == args[0].c_str() || *end != '\0' || !(seconds > 0.0) || seconds > 24 * 3600.0) {
        std::fprintf(stderr, "record: SECONDS must be a positive number\n");
        return 2;
    }
    AudioRecorder recorder;
    // A third argument can only be "--computer" by now, so the count is enough. The device is
    // chosen before the recorder starts.
    if (args.size() == 3) recorder.configComputerAudioDevice();
    recorder.setOutputPath(args[1]);
    if (!recorder.start()) {
        std::fprintf(stderr, "record: could not start recording (no sound server or device?)\n");
        return 1;
    }
    // This thread merely waits while the recording goes on; the length is read after the stop.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    recorder.stop();
    std::printf("recorded %.3f s to %s\n", recorder.recordedSeconds(), args[1].c_str());
    return 0;
}

const bool registered = registerBenchCommand({"record", "SECONDS OUT.wav [--computer]", run});
} // namespace
