#include "mail/MailData.h"

#include "components/Cp1252.h"

#include <QLocale>

bool IsSingleLine(const QString& text) { return !text.contains(u'\r') && !text.contains(u'\n'); }

QString MailDateText(const QDateTime& when, const QLocale& locale) {
  return locale.toString(when.date(), QStringLiteral("dd MMM yy")) + u' ' +
         locale.toString(when.time(), QLocale::LongFormat);
}

QByteArray MailHeaderBlock(const QString& date, const QString& from, const QString& to, const QString& subject) {
  return EncodeCp1252(QStringLiteral("DATE: %1\r\nFROM: %2\r\nTO: %3\r\nSUBJECT: %4\r\n\r\n").arg(date, from, to, subject));
}

QByteArray DataEncoder::Feed(QByteArrayView bytes) {
  QByteArray out;
  out.reserve(bytes.size() + bytes.size() / 16 + 4);
  for (const char c : bytes) {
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
