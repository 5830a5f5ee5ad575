/*
 * Pulls the descriptive data out of a media file through FFmpeg: text tags, chapters and an
 * embedded cue sheet. The three public functions share no state; each opens the path for itself
 * and returns an empty result when that fails, so they can be called in any order. Both tag
 * readers look at the container's dictionary first and then at the first audio stream's, and the
 * earlier one wins.
 */
#include "CVMetadata.h"

#include "CVFFmpeg.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

const char* const kCarried[] = {"title",   "artist",   "album",  "album_artist",
                                "track",   "disc",     "date",   "genre",
                                "comment", "composer", "lyrics", "copyright"};

// Appends to what tags already holds and skips keys present there, so the order of the calls sets
// the priority between dictionaries.
void collect(const AVDictionary* dict, CVTextTags& tags) {
    const AVDictionaryEntry* e = nullptr;
    // An empty key with AV_DICT_IGNORE_SUFFIX matches every entry, and passing the last one back
    // resumes after it.
    while ((e = av_dict_get(dict, "", e, AV_DICT_IGNORE_SUFFIX))) {
        std::string key = e->key;
        // The lookup below is exact, so "ARTIST" has to become "artist" first.
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Renamed before the duplicate check, so a file with both "year" and "date" yields one
        // date, whichever comes first.
        if (key == "year") key = "date";
        const bool wanted =
            std::find(std::begin(kCarried), std::end(kCarried), key) != std::end(kCarried);
        const bool seen =
            std::any_of(tags.begin(), tags.end(), [&](const auto& t) { return t.first == key; });
        if (wanted && !seen && e->value && *e->value) tags.emplace_back(key, e->value);
    }
}

} // namespace

namespace cv {

CVTextTags readTextTags(const std::string& path) {
    CVTextTags tags;
    FormatContextPtr input = openLocalInput(path);
    if (!input) return tags;
    collect(input->metadata, tags);
    for (unsigned i = 0; i < input->nb_streams; ++i)
        if (input->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            collect(input->streams[i]->metadata, tags);
            break;
        }
    return tags;
}

std::vector<CVChapter> readChapters(const std::string& path) {
    std::vector<CVChapter> chapters;
    FormatContextPtr input = openLocalInput(path);
    if (!input) return chapters;
    for (unsigned i = 0; i < input->nb_chapters; ++i) {
        const AVChapter* chapter = input->chapters[i];
        // A zero denominator would make the conversion to seconds divide by zero.
        if (!chapter || chapter->time_base.den <= 0) continue;
        CVChapter c;
        // A start of 90000 in a 1/1000 time base gives 90.0 seconds.
        c.start = double(chapter->start) * av_q2d(chapter->time_base);
        c.end = double(chapter->end) * av_q2d(chapter->time_base);
        if (const AVDictionaryEntry* title = av_dict_get(chapter->metadata, "title", nullptr, 0))
            c.title = title->value ? title->value : "";
        if (std::isfinite(c.start) && c.start >= 0) chapters.push_back(std::move(c));
    }
    // Sorting must come first, as std::unique only compares neighbours: starts of 12.0 and 12.0004
    // merge and the earlier stays, while 12.002 is kept.
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const CVChapter& a, const CVChapter& b) { return a.start < b.start; });
    // An MP4 keeps its chapters twice (a Nero list and a QuickTime text track), which FFmpeg
    // both reads: one chapter a start, within a millisecond.
    chapters.erase(std::unique(chapters.begin(), chapters.end(),
                               [](const CVChapter& a, const CVChapter& b) {
                                   return std::abs(a.start - b.start) < 1e-3;
                               }),
                   chapters.end());
    return chapters;
}

std::string readCueSheetTag(const std::string& path) {
    FormatContextPtr input = openLocalInput(path);
    if (!input) return {};
    // The second slot stays null without an audio stream; av_dict_get finds nothing in a null
    // dictionary.
    const AVDictionary* dictionaries[] = {input->metadata, nullptr};
    for (unsigned i = 0; i < input->nb_streams; ++i)
        if (input->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            dictionaries[1] = input->streams[i]->metadata;
            break;
        }
    for (const AVDictionary* dictionary : dictionaries)
        if (const AVDictionaryEntry* e = av_dict_get(dictionary, "cuesheet", nullptr, 0))
            if (e->value && *e->value) return e->value;
    return {};
}

} // namespace cv
