/*
 * Holds the reading file dialog's behaviour apart from its window: the folder's listing, the
 * selection and its preview, the checks made on OK, and renaming and deleting files. Setting the
 * folder refills the file names and their dates in matching row order and clears the selection.
 * Select peeks at the chosen file and, when it is a reading, copies its fields into `fields`.
 * ConfirmOk, RenameSelected and DeleteSelected act on the row Select last chose and put every
 * question and failure through Messages; renaming and deleting refill the list afterwards, so the
 * row numbers always match files_.
 */
#include "readingfiles/ReadingDialogLogic.h"

#include "components/Messages.h"
#include "components/Paths.h"
#include "readingfiles/ReadingFile.h"
#include "readingfiles/ReadingFileNames.h"

#include <QDir>
#include <QFile>
#include <QByteArrayView>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Joins with one slash: "Readings" and "a.bin" give "Readings/a.bin", "Readings/" gives the same,
// and an empty folder gives the bare name.
QString Joined(const QString& folder, const QString& name) {
  if (folder.isEmpty() || folder.endsWith(u'/')) return folder + name;
  return folder + u'/' + name;
}

// The folder's files, as the list shows them.
QFileInfoList FilesIn(const QString& folder) {
  // Only files: folders, and hidden files (no QDir::Hidden), are left out. The order sets the row
  // numbers shared by files_ and dates_.
  return QDir(ResolvePath(folder)).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Files (not folders, not hidden) whose names are not valid UTF-8: Qt cannot name them, so
// the list leaves them out and the dialog says so instead of hiding them without a word.
int UnnameableFiles(const QString& folder) {
  // Reads the folder through POSIX calls on its encoded bytes, since QDir gives these names no
  // usable form; an empty path means the working folder, and a folder that cannot be opened counts
  // zero.
  const QByteArray path = QFile::encodeName(ResolvePath(folder));
  DIR* dir = opendir(path.isEmpty() ? "." : path.constData());
  if (!dir) return 0;
  int count = 0;
  while (const dirent* entry = readdir(dir)) {
    const QByteArrayView name(entry->d_name);
    // Dot names are skipped because the list leaves hidden files out too, so they are not
    // "unshown".
    if (name.startsWith('.') || name.isValidUtf8()) continue;
    struct stat info {};
    // fstatat with flag 0 follows links, so a link to a folder is skipped too; an entry that
    // cannot be stat'ed is still counted.
    if (fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode)) continue;
    ++count;
  }
  closedir(dir);
  return count;
}

}  // namespace

QString ReadingDialogCaption(ReadingDialogMode mode) {
  return mode == ReadingDialogMode::Save ? QStringLiteral("Save Reading") : QStringLiteral("Load Reading");
}

