/*
 * Sets up and runs the platform's open or save dialog for a proposed path. MakeFileDialogSetup
 * derives the start folder, name, filter and default suffix from the path. ConfigureFileDialog
 * applies them, and FileDialog runs the dialog modally and afterwards puts the process's current
 * folder back.
 */
#include "reports/FileDialog.h"

#include "components/Paths.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

FileDialogSetup MakeFileDialogSetup(const QString& path, const QString& title, bool save, const QString& description,
                                    const QString& pattern) {
  FileDialogSetup setup;
  setup.title = title;
  setup.save = save;
  const QFileInfo info(ResolvePath(path));
  setup.fileName = info.filePath();
  setup.folder = info.absolutePath();
  // The extension of the file's own name (text after its first dot), so a dotted folder name
  // does not count.
  setup.defaultSuffix = info.completeSuffix();
  // A description that already contains "(" is taken as a whole filter. Otherwise "Readings" with
  // "*.bin" becomes "Readings (*.bin)".
  setup.filter = description.contains(u'(') ? description : description + QStringLiteral(" (") + pattern + u')';
  return setup;
}

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogSetup& setup) {
  dialog.setWindowTitle(setup.title);
  dialog.setAcceptMode(setup.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(setup.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Clearing DontConfirmOverwrite makes a save ask before replacing an existing file.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setDirectory(setup.folder);
  dialog.setNameFilter(setup.filter);
  dialog.setDefaultSuffix(setup.defaultSuffix);
  dialog.selectFile(setup.fileName);
}

bool FileDialog(QWidget* parent, QString& path, const QString& title, bool save, const QString& description,
                const QString& pattern) {
  if (path.isEmpty()) return false;
  const QString currentFolder = QDir::currentPath();
  QFileDialog dialog(parent);
  ConfigureFileDialog(dialog, MakeFileDialogSetup(path, title, save, description, pattern));
  // Accepting with no selected name counts as cancelling, so path is left unchanged.
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().value(0).isEmpty();
  if (chosen) path = dialog.selectedFiles().value(0);
  QDir::setCurrent(currentFolder);
  return chosen;
}
