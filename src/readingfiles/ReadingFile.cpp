#include "readingfiles/ReadingFile.h"

#include "components/Cp1252.h"
#include "components/Paths.h"
#include "components/RegularFile.h"
#include "reading/TableGeometry.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {

constexpr char kMagic[] = "vers";
constexpr qint16 kVersion = 20;
constexpr qint32 kRecordSize = 36;
constexpr int kMaxText = 32767;
constexpr int kMaxCard = 78;
// Row, Col, three empty texts and eight 16-bit fields: the least a position record takes.
constexpr qint64 kSmallestRecord = 4 + 4 + 3 * 2 + 8 * 2;

// The head, the card count, the four texts, the spread ID and the large-table flag.
constexpr qint64 kMaxReadingFrontBytes = 4 + 2 + 4 + 2 + 4 * (2 + kMaxText) + 4 + 2;
// A position with three texts of the longest length.
constexpr qint64 kMaxRecordBytes = 4 + 4 + 3 * (2 + kMaxText) + 8 * 2;

const QString kReadTitle = QStringLiteral("File Read Error");
const QString kWriteTitle = QStringLiteral("File Write Error");

// ---- writing ----

void PutInt16(QByteArray& out, qint16 value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

void PutInt32(QByteArray& out, qint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

void PutFloat32(QByteArray& out, float value) {
  quint32 bits;
  std::memcpy(&bits, &value, sizeof bits);
  char bytes[4];
  qToLittleEndian(bits, bytes);
  out.append(bytes, 4);
}

void PutBytes(QByteArray& out, const QByteArray& bytes) {
  const bool fits = bytes.size() <= kMaxText;
  PutInt16(out, fits ? static_cast<qint16>(bytes.size()) : 0);
  if (fits) out.append(bytes);
}

// Blanks are spaces; they are trimmed after encoding so that a wide space that becomes a
// plain one goes too.
void PutText(QByteArray& out, const QString& text) {
  QByteArray bytes = EncodeCp1252Nearest(text);
  qsizetype first = 0;
  qsizetype last = bytes.size();
  while (first < last && bytes[first] == ' ') ++first;
  while (last > first && bytes[last - 1] == ' ') --last;
  PutBytes(out, bytes.mid(first, last - first));
}

// ---- reading ----

// Reads fields from the device and remembers the first reason the data is not a reading.
class Parser {
 public:
  explicit Parser(QIODevice& in) : in_(in) {}

  qint64 Remaining() const { return in_.bytesAvailable(); }
  bool Fail(const QString& reason) {
    if (damage_.isEmpty()) damage_ = reason;
    return false;
  }
  const QString& damage() const { return damage_; }

  bool Bytes(qint64 count, QByteArray& out) {
    if (count > Remaining()) return Fail(QStringLiteral("it ends early"));
    out = in_.read(count);
    if (out.size() != count) return Fail(QStringLiteral("it ends early"));
    return true;
  }
  bool Int16(qint16& value) {
    QByteArray bytes;
    if (!Bytes(2, bytes)) return false;
    value = qFromLittleEndian<qint16>(bytes.constData());
    return true;
  }
  bool Int32(qint32& value) {
    QByteArray bytes;
    if (!Bytes(4, bytes)) return false;
    value = qFromLittleEndian<qint32>(bytes.constData());
    return true;
  }
  bool Float32(float& value) {
    QByteArray bytes;
    if (!Bytes(4, bytes)) return false;
    const quint32 bits = qFromLittleEndian<quint32>(bytes.constData());
    std::memcpy(&value, &bits, sizeof value);
    return true;
  }
  // The length is checked against what is left before anything is allocated.
  bool RawText(QByteArray& bytes) {
    qint16 length = 0;
    if (!Int16(length)) return false;
    if (length < 0) return Fail(QStringLiteral("a text has the negative length %1").arg(length));
    if (length > Remaining()) return Fail(QStringLiteral("a text runs past the end of the file"));
    return Bytes(length, bytes);
  }
  bool Text(QString& text) {
    QByteArray bytes;
    if (!RawText(bytes)) return false;
    text = DecodeCp1252(bytes);
    return true;
  }

 private:
  QIODevice& in_;
  QString damage_;
};

// The magic and the record size. False when the record size is not the one this format has,
// including a file too short to hold it.
bool ReadHead(Parser& parser, bool& current) {
  QByteArray first;
  if (!parser.Bytes(4, first)) return false;
  qint32 recordSize = 0;
  current = first == QByteArray(kMagic);
  if (current) {
    qint16 version = 0;
    if (!parser.Int16(version) || !parser.Int32(recordSize)) return false;
  } else {
    recordSize = qFromLittleEndian<qint32>(first.constData());
  }
  return recordSize == kRecordSize;
}

// Card count to the spread ID, and the large-table flag when the format has it.
bool ReadFront(Parser& parser, bool current, ReadingFileData& reading) {
  qint16 count = 0;
  if (!parser.Int16(count)) return false;
  if (count < 0) return parser.Fail(QStringLiteral("its card count %1 is negative").arg(count));
  if (count > kMaxSpreadPositions) {
    return parser.Fail(QStringLiteral("its card count %1 is more than the %2 places a table has")
                           .arg(count)
                           .arg(kMaxSpreadPositions));
  }
  reading.CardCount = count;
  if (!parser.Text(reading.SpreadName) || !parser.Text(reading.QuerentName) || !parser.Text(reading.Question) ||
      !parser.Text(reading.QuestionCategories) || !parser.Int32(reading.SpreadId)) {
    return false;
  }
  if (current) {
    qint16 large = 0;
    if (!parser.Int16(large)) return false;
    reading.LargeTable = large;
  }
  return true;
}

bool IsCard(qint16 card) { return card >= -kMaxCard && card <= kMaxCard; }

bool ReadPosition(Parser& parser, int index, LayoutPos& pos) {
  if (!parser.Float32(pos.Row) || !parser.Float32(pos.Col)) return false;
  if (!std::isfinite(pos.Row) || !std::isfinite(pos.Col)) {
    return parser.Fail(QStringLiteral("position %1 has no proper grid place").arg(index));
  }
  if (!parser.Text(pos.posName) || !parser.Text(pos.Comment) || !parser.Text(pos.Categories)) return false;
  for (qint16* field : {&pos.X1, &pos.Y1, &pos.X2, &pos.Y2, &pos.Card, &pos.Extra1, &pos.Extra2, &pos.Extra3}) {
    if (!parser.Int16(*field)) return false;
  }
  for (qint16 card : {pos.Card, pos.Extra1, pos.Extra2, pos.Extra3}) {
    if (!IsCard(card)) return parser.Fail(QStringLiteral("position %1 holds the card number %2").arg(index).arg(card));
  }
  return true;
}

bool ReadRest(Parser& parser, ReadingFileData& reading) {
  // Bounds the count by what the file can hold before the positions are made.
  const qint64 positions = qint64{reading.CardCount} + 1;
  if (positions * kSmallestRecord + 2 > parser.Remaining()) {
    return parser.Fail(QStringLiteral("its card count %1 is more than the file holds").arg(reading.CardCount));
  }
  reading.Layout.assign(static_cast<size_t>(positions), LayoutPos{});
  for (int i = 0; i < positions; ++i) {
    if (!ReadPosition(parser, i, reading.Layout[static_cast<size_t>(i)])) return false;
  }
  if (!parser.RawText(reading.DeckString)) return false;
  for (char byte : reading.DeckString) {
    const int card = static_cast<unsigned char>(byte);
    if (card < 1 || card > kMaxCard) return parser.Fail(QStringLiteral("the deck holds the card number %1").arg(card));
  }
  return true;
}

FileProblem OldVersion() { return {kReadTitle, QStringLiteral("Old File Version.")}; }

FileProblem ReadProblem(const QString& text) { return {kReadTitle, text}; }

}  // namespace

QString WithCrLf(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r') {
      out += QStringLiteral("\r\n");
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else if (c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      out += QStringLiteral("\r\n");
    } else {
      out += c;
    }
  }
  return out;
}

