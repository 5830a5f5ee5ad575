// Media files from the user: any bytes opened and decoded through the movie, once at the
// playback format by the import into the data store and once resampled to an export format.
#include "FuzzTarget.h"

#include "AudioData/AudioDataItem.h"

#include "CVFFMovie.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<QTemporaryDir> g_dir;

bool writeFile(const QString& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

void decodeAtExportFormat(const QString& path) {
    CVFFMovie movie;
    if (!movie.open(path.toStdString())) return;
    movie.configOutputFormat(CVAudioFormat{0, cv_get_channel_layout_by_name("5.1"), 22050});
    const int channels = cv_get_channel_layout_nb_channels(movie.outputFormat().channel_layout);
    std::vector<float> buffer(static_cast<size_t>(std::max(channels, 1)) * 1024);
    movie.setCurrentTime(cv_double_to_ff_time(0.05));
    for (int i = 0; i < 8 && movie.readSample(buffer.data(), 1024); ++i) {
    }
}

} // namespace

void fuzzInitialize() {
    // A RAM disk when there is one: every input is written out and imported to channel files.
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    g_dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tessaro-fuzz-XXXXXX"));
}

// "refused", or "imported" with the length the data store took, in seconds.
std::string fuzzOneInput(const uint8_t* data, size_t size) {
    const QString path = g_dir->filePath(QStringLiteral("input"));
    if (!writeFile(path, data, size)) return "unwritable";
    const QString workspace = g_dir->filePath(QStringLiteral("workspace"));
    std::string outcome = "refused";
    {
        AudioDataItem item(workspace);
        if (item.loadAudioFromPath(path)) {
            char text[64];
            std::snprintf(text, sizeof text, "imported %.3f s", double(item.audioLength()));
            outcome = text;
        }
    }
    QDir(workspace).removeRecursively();
    decodeAtExportFormat(path);
    return outcome;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzOneInput(data, size);
    return 0;
}
