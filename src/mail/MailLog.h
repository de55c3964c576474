#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// True when one of the program's arguments is "/D" (any letter case): the SMTP debug log.
bool MailDebugRequested(const QStringList& arguments);

// The SMTP debug log "ERRORLOG.TXT". When enabled, the file in `folder` is opened at the first
// line, appended to, and kept open for the life of the object (the program's run). When not
// enabled every call does nothing. A log that cannot be written is silently skipped.
class MailLog {
 public:
  MailLog(bool enabled, QString folder) : enabled_(enabled), folder_(std::move(folder)) {}
  MailLog(const MailLog&) = delete;
  MailLog& operator=(const MailLog&) = delete;

  bool enabled() const { return enabled_; }
  void LogLine(const QString& text);

 private:
  bool enabled_;
  QString folder_;
  QFile file_;
};
