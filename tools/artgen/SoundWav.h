#pragma once

// Canonical PCM wave files: RIFF/WAVE with a "fmt " chunk (PCM, 16-bit, mono) and a "data"
// chunk, little-endian, written byte by byte so that the header never depends on the host.

#include <QByteArray>
#include <QString>

#include "SoundDsp.h"

namespace sound {

// The whole file: a 44-byte header followed by the samples, each clamped to [-1, 1] and
// rounded to 16 bits.
QByteArray EncodeWav(const Buffer& samples, int sampleRate = kSampleRate);

// Writes EncodeWav(samples) to `path`; prints the reason to stderr and returns false on failure.
bool WriteWav(const QString& path, const Buffer& samples);

}  // namespace sound