QByteArray EncodeCp1252Nearest(const QString& text) {
  const QByteArray direct = EncodeCp1252(text);
  // Every character encoded: the only question marks are the text's own.
  if (direct.count('?') == text.count(u'?')) return direct;

  // One character the code page lacks: its compatibility form without accents, or "?".
  auto plainForm = [](const QString& character) {
    QString plain = character.normalized(QString::NormalizationForm_KD);
    plain.removeIf([](QChar c) { return c.isMark(); });
    const QByteArray bytes = EncodeCp1252(plain);
    return !plain.isEmpty() && bytes.count('?') == plain.count(u'?') ? bytes : QByteArray("?");
  };
  const QString composed = text.normalized(QString::NormalizationForm_C);
  QByteArray out;
  out.reserve(composed.size());
  for (qsizetype i = 0; i < composed.size(); ++i) {
    const QChar c = composed[i];
    if (c.isHighSurrogate() && i + 1 < composed.size() && composed[i + 1].isLowSurrogate()) {
      out += plainForm(composed.mid(i, 2));
      ++i;
    } else if (c.isSurrogate()) {
      out += '?';  // half of a pair is no character
    } else if (const QByteArray one = EncodeCp1252(QString(c)); one != "?" || c == u'?') {
      out += one;
    } else {
      out += plainForm(QString(c));
    }
  }
  return out;
}

