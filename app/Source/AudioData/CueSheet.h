#pragma once

#include "CVMetadata.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

class ID3Information;

// A CDRWIN cue sheet: the tracks of one or more audio files, each starting at its INDEX 01.
// Times are CD frames, 75 a second, counted from the start of the track's own file. A pregap
// (INDEX 00) is not kept: its audio belongs to the end of the track before, as CD rippers do by
// default. The sheet is read by its lines, each checked, so any text gives a sheet or one line
// saying why not. Any thread may read sheets.
class CueSheet {
    Q_DECLARE_TR_FUNCTIONS(CueSheet)

public:
    static constexpr int kFramesPerSecond = 75;
    // Larger is no cue sheet; reading it whole would only cost memory.
    static constexpr qint64 kLargestSheet = 1 << 20;

    struct Track {
        int number = 0;   // 1.. in sheet order
        QString path;     // the audio file, absolute
        qint64 start = 0; // CD frames
        double at = 0.0;  // seconds into its file: start's, or a chapter's own
        QString title;
        QString performer;
        QString songwriter;
        QString genre;
        QString date;
        QString comment;
    };
    // A run of tracks in one file, in the order the sheet plays them.
    struct Piece {
        QString path;
        std::vector<int> tracks; // indexes into tracks()
    };

    static bool isCueSheetPath(const QString& path);
    // Reads and checks the sheet at `path`; every file it names must be a regular file, or be
    // there under another extension. On
    // failure `error` gets one line: "Cannot use album.cue: REASON".
    static bool read(const QString& path, CueSheet* sheet, QString* error);
    // The same for a sheet's text (a file's or a FLAC's embedded one); `folder` resolves the
    // sheet's file names, `name` is what the error line calls the sheet. Files are not checked.
    static bool parse(const QByteArray& bytes, const QString& folder, const QString& name,
                      CueSheet* sheet, QString* error);
    // A sheet kept inside the audio file at `audioPath` (a CUESHEET tag): its tracks are taken
    // as that file's, whatever its FILE line says; a sheet of several files is refused.
    static bool parseEmbedded(const QByteArray& bytes, const QString& audioPath, CueSheet* sheet,
                              QString* error);
    // The CUESHEET metadata block of the FLAC at `path`: each track from its INDEX 01, exact to
    // the sample (FFmpeg's chapters start at the track, pregap included). False when the file
    // has none or is no FLAC.
    static bool readFlacCueSheetBlock(const QString& path, CueSheet* sheet);
    // The file's chapters as tracks, each titled with its chapter's title; none when it has
    // fewer than two.
    static bool ofChapters(const QString& audioPath, const std::vector<CVChapter>& chapters,
                           CueSheet* sheet);
    // From the audio file itself (parseEmbedded, ofChapters): its segments keep the file's own
    // tags where the sheet has none.
    bool describesItsOwnFile() const { return ownFile_; }
    // UTF-8 with or without its BOM, UTF-16 with a BOM, anything else as Windows-1252.
    static QString decodeText(const QByteArray& bytes);

    // Whether every track starts inside its file; `lengthOf` gives a piece's length in seconds.
    // On failure `error` gets the line that says which track and file.
    template <typename LengthOf> bool fitsLengths(LengthOf lengthOf, QString* error) const {
        for (const Piece& piece : pieces_) {
            const double length = lengthOf(piece.path);
            for (int index : piece.tracks)
                if (!(tracks_[index].at < length)) {
                    *error = refusal(tr("track %1 starts after the end of %2")
                                         .arg(tracks_[index].number)
                                         .arg(fileName(piece.path)));
                    return false;
                }
        }
        return true;
    }

    static double seconds(qint64 frames) { return double(frames) / kFramesPerSecond; }

    // A sheet describing one audio file named `fileName` (beside the sheet) as tracks starting
    // at `starts` (seconds, the first at 0), each with its segment's tags; the sheet's own
    // title and performer are the first track's album and artist. UTF-8 with a BOM, CRLF.
    static QByteArray textFor(const QString& fileName, const std::vector<double>& starts,
                              const std::vector<ID3Information>& tags);

    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    const QString& name() const { return name_; }
    const QString& title() const { return title_; }
    const QString& performer() const { return performer_; }

    // The segment tags of the track at `index`: its own fields, else the sheet's; the album is
    // the sheet's title, the track number comes with the total. Fields the sheet leaves empty
    // are left as they are. A sheet of chapters gives titles only.
    void fillID3Information(size_t index, ID3Information* info) const;

private:
    QString refusal(const QString& why) const;
    static QString fileName(const QString& path);
    // The one other file beside `path` with its name but another extension ("album.flac" for a
    // missing "album.wav"); empty when there is none or more than one.
    static QString sameNameBeside(const QString& path);

    QString name_;
    QString title_;
    QString performer_;
    QString songwriter_;
    QString genre_;
    QString date_;
    QString comment_;
    QString discNumber_;
    QString discTotal_;
    std::vector<Track> tracks_;
    std::vector<Piece> pieces_;
    bool ownFile_ = false;
    bool titlesOnly_ = false;
};
