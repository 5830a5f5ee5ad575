// The cue sheet reader: any bytes, in any of the encodings it takes, then the tags of each track
// and the check of its start against a file's length; bytes that start as a FLAC go to the
// reader of its CUESHEET block instead.
#include "FuzzTarget.h"

#include "AudioData/CueSheet.h"
#include "Editor/Model/ID3Information.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

#include <QDir>
#include <QFile>

#include <cstring>

namespace {

// The block reader reads a file: each input is written to one of our own.
QString flacPath() {
    static const QString path = QDir::temp().filePath(
        QStringLiteral("fuzz-cue-%1.flac").arg(QCoreApplication::applicationPid()));
    return path;
}

std::string readFlac(const uint8_t* data, size_t size) {
    QFile file(flacPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        return "not written";
    file.close();
    CueSheet sheet;
    const bool read = CueSheet::readFlacCueSheetBlock(flacPath(), &sheet);
    QFile::remove(flacPath());
    return read ? "block of " + std::to_string(sheet.tracks().size()) + " tracks" : "refused";
}

} // namespace

void fuzzInitialize() {}

// "refused", or how many tracks in how many files the sheet names.
std::string fuzzOneInput(const uint8_t* data, size_t size) {
    if (size >= 4 && std::memcmp(data, "fLaC", 4) == 0) return readFlac(data, size);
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
