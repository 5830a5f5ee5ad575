// A fuzz target as a plain program, built with the normal compiler, so a target that stops
// building or a finding that comes back fails the tests.
//   fuzz_TARGET [--expect OUTCOMES] PATH...
// Every file under each PATH goes through the target once, in name order. OUTCOMES holds one
// "NAME OUTCOME" line per kept finding (NAME is a file beside OUTCOMES; "#" starts a comment);
// each named file must give that outcome. Exit status 1 on a mismatch or a missing finding.
#include "FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool readFile(const fs::path& path, std::string* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Expected outcomes by file path.
bool readOutcomes(const fs::path& list, std::map<fs::path, std::string>* outcomes) {
    std::ifstream in(list);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.find(' ');
        if (space == std::string::npos) return false;
        (*outcomes)[list.parent_path() / line.substr(0, space)] = line.substr(space + 1);
    }
    return true;
}

std::vector<fs::path> filesUnder(const fs::path& path) {
    std::vector<fs::path> files;
    std::error_code error;
    if (fs::is_regular_file(path, error)) files.push_back(path);
    if (fs::is_directory(path, error))
        for (const auto& entry : fs::recursive_directory_iterator(path, error))
            if (entry.is_regular_file() && entry.path().filename() != "outcomes")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv) {
    std::map<fs::path, std::string> expected;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--expect" && i + 1 < argc) {
            if (!readOutcomes(argv[++i], &expected)) {
                std::fprintf(stderr, "cannot read the outcomes in %s\n", argv[i]);
                return 1;
            }
            continue;
        }
        const std::vector<fs::path> found = filesUnder(arg);
        files.insert(files.end(), found.begin(), found.end());
    }
    fuzzInitialize();
    int failures = 0;
    for (const fs::path& file : files) {
        std::string bytes;
        if (!readFile(file, &bytes)) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            ++failures;
            continue;
        }
        const std::string outcome =
            fuzzOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        const auto want = expected.find(file);
        if (want == expected.end()) continue;
        if (outcome != want->second) {
            std::fprintf(stderr, "%s: %s, expected %s\n", file.c_str(), outcome.c_str(),
                         want->second.c_str());
            ++failures;
        }
        expected.erase(want);
    }
    for (const auto& [file, outcome] : expected) {
        std::fprintf(stderr, "%s: missing (expected %s)\n", file.c_str(), outcome.c_str());
        ++failures;
    }
    std::printf("%zu inputs replayed, %d failed\n", files.size(), failures);
    return failures == 0 ? 0 : 1;
}
