#pragma once

#include <QString>

// Remembers which database files passed the check of their whole content, by path, size,
// change time and file number, so that a later run skips the check of a file nobody has
// written since (the shipped database is read every start; checking it every time cost a
// tenth of a batch run). Kept in the user's cache folder; a damaged or missing record only
// means the check runs again.
class DatabaseCheckStamp {
 public:
  // `recordFile` empty: the user's cache folder.
  explicit DatabaseCheckStamp(QString recordFile = {});

  // True when `databaseFile` is unchanged since it last passed the check.
  bool PassedUnchanged(const QString& databaseFile) const;
  // Records that `databaseFile`, as it is now, passed the check.
  void RecordPassed(const QString& databaseFile) const;

 private:
  QString recordFile_;
};
