/*
 * Converts between QString and Windows-1252 bytes, escapes paths that do not fit, and reads and
 * writes whole files. Decoding maps each byte to one character and encoding maps each UTF-16 unit
 * to one byte, using a table for 0x80..0x9F. FitsCp1252 and PathToCp1252Value build on the
 * encoder. The readers share ReadBinaryFile's size limit and differ only in decoding: ReadTextFile
 * always uses Windows-1252, while ReadSettingsTextFile lets DecodeTextFile detect UTF-8. The
 * writers go through QSaveFile, so a failed write leaves the old file in place.
 */
#include "components/Cp1252.h"

#include "components/Paths.h"
#include "components/RegularFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace {

// 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined (they map to U+0080.. as Latin-1 does).
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes outside the table's range, and the five undefined ones, become the code point of the same
// value.
char16_t DecodeByte(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F && kHighControls[b - 0x80] != 0) return kHighControls[b - 0x80];
  return b;
}

// Only characters outside ASCII and 0xA0..0xFF are looked up in the table.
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
  // There is exactly one character per byte, so the text is sized first and filled in place.
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = QChar(DecodeByte(static_cast<unsigned char>(bytes[i])));
  return text;
}

QByteArray EncodeCp1252(const QString& text) {
  // There is one byte per UTF-16 unit, so a surrogate pair becomes two '?' bytes.
  QByteArray bytes(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) bytes[i] = EncodeChar(text[i].unicode());
  return bytes;
}

bool FitsCp1252(const QString& text) {
  for (const QChar c : text) {
    // A '?' already in the text encodes to itself, so it does not count as a lost character.
    if (EncodeChar(c.unicode()) == '?' && c != u'?') return false;
  }
  return true;
}

namespace {
const QString kPathValuePrefix = QStringLiteral("file:");
}  // namespace

QString PathToCp1252Value(const QString& path) {
  // Example: "file:x" starts with the prefix and becomes "file:file:x", which PathFromCp1252Value
  // turns back into "file:x".
  if (FitsCp1252(path) && !path.startsWith(kPathValuePrefix, Qt::CaseInsensitive)) return path;
  QString value = kPathValuePrefix;
  for (qsizetype i = 0; i < path.size(); ++i) {
    qsizetype length = 1;
    // A surrogate pair is taken whole, so it escapes as the four UTF-8 bytes of one character.
    if (path[i].isHighSurrogate() && i + 1 < path.size() && path[i + 1].isLowSurrogate()) length = 2;
    const QString character = path.mid(i, length);
    i += length - 1;
    // Every "%" is escaped even though it fits, so that percent-decoding cannot misread a literal
    // one. Example: "Ж" becomes "%D0%96".
    if (character != u"%" && FitsCp1252(character)) {
      value += character;
      continue;
    }
    for (const char byte : character.toUtf8()) {
      value += QStringLiteral("%%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
  }
  return value;
}

QString PathFromCp1252Value(const QString& value) {
  if (!value.startsWith(kPathValuePrefix, Qt::CaseInsensitive)) return value;
  // Characters that were kept as they are pass through the UTF-8 round trip unchanged.
  return QString::fromUtf8(QByteArray::fromPercentEncoding(value.mid(kPathValuePrefix.size()).toUtf8()));
}

std::optional<QByteArray> ReadBinaryFile(const QString& path, qint64 maxBytes, bool* tooLarge, QString* why) {
  if (tooLarge) *tooLarge = false;
  QFile file;
  if (!OpenRegularFile(file, path, why)) return std::nullopt;
  // A negative limit reads the whole file without checking its size.
  if (maxBytes < 0) return file.readAll();
  // One byte past the limit tells a file that is too long, whatever size the system claims. Read
  // in pieces: asking for the limit at once sets aside that much memory for every small file.
  constexpr qint64 kPieceBytes = 64 * 1024;
  QByteArray bytes;
  // Reserves the size the system claims, capped at the limit, plus one byte. A negative claimed
  // size counts as 0.
  bytes.reserve(std::min(std::max<qint64>(file.size(), 0), maxBytes) + 1);
  while (bytes.size() <= maxBytes) {
    // Example: with maxBytes 100 and an empty buffer, the read asks for 101 bytes.
    const QByteArray piece = file.read(std::min(kPieceBytes, maxBytes + 1 - bytes.size()));
    if (piece.isEmpty()) break;
    bytes += piece;
  }
  if (bytes.size() > maxBytes) {
    if (tooLarge) *tooLarge = true;
    if (why) *why = QStringLiteral("is larger than %1 bytes").arg(maxBytes);
    return std::nullopt;
  }
  return bytes;
}

bool IsUtf8Text(const QByteArray& bytes) {
  // A byte-order mark decides at once, without checking the rest of the bytes.
  if (bytes.startsWith("\xEF\xBB\xBF")) return true;
  bool high = false;
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      high = true;
      break;
    }
  }
  // Pure ASCII counts as not UTF-8, since it decodes the same either way.
  if (!high) return false;
  QStringDecoder decoder(QStringDecoder::Utf8);
  // The decoder works when its result is taken, and only then knows of errors.
  const QString decoded = decoder.decode(bytes);
  return !decoder.hasError();
}

QString DecodeTextFile(const QByteArray& bytes) {
  if (!IsUtf8Text(bytes)) return DecodeCp1252(bytes);
  QString text = QString::fromUtf8(bytes);
  // QString::fromUtf8 keeps the mark as U+FEFF, so it is removed here.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}

std::optional<QString> ReadTextFile(const QString& path, qint64 maxBytes, bool* tooLarge, QString* why) {
  auto bytes = ReadBinaryFile(path, maxBytes, tooLarge, why);
  if (!bytes) return std::nullopt;
  // Always decodes as Windows-1252, even bytes that are UTF-8.
  return DecodeCp1252(*bytes);
}

std::optional<QString> ReadSettingsTextFile(const QString& path, qint64 maxBytes, bool* tooLarge, QString* why) {
  auto bytes = ReadBinaryFile(path, maxBytes, tooLarge, why);
  if (!bytes) return std::nullopt;
  return DecodeTextFile(*bytes);
}

bool WriteFileAtomic(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(ResolvePath(path));
  auto fail = [&] {
    if (error) *error = file.errorString();
    return false;
  };
  // Unbuffered, so that a write the disk refuses (full, over a size limit) fails here; a
  // buffered write can lose the tail at commit and still report success.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail();
  // A short write records the reason first and then cancels, so the temporary file is discarded
  // and the old file stays.
  if (file.write(bytes) != bytes.size()) {
    fail();
    file.cancelWriting();
    return false;
  }
  // fail() returns false, so a failed commit records its reason and the call returns false.
  return file.commit() || fail();
}

bool WriteTextFile(const QString& path, const QString& text, QString* error) {
  return WriteFileAtomic(path, EncodeCp1252(text), error);
}
