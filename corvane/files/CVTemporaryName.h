#pragma once

#include <string>

// The hidden names CVOutputFile writes under, ".NAME.TAG~PID-START": TAG is random, PID the
// writing process and START its start time (clock ticks since boot, base 36), so a process
// that later gets the same pid does not pass for it. A run killed while writing leaves such a
// file behind; the next run that writes into the folder removes those whose run is gone and
// that no process holds locked (the writer keeps a lock on its temporary file, which also
// covers writers whose pids this process cannot see).
class CVTemporaryName {
public:
    CVTemporaryName() = delete;

    // A name in `folder` for a temporary copy of `targetName`, at most the folder's longest
    // file name: the target's part is shortened, so any name the folder takes can be written.
    static std::string make(const std::string& folder, const std::string& targetName,
                            const std::string& tag);
    // The name made by make() for this process, or by another run, whose pid and start time
    // it answers; false for any other name.
    static bool parse(const std::string& name, long* pid, std::string* start);
    // Removes the temporaries in `folder` left by runs that are gone. Once per folder and
    // process; an error only leaves a leftover where it is.
    static void removeLeftovers(const std::string& folder);
    // `name` cut to at most `bytes` bytes, never inside a UTF-8 character.
    static std::string shortened(const std::string& name, size_t bytes);

private:
    // The start time of process `pid` as written in names; empty when it is gone (or
    // /proc cannot tell).
    static std::string startOf(long pid);
    // This process's, read from /proc once.
    static const std::string& ownStart();
};
