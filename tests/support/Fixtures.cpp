#include "Fixtures.h"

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
    if (fs::exists(path)) return path.string();
    fs::create_directories(dir);
    // Written under a private name and renamed, so a concurrent reader never sees half a file.
    const fs::path part = dir / (std::to_string(getpid()) + "-" + name);
    const std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y " + ffmpegArgs + " '" +
                            part.string() + "'";
    if (std::system(cmd.c_str()) != 0) throw std::runtime_error("could not make fixture: " + cmd);
    fs::rename(part, path);
    return path.string();
}

TempDir::TempDir() {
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

} // namespace testsupport
