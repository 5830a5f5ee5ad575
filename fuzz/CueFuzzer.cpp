// The cue sheet reader: any bytes, in any of the encodings it takes, then the tags of each track
// and the check of its start against a file's length.
#include "FuzzTarget.h"

#include "AudioData/CueSheet.h"
#include "Editor/Model/ID3Information.h"

#include <cstddef>
#include <cstdint>

void fuzzInitialize() {}

// "refused", or how many tracks in how many files the sheet names.
std::string fuzzOneInput(const uint8_t* data, size_t size) {
    CueSheet sheet;
    QString error;
    if (!CueSheet::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                         QStringLiteral("/nonexistent"), QStringLiteral("fuzz.cue"), &sheet,
                         &error))
        return error.startsWith(QLatin1String("Cannot use fuzz.cue: "))
                   ? "refused"
                   : "refused without a reason";
    for (size_t i = 0; i < sheet.tracks().size(); ++i) {
        ID3Information tags;
        sheet.fillID3Information(i, &tags);
    }
    sheet.fitsLengths([](const QString&) { return 60.0; }, &error);
    return "read " + std::to_string(sheet.tracks().size()) + " tracks in " +
           std::to_string(sheet.pieces().size()) + " files";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzOneInput(data, size);
    return 0;
}
