#include "CVRegularFile.h"
#include "CVFFMovie.h"
#include "CVMediaSource.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

std::string tone() {
    return testsupport::fixture("tone-440-stereo-44100-1s.wav",
                                "-f lavfi -i sine=frequency=440:duration=1 -ac 2");
}

bool makeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd); // the socket file stays
    return bound;
}

} // namespace

// Nothing but a regular file is opened as media, links followed first: a FIFO opened by FFmpeg
// waits for a writer that never comes, /dev/zero behind a link named like a song never ends.
// Each is refused at once, with words for the user; what cannot be examined is left to the open.
TEST(CVRegularFile, OnlyRegularFilesAreOpenedAsMedia) {
    TempDir dir;
    const std::string fifo = dir.file("fifo.mp3");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, dir.file("link-to-fifo.mp3"));
    fs::create_symlink("/dev/zero", dir.file("z.mp3"));
    fs::create_directory(dir.file("folder.mp3"));
    ASSERT_TRUE(makeSocket(dir.file("socket.mp3")));
    fs::copy_file(tone(), dir.file("song.wav"));
    fs::create_symlink(dir.file("song.wav"), dir.file("link-to-song.wav"));
    fs::create_symlink(dir.file("gone.wav"), dir.file("dangling.wav"));
    struct Case {
        const char* name;
        const char* refusal;
    };
    const Case cases[] = {
        {"fifo.mp3", "is not a regular file"},
        {"link-to-fifo.mp3", "is not a regular file"},
        {"z.mp3", "is not a regular file"},
        {"socket.mp3", "is not a regular file"},
        {"folder.mp3", "is a folder"},
        {"song.wav", ""},
        {"link-to-song.wav", ""},
        {"dangling.wav", ""},
        {"missing.wav", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        EXPECT_EQ(CVRegularFile::refusal(path), c.refusal);
        // Opened on a thread of its own, so that an open that never returns fails the test
        // instead of hanging it.
        auto result = std::make_shared<std::promise<std::pair<bool, bool>>>();
        std::future<std::pair<bool, bool>> opened = result->get_future();
        std::thread([path, result] {
            CVFFMovie movie;
            CVMediaSource channelFile(path);
            const bool asMedia = movie.open(path);
            result->set_value({asMedia, channelFile.open()});
        }).detach();
        if (opened.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the open did not return";
            continue;
        }
        const auto [asMedia, asChannelFile] = opened.get();
        const bool readable = std::string(c.name).find("song") != std::string::npos;
        EXPECT_EQ(asMedia, readable);
        // A regular 16-bit WAV is what a channel file of a CD-quality source is.
        EXPECT_EQ(asChannelFile, readable);
    }
}
