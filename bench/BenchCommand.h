#pragma once

#include <string>
#include <vector>

// Each tessaro-bench sub-command lives in its own file and registers itself with a static
//   static const bool registered = registerBenchCommand({"name", "usage", run});
// A command that makes widgets adds `true` after run: it gets a QApplication, on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
struct BenchCommand {
    const char* name;
    const char* usage; // arguments after the name
    int (*run)(const std::vector<std::string>& args);
    bool needsWidgets = false;
};

bool registerBenchCommand(const BenchCommand& command);
