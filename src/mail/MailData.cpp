/*
 * Builds the bytes of a message's DATA phase: a single-line check for header values, the header
 * block for uuencoded messages, and DataEncoder. DataEncoder keeps two flags across Feed calls, so
 * a CR LF pair or a leading dot split between chunks is still handled; Finish must follow the last
 * Feed.
 */
#include "mail/MailData.h"

#include "components/Cp1252.h"


bool IsSingleLine(const QString& text) { return !text.contains(u'\r') && !text.contains(u'\n'); }

QByteArray MailHeaderBlock(const QByteArray& date, const QString& from, const QString& to, const QString& subject) {
  // Declaring the character set lets today's mail programs show accented letters as typed.
  return "DATE: " + date +
         "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=windows-1252\r\n"
         "Content-Transfer-Encoding: 8bit\r\n" +
         EncodeCp1252(QStringLiteral("FROM: %1\r\nTO: %2\r\nSUBJECT: %3\r\n\r\n").arg(from, to, subject));
}

QByteArray DataEncoder::Feed(QByteArrayView bytes) {
  QByteArray out;
  out.reserve(bytes.size() + bytes.size() / 16 + 4);
  for (const char c : bytes) {
    // A CR from the previous byte is completed only now, once it is known whether an LF follows:
    // "a\r" then "\nb" gives "a\r\nb", one line end, not two.
    if (pendingCr_) {
      pendingCr_ = false;
      out += "\r\n";
      atLineStart_ = true;
      if (c == '\n') continue;  // the LF of a CR LF pair
    }
    if (c == '\r') {
      pendingCr_ = true;
      continue;
    }
    if (c == '\n') {
      out += "\r\n";
      atLineStart_ = true;
      continue;
    }
    // Dot-stuffing: ".end" at a line start goes out as "..end".
    if (atLineStart_ && c == '.') out += '.';
    out += c;
    atLineStart_ = false;
  }
  return out;
}

QByteArray DataEncoder::Finish() {
  if (!pendingCr_) return {};
  pendingCr_ = false;
  atLineStart_ = true;
  return QByteArrayLiteral("\r\n");
}
