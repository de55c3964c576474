#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Points the part loader at another folder for one test. A part loaded before stays loaded, so
// a test of a missing part runs in a process of its own (as every test does under CTest).
class PartsFolder {
 public:
  explicit PartsFolder(const QString& folder) : old_(qgetenv("KESWIN_PARTS_DIR")) {
    qputenv("KESWIN_PARTS_DIR", folder.toLocal8Bit());
  }
  ~PartsFolder() { qputenv("KESWIN_PARTS_DIR", old_); }
  PartsFolder(const PartsFolder&) = delete;
  PartsFolder& operator=(const PartsFolder&) = delete;

 private:
  QByteArray old_;
};
