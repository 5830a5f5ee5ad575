#pragma once

#include <string>

namespace cv {

// Whether a media file ends before the audio its container announces: a download or a copy
// cut off. FFmpeg takes the length of such a WAV from the file's size (the data chunk's
// stated size is capped at what is there) and that of an Ogg stream from its last page, so
// what decodes always matches the stated length and the cut cannot be seen by comparing them;
// it is read from the container itself instead.
class CVCutFile {
public:
    CVCutFile() = delete;

    struct Finding {
        bool cut = false;
        // The length the container states over the length the file holds: a cut WAV's data
        // chunk size over the bytes that follow it; 1 where nothing more is stated (Ogg).
        double statedScale = 1.0;
    };
    // `container` is FFmpeg's demuxer name; containers other than "wav" and "ogg" are not
    // examined (FFmpeg keeps their stated lengths, and a cut shows as audio ending before them).
    static Finding examine(const std::string& path, const std::string& container);

    // A WAV (or RF64) whose data chunk states more bytes than follow it. A size of 0, or the
    // placeholder of a writer that could not seek back, is no statement.
    static Finding examineWav(int fd);
    // An Ogg file whose last page runs past the end of the file, or is whole but does not end
    // the stream (no end-of-stream flag).
    static bool isCutOgg(int fd);
};

} // namespace cv
