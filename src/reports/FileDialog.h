#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// How the file dialog opens for a proposed path.
struct FileDialogSetup {
  QString title;
  bool save = false;
  QString folder;         // the path's folder, where the dialog starts
  QString fileName;       // the whole path, in the name field
  QString filter;         // "description (pattern)"
  QString defaultSuffix;  // the proposed file name's extension, added to a name typed without one
  friend bool operator==(const FileDialogSetup&, const FileDialogSetup&) = default;
};

FileDialogSetup MakeFileDialogSetup(const QString& path, const QString& title, bool save, const QString& description,
                                    const QString& pattern);
// Save: asks before replacing a file; open: accepts only existing files.
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogSetup& setup);

// The platform's file dialog for `path`. Returns true and the chosen full path in `path`, or
// false (path unchanged) when the path is empty, the user cancels or chooses no name. The
// process's current folder is the same afterwards.
bool FileDialog(QWidget* parent, QString& path, const QString& title, bool save, const QString& description,
                const QString& pattern);
