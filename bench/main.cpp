#include "BenchCommand.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace {
std::map<std::string, BenchCommand>& commands() {
    static std::map<std::string, BenchCommand> table;
    return table;
}

int usage() {
    std::fprintf(stderr, "usage: tessaro-bench COMMAND [ARGS]\n");
    for (const auto& [name, command] : commands())
        std::fprintf(stderr, "  %s %s\n", name.c_str(), command.usage);
    return 2;
}
} // namespace

bool registerBenchCommand(const BenchCommand& command) {
    commands()[command.name] = command;
    return true;
}

int main(int argc, char* argv[]) {
    // Past a file-size limit a write fails (EFBIG) and is told like a full disk, instead of the
    // signal ending the process with the file half written.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto it = argc < 2 ? commands().end() : commands().find(argv[1]);
    const bool widgets = it != commands().end() && it->second.needsWidgets;
    // Widget benchmarks and drivers run offscreen; only the show-* commands, made for looking
    // at a window, use the display when there is one.
    const bool shows =
        widgets && std::strncmp(it->second.name, "show-", 5) == 0 &&
        !(qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (widgets && !shows && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        widgets ? std::make_unique<QApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
    if (it == commands().end()) return usage();
    std::vector<std::string> args(argv + 2, argv + argc);
    return it->second.run(args);
}
