/*
 * Adds cue points and their names to the end of a WAV file. append reads the first 4096 bytes to
 * learn the kind of file and its sample rate, builds the whole tail in memory and checks the
 * resulting size before it writes a byte. The helpers lay out the little-endian numbers and the
 * chunks.
 */
#include "AudioData/WavMarkers.h"

#include <QFile>
#include <QtEndian>

#include <cmath>

namespace {

void putU32(QByteArray& bytes, quint32 value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

// The size field leaves out the pad byte: a "labl" body of 7 bytes (id 4, "Hi", the ending zero)
// says 7 but takes 8 after its header.
void putChunk(QByteArray& bytes, const char* id, const QByteArray& body) {
    bytes.append(id, 4);
    putU32(bytes, quint32(body.size()));
    bytes.append(body);
    if (body.size() % 2) bytes.append('\0');
}

// The sample rate from the "fmt " chunk; 0 when there is none.
quint32 sampleRateOf(const QByteArray& head) {
    for (qsizetype at = 12; at + 8 <= head.size();) {
        const quint32 size = qFromLittleEndian<quint32>(head.constData() + at + 4);
        if (head.mid(at, 4) == "fmt " && at + 16 <= head.size())
            return qFromLittleEndian<quint32>(head.constData() + at + 12);
        at += 8 + qsizetype(size) + qsizetype(size % 2);
    }
    return 0;
}

} // namespace

QString WavMarkers::append(const QString& path, const std::vector<Marker>& markers) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return tr("its markers could not be written: %1").arg(file.errorString());
    const QByteArray head = file.read(4096);
    if (head.startsWith("RF64")) return tr("it is past 4 GiB, where WAV keeps no markers");
    const quint32 rate = sampleRateOf(head);
    if (!head.startsWith("RIFF") || head.mid(8, 4) != "WAVE" || rate == 0)
        return tr("its markers could not be written: it is not a WAV file");

    QByteArray cue, labels = "adtl";
    putU32(cue, quint32(markers.size()));
    for (size_t i = 0; i < markers.size(); ++i) {
        const quint32 id = quint32(i + 1);
        // Cue points count in sample frames: 1.5 s at 44100 Hz is frame 66150. A negative time
        // becomes frame 0.
        const auto frame = quint32(std::llround(std::max(0.0, markers[i].seconds) * rate));
        putU32(cue, id);
        putU32(cue, frame);
        cue.append("data", 4);
        putU32(cue, 0);
        putU32(cue, 0);
        putU32(cue, frame);
        QByteArray label;
        putU32(label, id);
        label.append(markers[i].label.toUtf8());
        label.append('\0');
        putChunk(labels, "labl", label);
    }
    QByteArray tail;
    // The chunk before ends on an even byte.
    if (file.size() % 2) tail.append('\0');
    putChunk(tail, "cue ", cue);
    putChunk(tail, "LIST", labels);
    const qint64 size = file.size() + tail.size();
    if (size - 8 > qint64(0xffffffffu)) return tr("it is past 4 GiB, where WAV keeps no markers");
    char riffSize[4];
    qToLittleEndian(quint32(size - 8), riffSize);
    // The tail goes in first and the RIFF size last, so until that final write the header still
    // describes the file without its markers.
    if (!file.seek(file.size()) || file.write(tail) != tail.size() || !file.seek(4) ||
        file.write(riffSize, 4) != 4 || !file.flush())
        return tr("its markers could not be written: %1").arg(file.errorString());
    return {};
}
