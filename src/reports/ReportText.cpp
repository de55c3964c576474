/*
 * Text helpers shared by the reports. HTML escaping keeps Windows-1252 characters as they are and
 * turns the rest into numeric entities. The file also quotes picture paths, names reports, builds
 * date lines and supplies the fixed credit lines.
 */
#include "reports/ReportText.h"

#include "components/Cp1252.h"

#include <QLocale>

QString HtmlEscape(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    switch (c.unicode()) {
      case '<': out += QStringLiteral("&lt;"); continue;
      case '>': out += QStringLiteral("&gt;"); continue;
      case '&': out += QStringLiteral("&amp;"); continue;
      case '"': out += QStringLiteral("&quot;"); continue;
      case '\'': out += QStringLiteral("&#39;"); continue;
      default: break;
    }
    // ASCII other than the five special characters, CR and LF included, passes through unchanged.
    if (c.unicode() < 128) {
      out += c;
      continue;
    }
    char32_t code = c.unicode();
    // A surrogate pair becomes one entity of its full code point, so U+1F600 gives &#128512;. A
    // surrogate without its partner is tested against the code page like any other character.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(c, text[i + 1]);
      ++i;
    } else if (EncodeCp1252(QString(c)) != "?") {
      out += c;  // the file's own code page holds it
      continue;
    }
    out += QStringLiteral("&#%1;").arg(static_cast<quint32>(code));
  }
  return out;
}

QString HtmlPictureReference(const QString& path) {
  // Escaping comes first, so the %20 that replaces each blank is not escaped again.
  return u'"' + HtmlEscape(path).replace(u' ', QStringLiteral("%20")) + u'"';
}

QString ReportDateName(const QDateTime& when) { return when.toString(QStringLiteral("MM-dd-yyyy HH:mm:ss")); }

QString ReportName(const QString& querentName) {
  // A reading without a querent name is named after the current date and time.
  return querentName.isEmpty() ? ReportDateName(QDateTime::currentDateTime()) : querentName;
}

QString ReportWhenText(const QDateTime& when) {
  // A default-constructed QLocale follows the application's default locale, so the date's wording
  // depends on it, while the time is always 24-hour HH:mm.
  const QLocale locale;
  return locale.toString(when.date(), QLocale::LongFormat) + QStringLiteral(", ") +
         when.time().toString(QStringLiteral("HH:mm"));
}

QString ReportSpreadLine(const ReportTitle& title) {
  const QString when = ReportWhenText(title.when);
  // Without a spread name only the date and time remain, with no leading comma.
  return title.spread.isEmpty() ? when : title.spread + QStringLiteral(", ") + when;
}

const std::array<QString, 4>& CreditLines() {
  // Built on the first call and kept for the rest of the run; every caller gets a reference to the
  // same array.
  static const std::array<QString, 4> lines = {
      QStringLiteral("Keswin Tarot, copyright \u00A9 2025-2026 Keswin Software. All rights reserved."),
      QStringLiteral("Interpretations by the Keswin Tarot team after \"The Keswin Book of Cards\", Keswin Press."),
      QStringLiteral("Card pictures drawn for Keswin Tarot and reproduced with permission."),
      QStringLiteral("Card art \u00A9 Keswin Studio; no reproduction without written permission."),
  };
  return lines;
}
