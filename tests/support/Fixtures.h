#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Path of a generated fixture, made on first use with the ffmpeg command line
// (`ffmpeg -y <args> <path>`) and kept in the build tree. Safe when several test
// processes ask for the same fixture at once.
std::string fixture(const std::string& name, const std::string& ffmpegArgs);

// MP3s without a VBR header, whose stated length is a guess from the first frames' bitrate:
// loud noise first makes these 12 s look shorter than 5, a quiet tone first makes these 8 s
// look longer than 20.
std::string mp3LengthGuessedTooShort();
std::string mp3LengthGuessedTooLong();

// A fresh directory removed with everything in it at scope exit.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Writes bytes to a file (for corrupt or non-audio inputs).
void writeFile(const std::string& path, const std::string& bytes);

// What ffmpeg's own ebur128 filter measures over the files played one after the other:
// integrated loudness in LUFS and true peak in dBTP, NaN where it printed none.
struct Ebur128 {
    double integrated;
    double truePeak;
};
Ebur128 ffmpegEbur128(const std::vector<std::string>& paths);

} // namespace testsupport
