// The format table reader: XML or binary property lists, then every lookup the panes make.
#include "FuzzTarget.h"

#include "BatchConverter/BCControl/FormatInfo.h"

#include <cstddef>
#include <cstdint>

void fuzzInitialize() {}

// "refused" for a table that reads as empty, else how many formats it holds.
std::string fuzzOneInput(const uint8_t* data, size_t size) {
    const FormatInfo info =
        FormatInfo::fromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const QString& format : info.formatNames()) {
        info.getCodecWithFormat(format);
        info.pathExtentionWithFormat(format);
        info.formatForName(info.shortNameWithFormat(format));
        info.tagFileTypeWithFormat(format);
        info.defaultMovieFormatFor(format);
        for (const char* key : {"SampleRate", "Channel", "BitRate"}) {
            const FormatInfo::Choices choices =
                info.getResultsDicFor(QString::fromLatin1(key), format);
            for (const QString& title : choices.array)
                FormatInfo::floatValueOf(
                    info.getValueWithTypeFormat(QString::fromLatin1(key), format, title));
            if (!choices.array.isEmpty()) {
                const QString& title = choices.array.front();
                info.movieFormatFor(format, title, title, title);
            }
        }
    }
    return info.isEmpty() ? "refused"
                          : "read " + std::to_string(info.formatNames().size()) + " formats";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzOneInput(data, size);
    return 0;
}
