#pragma once

#include <QCoreApplication>
#include <QString>

#include <vector>

// Markers in a WAV file as other editors read them: a "cue " chunk with one cue point per
// marker and a LIST "adtl" chunk naming each with a "labl". Appended after the file's chunks,
// with the RIFF size set again.
class WavMarkers {
    Q_DECLARE_TR_FUNCTIONS(WavMarkers)

public:
    struct Marker {
        double seconds = 0.0;
        QString label;
    };
    // Appends the markers to the WAV file at `path` (a file of our own not yet in place);
    // why not, empty when done. A file past 4 GiB (RF64) takes none and says so.
    static QString append(const QString& path, const std::vector<Marker>& markers);
};
