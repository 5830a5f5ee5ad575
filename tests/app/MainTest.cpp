// Runs the built `tessaro` as a script on a server would: no display, and only its exit status,
// its lines and the files it leaves to go by.
#include "FileSizeLimit.h"
#include "Fixtures.h"
#include "Probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ProcessRun {
    int status = -1;
    std::string out, err;
};

// Run in `dir`, with every variable that could lead Qt to a display removed; killed after two
// minutes, so a run that hangs fails.
ProcessRun tessaro(const std::vector<std::string>& args, const TempDir& dir) {
    // From the test's folder, so that file names can be given as a user types them.
    std::string command = "cd " + quoted(dir.path().string()) +
                          " && timeout -s KILL 120 env -u DISPLAY -u WAYLAND_DISPLAY -u "
                          "QT_QPA_PLATFORM " +
                          quoted(TESSARO_APP);
    for (const std::string& arg : args)
        command += " " + quoted(arg);
    const std::string out = dir.file("stdout.txt"), err = dir.file("stderr.txt");
    command += " >" + quoted(out) + " 2>" + quoted(err);
    const int raw = std::system(command.c_str());
    ProcessRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = contents(out);
    run.err = contents(err);
    fs::remove(out);
    fs::remove(err);
    return run;
}

std::string tone() {
    return testsupport::fixture("tone-440-stereo-44100-1s.wav",
                                "-f lavfi -i sine=frequency=440:duration=1 -ac 2");
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    return names;
}

TEST(TessaroCommandLine, HelpNeedsNoDisplay) {
    TempDir dir;
    const ProcessRun run = tessaro({"--help"}, dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: tessaro", 0), 0u) << run.out;
    for (const char* part : {"--convert", "--output DIR", "--list-formats", "Exit status", "mp3 "})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    EXPECT_EQ(run.err, "");
}

// A file whose name starts with "--" is a file after "--", converted without a display.
TEST(TessaroCommandLine, FilesAfterTheDoubleDashAreConvertedWithoutADisplay) {
    TempDir dir;
    const std::string odd = dir.file("--odd.wav");
    fs::copy_file(tone(), odd);
    const fs::path out = dir.path() / "out";
    const ProcessRun run =
        tessaro({"--convert", "--format", "wav", "--output", out.string(), "--", "--odd.wav"}, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, (out / "--odd.wav").string() + "\n");
    EXPECT_EQ(testsupport::ffprobeEntry((out / "--odd.wav").string(), "stream=duration_ts"),
              "44100");
}

// An output folder that is a file is a bad argument: the file stays as it was.
TEST(TessaroCommandLine, AnOutputThatNamesAFileIsRefusedAndLeftAlone) {
    TempDir dir;
    const std::string file = dir.file("notes.txt");
    testsupport::writeFile(file, "keep me\n");
    const ProcessRun run = tessaro({"--convert", "--format", "mp3", "--output", file, tone()}, dir);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("tessaro: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
    EXPECT_EQ(contents(file), "keep me\n");
}

// A readable source whose output cannot be written (the disk fills) fails the run, says so and
// leaves no partial file.
TEST(TessaroCommandLine, AReadableFileThatCannotBeWrittenExitsOne) {
    TempDir dir;
    const std::string source = tone();
    const fs::path out = dir.path() / "out";
    fs::create_directories(out);
    ProcessRun run;
    {
        testsupport::FileSizeLimit limit(16 * 1024); // the child inherits it
        run = tessaro({"--convert", "--format", "wav", "--output", out.string(), source}, dir);
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("tessaro: ", 0), 0u) << run.err;
    EXPECT_TRUE(namesIn(out).empty());
}

// After "--" every word is a file, even one that looks like an option; a mistyped option is
// told before anything starts, so it needs no display.
TEST(TessaroCommandLine, OptionsEndAtTheDoubleDashAndUnknownOnesAreRefused) {
    TempDir dir;
    const std::vector<std::string> convert = {"--convert", "--format", "wav", "--output", "out"};
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> args = convert;
        args.insert(args.end(), tail.begin(), tail.end());
        return args;
    };
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"--bogus"}, 2, "tessaro: unknown option --bogus\n"},
        {{"--list-format"}, 2, "tessaro: unknown option --list-format\n"},
        {{"song.wav", "--bogus", "--help"}, 2, "tessaro: unknown option --bogus\n"},
        {with({"--bogus", "song.wav"}), 2, "tessaro: unknown option --bogus\n"},
        {with({"--", "-h"}), 1, "tessaro: skipping -h: cannot be read or holds no audio\n"},
        {with({"--", "--version"}), 1,
         "tessaro: skipping --version: cannot be read or holds no audio\n"},
        {with({"--", "--bogus"}), 1,
         "tessaro: skipping --bogus: cannot be read or holds no audio\n"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& arg : c.args)
            line += arg + " ";
        SCOPED_TRACE(line);
        const ProcessRun run = tessaro(c.args, dir);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

