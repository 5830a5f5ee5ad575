// tessaro-bench convert-bench [SRC.mp3]: decode and MP3 conversion speed against the ffmpeg command
// line on the same file, and the peak memory of converting a 60-minute file.
#include "BenchCommand.h"

#include "BatchConverter/BCControl/MusicConverter.h"
#include "CVFFMovie.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

double secondsOf(const std::function<void()>& work, int runs = 3) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// True only for exit status 0; a missing ffmpeg makes the shell return a nonzero status and so
// counts as a failure too.
bool shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

bool makeMp3(const std::string& path, int seconds) {
    // An existing file is taken as it is, whatever its length, so seconds matters only when the
    // file has to be made. This also keeps a user's own SRC from being overwritten.
    if (fs::exists(path)) return true;
    std::printf("making a %d-second test MP3 ...\n", seconds);
    return shell(
        "ffmpeg -nostdin -v error -y -f lavfi -i 'sine=frequency=440:sample_rate=44100:duration=" +
        std::to_string(seconds) + "' -f lavfi -i 'anoisesrc=d=" + std::to_string(seconds) +
        ":c=pink:a=0.1' -filter_complex amix=inputs=2 -ac 2 -b:a 192k " + quoted(path));
}

// Decodes to the end and discards the samples, as the counterpart of ffmpeg writing to /dev/null.
// Opening the file is part of the timed work, as it is for ffmpeg.
void decodeWithMovie(const std::string& path) {
    CVFFMovie movie;
    movie.open(path);
    // Room for 1024 frames of two floats; the frame count passed to readSample below must not
    // outgrow it.
    std::vector<float> chunk(2 * 1024);
    while (movie.readSample(chunk.data(), 1024)) {
    }
}

void convertToMp3(const std::string& source, const std::string& out) {
    auto movie = std::make_shared<CVFFMovie>();
    movie->open(source);
    MusicConverter converter;
    CVFFMovieFileOutputFormat format = MusicConverter::defaultFormat();
    // Codec and bit rate repeat the ffmpeg command's -c:a libmp3lame -b:a 192k; change both places
    // together or the ratio compares different work.
    format.audio_codec = cv_get_codec_id_by_name("libmp3lame");
    format.audio_bitrate = 192000;
    converter.setMovieFormat(format);
    converter.startConvertChannelMusicChannelExportPath(movie, -1, QString::fromStdString(out));
}

// Peak resident memory of a conversion run in a child process, in megabytes.
double peakMegabytesOfConversion(const std::string& source, const std::string& out) {
    // Peak memory of a process never goes down, so measuring in this one would include the earlier
    // benchmarks. A child gives the conversion a peak of its own.
    const pid_t child = fork();
    if (child == 0) {
        convertToMp3(source, out);
        // Leaves without exit handlers or flushing stdio, so buffered output copied from the
        // parent is not printed twice.
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    // Reports the usage of this one child, leaving out the ffmpeg processes run before it.
    wait4(child, &status, 0, &usage);
    // Linux gives ru_maxrss in kilobytes, so 51200 becomes 50.0 MB.
    return usage.ru_maxrss / 1024.0;
}

int run(const std::vector<std::string>& args) {
    const fs::path work = fs::temp_directory_path() / "tessaro-bench-convert-bench";
    fs::create_directories(work);
    const std::string source = args.empty() ? (work / "ten-minutes.mp3").string() : args[0];
    if (!makeMp3(source, 600)) return 1;
    const std::string out = (work / "out.mp3").string();

    const double ffDecode = secondsOf([&] {
        shell("ffmpeg -nostdin -v error -threads 1 -i " + quoted(source) +
              " -f f32le -ar 44100 -ac 2 -y /dev/null");
    });
    const double ourDecode = secondsOf([&] { decodeWithMovie(source); });
    std::printf("decode:          ffmpeg %.2f s, tessaro %.2f s, ratio %.3f (target <= 1.10)\n",
                ffDecode, ourDecode, ourDecode / ffDecode);

    // Conversion is timed once on each side, while decoding above takes the best of three.
    const double ffConvert = secondsOf(
        [&] {
            shell("ffmpeg -nostdin -v error -threads 1 -i " + quoted(source) +
                  " -c:a libmp3lame -b:a 192k -ar 44100 -ac 2 -y " + quoted(out));
        },
        1);
    const double ourConvert = secondsOf([&] { convertToMp3(source, out); }, 1);
    std::printf("mp3 192k:        ffmpeg %.2f s, tessaro %.2f s, ratio %.3f (target <= 1.10)\n",
                ffConvert, ourConvert, ourConvert / ffConvert);

    // An hour of 44.1 kHz stereo floats is about 1.27 GB, so holding the decoded audio in memory
    // would far exceed the 100 MB target.
    const std::string hour = (work / "sixty-minutes.mp3").string();
    if (!makeMp3(hour, 3600)) return 1;
    std::printf("peak memory converting 60 minutes: %.1f MB (target <= 100 MB)\n",
                peakMegabytesOfConversion(hour, out));
    // Only the converted output goes; the generated sources stay in the work folder and spare the
    // next run from making them.
    fs::remove(out);
    return 0;
}

const bool registered = registerBenchCommand(
    {"convert-bench", "[SRC.mp3]   decode and MP3 conversion speed against ffmpeg, peak memory",
     run});

} // namespace
