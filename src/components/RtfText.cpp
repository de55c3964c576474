#include "components/RtfText.h"

#include "components/Cp1252.h"

QString RtfEscape(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / 8);
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      out += u'\\';
      out += c;
    } else if ((u < 32 && u != '\t' && u != '\r' && u != '\n') || u == 127) {
      continue;  // control characters have no place in RTF text
    } else if (u < 128) {
      out += c;
    } else {
      const QByteArray encoded = EncodeCp1252(QString(c));
      if (encoded != "?") {
        out += QStringLiteral("\\'%1").arg(static_cast<unsigned char>(encoded[0]), 2, 16, QLatin1Char('0'));
      } else {
        out += QStringLiteral("\\u%1?").arg(static_cast<qint16>(u));
      }
    }
  }
  return out;
}
