#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A throw-away program folder for tests that read or write the program's files.
class TempApp {
 public:
  TempApp();
  QString path() const { return dir_.path(); }
  QString file(const QString& relative) const { return dir_.path() + u'/' + relative; }
  // Writes bytes as they are (tests spell out CR LF where it matters), creating folders.
  void write(const QString& relative, const QByteArray& bytes) const;
  QByteArray read(const QString& relative) const;
  bool exists(const QString& relative) const;

 private:
  QTemporaryDir dir_;
};
