#pragma once

#include <QString>

// Shows the wait pointer for a scope and takes it away on every way out, so no failure can
// leave it showing. Does nothing without a window system (batch runs).
class WaitPointer {
 public:
  WaitPointer();
  ~WaitPointer();
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;

 private:
  bool shown_ = false;
};

// Makes sure the folder exists (reusing one that differs only in letter case). Returns its
// real path; on failure an empty path and, in `failure`, a message naming the folder and why.
QString EnsureReportFolder(const QString& folder, QString& failure);

// Writes a report's text in Windows-1252 to the file (any letter case of an existing file),
// replacing an old one only once the new one is complete; its folder is created when missing.
// Returns an empty text, or a message naming the file and the reason.
QString WriteReportFile(const QString& path, const QString& text);
QString WriteReportBytes(const QString& path, const QByteArray& bytes);
