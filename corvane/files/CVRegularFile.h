#pragma once

#include <string>

// Media are read only from regular files. A FIFO would block the open until some writer came,
// a device (/dev/zero, also behind a link named song.mp3) would be read without end, and a
// folder or a socket holds nothing to decode. Symbolic links are followed first. Every opening
// of a media file in corvane goes through this check; callers that name the file to the user
// ask it first for the words.
class CVRegularFile {
public:
    CVRegularFile() = delete;

    // Why `path` is not read as media, as words that follow its name ("is a folder", "is not a
    // regular file"); empty when it is a regular file, and when nothing can be learnt of it (it
    // does not exist, a folder on the way cannot be searched): opening it says why.
    static std::string refusal(const std::string& path);
    static bool isRefused(const std::string& path) { return !refusal(path).empty(); }
};
