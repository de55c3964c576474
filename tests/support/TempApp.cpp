/*
 * Implements the temporary program folder. Every path is relative to the QTemporaryDir. Writes
 * create any missing folders and throw on failure, and a file that cannot be opened reads as empty
 * bytes.
 */
#include "support/TempApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

TempApp::TempApp() {
  // Throwing here stops the test before any file is written to an unusable path.
  if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
}

void TempApp::write(const QString& relative, const QByteArray& bytes) const {
  const QString full = file(relative);
  QDir().mkpath(QFileInfo(full).path());
  QFile out(full);
  // A short write throws as well as a failed open.
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) throw std::runtime_error("write failed");
}

QByteArray TempApp::read(const QString& relative) const {
  QFile in(file(relative));
  // A missing file reads the same as an empty one.
  if (!in.open(QIODevice::ReadOnly)) return {};
  return in.readAll();
}

bool TempApp::exists(const QString& relative) const { return QFileInfo::exists(file(relative)); }
