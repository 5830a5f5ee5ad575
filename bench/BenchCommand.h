#pragma once

#include <string>
#include <vector>

// Each tessaro-bench sub-command lives in its own file and registers itself with a static
//   static const bool registered = registerBenchCommand({"name", "usage", run});
struct BenchCommand {
    const char* name;
    const char* usage; // arguments after the name
    int (*run)(const std::vector<std::string>& args);
    // Makes its own QApplication; the others run under a QCoreApplication.
    bool gui = false;
};

bool registerBenchCommand(const BenchCommand& command);
