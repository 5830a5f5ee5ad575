#pragma once

// A private PulseAudio server for the tests of this process: a null sink "tessaro_null" as the
// default sink, its monitor as the default source and a silent null input "tessaro_mic".
// The sink never rewinds: a rewind re-renders audio its monitor has already delivered, which
// would show up as repeated audio in any recording of the monitor.
// Started on first use, stopped at process exit (and 30 s after its last client if the test
// process dies without exiting); PULSE_SERVER points at it meanwhile, so other
// processes' audio never reaches these tests. Header-only: shared by several test executables.

#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport {

class PrivatePulseServer {
public:
    // The shared server, or nullptr when none could be started (then tests needing it skip, or
    // fail under CI: see TESSARO_REQUIRE_SOUND_SERVER).
    static PrivatePulseServer* instance() {
        static PrivatePulseServer server;
        return server.running_ ? &server : nullptr;
    }

    const std::string& address() const { return address_; }

    // Starts a command (output discarded) in the current environment, which points PULSE_SERVER
    // at this server; returns its pid, or -1. posix_spawn: safe while other threads run.
    static pid_t spawn(const std::vector<std::string>& argv,
                       const std::vector<std::string>& extraEnvironment = {}) {
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<char*> env;
        for (const std::string& e : extraEnvironment)
            env.push_back(const_cast<char*>(e.c_str()));
        for (char** e = environ; *e; ++e)
            env.push_back(*e);
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    static int wait(pid_t pid) {
        int status = 0;
        if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static int run(const std::vector<std::string>& argv) { return wait(spawn(argv)); }

    // Kills the server as a crash would (its clients lose their streams) and starts it again at
    // the same address; true once it answers.
    bool restart() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        running_ = false;
        launch();
        return running_;
    }

    ~PrivatePulseServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

private:
    PrivatePulseServer() {
        // Not under TMPDIR: tests point that at folders they remove.
        std::string tmpl = "/tmp/tessaro-pulse-XXXXXX";
        if (!mkdtemp(tmpl.data())) return;
        dir_ = tmpl;
        for (const char* sub : {"run", "state", "xdg"})
            std::filesystem::create_directories(dir_ / sub);
        std::filesystem::permissions(dir_ / "xdg", std::filesystem::perms::owner_all);
        address_ = "unix:" + (dir_ / "native").string();
        launch();
    }

    void launch() {
        pid_ = spawn(
            {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=30", "--use-pid-file=no",
             "--log-target=file:" + (dir_ / "pulse.log").string(), "-L",
             "module-native-protocol-unix auth-anonymous=1 socket=" + (dir_ / "native").string(),
             "-L", "module-null-sink sink_name=tessaro_null rate=44100 channels=2 norewinds=1",
             "-L", "module-null-source source_name=tessaro_mic rate=44100 channels=2"},
            {"PULSE_RUNTIME_PATH=" + (dir_ / "run").string(),
             "PULSE_STATE_PATH=" + (dir_ / "state").string(),
             "XDG_RUNTIME_DIR=" + (dir_ / "xdg").string()});
        if (pid_ < 0) return;
        setenv("PULSE_SERVER", address_.c_str(), 1);
        for (int i = 0; i < 100 && !running_; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            running_ = run({"pactl", "info"}) == 0;
        }
        running_ = running_ && run({"pactl", "set-default-sink", "tessaro_null"}) == 0 &&
                   run({"pactl", "set-default-source", "tessaro_null.monitor"}) == 0;
    }

    std::filesystem::path dir_;
    std::string address_;
    pid_t pid_ = -1;
    bool running_ = false;
};

// Points PULSE_SERVER at a socket that does not exist for the life of the object.
class NoSoundServer {
public:
    NoSoundServer() : server_("PULSE_SERVER", "unix:/nonexistent/tessaro-no-server") {}

private:
    ScopedEnvironment server_;
};

// Under CI=true a test that needs a sound server fails without one instead of skipping, so a
// broken sound path cannot pass unnoticed as a row of skips.
inline bool soundServerRequired() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

} // namespace testsupport

// Skips the test, or fails it under CI=true, when `available` is false.
#define TESSARO_REQUIRE_SOUND_SERVER(available)                                                    \
    do {                                                                                           \
        if (!(available)) {                                                                        \
            if (testsupport::soundServerRequired())                                                \
                GTEST_FAIL() << "no sound server, and CI=true asks for one";                       \
            else                                                                                   \
                GTEST_SKIP() << "no sound server";                                                 \
        }                                                                                          \
    } while (false)
