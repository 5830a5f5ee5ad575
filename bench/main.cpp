#include "BenchCommand.h"

#include <QApplication>
#include <QCoreApplication>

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
    // Only the show-* commands open windows; the rest must run without a display.
    const bool widgets = argc >= 2 && std::strncmp(argv[1], "show-", 5) == 0;
    const std::unique_ptr<QCoreApplication> app(widgets ? new QApplication(argc, argv)
                                                        : new QCoreApplication(argc, argv));
    if (argc < 2)
        return usage();
    const auto it = commands().find(argv[1]);
    if (it == commands().end())
        return usage();
    std::vector<std::string> args(argv + 2, argv + argc);
    return it->second.run(args);
}
