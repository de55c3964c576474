#pragma once

#include "readingfiles/ReadingDialogLogic.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeView;
class QTreeWidget;

// The reading file dialog: folders and files on the left, the file name, querent, question
// and categories on the right; its File menu renames and deletes files.
class ReadingF : public QDialog {
  Q_OBJECT

 public:
  ReadingF(const ReadingDialogSetup& setup, Messages& messages, CategoryNamesOf categoryNames,
           QWidget* parent = nullptr);

  ReadingDialogLogic& logic() { return logic_; }
  // The highlighted row of the file list, -1 for none.
  int currentRow() const;
  // The fields as typed, with the question's line breaks as CR LF.
  ReadingDialogResult Result();

 private:
  void ReadFields();
  void ShowFields();
  void ShowFiles();
  void ShowFolder(const QString& folder);
  // Expands the folder tree down to the chosen folder and scrolls it into sight.
  void RevealFolder();
  void Ok();

  ReadingDialogLogic logic_;
  QComboBox* drives_;
  QFileSystemModel* folderModel_;
  QTreeView* folders_;
  QLabel* folderPath_;
  QTreeWidget* files_;
  QLabel* unshown_;
  QLineEdit* fileName_;
  QLineEdit* name_;
  QPlainTextEdit* question_;
  QLabel* categories_;
};

// Shows the dialog modally; the fields and folder on OK, nothing when cancelled.
std::optional<ReadingDialogResult> RunReadingDialog(QWidget* parent, const ReadingDialogSetup& setup,
                                                    Messages& messages, CategoryNamesOf categoryNames);
