// Runs the built `tessaro-bench convert` as a user would and checks its exit status, its one
// final line and what it leaves on disk.
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

// Formats are chosen by this full text; a short form such as "MP3" is refused as unknown.
const char kWav[] = "WAV - Waveform Audio(*.wav)";
const char kMp3[] = "MP3 - MPEG Layer-3 Audio(*.mp3)";

// Makes one shell word of any text. A quote inside closes the string, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'. The format names need this for their spaces, brackets
// and asterisk.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct Result {
    int status = -1;
    std::string out, err;
};

// Runs the tool through the shell, with both streams sent to files in dir. Those files exist only
// during the call, so tests may count what is left in dir afterwards, but must not use the names
// stdout.txt and stderr.txt themselves.
Result convert(const std::vector<std::string>& args, const TempDir& dir) {
    std::string command = quoted(TESSARO_BENCH) + " convert";
    for (const std::string& arg : args)
        command += " " + quoted(arg);
    const std::string out = dir.file("stdout.txt"), err = dir.file("stderr.txt");
    command += " >" + quoted(out) + " 2>" + quoted(err);
    const int raw = std::system(command.c_str());
    Result r;
    // std::system returns a wait status, not an exit code, so 2 has to be unpacked before it
    // compares equal to 2.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    for (auto [path, text] : {std::pair{out, &r.out}, std::pair{err, &r.err}}) {
        std::ifstream in(path);
        std::ostringstream s;
        s << in.rdbuf();
        *text = s.str();
        fs::remove(path);
    }
    return r;
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so comparing with
// known text also shows that the file exists.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string toneMp3() {
    return testsupport::fixture("tone-440-stereo-44100-5s.mp3",
                                "-f lavfi -i sine=frequency=440:duration=5 -ac 2 -b:a 128k");
}

} // namespace

TEST(ConvertCommand, WritesTheFileAndPrintsOneLine) {
    TempDir dir;
    struct Case {
        std::vector<std::string> options;
        const char* ext;
        const char* format;
        // A pattern, because the timing varies. MP3 stores whole frames, so the 5 s source may
        // decode slightly longer and the last two digits are left open. The trim from 1 to 2.5
        // must give exactly 1.500.
        const char* line;
    };
    const Case cases[] = {
        {{}, "wav", kWav, R"(converted 5\.0[0-9]{2} s of audio in [0-9.]+ s\n)"},
        {{"--sample-rate", "22050 Hz", "--channels", "Mono", "--bitrate", "64 kbps"},
         "mp3",
         kMp3,
         R"(converted 5\.0[0-9]{2} s of audio in [0-9.]+ s\n)"},
        {{"--trim", "1", "2.5", "--fade-in", "0.5", "--fade-out", "0.5", "--channel", "1"},
         "wav",
         kWav,
         R"(converted 1\.500 s of audio in [0-9.]+ s\n)"},
    };
    for (const Case& c : cases) {
        const std::string out = dir.file(std::string("out.") + c.ext);
        // The target exists beforehand, so each case also proves that it is replaced. This text is
        // far shorter than the 1000 bytes asked for below.
        testsupport::writeFile(out, "an older file the user named as the target");
        std::vector<std::string> args = {toneMp3(), out, c.format};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Result r = convert(args, dir);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(std::regex_match(r.out, std::regex(c.line))) << r.out;
        EXPECT_GT(fs::file_size(out), 1000u);
        fs::remove(out);
    }
    // The outputs and captured streams are gone by now, so anything found here would be a
    // temporary file the conversion left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0);
}

TEST(ConvertCommand, UnknownNamesExitTwoListingTheChoices) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        const char* listed; // one of the choices the message must show
    };
    const std::string src = toneMp3(), out = dir.file("out.mp3");
    // The first four cases give an unknown name and must be answered with the choices for that
    // option. The last three have a missing format, a channel number out of range and a trim with
    // one time, and get the usage text instead.
    const Case cases[] = {
        {{src, out, "MP3"}, kMp3},
        {{src, out, kMp3, "--sample-rate", "44100"}, "44100 Hz"},
        {{src, out, kMp3, "--channels", "5.1"}, "Stereo"},
        {{src, out, kMp3, "--bitrate", "193 kbps"}, "192 kbps"},
        {{src, out}, "usage: tessaro-bench convert"},
        {{src, out, kMp3, "--channel", "2"}, "usage: tessaro-bench convert"},
        {{src, out, kMp3, "--trim", "1"}, "usage: tessaro-bench convert"},
    };
    for (const Case& c : cases) {
        const Result r = convert(c.args, dir);
        EXPECT_EQ(r.status, 2) << c.args.back();
        EXPECT_NE(r.err.find(c.listed), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    // Checked once after all the cases: none of them may get as far as creating the output.
    EXPECT_FALSE(fs::exists(out));
}

TEST(ConvertCommand, UnusableSourceOrOutputExitsOne) {
    TempDir dir;
    const std::string src = dir.file("source.mp3");
    // A private copy, because two cases name the source as the target and a failure there would
    // overwrite the shared fixture.
    fs::copy_file(toneMp3(), src);
    testsupport::writeFile(dir.file("text.mp3"), "not audio at all");
    testsupport::writeFile(dir.file("file"), "x");
    const std::string before = contents(src);
    struct Case {
        std::string source, target;
        const char* said;
    };
    // The folder "sub" does not exist, so the system could not open that spelling of the source;
    // the paths have to be tidied before they are compared. The last target lies below a regular
    // file, where nothing can be created.
    const Case cases[] = {
        {dir.file("text.mp3"), dir.file("a.wav"), "no audio stream"},
        {dir.file("missing.mp3"), dir.file("b.wav"), "no audio stream"},
        {src, src, "is the source"},
        {src, dir.file("sub/../source.mp3"), "is the source"},
        {src, dir.file("file/under-a-file.wav"), "was not written"},
    };
    for (const Case& c : cases) {
        const Result r = convert({c.source, c.target, kWav}, dir);
        EXPECT_EQ(r.status, 1) << c.target;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
    // The status alone would not show a source that was truncated before the refusal.
    EXPECT_EQ(contents(src), before);
    EXPECT_FALSE(fs::exists(dir.file("a.wav")));
    EXPECT_FALSE(fs::exists(dir.file("b.wav")));
}

TEST(ConvertCommand, CancelAtExitsThreeAndKeepsTheOldFile) {
    TempDir dir;
    const std::string out = dir.file("out.mp3");
    testsupport::writeFile(out, "the user's old file");
    // Cancels once at the very start and once halfway, when some output may already have been
    // produced. Both runs share a target, so the old text must survive twice.
    for (const char* at : {"0", "0.5"}) {
        const Result r = convert({toneMp3(), out, kMp3, "--cancel-at", at}, dir);
        EXPECT_EQ(r.status, 3) << at << r.err;
        EXPECT_EQ(r.out, "cancelled\n");
        EXPECT_EQ(contents(out), "the user's old file");
    }
    // Progress never reaches past 1: the file is written.
    const Result r = convert({toneMp3(), out, kMp3, "--cancel-at", "1.5"}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(contents(out), "the user's old file");
    // Only out.mp3 may remain, which also shows that the two cancelled runs left no partial file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}
