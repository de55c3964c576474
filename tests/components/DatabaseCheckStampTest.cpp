/*
 * Tests DatabaseCheckStamp, a record kept in its own file that lists database files which passed a
 * check. PassedUnchanged is true only for a file stored by RecordPassed that has not been written
 * or replaced since. A new instance at the same record path reads the record back. A damaged
 * record only makes files count as unchecked, and only the most recent entries are kept.
 */
#include "components/DatabaseCheckStamp.h"
#include "support/TempApp.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(DatabaseCheckStamp, ACheckedFileIsSkippedOnlyWhileNobodyWritesIt) {
  TempApp app;
  app.write("RIdara.db", "pages");
  const DatabaseCheckStamp stamp(app.file("cache/checked"));
  EXPECT_FALSE(stamp.PassedUnchanged(app.file("RIdara.db")));
  stamp.RecordPassed(app.file("RIdara.db"));
  EXPECT_TRUE(stamp.PassedUnchanged(app.file("RIdara.db")));
  // A fresh instance on the same record path sees the earlier RecordPassed.
  EXPECT_TRUE(DatabaseCheckStamp(app.file("cache/checked")).PassedUnchanged(app.file("RIdara.db")));

  // Written in place with the same size, or replaced by another file: checked again.
  app.write("RIdara.db", "PAGES");
  // The content changed but not the size, so the stamp must notice more than the length.
  EXPECT_FALSE(stamp.PassedUnchanged(app.file("RIdara.db")));
  stamp.RecordPassed(app.file("RIdara.db"));
  app.write("other.db", "PAGES");
  QFile::remove(app.file("RIdara.db"));
  // Removing the file and renaming another one into its name gives a different file with the same
  // size and content, and that too must count as unchecked.
  QFile::rename(app.file("other.db"), app.file("RIdara.db"));
  EXPECT_FALSE(stamp.PassedUnchanged(app.file("RIdara.db")));
  EXPECT_FALSE(stamp.PassedUnchanged(app.file("missing.db")));
}

TEST(DatabaseCheckStamp, ADamagedRecordOnlyMeansCheckingAgain) {
  TempApp app;
  app.write("RIdara.db", "pages");
  // An undecodable record and a 100 KiB one are both read as holding nothing, and RecordPassed can
  // still write over them.
  for (const QByteArray& record : {QByteArray("\xff\xfe garbage\n\n"), QByteArray(100 * 1024, 'x')}) {
    app.write("cache/checked", record);
    const DatabaseCheckStamp stamp(app.file("cache/checked"));
    EXPECT_FALSE(stamp.PassedUnchanged(app.file("RIdara.db")));
    stamp.RecordPassed(app.file("RIdara.db"));
    EXPECT_TRUE(stamp.PassedUnchanged(app.file("RIdara.db")));
  }
}

TEST(DatabaseCheckStamp, KeepsTheLatestFilesOnly) {
  TempApp app;
  const DatabaseCheckStamp stamp(app.file("checked"));
  // Ten files are recorded in turn. The two oldest drop out and the last eight stay.
  for (int i = 0; i < 10; ++i) {
    app.write(QStringLiteral("%1.db").arg(i), "pages");
    stamp.RecordPassed(app.file(QStringLiteral("%1.db").arg(i)));
  }
  EXPECT_FALSE(stamp.PassedUnchanged(app.file("0.db")));
  EXPECT_FALSE(stamp.PassedUnchanged(app.file("1.db")));
  EXPECT_TRUE(stamp.PassedUnchanged(app.file("2.db")));
  EXPECT_TRUE(stamp.PassedUnchanged(app.file("9.db")));
}
