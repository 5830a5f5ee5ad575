/*
 * Asks stat for the type behind any links and words a refusal from it.
 */
#include "CVRegularFile.h"

#include <sys/stat.h>

std::string CVRegularFile::refusal(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return "is a folder";
    return "is not a regular file";
}