std::optional<QByteArray> ReadingFileBytes(const ReadingFileData& reading) {
  if (reading.CardCount < 0 || reading.CardCount > kMaxText ||
      static_cast<qsizetype>(reading.Layout.size()) < qsizetype{reading.CardCount} + 1) {
    return std::nullopt;
  }
  QByteArray out(kMagic, 4);
  PutInt16(out, kVersion);
  PutInt32(out, kRecordSize);
  PutInt16(out, static_cast<qint16>(reading.CardCount));
  PutText(out, reading.SpreadName);
  PutText(out, reading.QuerentName);
  PutText(out, WithCrLf(reading.Question));
  PutText(out, reading.QuestionCategories);
  PutInt32(out, reading.SpreadId);
  PutInt16(out, static_cast<qint16>(reading.LargeTable));
  for (int i = 0; i <= reading.CardCount; ++i) {
    const LayoutPos& pos = reading.Layout[static_cast<size_t>(i)];
    PutFloat32(out, pos.Row);
    PutFloat32(out, pos.Col);
    PutText(out, pos.posName);
    PutText(out, pos.Comment);
    PutText(out, pos.Categories);
    for (qint16 field : {pos.X1, pos.Y1, pos.X2, pos.Y2, pos.Card, pos.Extra1, pos.Extra2, pos.Extra3}) {
      PutInt16(out, field);
    }
  }
  // The deck goes byte for byte: card 32 is a blank and must not be trimmed.
  PutBytes(out, reading.DeckString);
  return out;
}

std::optional<FileProblem> WriteReadingFile(const QString& path, const ReadingFileData& reading) {
  auto failed = [&path](const QString& why) {
    return FileProblem{kWriteTitle, QStringLiteral("Cannot save the reading as \"%1\": %2.").arg(path, why)};
  };
  const std::optional<QByteArray> bytes = ReadingFileBytes(reading);
  if (!bytes) return failed(QStringLiteral("its positions do not match its card count"));
  QSaveFile file(ResolvePath(path));
  // Unbuffered: a buffered flush that writes only part of the data (a full disk) can still
  // commit, leaving a cut file behind.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(file.errorString());
  for (qint64 done = 0; done < bytes->size();) {
    const qint64 wrote = file.write(bytes->constData() + done, bytes->size() - done);
    if (wrote <= 0) {
      const QString why = file.errorString();
      file.cancelWriting();
      return failed(why);
    }
    done += wrote;
  }
  if (!file.commit()) return failed(file.errorString());
  return std::nullopt;
}

ReadingFileRead ReadReadingFrom(QIODevice& in, const QString& path, const LargeTableLookup& lookup) {
  Parser parser(in);
  bool current = false;
  if (!ReadHead(parser, current)) return {std::nullopt, OldVersion()};
  ReadingFileData reading;
  if (!ReadFront(parser, current, reading) || !ReadRest(parser, reading)) {
    return {std::nullopt,
            ReadProblem(QStringLiteral("The reading file \"%1\" is damaged (%2) and was not loaded.").arg(path, parser.damage()))};
  }
  if (!current) {
    reading.LargeTable = 0;
    if (lookup) reading.LargeTable = lookup(reading.SpreadId).value_or(0);
  }
  return {std::move(reading), {}};
}

ReadingFileRead ReadReadingFile(const QString& path, const LargeTableLookup& lookup) {
  QFile file;
  QString why;
  if (!OpenRegularFile(file, path, &why)) {
    if (why == u"does not exist") {
      return {std::nullopt, ReadProblem(QStringLiteral("The reading file \"%1\" does not exist.").arg(path))};
    }
    return {std::nullopt, ReadProblem(QStringLiteral("The reading file \"%1\" %2.").arg(path, why))};
  }
  // Larger than any reading file can be: refused before a byte of it is read.
  if (file.size() > kMaxReadingFileBytes) {
    return {std::nullopt, ReadProblem(QStringLiteral("The reading file \"%1\" is damaged (it is larger than the %2 "
                                                     "bytes a reading file can have) and was not loaded.")
                                          .arg(path)
                                          .arg(kMaxReadingFileBytes))};
  }
  return ReadReadingFrom(file, path, lookup);
}

std::optional<ReadingPreview> PeekReadingFrom(QIODevice& in) {
  Parser parser(in);
  bool current = false;
  ReadingFileData front;
  if (!ReadHead(parser, current) || !ReadFront(parser, current, front)) return std::nullopt;
  return ReadingPreview{front.QuerentName, front.Question, front.QuestionCategories};
}

std::optional<ReadingPreview> PeekReadingFile(const QString& path) {
  // Only plain files (a pipe would wait for a writer), and only the front of them: the fields
  // the preview shows come first and are read from a buffer of at most their size.
  QFile file;
  if (!OpenRegularFile(file, path)) return std::nullopt;
  QBuffer front;
  front.setData(file.read(kMaxReadingFrontBytes));
  front.open(QIODevice::ReadOnly);
  return PeekReadingFrom(front);
}

const qint64 kMaxReadingFileBytes = kMaxReadingFrontBytes + (kMaxSpreadPositions + 1) * kMaxRecordBytes + 2 + kMaxText;
