// `tessaro --record` and `--list-sources` run as a script runs them: no display, a private
// sound server, and only the exit status, the lines and the files to go by.
#include "../piravox/RecordedWav.h"
#include "FileSizeLimit.h"
#include "Fixtures.h"
#include "PrivatePulseServer.h"
#include "Source/AudioData/DecodedAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testsupport::PrivatePulseServer;
using testsupport::TempDir;

namespace {

// A file that cannot be opened reads as an empty string, the same as a file with nothing in it.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps the order of the text and drops the line ends. A closing newline adds no empty line:
// "a\nb\n" gives two entries, and an empty text gives none.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// A running `tessaro` without a display; its output is read once it has ended.
class Tessaro {
public:
    // Starts the process and returns at once; wait() collects its end. Both outputs go to files in
    // `dir`, under the same names for every run there.
    Tessaro(const std::vector<std::string>& args, const TempDir& dir)
        : out_(dir.file("stdout.txt")), err_(dir.file("stderr.txt")) {
        // With these variables unset Qt finds no display. The rest of the test's environment is
        // passed on through `environ`.
        std::vector<std::string> argv = {
            "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", TESSARO_APP};
        argv.insert(argv.end(), args.begin(), args.end());
        // The pointers lead into the strings of `argv`, so that vector must stay unchanged and
        // alive until the spawn call has returned.
        std::vector<char*> raw;
        for (std::string& a : argv)
            raw.push_back(a.data());
        // The argument list has no count; the null pointer marks its end.
        raw.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // O_TRUNC empties what an earlier run in the same folder wrote, so a run's output has to
        // be read before the next one starts there.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // `env` is looked up on PATH and then replaces itself with the program, so `pid_` is the
        // program's own process and a signal reaches it directly.
        if (posix_spawnp(&pid_, "env", &actions, nullptr, raw.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    // A failed ASSERT leaves a test early with the child still running; it is killed and reaped
    // here. Once wait() has stored a status the process is already reaped and its number may
    // belong to another, so nothing is sent.
    ~Tessaro() {
        if (pid_ > 0 && status_ == kRunning) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    void signal(int number) { kill(pid_, number); }
    // The exit status, or -1 for a process that did not exit by itself within the limit.
    int wait(std::chrono::seconds limit = 60s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (status_ == kRunning) {
            int raw = 0;
            // With WNOHANG the call gives 0 while the child runs, so the loop looks again every 10
            // ms. The result is stored because a child can be reaped just once; a second wait()
            // returns the stored value.
            if (waitpid(pid_, &raw, WNOHANG) == pid_) {
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                // SIGKILL cannot be ignored, so the blocking waitpid that follows comes back soon.
                // The -1 then ends the loop, after one last sleep.
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                status_ = -1;
            }
            std::this_thread::sleep_for(10ms);
        }
        return status_;
    }
    // Reads the file anew at each call, so it also works on a running process, which then shows
    // what has been written so far.
    std::string out() const { return contents(out_); }
    std::string err() const { return contents(err_); }

private:
    // Lies outside the exit statuses 0 to 255 and differs from the -1 for an abnormal end, so it
    // cannot be mistaken for a result.
    static constexpr int kRunning = -2;
    std::string out_, err_;
    pid_t pid_ = -1;
    int status_ = kRunning;
};

// 1.5 seconds of 1000 Hz at a quarter of full scale, the same in both channels. The tests that
// measure a recording lean on this length and pitch.
std::string tone() {
    return testsupport::fixture(
        "sine-1000-stereo-44100-15ds.wav",
        "-f lavfi -i 'aevalsrc=0.25*sin(2*PI*1000*t)|0.25*sin(2*PI*1000*t):s=44100:d=1.5' "
        "-c:a pcm_s16le");
}

// A macro and not a function, because it declares the variable `server` in the body of the test
// that uses it.
#define REQUIRE_SOUND_SERVER(server)                                                               \
    PrivatePulseServer* server = PrivatePulseServer::instance();                                   \
    TESSARO_REQUIRE_SOUND_SERVER(server)

// Waits until the recording has begun, as its first line on standard error tells.
bool waitForStart(const Tessaro& tessaro) {
    // 500 looks 10 ms apart give the start about five seconds. A process that ends early is not
    // noticed here: the full time passes and the answer is false.
    for (int i = 0; i < 500; ++i) {
        if (tessaro.err().find("tessaro: recording ") != std::string::npos) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

} // namespace

TEST(TessaroRecord, SigtermFinishesTheFilePrintsItAndExitsZero) {
    REQUIRE_SOUND_SERVER(server);
    TempDir dir;
    // The test does not make this folder, so the run has to.
    const fs::path out = dir.path() / "recordings";
    Tessaro tessaro({"--record", "--output", out.string(), "--source", "computer", "--format",
                     "mp3", "--bitrate", "128"},
                    dir);
    ASSERT_TRUE(waitForStart(tessaro)) << tessaro.err();
    // The signal is sent after the player has finished, so the whole 1.5 second tone falls inside
    // the recording and the file must be longer than that.
    PrivatePulseServer::wait(server->spawn({"paplay", tone()}));
    tessaro.signal(SIGTERM);
    EXPECT_EQ(tessaro.wait(), 0) << tessaro.err();

    const std::vector<std::string> printed = lines(tessaro.out());
    ASSERT_EQ(printed.size(), 1u) << tessaro.out();
    EXPECT_EQ(fs::path(printed[0]).parent_path(), out);
    EXPECT_EQ(fs::path(printed[0]).extension(), ".mp3");
    const audiotest::DecodedAudio audio = audiotest::DecodedAudio::read(printed[0]);
    ASSERT_TRUE(audio.valid);
    EXPECT_GT(audio.seconds(), 1.5);
    EXPECT_GT(audio.amplitudeAt(1000), 0.05);
    // rfind with position 0 can match at the start alone, so this asks whether each line begins
    // with the prefix.
    for (const std::string& line : lines(tessaro.err()))
        EXPECT_EQ(line.rfind("tessaro: ", 0), 0u) << line;
    EXPECT_NE(tessaro.err().find("tessaro: stopped: asked to stop (SIGTERM)"), std::string::npos);
    // The recording and its log; nothing half made.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no set order. Sorted, "Recording" comes before "Tessaro", as in the
    // expected list, and one extra file would break the equality.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{fs::path(printed[0]).filename().string(),
                                               "Tessaro recording log.txt"}));
}

// Rolled files follow each other: their lengths add up to the whole run, each is printed as
// it is complete and named with its start time.
TEST(TessaroRecord, SplitEveryRollsToNamedFilesUntilTheDurationEnds) {
    REQUIRE_SOUND_SERVER(server);
    TempDir dir;
    const fs::path out = dir.path() / "rolled";
    // The unit in "3500ms" is not taken, so this run must end with the status for bad arguments.
    Tessaro tessaro({"--record", "--output", out.string(), "--source", "computer", "--format",
                     "wav", "--split-every", "1s", "--for", "3500ms"},
                    dir);
    EXPECT_EQ(tessaro.wait(), 2) << "a duration takes h, m and s";
    Tessaro rolled({"--record", "--output", out.string(), "--source", "computer", "--format", "wav",
                    "--split-every", "1s", "--for", "4s"},
                   dir);
    ASSERT_EQ(rolled.wait(), 0) << rolled.err();
    const std::vector<std::string> printed = lines(rolled.out());
    // Four seconds cut every second make about four files; the lower bound of three leaves room
    // for timing.
    ASSERT_GE(printed.size(), 3u) << rolled.out();
    double total = 0;
    std::string previousName;
    for (size_t i = 0; i < printed.size(); ++i) {
        const std::string name = fs::path(printed[i]).filename().string();
        EXPECT_EQ(name.rfind("Recording 20", 0), 0u) << name;
        // The names must sort as text in the order they are printed. The empty first
        // `previousName` is less than any name, so the first file passes.
        EXPECT_LT(previousName, name) << "named by start time";
        previousName = name;
        const audiotest::DecodedAudio audio = audiotest::DecodedAudio::read(printed[i]);
        ASSERT_TRUE(audio.valid) << printed[i];
        // The last file holds whatever was left when the duration ended, so its length is checked
        // through the total alone.
        if (i + 1 < printed.size()) {
            EXPECT_NEAR(audio.seconds(), 1.0, 0.15) << name;
        }
        total += audio.seconds();
    }
    EXPECT_NEAR(total, 4.0, 0.6);
    const std::string log = contents((out / "Tessaro recording log.txt").string());
    EXPECT_NE(log.find("file closed after 0:01"), std::string::npos) << log;
    EXPECT_NE(log.find("stopped: 0:04 recorded"), std::string::npos) << log;
}

// The disk fills: the recording stops by itself, what it took is a whole file, and the run
// says so and fails.
TEST(TessaroRecord, AFullDiskStopsTheRecordingKeepsAWholeFileAndExitsOne) {
    REQUIRE_SOUND_SERVER(server);
    TempDir dir;
    const fs::path out = dir.path() / "full";
    // Optional, so that the process can be started inside the block that holds the limit and still
    // be used after it.
    std::optional<Tessaro> tessaro;
    {
        testsupport::FileSizeLimit limit(256 * 1024); // the child inherits it
        tessaro.emplace(std::vector<std::string>{"--record", "--output", out.string(), "--source",
                                                 "computer", "--format", "wav", "--for", "20s"},
                        dir);
    }
    const pid_t player = server->spawn({"paplay", tone()});
    // The wait is shorter than the 20 seconds asked for, so a recording that ran on despite the
    // limit would give -1 here and not 1.
    EXPECT_EQ(tessaro->wait(15s), 1) << tessaro->err();
    PrivatePulseServer::wait(player);
    EXPECT_NE(tessaro->err().find("stopped: the recording could not be written on"),
              std::string::npos)
        << tessaro->err();
    const std::vector<std::string> printed = lines(tessaro->out());
    ASSERT_EQ(printed.size(), 1u) << tessaro->out() << tessaro->err();
    const audiotest::DecodedAudio audio = audiotest::DecodedAudio::read(printed[0]);
    ASSERT_TRUE(audio.valid) << printed[0];
    // 256 KiB of float stereo at 44100 Hz, less the header.
    EXPECT_NEAR(audio.seconds(), 256.0 * 1024 / (44100 * 8), 0.1);
}

// Status 2 stands for arguments that are refused as written, 1 for a well-formed request that
// fails when it is tried: "app:" without a name gives 2, "app:Nobody Plays This" gives 1. The
// server is needed for the latter kind, which would otherwise fail for want of sound.
TEST(TessaroRecord, BadArgumentsExitTwoAndARecordingThatCannotStartExitsOne) {
    REQUIRE_SOUND_SERVER(server);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* told;
    } cases[] = {
        {{"--record"}, 2, "--record needs --output DIR"},
        {{"--record", "--output", "o", "--source", "radio"}, 2, "--source needs mic, computer"},
        {{"--record", "--output", "o", "--source", "app:"}, 2, "--source needs"},
        {{"--record", "--output", "o", "--for", "ten"}, 2, "--for needs a duration"},
        {{"--record", "--output", "o", "--split-every", "0s"}, 2, "--split-every needs"},
        {{"--record", "--output", "o", "--start-at", "25:00"}, 2, "--start-at needs a time"},
        {{"--record", "--output", "o", "--format", "ogg"}, 2, "--format needs mp3, m4a or wav"},
        {{"--record", "--output", "o", "--bitrate", "fast"}, 2, "--bitrate needs"},
        {{"--record", "--output", "o", "--split-at-silence", "-1"}, 2, "--split-at-silence needs"},
        {{"--record", "--output", "o", "--bogus"}, 2, "unknown option --bogus"},
        {{"--record", "--output", "o", "--for"}, 2, "--for needs a value"},
        {{"--record", "--output", "o", "song.mp3"}, 2, "--record takes no files"},
        {{"--record", "--output", "o", "--source", "app:Nobody Plays This"},
         1,
         "cannot record: no application called \"Nobody Plays This\" is playing"},
        {{"--record", "--output", "/proc/nowhere"}, 1, "cannot record: cannot write into"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Tessaro tessaro(c.args, dir);
        EXPECT_EQ(tessaro.wait(), c.status) << c.told;
        // Standard output carries the paths of finished files, so a failed start must leave it
        // empty.
        EXPECT_EQ(tessaro.out(), "");
        EXPECT_EQ(tessaro.err().rfind("tessaro: ", 0), 0u) << tessaro.err();
        EXPECT_NE(tessaro.err().find(c.told), std::string::npos) << tessaro.err();
        EXPECT_FALSE(fs::exists(dir.path() / "o")) << c.told;
    }
    TempDir dir;
    // Comes after the table, whose last cases need the server to reach their own errors.
    testsupport::NoSoundServer noServer;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--record", "--output", "o"}, {"--list-sources"}}) {
        Tessaro tessaro(args, dir);
        EXPECT_EQ(tessaro.wait(), 1);
        EXPECT_NE(tessaro.err().find("there is no sound server"), std::string::npos)
            << tessaro.err();
    }
}

TEST(TessaroRecord, ListSourcesNamesWhatSourceTakesOneALine) {
    REQUIRE_SOUND_SERVER(server);
    TempDir dir;
    const pid_t player = PrivatePulseServer::spawn(
        {"paplay", "--client-name=Tessaro Test Radio", "--stream-name=Evening News", tone()});
    std::string listed;
    // The player takes a moment to appear as a source, so the list is asked for again until an
    // "app:" row shows, at most 100 times. That has to happen while the 1.5 second tone still
    // plays.
    for (int i = 0; i < 100 && listed.find("app:") == std::string::npos; ++i) {
        Tessaro tessaro({"--list-sources"}, dir);
        EXPECT_EQ(tessaro.wait(), 0) << tessaro.err();
        listed = tessaro.out();
    }
    PrivatePulseServer::wait(player);
    const std::vector<std::string> rows = lines(listed);
    // Three fixed sources and at least one playing application.
    ASSERT_GE(rows.size(), 4u) << listed;
    std::vector<std::string> names;
    for (const std::string& row : rows)
        names.push_back(row.substr(0, row.find('\t')));
    EXPECT_EQ(names[0], "mic");
    EXPECT_EQ(names[1], "computer");
    EXPECT_EQ(names[2], "both");
    EXPECT_NE(listed.find("app:Tessaro Test Radio\tplaying \"Evening News\"\n"), std::string::npos)
        << listed;
}
