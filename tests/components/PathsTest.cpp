/*
 * Checks case-insensitive path lookup on a case-sensitive file system. ResolvePath matches each
 * existing component without regard to case and returns its spelling on disk, keeping any missing
 * tail as written. EnsureFolder reuses a folder whose name differs only in case. DefaultAppPath
 * takes TAROT_APP_PATH over the program folder and drops any trailing slash.
 */
#include "components/Paths.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(ResolvePath, FindsFilesWhateverTheCaseOfEachComponent) {
  TempApp app;
  app.write("Tiles/02.jpg", "x");
  app.write("Decks/dovra/Major01-T.jpg", "x");
  // Each component is resolved separately, so "tiles/02.JPG" finds "Tiles/02.jpg".
  EXPECT_EQ(ResolvePath(app.file("tiles/02.JPG")), app.file("Tiles/02.jpg"));
  EXPECT_EQ(ResolvePath(app.file("DECKS/Dovra/major01-t.jpg")), app.file("Decks/dovra/Major01-T.jpg"));
  EXPECT_TRUE(PathExists(app.file("decks/DOVRA")));
  EXPECT_FALSE(PathExists(app.file("decks/other")));
  // An empty path never counts as existing.
  EXPECT_FALSE(PathExists(QString()));
}

TEST(ResolvePath, KeepsTheMissingTailAsWritten) {
  TempApp app;
  app.write("Output/old.rtf", "x");
  // The existing "Output" is resolved to its real case, while the missing "New Report.rtf" keeps
  // the spelling it was given.
  EXPECT_EQ(ResolvePath(app.file("output/New Report.rtf")), app.file("Output/New Report.rtf"));
  EXPECT_EQ(ResolvePath(app.file("nothing/here.txt")), app.file("nothing/here.txt"));
}

TEST(EnsureFolder, ReusesAFolderThatDiffersOnlyInCase) {
  TempApp app;
  app.write("Readings/a.bin", "x");
  EXPECT_EQ(EnsureFolder(app.file("readings")), app.file("Readings"));
  EXPECT_EQ(EnsureFolder(app.file("temp")), app.file("temp"));
  EXPECT_TRUE(QDir(app.file("temp")).exists());
  // Only two folders exist afterwards: "readings" reused "Readings" instead of creating a second
  // folder.
  EXPECT_EQ(QDir(app.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("Readings"), QStringLiteral("temp")}));
}

TEST(DefaultAppPath, TheEnvironmentOverridesTheProgramFolder) {
  qputenv("TAROT_APP_PATH", "/some/where/");
  // The trailing slash of the variable is removed.
  EXPECT_EQ(DefaultAppPath(), QStringLiteral("/some/where"));
  qunsetenv("TAROT_APP_PATH");
  EXPECT_FALSE(DefaultAppPath().endsWith(u'/'));
}
