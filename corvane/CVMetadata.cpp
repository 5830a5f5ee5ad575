/*
 * Gathers a media file's text tags into one list of lowercase keys and their values. The
 * container's dictionary is read first and then that of the first audio stream, both into the same
 * list, so a container value wins over the stream's value for the same key. A file that cannot be
 * opened gives an empty list.
 */
#include "CVMetadata.h"

#include "CVFFmpeg.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <algorithm>
#include <cctype>

namespace {

const char* const kCarried[] = {"title",   "artist",   "album",  "album_artist",
                                "track",   "disc",     "date",   "genre",
                                "comment", "composer", "lyrics", "copyright"};

void collect(const AVDictionary* dict, CVTextTags& tags) {
    const AVDictionaryEntry* e = nullptr;
    // An empty key with the ignore-suffix flag matches every entry; passing the last entry back in
    // continues after it.
    while ((e = av_dict_get(dict, "", e, AV_DICT_IGNORE_SUFFIX))) {
        std::string key = e->key;
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Renamed before the duplicate check, so a file with both "DATE" and "year" yields one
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

} // namespace cv
