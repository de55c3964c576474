/*
 * Provides the shared file steps of the reports: a scoped wait pointer, creation of the output
 * folder, and writing of the report's bytes. WriteReportFile encodes the text and hands it to
 * WriteReportBytes. That function first makes sure the file's folder exists, then writes through
 * QSaveFile, so a failed write leaves an earlier file untouched.
 */
#include "reports/ReportFiles.h"

#include "components/Cp1252.h"
#include "components/Paths.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

WaitPointer::WaitPointer() {
  // Only a GUI application has a cursor to override; under a plain core application nothing is set
  // and the destructor restores nothing.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    shown_ = true;
  }
}

WaitPointer::~WaitPointer() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

QString EnsureReportFolder(const QString& folder, QString& failure) {
  const QString resolved = ResolvePath(folder);
  if (QFileInfo(resolved).isDir()) return resolved;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(resolved.toStdString()), error);
  // A path that is still no folder without an error code means something else, such as a file,
  // occupies the name.
  if (error || !QFileInfo(resolved).isDir()) {
    const QString reason = error ? QString::fromLocal8Bit(error.message().c_str())
                                 : QStringLiteral("a file of that name is in the way");
    failure = QStringLiteral("The folder %1 could not be created: %2.").arg(QDir::toNativeSeparators(resolved), reason);
    return {};
  }
  return resolved;
}

QString WriteReportBytes(const QString& path, const QByteArray& bytes) {
  const QString resolved = ResolvePath(path);
  QString failure;
  if (EnsureReportFolder(QFileInfo(resolved).absolutePath(), failure).isEmpty()) {
    return QStringLiteral("The report %1 could not be written.\n%2").arg(resolved, failure);
  }
  QSaveFile file(resolved);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return QStringLiteral("The report %1 could not be written: %2.").arg(resolved, file.errorString());
  }
  return {};
}

QString WriteReportFile(const QString& path, const QString& text) { return WriteReportBytes(path, EncodeCp1252(text)); }
