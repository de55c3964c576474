#include "draw/TableTop.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <gtest/gtest.h>

TEST(TableTopFile, TheDefaultIsTheShippedTileByItsRealName) {
  TempApp app;
  TableTop top;
  ResetTableTop(top, app.path());
  EXPECT_EQ(top.BackgroundFile, app.path() + QStringLiteral("/Tiles/02.jpg"));
  app.write("tiles/02.jpg", "x");  // a folder spelled otherwise on disk
  ResetTableTop(top, app.path());
  EXPECT_EQ(top.BackgroundFile, app.path() + QStringLiteral("/tiles/02.jpg"));
  EXPECT_EQ(top.BackgroundStyle, 2);
  EXPECT_EQ(top.BackgroundColor, 0xC0FFFFu);
  EXPECT_EQ(top.ForegroundColor, 0u);
  EXPECT_EQ(top.MaximizeColor, 0x808080u);
}

TEST(TableTopFile, InsideTheProgramFolderIsStoredRelativeByItsRealName) {
  TempApp app;
  app.write("Tiles/02.jpg", "x");
  app.write("Tiles/Mine/Wood.PNG", "x");
  const QString a = app.path();
  const struct {
    QString file;
    QString stored;
  } cases[] = {
      {a + "/tiles/02.jpg", "Tiles/02.jpg"},
      {a + "/TILES/mine/wood.png", "Tiles/Mine/Wood.PNG"},
      {a + "/Tiles/../Tiles/02.jpg", "Tiles/02.jpg"},
      {a + "/Tiles/gone.jpg", "Tiles/gone.jpg"},
      {"/elsewhere/pics/x.jpg", "/elsewhere/pics/x.jpg"},
      {a + "-other/x.jpg", a + "-other/x.jpg"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TableTopFileToStore(c.file, a), c.stored) << c.file.toStdString();
  }
  EXPECT_EQ(TableTopFileFromStore("Tiles/02.jpg", a), a + "/Tiles/02.jpg");
  EXPECT_EQ(TableTopFileFromStore("tiles/02.JPG", a), a + "/Tiles/02.jpg");
  EXPECT_EQ(TableTopFileFromStore("/elsewhere/pics/x.jpg", a), "/elsewhere/pics/x.jpg");
  EXPECT_EQ(TableTopFileFromStore("", a), "");
}
