/*
 * Builds the input of drawing benchmarks. One function computes a stereo float WAV of speech-like
 * sound, another fills an edit channel with pieces that refer to such a take by name ID and lays
 * fades over them, and a last one reduces timings to a median. The channel's random draws come
 * from the caller's generator, so the order of calls decides what each channel gets.
 */
#include "SyntheticDocument.h"

#include "Editor/Control/AudioEditController.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/SerializedListItems.h"

#include "CVWavFileWriter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace syntheticdocument {

// Phrases of syllables on a voiced tone with some breath noise; the right channel quieter.
bool writeSpeechLikeTake(const QString& path) {
    CVWavFileWriter writer;
    if (!writer.open(path.toStdString(), CVWavFileWriter::Encoding::Float, 2, 44100, 32))
        return false;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    std::vector<float> frames(2 * 44100);
    const long total = long(kTakeSeconds * 44100);
    for (long start = 0; start < total; start += 44100) {
        for (long i = 0; i < 44100; ++i) {
            const double t = double(start + i) / 44100.0;
            // 2.5 s of sound, then 0.7 s of silence: t = 3.0 is silent, t = 3.3 is 0.1 s into the
            // next phrase.
            const double phrase = std::fmod(t, 3.2) < 2.5 ? 1.0 : 0.0;
            const double syllable = std::pow(std::max(0.0, std::sin(2 * M_PI * 3.3 * t)), 2);
            const double voice = 0.5 * std::sin(2 * M_PI * 180 * t) +
                                 0.25 * std::sin(2 * M_PI * 360 * t) + 0.15 * noise(random);
            // The voice stays within 0.9 and the other factors within 1, so the float samples
            // never reach full scale.
            const float v = float(phrase * syllable * voice * (0.6 + 0.4 * std::sin(t)));
            frames[2 * size_t(i)] = v;
            frames[2 * size_t(i) + 1] = 0.7f * v;
        }
        writer.write(frames.data(), frames.size() * sizeof(float));
    }
    return writer.close();
}

void fillChannel(AudioEditController& channel, const QString& nameID, double seconds,
                 std::mt19937& random) {
    SerializedListItems items;
    double length = 0;
    for (int k = 0; length < seconds; ++k) {
        // Pieces last 1.00 to 4.99 s and start at 0 to 24.99 s, so they end by 29.98 s, inside the
        // 30 s take. The last is cut to what remains.
        const double piece = std::min(seconds - length, 1.0 + double(random() % 400) / 100.0);
        const double start = double(random() % 2500) / 100.0;
        items.append(std::make_unique<AudioReferenceListItem>(k % 7 == 6 ? QString() : nameID,
                                                              start, piece));
        length += piece;
    }
    const auto list = AudioReferenceList::baseReferenceListWithSerializedListItems(items);
    channel.insertExistedAudioListRangeLengthAtTime(list.get(), length, 0.0);
    for (int k = 0; k < 300; ++k) {
        // Needs `seconds` of at least 2; each 1.5 s fade then ends 0.5 s or more before the end.
        const double at = std::uniform_real_distribution<double>(0.0, seconds - 2.0)(random);
        if (k % 2)
            channel.fadeInFromTimeToTime(at, at + 1.5);
        else
            channel.fadeOutFromTimeToTime(at, at + 1.5);
    }
}

// Taken by value because sorting reorders it. 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace syntheticdocument
