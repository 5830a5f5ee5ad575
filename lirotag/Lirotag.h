#pragma once

#include "lirotag_export.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

class TagAPI;

// The tags of one audio file as plain fields: read when the path is set, written back by
// updateMp3Tag. MP3 and AIFF files get ID3v2.3; FLAC and Ogg Vorbis files Vorbis comments; M4A
// files MP4 atoms; WMA files ASF attributes, ReplayGain values included. The caller says which kind
// of file it is (MP3 unless told), whatever its name, so a file can be tagged under a temporary
// name. An empty text and a 0 number mean none; a null image means no cover. What is written
// follows the export's rules: no year of 0, a track or disk pair only when both numbers are set,
// one genre, and the cover always as a JPEG front cover. Failures are quiet: a file that cannot be
// read gives empty fields and takes no writes. A write goes through a copy that replaces the file
// only once complete, unless the caller says the file is its own (Write::InPlace). Any thread, one
// object per thread (no GUI is touched, the cover is only encoded).
class LIROTAG_EXPORT Lirotag {
public:
    enum class FileType { None, Mpeg, Aiff, Flac, OggVorbis, Mp4, Asf };
    // How a write reaches the file.
    enum class Write {
        // A copy beside the file takes the tags and then its place, with its permissions: the
        // file changes whole or not at all. For any file others may see or read.
        ThroughCopy,
        // The file itself, once, without a copy; TagLib moves the audio when a tag grows. Only
        // for a file no one else can see yet, such as an export's temporary file before its
        // commit: a write that fails part way leaves it damaged.
        InPlace,
    };
    // What a write did to the file.
    enum class Outcome {
        Written,   // every tag went in
        Untouched, // nothing was written: the file is byte for byte as it was (it cannot take the
                   // tags, or the write failed before any byte changed)
        Damaged,   // InPlace only: a write failed part way and the file is no longer whole; the
                   // caller must not keep it as the finished file
    };
    // "mpeg", "aiff", "flac", "ogg", "mp4", "asf" (any case); None for anything else.
    static FileType fileTypeNamed(const QString& name);

    Lirotag();
    ~Lirotag();
    Lirotag(const Lirotag&) = delete;
    Lirotag& operator=(const Lirotag&) = delete;

    const QString& mp3MusicPath_() const { return strMp3MusicPath_; }
    FileType fileType() const { return fileType_; }
    // Discards every field; then reads them from the file, taken as `type`, when there is a
    // path.
    void setMp3MusicPath_(const QString& path, FileType type = FileType::Mpeg);
    void initAllData();
    // False when the file cannot be read as `type` (the fields are then empty).
    bool loadAlldataFromMusicPath(const QString& path, FileType type = FileType::Mpeg);
    // False when nothing was written: no path, or the file could not be opened as its type or
    // saved. The file changes whole or not at all: a failed write (a full disk) leaves it as it
    // was. The same as updateMp3Tag(Write::ThroughCopy) == Outcome::Written.
    bool updateMp3Tag();
    // Writes the fields as `write` says. Untouched when there is no path or the file cannot be
    // opened as its type; ThroughCopy never answers Damaged. Unless Written, `error` (when
    // given) says why in the file system's words ("Cannot write "PATH": No space left on
    // device"), or is empty when the file did not take the tags.
    Outcome updateMp3Tag(Write write, QString* error = nullptr);
    // Removes every tag and picture, then writes the fields: what clearMp3MusicTagFromPath and
    // updateMp3Tag do one after the other, in one change of the file.
    bool replaceMp3Tag();
    Outcome replaceMp3Tag(Write write, QString* error = nullptr);
    // Removes every tag and picture from the file, whole or not at all; false when it could not.
    static bool clearMp3MusicTagFromPath(const QString& path, FileType type = FileType::Mpeg);
    static Outcome clearMp3MusicTagFromPath(const QString& path, FileType type, Write write,
                                            QString* error = nullptr);
    // The number a typed field starts with, after any spaces ("1999abc" is 1999); 0 for a text
    // without one. How the export turns its typed year, track and disk texts into numbers.
    static int32_t tagNumberOfText(const QString& text);

    const QString& tagTitle() const { return tagTitle_; }
    void setTagTitle(const QString& text) { tagTitle_ = text; }
    const QString& tagArtist() const { return tagArtist_; }
    void setTagArtist(const QString& text) { tagArtist_ = text; }
    const QString& tagAlbum() const { return tagAlbum_; }
    void setTagAlbum(const QString& text) { tagAlbum_ = text; }
    const QString& tagComposer() const { return tagComposer_; }
    void setTagComposer(const QString& text) { tagComposer_ = text; }
    int32_t tagYear() const { return tagYear_; }
    void setTagYear(int32_t year) { tagYear_ = year; }
    int32_t tagTrack() const { return tagTrack_; }
    void setTagTrack(int32_t track) { tagTrack_ = track; }
    int32_t tagTotalTracks() const { return tagTotalTracks_; }
    void setTagTotalTracks(int32_t total) { tagTotalTracks_ = total; }
    int32_t tagDisk() const { return tagDisk_; }
    void setTagDisk(int32_t disk) { tagDisk_ = disk; }
    int32_t tagTotalDisks() const { return tagTotalDisks_; }
    void setTagTotalDisks(int32_t total) { tagTotalDisks_ = total; }
    const QString& tagGenreName() const { return tagGenreName_; }
    void setTagGenreName(const QString& name) { tagGenreName_ = name; }
    const QString& tagComments() const { return tagComments_; }
    void setTagComments(const QString& text) { tagComments_ = text; }
    const QImage& imageCover() const { return imageCover_; }
    void setImageCover(const QImage& image) { imageCover_ = image; }
    // ReplayGain 2.0 texts as stored ("-3.21 dB", "0.912345"); empty means none, and an empty
    // field leaves what the file holds.
    const QString& tagReplayGainTrackGain() const { return tagReplayGainTrackGain_; }
    void setTagReplayGainTrackGain(const QString& text) { tagReplayGainTrackGain_ = text; }
    const QString& tagReplayGainTrackPeak() const { return tagReplayGainTrackPeak_; }
    void setTagReplayGainTrackPeak(const QString& text) { tagReplayGainTrackPeak_ = text; }
    const QString& tagReplayGainAlbumGain() const { return tagReplayGainAlbumGain_; }
    void setTagReplayGainAlbumGain(const QString& text) { tagReplayGainAlbumGain_ = text; }
    const QString& tagReplayGainAlbumPeak() const { return tagReplayGainAlbumPeak_; }
    void setTagReplayGainAlbumPeak(const QString& text) { tagReplayGainAlbumPeak_ = text; }

private:
    // In the order of the four fields.
    static const std::array<const char*, 4> kReplayGainKeys;
    std::array<QString*, 4> replayGainFields();
    // Sets every non-empty field on a file `api` has examined.
    void setFieldsOn(TagAPI& api);

    QString strMp3MusicPath_;
    FileType fileType_ = FileType::Mpeg;
    QString tagTitle_;
    QString tagArtist_;
    QString tagAlbum_;
    QString tagComposer_;
    int32_t tagYear_ = 0;
    int32_t tagTrack_ = 0;
    int32_t tagTotalTracks_ = 0;
    int32_t tagDisk_ = 0;
    int32_t tagTotalDisks_ = 0;
    QString tagGenreName_;
    QString tagComments_;
    QImage imageCover_;
    QString tagReplayGainTrackGain_;
    QString tagReplayGainTrackPeak_;
    QString tagReplayGainAlbumGain_;
    QString tagReplayGainAlbumPeak_;
};
