#include "mail/UuCode.h"

#include "components/Cp1252.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr qsizetype kLineBytes = 45;
const QByteArray kCrLf = QByteArrayLiteral("\r\n");

char UuChar(int value) { return value == 0 ? '`' : static_cast<char>(32 + value); }

// The error's text names the file, so the user can tell which attachment failed.
MailFileError ErrorOf(const QFile& file) {
  if (file.error() == QFileDevice::NoError) {  // a short read: the file shrank while it was read
    return MailFileError{int(QFileDevice::ReadError), file.fileName() + QStringLiteral(": could not read the whole file")};
  }
  return MailFileError{int(file.error()), file.fileName() + QStringLiteral(": ") + file.errorString()};
}

bool WriteLine(QFile& file, const QByteArray& line) { return file.write(line + kCrLf) == line.size() + 2; }

}  // namespace

QByteArray UuEncodeGroup(QByteArrayView bytes) {
  QByteArray out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (qsizetype i = 0; i < bytes.size(); i += 3) {
    const auto at = [&](qsizetype k) { return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0; };
    const int b1 = at(i), b2 = at(i + 1), b3 = at(i + 2);
    out += UuChar(b1 / 4);
    out += UuChar((b1 % 4) * 16 + b2 / 16);
    out += UuChar((b2 % 16) * 4 + b3 / 64);
    out += UuChar(b3 % 64);
  }
  return out;
}

MailFileError UuEncodeFile(const QString& source, const QString& workFile, bool append) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return ErrorOf(in);
  QFile out(workFile);
  if (!out.open(append ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate)) {
    return ErrorOf(out);
  }
  const qint64 length = in.size();
  // The name after the last folder separator; a bare name is used whole.
  bool written = (!append || WriteLine(out, {})) &&
                 WriteLine(out, "begin 600 " + EncodeCp1252(QFileInfo(source).fileName()));
  for (qint64 group = 0; written && group < length / kLineBytes; ++group) {
    const QByteArray bytes = in.read(kLineBytes);
    if (bytes.size() != kLineBytes) return ErrorOf(in);
    written = WriteLine(out, 'M' + UuEncodeGroup(bytes));
  }
  if (written) {
    const qsizetype rest = length % kLineBytes;
    const QByteArray bytes = in.read(rest);
    if (bytes.size() != rest) return ErrorOf(in);
    // A length that is a multiple of 45 has no remainder line: a blank line there would be a
    // second end-of-data line, which uudecode rejects.
    written = (rest == 0 || WriteLine(out, static_cast<char>(32 + rest) + UuEncodeGroup(bytes))) &&
              WriteLine(out, "`") && WriteLine(out, "end");
  }
  if (!written || !out.flush()) return ErrorOf(out);
  return {};
}

MailFileError BuildAttachmentFile(const QString& messageText, const QStringList& attachments,
                                  const QString& workFile) {
  {
    QFile out(workFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return ErrorOf(out);
    if (!WriteLine(out, EncodeCp1252(messageText)) || !WriteLine(out, {}) || !out.flush()) return ErrorOf(out);
  }
  for (const QString& path : attachments) {
    const MailFileError error = UuEncodeFile(path, workFile, true);
    if (!error.ok()) return error;
  }
  return {};
}
