#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Messages;

enum class ReadingDialogMode { Save, Load };

// The names of a category list as the categories box shows them.
using CategoryNamesOf = std::function<QString(const QString& list)>;

// The dialog's four fields. The question keeps CR LF line breaks; categories are names.
struct ReadingDialogFields {
  QString fileName;
  QString name;
  QString question;
  QString categories;

  friend bool operator==(const ReadingDialogFields&, const ReadingDialogFields&) = default;
};

// What the dialog opens with.
struct ReadingDialogSetup {
  ReadingDialogMode mode = ReadingDialogMode::Load;
  QString folder;
  ReadingDialogFields fields;
  // Load mode selects (and so previews) the first file of the list.
  bool previewFirstFile = false;
};

// What the caller reads back after OK.
struct ReadingDialogResult {
  QString folder;
  ReadingDialogFields fields;
};

QString ReadingDialogCaption(ReadingDialogMode mode);

// Save: the first free name made of the querent's name, today's date and `spread`; load:
// "Reading" and the first file previewed.
ReadingDialogSetup SaveDialogSetup(const QString& folder, const QString& querent, const QString& question,
                                   const QString& categoryNames, const QString& spread = {});
ReadingDialogSetup LoadDialogSetup(const QString& folder, const QString& querent, const QString& question,
                                   const QString& categoryNames);

// The file a save writes (".bin" added unless present) and the file a load reads (as typed).
QString SavePathFor(const QString& folder, const QString& fileName);
QString LoadPathFor(const QString& folder, const QString& fileName);

// The reading file dialog without its window: the folder's files, the preview, the checks
// of OK, and renaming and deleting files. Questions and failures go through `messages`.
class ReadingDialogLogic {
 public:
  ReadingDialogLogic(const ReadingDialogSetup& setup, Messages& messages, CategoryNamesOf categoryNames);

  ReadingDialogMode mode() const { return mode_; }
  const QString& folder() const { return folder_; }
  // Every file of the folder, by name without regard to case, with when each was last written.
  const QStringList& files() const { return files_; }
  QDateTime modified(int row) const { return row >= 0 && row < dates_.size() ? dates_[row] : QDateTime(); }
  // Files of the folder that cannot be listed: names that are not valid UTF-8.
  int unshownFiles() const { return unshown_; }
  // What the dialog says of them, or "" when every file is listed.
  QString UnshownText() const;
  int selected() const { return selected_; }
  QString selectedFile() const { return selected_ >= 0 ? files_[selected_] : QString(); }

  // Kept in step with the window's fields.
  ReadingDialogFields fields;

  // Shows the folder's files with none selected.
  void SetFolder(const QString& folder);
  // Selects a file and previews it: when it is a reading, the fields show its name, querent,
  // question and categories (in save mode only its name: the reading being saved keeps its
  // own) and the result is true; otherwise the fields stay as they are.
  bool Select(int row);
  // "OK": true when the dialog may close with OK. Loading takes the highlighted file, and
  // refuses (saying why) one that is not a reading.
  bool ConfirmOk();
  void RenameSelected();
  void DeleteSelected();

  ReadingDialogResult Result() const { return {folder_, fields}; }

 private:
  void Refill();

  ReadingDialogMode mode_;
  Messages& messages_;
  CategoryNamesOf categoryNames_;
  QString folder_;
  QStringList files_;
  QList<QDateTime> dates_;
  int unshown_ = 0;
  int selected_ = -1;
  bool selectedIsReading_ = false;
};