ReadingDialogSetup SaveDialogSetup(const QString& folder, const QString& querent, const QString& question,
                                   const QString& categoryNames, const QString& spread) {
  // Every entry, hidden, system and folders included, so the proposed name clashes with nothing in
  // the folder whatever its kind.
  const QStringList names = QDir(ResolvePath(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  const QString proposed = ProposedReadingFileName(names, querent, QDate::currentDate(), spread);
  return {ReadingDialogMode::Save, folder, {proposed, querent, question, categoryNames}, false};
}

ReadingDialogSetup LoadDialogSetup(const QString& folder, const QString& querent, const QString& question,
                                   const QString& categoryNames) {
  return {ReadingDialogMode::Load, folder, {QStringLiteral("Reading"), querent, question, categoryNames}, true};
}

QString SavePathFor(const QString& folder, const QString& fileName) { return Joined(folder, WithBinExtension(fileName)); }

QString LoadPathFor(const QString& folder, const QString& fileName) { return Joined(folder, fileName); }

ReadingDialogLogic::ReadingDialogLogic(const ReadingDialogSetup& setup, Messages& messages, CategoryNamesOf categoryNames)
    : fields(setup.fields), mode_(setup.mode), messages_(messages), categoryNames_(std::move(categoryNames)) {
  SetFolder(setup.folder);
  // SetFolder leaves nothing selected, so without this a load opens with no preview.
  if (setup.previewFirstFile && !files_.isEmpty()) Select(0);
}

void ReadingDialogLogic::SetFolder(const QString& folder) {
  folder_ = folder;
  Refill();
}

void ReadingDialogLogic::Refill() {
  files_.clear();
  dates_.clear();
  for (const QFileInfo& file : FilesIn(folder_)) {
    files_ << file.fileName();
    dates_ << file.lastModified();
  }
  unshown_ = UnnameableFiles(folder_);
  // A new listing may order rows differently, so an old index could name another file.
  selected_ = -1;
  selectedIsReading_ = false;
}

QString ReadingDialogLogic::UnshownText() const {
  if (unshown_ == 0) return {};
  if (unshown_ == 1) return QStringLiteral("1 file in this folder is not shown: its name is not valid UTF-8.");
  return QStringLiteral("%1 files in this folder are not shown: their names are not valid UTF-8.").arg(unshown_);
}

bool ReadingDialogLogic::Select(int row) {
  // Cleared first, so a failed or out-of-range selection never leaves an earlier file marked as a
  // reading.
  selectedIsReading_ = false;
  if (row < 0 || row >= files_.size()) {
    selected_ = -1;
    return false;
  }
  selected_ = row;
  // When the file is not a reading, the fields are left alone, but selected_ still marks the row
  // so ConfirmOk can refuse it by name.
  const std::optional<ReadingPreview> preview = PeekReadingFile(Joined(folder_, files_[row]));
  if (!preview) return false;
  selectedIsReading_ = true;
  fields.fileName = files_[row];
  // Saving over a file keeps the name and question typed for the reading being saved.
  if (mode_ == ReadingDialogMode::Save) return true;
  fields.name = preview->QuerentName;
  fields.question = preview->Question;
  // Without a converter the stored category list is shown as it is.
  fields.categories = categoryNames_ ? categoryNames_(preview->QuestionCategories) : preview->QuestionCategories;
  return true;
}

bool ReadingDialogLogic::ConfirmOk() {
  if (mode_ == ReadingDialogMode::Load) {
    // With no highlighted row, the caller loads fields.fileName as typed.
    if (selected_ < 0) return true;  // the name as typed
    if (!selectedIsReading_) {
      messages_.Show(QStringLiteral("%1 is not a reading file, or one of an earlier version; nothing was loaded.")
                         .arg(files_[selected_]),
                     QStringLiteral("Load Reading"), MessageButtons::Ok, MessageIcon::Warning);
      return false;
    }
    // Replaces whatever was typed, so the load opens the highlighted file.
    fields.fileName = files_[selected_];
    return true;
  }
  // A name of blanks only counts as empty; the name itself is kept untrimmed here.
  if (fields.fileName.trimmed().isEmpty()) {
    messages_.Show(QStringLiteral("You must enter a file name."), QStringLiteral("No File Name"));
    return false;
  }
  // Checks the name with ".bin" added, the file the save would really write; any answer but Yes
  // keeps the dialog open.
  if (PathExists(SavePathFor(folder_, fields.fileName))) {
    const MessageAnswer answer = messages_.Show(QStringLiteral("File Exists!\nDo you want to replace it?"), {},
                                                MessageButtons::YesNo, MessageIcon::Question);
    if (answer != MessageAnswer::Yes) return false;
  }
  return true;
}

void ReadingDialogLogic::RenameSelected() {
  if (selected_ < 0) return;
  const QString oldName = files_[selected_];
  const QString newName = fields.fileName.trimmed();
  if (newName.isEmpty()) {
    messages_.Show(QStringLiteral("You must enter a file name."), QStringLiteral("No File Name"));
    return;
  }
  if (messages_.Show(QStringLiteral("Rename %1 as \n%2").arg(oldName, newName), {}, MessageButtons::YesNo,
                     MessageIcon::Question) != MessageAnswer::Yes) {
    return;
  }
  // Same name: no file is touched, but the list is still refilled and the row selected again.
  if (newName != oldName) {
    // Another entry of that name in any letter case would be hidden by the rename; the
    // file's own name in another case is fine.
    const QDir dir(ResolvePath(folder_));
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
      // Example: renaming "a.bin" as "B.bin" is refused while "b.bin" exists; renaming "a.bin" as
      // "A.bin" is allowed, the only match being the file itself.
      if (entry != oldName && entry.compare(newName, Qt::CaseInsensitive) == 0) {
        messages_.Show(QStringLiteral("Cannot rename %1: %2 already exists.").arg(oldName, entry), {},
                       MessageButtons::Ok, MessageIcon::Warning);
        return;
      }
    }
    QFile file(dir.filePath(oldName));
    if (!file.rename(Joined(dir.path(), newName))) {
      messages_.Show(QStringLiteral("Cannot rename %1 as %2: %3.").arg(oldName, newName, file.errorString()), {},
                     MessageButtons::Ok, MessageIcon::Warning);
      // Refilled even on failure, which clears the selection.
      Refill();
      return;
    }
  }
  Refill();
  // indexOf gives -1 when the new name is not listed (a leading dot, say), and Select(-1) leaves
  // nothing selected.
  Select(static_cast<int>(files_.indexOf(newName)));
}

void ReadingDialogLogic::DeleteSelected() {
  if (selected_ < 0) return;
  const QString name = files_[selected_];
  const QString title = QStringLiteral("Delete File");
  if (messages_.Show(QStringLiteral("Delete %1?").arg(name), title, MessageButtons::YesNo, MessageIcon::Question) !=
      MessageAnswer::Yes) {
    return;
  }
  QFile file(Joined(ResolvePath(folder_), name));
  // The list is refilled whether or not the removal succeeded.
  if (!file.remove()) {
    messages_.Show(QStringLiteral("Cannot delete %1: %2.").arg(name, file.errorString()), title, MessageButtons::Ok,
                   MessageIcon::Warning);
  }
  Refill();
  // In either mode, the first remaining file is then selected and previewed.
  if (!files_.isEmpty()) Select(0);
}
