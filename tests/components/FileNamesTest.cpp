/*
 * Checks the two helpers that name saved reading files. DatedFileBaseName joins a name, the date
 * and a spread into a base name that any file system accepts, and cuts it to 80 UTF-16 units.
 * FirstFreeFileName then finds the first base and extension that no listed entry takes, comparing
 * without regard to case. A base counts as taken when the file itself is listed or when its
 * companion folder is listed.
 */
#include "components/FileNames.h"

#include <gtest/gtest.h>

namespace {

// A fixed date keeps every expected name a literal string, whatever day the tests run.
const QDate kDate(2026, 12, 14);

}  // namespace

// An empty or blank name becomes "Tarot", and an empty spread adds nothing, not even a trailing
// blank. A leading dot is removed, so the file is not hidden.
TEST(FileNames, TheBaseNameHoldsNameDateAndSpreadAndNothingAFileSystemRefuses) {
  const struct {
    QString name;
    QString spread;
    QString base;
  } cases[] = {
      {QStringLiteral("Ann"), QStringLiteral("Celtic Cross"), QStringLiteral("Ann 2026-12-14 Celtic Cross")},
      {QString(), QStringLiteral("Three Card"), QStringLiteral("Tarot 2026-12-14 Three Card")},
      {QStringLiteral("   "), QString(), QStringLiteral("Tarot 2026-12-14")},
      // Separators, the characters other systems refuse and control characters go; blanks of any
      // kind become one.
      {QStringLiteral("../../etc/passwd"), QStringLiteral("a\\b"), QStringLiteral("etcpasswd 2026-12-14 ab")},
      {QStringLiteral("Zo\u00EB <b>\"Q\"</b>:*?|"), QStringLiteral("One\tTwo\r\nThree"),
       QStringLiteral("Zo\u00EB bQb 2026-12-14 One Two Three")},
      {QStringLiteral(".hidden"), QString(), QStringLiteral("hidden 2026-12-14")},
      {QString(QChar(7)) + QStringLiteral("Bell"), QString(), QStringLiteral("Bell 2026-12-14")},
  };
  // The name is streamed with each check so that a failure shows which row broke.
  for (const auto& c : cases) EXPECT_EQ(DatedFileBaseName(c.name, kDate, c.spread), c.base) << c.name.toStdString();
}

TEST(FileNames, ALongBaseIsCutWithoutSplittingACharacter) {
  // 79 x's and an emoji that takes two UTF-16 units make 81 units. A cut at 80 would keep half of
  // the surrogate pair, so the whole emoji goes and only the 79 x's remain.
  const QString base = DatedFileBaseName(QString(79, u'x') + QStringLiteral("\U0001F600"), kDate, QString());
  EXPECT_EQ(base, QString(79, u'x'));
  // "Ann 2026-12-14 " is 15 characters, and the 200 s's push the total far past the bound, so the
  // result is exactly 80 long.
  const QString longSpread = DatedFileBaseName(QStringLiteral("Ann"), kDate, QString(200, u's'));
  EXPECT_EQ(longSpread.size(), 80);
}

// With an empty companion, a listed "_files" folder does not make the plain name busy. With
// "_files" as the companion, the same entry forces the number (2).
TEST(FileNames, ANameInUseGetsANumberCountingItsCompanionFolder) {
  const QString base = QStringLiteral("Ann 2026-12-14 Three");
  const struct {
    QStringList names;
    QString companion;
    QString free;
  } cases[] = {
      {{}, {}, QStringLiteral("Ann 2026-12-14 Three.rtf")},
      {{QStringLiteral("ann 2026-12-14 THREE.RTF")}, {}, QStringLiteral("Ann 2026-12-14 Three (2).rtf")},
      {{QStringLiteral("Ann 2026-12-14 Three.rtf"), QStringLiteral("Ann 2026-12-14 Three (2).rtf")},
       {},
       QStringLiteral("Ann 2026-12-14 Three (3).rtf")},
      // Only the pictures folder of the first name is there: that name is in use as well.
      {{QStringLiteral("Ann 2026-12-14 Three_files")}, QStringLiteral("_files"), QStringLiteral("Ann 2026-12-14 Three (2).rtf")},
      {{QStringLiteral("Ann 2026-12-14 Three_files")}, {}, QStringLiteral("Ann 2026-12-14 Three.rtf")},
  };
  for (const auto& c : cases) {
    // The listed names are joined into the failure message, so a failing row can be told apart.
    EXPECT_EQ(FirstFreeFileName(c.names, base, QStringLiteral(".rtf"), c.companion), c.free) << c.names.join(u',').toStdString();
  }
}