// Only regular files are converted, links followed first: a FIFO would hold up the batch
// before any file is written, /dev/zero behind a link named like a song would run forever.
// Each is named with the reason and the rest of the batch is written. A folder is opened up,
// and one without audio in it is told as such.
TEST(TessaroCommandLine, WhatIsNotARegularFileIsRefusedBeforeItIsOpened) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo.mp3").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.file("z.mp3"));
    fs::create_directory(dir.file("album.flac"));
    fs::copy_file(tone(), dir.file("song.wav"));
    const struct {
        const char* name;
        const char* refusal;
    } cases[] = {
        {"fifo.mp3", "is not a regular file"},
        {"z.mp3", "is not a regular file"},
        {"album.flac", "holds no file with audio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = dir.path() / ("out-" + std::string(c.name));
        const ProcessRun run = tessaro(
            {"--convert", "--format", "wav", "--output", out.string(), c.name, "song.wav"}, dir);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, (out / "song.wav").string() + "\n");
        EXPECT_EQ(run.err, "tessaro: " + std::string(c.name) + " " + c.refusal + "\n");
        EXPECT_EQ(namesIn(out), std::vector<std::string>{"song.wav"});
    }
}

// A 44100 Hz stereo 16-bit WAV of `frames` frames of silence, written without ffmpeg so that
// a library of thousands takes no time to make.
void writeSilentWav(const fs::path& path, uint32_t frames) {
    const uint32_t data = frames * 4;
    std::string header = "RIFF";
    const auto u32 = [&header](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header += char((v >> (8 * i)) & 0xff);
    };
    const auto u16 = [&header](uint16_t v) {
        header += char(v & 0xff);
        header += char(v >> 8);
    };
    u32(36 + data);
    header += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    header += "data";
    u32(data);
    std::ofstream(path, std::ios::binary) << header << std::string(data, '\0');
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        found.push_back(line);
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

// A folder on the command line gives every file under it that holds audio; with --keep-folders
// each output sits where its source sat below that folder, files named by themselves at the top.
// Hidden files, links back up the tree and what holds no audio are left out, the last counted.
TEST(TessaroCommandLine, AFolderIsConvertedWithItsTreeKept) {
    TempDir dir;
    for (const char* folder : {"lib/A/x", "lib/A/y", "lib/B", "lib/.hidden"})
        fs::create_directories(dir.path() / folder);
    for (const char* file :
         {"lib/A/x/01.wav", "lib/A/y/01.wav", "lib/B/01.wav", "lib/top.wav", "lib/.h.wav",
          "lib/.hidden/h.wav", "other.wav"})
        fs::copy_file(tone(), dir.path() / file);
    testsupport::writeFile(dir.file("lib/notes.txt"), "not audio");
    fs::create_symlink("..", dir.path() / "lib/A/up");
    const fs::path out = dir.path() / "out";
    const ProcessRun run = tessaro({"--convert", "--format", "wav", "--keep-folders", "--output",
                                    out.string(), "lib", "other.wav"},
                                   dir);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> expected = {
        (out / "A/x/01.wav").string(), (out / "A/y/01.wav").string(), (out / "B/01.wav").string(),
        (out / "other.wav").string(),  (out / "top.wav").string()};
    EXPECT_EQ(lines(run.out), expected);
    for (const std::string& path : expected)
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
    EXPECT_EQ(run.err, "tessaro: lib: added 4 files; 1 without audio was left out\n");

    // Without the option the names meet at the top and take "_1", "_2".
    const fs::path flat = dir.path() / "flat";
    const ProcessRun again =
        tessaro({"--convert", "--format", "wav", "--quiet", "--output", flat.string(), "lib"}, dir);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(lines(again.out),
              (std::vector<std::string>{(flat / "01.wav").string(), (flat / "01_1.wav").string(),
                                        (flat / "01_2.wav").string(),
                                        (flat / "top.wav").string()}));
}

// A library of 2,000 files in 100 folders, all named alike within their folder: every one comes
// out, once, at its own place, and nothing is left in the workspace or beside the outputs.
TEST(TessaroCommandLine, ALibraryOfThousandsKeepsEveryFileInItsFolder) {
    TempDir dir;
    constexpr int kFolders = 100, kPerFolder = 20;
    std::vector<std::string> expected;
    for (int f = 0; f < kFolders; ++f) {
        const std::string folder = "Artist " + std::to_string(f / 10) + "/Album " +
                                   std::to_string(f % 10);
        fs::create_directories(dir.path() / "lib" / folder);
        for (int n = 1; n <= kPerFolder; ++n) {
            const std::string name = (n < 10 ? "0" : "") + std::to_string(n) + ".wav";
            writeSilentWav(dir.path() / "lib" / folder / name, 441);
            expected.push_back((dir.path() / "out" / folder / name).string());
        }
    }
    std::sort(expected.begin(), expected.end());
    const ProcessRun run = tessaro({"--convert", "--format", "wav", "--keep-folders", "--output",
                                    (dir.path() / "out").string(), "lib"},
                                   dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines(run.out), expected);
    std::vector<std::string> present;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path() / "out"))
        if (entry.is_regular_file()) present.push_back(entry.path().string());
    std::sort(present.begin(), present.end());
    EXPECT_EQ(present, expected);
    EXPECT_EQ(run.err, "tessaro: lib: added 2000 files\n");
}
