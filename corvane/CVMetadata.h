#pragma once

#include <string>
#include <utility>
#include <vector>

// Text tags as FFmpeg names them ("title", "artist", "album", "track", "date", "genre",
// "comment", ...), in the order the file holds them.
using CVTextTags = std::vector<std::pair<std::string, std::string>>;

namespace cv {

// The listener's text tags of a media file (the container's, else its first audio stream's,
// where Ogg keeps them); only the keys worth carrying to a converted copy. Empty when the file
// cannot be opened or has none.
CVTextTags readTextTags(const std::string& path);

} // namespace cv
