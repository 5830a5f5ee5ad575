#include "BenchCommand.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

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
    const auto it = argc < 2 ? commands().end() : commands().find(argv[1]);
    std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    if (it != commands().end() && it->second.gui) return it->second.run(args);
    QCoreApplication app(argc, argv);
    if (it == commands().end()) return usage();
    return it->second.run(args);
}
