#pragma once

#include <QString>

class AudioEditController;

// Writes the two channels as playback reads them, one stretch after another, to a 44100 Hz
// 2-channel float WAV as long as the longer channel. False when the file cannot be written.
bool renderChannelsToWav(const AudioEditController& left, const AudioEditController& right,
                         const QString& path);
