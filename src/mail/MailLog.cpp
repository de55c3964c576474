/*
 * Decides from the program's arguments whether SMTP debugging is on, and appends time-stamped
 * Windows-1252 lines to the log file, opening it on the first line written.
 */
#include "mail/MailLog.h"

#include "components/Cp1252.h"
#include "components/Paths.h"

#include <QDateTime>
#include <QLocale>

bool MailDebugRequested(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    if (argument.compare(QStringLiteral("/D"), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void MailLog::LogLine(const QString& text) {
  if (!enabled_) return;
  if (!file_.isOpen()) {
    file_.setFileName(ResolvePath(folder_ + QStringLiteral("/ERRORLOG.TXT")));
    // A failed open leaves the file closed, so the next line tries again.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  }
  const QString stamp = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
  file_.write(EncodeCp1252(stamp + u'\t' + text + QStringLiteral("\r\n")));
  // Flushed per line so the log holds everything written even if the program stops mid-send.
  file_.flush();
}
