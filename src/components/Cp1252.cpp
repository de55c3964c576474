#include "components/Cp1252.h"

#include "components/Paths.h"

#include <QFile>
#include <QSaveFile>
#include <array>

namespace {

// 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined (they map to U+0080.. as Latin-1 does).
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t DecodeByte(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F && kHighControls[b - 0x80] != 0) return kHighControls[b - 0x80];
  return b;
}

char EncodeChar(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  }
  if (c >= 0x80 && c <= 0x9F) return static_cast<char>(c);  // the undefined bytes round-trip
  return '?';
}

}  // namespace

QString DecodeCp1252(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = QChar(DecodeByte(static_cast<unsigned char>(bytes[i])));
  return text;
}

QByteArray EncodeCp1252(const QString& text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) bytes[i] = EncodeChar(text[i].unicode());
  return bytes;
}

std::optional<QByteArray> ReadBinaryFile(const QString& path) {
  QFile file(ResolvePath(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

std::optional<QString> ReadTextFile(const QString& path) {
  auto bytes = ReadBinaryFile(path);
  if (!bytes) return std::nullopt;
  return DecodeCp1252(*bytes);
}

bool WriteFileAtomic(const QString& path, const QByteArray& bytes) {
  QSaveFile file(ResolvePath(path));
  // Unbuffered, so that a write the disk refuses (full, over a size limit) fails here; a
  // buffered write can lose the tail at commit and still report success.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool WriteTextFile(const QString& path, const QString& text) {
  return WriteFileAtomic(path, EncodeCp1252(text));
}
