/*
 * Builds hidden names such as ".song.mp3.Ab12Cd~4321-9z", whose tail holds a tag, the writer's
 * process ID and that process's start time in base 36. A sweep of a folder parses names of this
 * form and deletes the files whose writer is gone; the start time tells a writer from a later
 * process given the same ID. make and parse must agree on the form, or leftovers would go
 * unrecognised.
 */
#include "CVTemporaryName.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr long kDefaultNameMax = 255;

// 71 gives "1z" (1 * 36 + 35). Zero gives "0", never an empty text, which parse would reject.
std::string base36(unsigned long long value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[value % 36]);
        value /= 36;
    } while (value > 0);
    return digits;
}

bool allOf(const std::string& text, const char* chars) {
    return !text.empty() && text.find_first_not_of(chars) == std::string::npos;
}

} // namespace

const std::string& CVTemporaryName::ownStart() {
    static const std::string start = startOf(::getpid());
    return start;
}

std::string CVTemporaryName::startOf(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return {};
    // "PID (COMM) STATE ..." where COMM may hold spaces and parentheses; the start time is the
    // 22nd field, the 20th after COMM.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return {};
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int i = 0; i < 20 && fields >> field; ++i) {
    }
    if (!allOf(field, "0123456789")) return {};
    return base36(std::strtoull(field.c_str(), nullptr, 10));
}

std::string CVTemporaryName::shortened(const std::string& name, size_t bytes) {
    if (name.size() <= bytes) return name;
    // name[end] is the first byte dropped. While it is a UTF-8 continuation byte the cut would
    // split a character, so it moves back: "aé" (3 bytes) cut to 2 becomes "a".
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

std::string CVTemporaryName::make(const std::string& folder, const std::string& targetName,
                                  const std::string& tag) {
    const std::string& start = ownStart();
    // An unknown start time is written as "0", so that the name still parses.
    const std::string suffix =
        "." + tag + "~" + std::to_string(::getpid()) + "-" + (start.empty() ? "0" : start);
    long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = kDefaultNameMax;
    // The 1 is the leading dot. With a suffix of 15 bytes and a limit of 255, 239 are left for the
    // target's name; only that part is shortened, as the suffix must stay whole to be parsed.
    const size_t room = size_t(std::max<long>(0, nameMax - 1 - long(suffix.size())));
    return (fs::path(folder) / ("." + shortened(targetName, room) + suffix)).string();
}

bool CVTemporaryName::parse(const std::string& name, long* pid, std::string* start) {
    if (name.size() < 2 || name[0] != '.') return false;
    // The last dot, since the target's name may have dots of its own while the tail has none.
    const size_t dot = name.rfind('.');
    if (dot == 0) return false;
    const std::string tag = name.substr(dot + 1);
    const size_t tilde = tag.find('~'), dash = tag.find('-', tilde);
    if (tilde == std::string::npos || dash == std::string::npos) return false;
    const std::string random = tag.substr(0, tilde);
    const std::string number = tag.substr(tilde + 1, dash - tilde - 1);
    const std::string when = tag.substr(dash + 1);
    // At most 9 digits, so the number fits even a 32-bit long.
    if (random.size() != 6 ||
        !allOf(random, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") ||
        !allOf(number, "0123456789") || number.size() > 9 ||
        !allOf(when, "0123456789abcdefghijklmnopqrstuvwxyz"))
        return false;
    *pid = std::strtol(number.c_str(), nullptr, 10);
    *start = when;
    return true;
}

void CVTemporaryName::removeLeftovers(const std::string& folder) {
    // Without /proc no run can be told gone: nothing is removed.
    if (ownStart().empty()) return;
    std::error_code error;
    const std::string key = fs::absolute(folder, error).lexically_normal().string();
    if (error) return;
    {
        static std::mutex mutex;
        static std::set<std::string> swept;
        std::lock_guard lock(mutex);
        // Each folder key is swept once per process; the lock covers only this set, not the slow
        // walk below.
        if (!swept.insert(key).second) return;
    }
    for (fs::directory_iterator it(key, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        long pid = 0;
        std::string start;
        // For a process that is gone startOf answers an empty text, which never equals the start
        // here, as parse accepts no empty one.
        if (!parse(name, &pid, &start) || startOf(pid) == start) continue;
        const std::string path = it->path().string();
        // A regular file only, never through a link; the owner-write bit off marks a finished
        // file kept under this name on purpose.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        const bool writing =
            ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) != 0;
        // A writer this process cannot see (another pid namespace) still holds its lock.
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        // Unlinked while the descriptor is open, so a lock just taken is held until the name is
        // gone.
        if (writing && !held) ::unlink(path.c_str());
        ::close(fd);
    }
}
