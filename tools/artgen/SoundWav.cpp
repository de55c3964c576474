/*
 * Builds a whole 16-bit mono PCM wave file in memory and writes it in one call. EncodeWav lays out
 * the RIFF header field by field through PutTag and PutLe and then appends each sample. WriteWav
 * only opens the file, writes the bytes and reports failure.
 */
#include "SoundWav.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sound {

namespace {

// Exactly four characters are copied, so the literal's terminating zero is left out.
void PutTag(QByteArray& out, const char (&tag)[5]) { out.append(tag, 4); }

void PutLe(QByteArray& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

QByteArray EncodeWav(const Buffer& samples, int sampleRate) {
  constexpr int kChannels = 1;
  constexpr int kBitsPerSample = 16;
  constexpr int kBlockAlign = kChannels * kBitsPerSample / 8;
  // Two bytes per sample; e.g. 1000 samples give 2000 data bytes and a RIFF size of 2036.
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

  QByteArray out;
  out.reserve(static_cast<qsizetype>(44 + dataBytes));
  PutTag(out, "RIFF");
  PutLe(out, 36 + dataBytes, 4);  // everything after this field
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);  // size of the PCM format block
  PutLe(out, 1, 2);   // PCM
  PutLe(out, kChannels, 2);
  PutLe(out, static_cast<std::uint32_t>(sampleRate), 4);
  PutLe(out, static_cast<std::uint32_t>(sampleRate * kBlockAlign), 4);  // bytes per second
  PutLe(out, kBlockAlign, 2);
  PutLe(out, kBitsPerSample, 2);
  PutTag(out, "data");
  PutLe(out, dataBytes, 4);
  for (float s : samples) {
    // Full scale ±1 maps to ±32767; e.g. 0.5 gives 16383.5, which lround makes 16384. The int16
    // cast and mask keep the two's-complement low bytes of negative values.
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    PutLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
  }
  return out;
}

bool WriteWav(const QString& path, const Buffer& samples) {
  QFile file(path);
  const QByteArray bytes = EncodeWav(samples);
  // A short write counts as a failure, just like a failed open.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(file.errorString()));
    return false;
  }
  return true;
}

}  // namespace sound
