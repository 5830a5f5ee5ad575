#pragma once

#include <string>
#include <utility>
#include <vector>

// Text tags as FFmpeg names them ("title", "artist", "album", "track", "date", "genre",
// "comment", ...), in the order the file holds them.
using CVTextTags = std::vector<std::pair<std::string, std::string>>;

// One chapter of a media file; seconds from the start.
struct CVChapter {
    double start = 0.0;
    double end = 0.0;
    std::string title; // empty when it has none
};

namespace cv {

// The listener's text tags of a media file (the container's, else its first audio stream's,
// where Ogg keeps them); only the keys worth carrying to a converted copy. Empty when the file
// cannot be opened or has none.
CVTextTags readTextTags(const std::string& path);

// The chapters as FFmpeg reads them (MP4 and QuickTime, Matroska, MP3 CHAP frames, Vorbis
// CHAPTERnnn comments, a FLAC CUESHEET block), in time order; empty when the file has none or
// cannot be opened.
std::vector<CVChapter> readChapters(const std::string& path);

// The text of the file's CUESHEET tag (a cue sheet kept in a FLAC's or an Ogg's comments, or a
// Matroska tag of that name); empty when there is none.
std::string readCueSheetTag(const std::string& path);

} // namespace cv
