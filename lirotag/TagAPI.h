#pragma once

#include "Lirotag.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TagLib {
class IOStream;
}

// One picture as a tag stores it. `type` follows the ID3/FLAC picture types (3 = front cover).
struct TagPicture {
    std::string data; // the encoded image file
    std::string mimeType;
    int type = 3;
    std::string description;
    int width = 0, height = 0; // pixels; 0 when unknown
};

// The one place that talks to TagLib: the read, write and strip calls the tag library makes,
// for MP3 and AIFF (written as ID3v2.3), FLAC, Ogg Vorbis, MP4/M4A and WMA files, as the caller
// names the file's type (its name may say nothing). Texts are UTF-8; numbers are 0 when absent. An
// object serves one file for one use: examineFile, then reads, or sets followed by updateFile, or
// dropTag. A file TagLib cannot open reads as empty and takes no writes. Any thread, one object per
// thread.
class TagAPI {
public:
    TagAPI();
    ~TagAPI();
    TagAPI(const TagAPI&) = delete;
    TagAPI& operator=(const TagAPI&) = delete;

    // `path` in the file system's encoding. False for Lirotag::FileType::None, or when the file
    // cannot be read as `type`.
    bool examineFile(const std::string& path, Lirotag::FileType type);

    std::optional<std::string> getTitle() const;
    std::optional<std::string> getArtist() const;
    std::optional<std::string> getAlbum() const;
    std::optional<std::string> getComposer() const;
    std::optional<std::string> getComments() const;
    int getYear() const;
    int getTrack() const;
    int getTotalNumberTracks() const;
    int getDisk() const;
    int getTotalNumberDisks() const;
    std::vector<std::string> getGenreNames() const;
    std::vector<TagPicture> getImage() const;

    void setTitle(const std::string& text);
    void setArtist(const std::string& text);
    void setAlbum(const std::string& text);
    void setComposer(const std::string& text);
    void setComments(const std::string& text);
    void setYear(int year);
    void setTrackTotalTracks(int track, int totalTracks);
    void setDiskTotalDisks(int disk, int totalDisks);
    void setGenreName(const std::vector<std::string>& names);
    // Replaces every picture in the file.
    void setImages(const std::vector<TagPicture>& pictures);
    // ReplayGain 2.0 values by their Vorbis-comment names ("REPLAYGAIN_TRACK_GAIN", ..._PEAK,
    // "REPLAYGAIN_ALBUM_GAIN", ..._PEAK), kept where each format keeps them: ID3v2 TXXX frames,
    // Vorbis comments, MP4 "----:com.apple.iTunes:replaygain_..." atoms, ASF attributes. An
    // empty value removes one.
    std::optional<std::string> getReplayGain(const std::string& key) const;
    void setReplayGain(const std::string& key, const std::string& value);
    // False when the file took the tags only in part: a write to it failed.
    bool updateFile();
    // For an examined file on disk: why a write to it failed (an errno value, 0 while none
    // did), and whether any of its bytes changed.
    int writeError() const;
    bool changedFile() const;

    // Removes every tag and picture at once (FLAC and Ogg keep an empty comment block, which
    // their formats always carry).
    bool dropTag();

private:
    bool open(TagLib::IOStream* stream, Lirotag::FileType type);
    bool saveTags();
    bool stripTags();
    bool writesWentThrough() const;

    struct Impl;
    std::unique_ptr<Impl> d_;
};
