#include "components/Messages.h"
#include "draw/Colors.h"
#include "draw/TableF.h"
#include "draw/TableTop.h"
#include "draw/TableTopEditor.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QColor kLeft(230, 220, 180);   // a light tile: left half
const QColor kRight(200, 210, 170);  //               right half
const QColor kDark(40, 30, 25);

// Pictures are written as PNG whatever their name says; the loader reads them by content,
// which keeps their colours exact.
void WritePicture(const TempApp& app, const QString& relative, QSize size, QColor left, QColor right) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(left);
  QPainter(&picture).fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), right);
  QDir().mkpath(QFileInfo(app.file(relative)).absolutePath());
  ASSERT_TRUE(picture.save(app.file(relative), "PNG"));
}

class TableTopEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WritePicture(app, "Tiles/02.jpg", QSize(160, 160), kLeft, kRight);
    WritePicture(app, "Tiles/10.jpg", QSize(160, 160), kDark, kDark);
    app.write("Tiles/broken.jpg", "not a picture");
    app.write("Tiles/notes.txt", "not listed");
    ResetTableTop(current, app.path());
  }

  QColor At(const TableTopEditor& editor, int x, int y) const { return editor.preview().pixelColor(x, y); }

  TempApp app;
  ScriptedMessages messages;
  TableTop current;
};

}  // namespace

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

TEST_F(TableTopEditorTest, ListsThePicturesOfTheTilesFolderByName) {
  const TableTopEditor editor(current, app.path(), messages);
  ASSERT_EQ(editor.tiles().size(), 3u);
  EXPECT_EQ(editor.tiles()[0].caption, QStringLiteral("02 Light Blue Marble"));
  EXPECT_EQ(editor.tiles()[1].caption, QStringLiteral("10 Pebbles Dark"));
  EXPECT_EQ(editor.tiles()[2].caption, QStringLiteral("broken"));
  EXPECT_EQ(editor.tiles()[0].icon.size(), TableTopEditor::kIconSize);
  EXPECT_EQ(editor.tiles()[0].icon.pixelColor(2, 2), kLeft);
  EXPECT_TRUE(editor.tiles()[2].icon.isNull());
  // A dark tile comes with light text, a light one with black.
  EXPECT_EQ(editor.tiles()[0].foreground, 0u);
  EXPECT_EQ(editor.tiles()[1].foreground, 0xFFFFFFu);
  EXPECT_EQ(editor.tileRow(), 0);  // the default tile is in use
  EXPECT_EQ(editor.style(), 2);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TableTopEditorTest, TheTileInUseIsFoundWhateverTheCaseOfItsPath) {
  current.BackgroundFile = app.path() + QStringLiteral("/TILES/10.JPG");
  EXPECT_EQ(TableTopEditor(current, app.path(), messages).tileRow(), 1);
  // A picture of the same name elsewhere is not the tile.
  WritePicture(app, "Mine/10.jpg", QSize(20, 20), kDark, kDark);
  current.BackgroundFile = app.file("Mine/10.jpg");
  const TableTopEditor elsewhere(current, app.path(), messages);
  EXPECT_EQ(elsewhere.tileRow(), -1);
  EXPECT_EQ(elsewhere.pictureFile(), app.file("Mine/10.jpg"));
}

TEST_F(TableTopEditorTest, ThePreviewShowsThePictureInEachStyle) {
  current.BackgroundColor = 0x0000FF;  // red
  const QColor back(255, 0, 0);
  // The preview is 300 x 220 and the tile 160 x 160 in two halves; (150, 100) lies between the
  // sample places, (5, 5) in the corner and (165, 5) on the second tile's left half.
  const struct {
    int style;
    QColor corner, middle, secondTile;
  } cases[] = {
      {0, back, back, back},
      {1, back, kLeft, back},  // centred: the picture covers x 70 to 229, y 30 to 189
      {2, kLeft, kRight, kLeft},
      {3, kLeft, kLeft, kRight},  // stretched: x 165 is x 88 of the picture
  };
  for (const auto& c : cases) {
    TableTopEditor editor(current, app.path(), messages);
    editor.SetStyle(c.style);
    EXPECT_EQ(At(editor, 5, 5), c.corner) << c.style;
    EXPECT_EQ(At(editor, 140, 100), c.middle) << c.style;
    EXPECT_EQ(At(editor, 165, 5), c.secondTile) << c.style;
  }
}

TEST_F(TableTopEditorTest, ColoursShowInThePreviewAndTheResult) {
  TableTopEditor editor(current, app.path(), messages);
  editor.SetStyle(0);
  editor.SetColor(TableTopEditor::Back, 0x00FF00);
  editor.SetColor(TableTopEditor::Fore, 0xFF0000);
  editor.SetColor(TableTopEditor::Maximize, 0x123456);
  EXPECT_EQ(At(editor, 5, 5), QColor(0, 255, 0));
  // The empty place's frame is drawn in the text colour (blue).
  const int left = (300 - 2 * 64 - 56) / 2 + 64 + 56, top = (220 - 112 - 14) / 2;
  EXPECT_EQ(At(editor, left, top + 50), QColor(0, 0, 255));
  const TableTop result = editor.Result();
  EXPECT_EQ(result.BackgroundColor, 0x00FF00u);
  EXPECT_EQ(result.ForegroundColor, 0xFF0000u);
  EXPECT_EQ(result.MaximizeColor, 0x123456u);
  EXPECT_EQ(current.BackgroundColor, kDefaultBackgroundColor);  // the settings wait for OK
}

TEST_F(TableTopEditorTest, ATileBringsItsTextColourWhichTheUserCanStillChange) {
  current.BackgroundStyle = 0;
  current.BackgroundFile.clear();
  TableTopEditor editor(current, app.path(), messages);
  EXPECT_EQ(editor.tileRow(), -1);
  ASSERT_TRUE(editor.ChooseTile(1));
  EXPECT_EQ(editor.color(TableTopEditor::Fore), 0xFFFFFFu);
  EXPECT_EQ(editor.style(), 2);  // a picture chosen under None is tiled
  EXPECT_EQ(At(editor, 5, 5), kDark);
  editor.SetColor(TableTopEditor::Fore, 0x00FFFF);
  const TableTop result = editor.Result();
  EXPECT_EQ(result.BackgroundFile, app.file("Tiles/10.jpg"));
  EXPECT_EQ(result.BackgroundStyle, 2);
  EXPECT_EQ(result.ForegroundColor, 0x00FFFFu);
  ASSERT_TRUE(editor.ChooseTile(0));
  EXPECT_EQ(editor.color(TableTopEditor::Fore), 0u);
}

TEST_F(TableTopEditorTest, AnUnreadablePictureIsReportedAndChangesNothing) {
  TableTopEditor editor(current, app.path(), messages);
  editor.SetColor(TableTopEditor::Fore, 0x00FF00);
  const QImage before = editor.preview();
  EXPECT_FALSE(editor.ChooseTile(2));
  EXPECT_FALSE(editor.ChoosePicture(app.file("Tiles/notes.txt")));
  EXPECT_FALSE(editor.ChoosePicture(app.file("nowhere.png")));
  ASSERT_EQ(messages.shown().size(), 3u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("broken.jpg"))) << messages.shown()[0].text.toStdString();
  EXPECT_EQ(editor.tileRow(), 0);
  EXPECT_EQ(editor.pictureFile(), current.BackgroundFile);
  EXPECT_EQ(editor.color(TableTopEditor::Fore), 0x00FF00u);
  EXPECT_EQ(editor.preview(), before);
}

TEST_F(TableTopEditorTest, APictureFromAnywhereIsTakenByItsRealName) {
  WritePicture(app, "Photos/Lake.png", QSize(30, 20), kDark, kLeft);
  TableTopEditor editor(current, app.path(), messages);
  editor.SetStyle(3);
  ASSERT_TRUE(editor.ChoosePicture(app.file("photos/lake.PNG")));
  EXPECT_EQ(editor.tileRow(), -1);
  EXPECT_EQ(editor.Result().BackgroundFile, app.file("Photos/Lake.png"));
  EXPECT_EQ(editor.Result().BackgroundStyle, 3);
  EXPECT_EQ(editor.color(TableTopEditor::Fore), 0u);  // only the tile list sets the text colour
}

TEST_F(TableTopEditorTest, OkWithoutAPictureGivesStyleNone) {
  {
    TableTopEditor editor(current, app.path(), messages);
    editor.SetStyle(0);
    EXPECT_EQ(editor.Result().BackgroundFile, QString());
    EXPECT_EQ(editor.Result().BackgroundStyle, 0);
    editor.SetStyle(2);  // the chosen picture comes back with a style
    EXPECT_EQ(editor.Result().BackgroundFile, current.BackgroundFile);
  }
  {
    TableTop none = current;
    none.BackgroundStyle = 0;
    none.BackgroundFile.clear();
    TableTopEditor editor(none, app.path(), messages);
    editor.SetStyle(2);
    EXPECT_EQ(editor.Result().BackgroundStyle, 0);
    EXPECT_EQ(editor.Result().BackgroundFile, QString());
  }
  {
    TableTopEditor editor(current, app.path(), messages);
    ASSERT_TRUE(editor.ChooseTile(1));
    ASSERT_TRUE(QFile::remove(editor.tiles()[1].path));  // a newly chosen picture gone before OK
    EXPECT_EQ(editor.Result().BackgroundStyle, 0);
    EXPECT_EQ(editor.Result().BackgroundFile, QString());
  }
  EXPECT_TRUE(messages.shown().empty());
}

// A stored picture that cannot be shown is said once when the dialog opens, the preview shows
// the plain colour, and OK keeps the stored choice until the user changes picture or style.
TEST_F(TableTopEditorTest, AStoredPictureThatCannotBeShownIsReportedAndKept) {
  for (const char* file : {"Tiles/broken.jpg", "Tiles/gone.jpg"}) {
    SCOPED_TRACE(file);
    messages.Clear();
    current.BackgroundFile = app.file(file);
    current.BackgroundStyle = 3;
    current.ForegroundColor = 0xFF;
    TableTopEditor editor(current, app.path(), messages);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(app.file(file))) << messages.shown()[0].text.toStdString();
    EXPECT_EQ(editor.pictureFile(), app.file(file));
    EXPECT_EQ(editor.style(), 3);
    EXPECT_EQ(editor.Result().BackgroundFile, app.file(file));
    EXPECT_EQ(editor.Result().BackgroundStyle, 3);
    editor.SetStyle(0);  // the user's own change
    EXPECT_EQ(editor.Result().BackgroundFile, QString());
    EXPECT_EQ(editor.Result().BackgroundStyle, 0);
  }
}

// The text colour is checked again whenever the picture or the style changes the background: a
// dark tile's white text turns black when the style goes back to the light plain colour.
TEST_F(TableTopEditorTest, TheTextColourIsCheckedWhenPictureOrStyleChangeTheBackground) {
  TableTopEditor editor(current, app.path(), messages);
  ASSERT_TRUE(editor.ChooseTile(1));  // dark
  EXPECT_EQ(editor.color(TableTopEditor::Fore), 0xFFFFFFu);
  EXPECT_EQ(editor.ContrastWarning(), QString());
  editor.SetStyle(0);  // the light default colour
  EXPECT_EQ(editor.color(TableTopEditor::Fore), 0u);
  editor.SetStyle(2);  // the dark tile again
  EXPECT_EQ(editor.color(TableTopEditor::Fore), 0xFFFFFFu);
  editor.SetColor(TableTopEditor::Back, 0x000000);
  editor.SetStyle(0);
  EXPECT_EQ(editor.color(TableTopEditor::Fore), 0xFFFFFFu);  // white still reads on black
  EXPECT_TRUE(messages.shown().empty());
}

// A text colour the user picks below 3:1 against the table is kept, with a warning.
TEST_F(TableTopEditorTest, ATextColourBelowThreeToOneIsWarnedAbout) {
  TableTopEditor editor(current, app.path(), messages);
  editor.SetStyle(0);
  editor.SetColor(TableTopEditor::Fore, 0x80C0C0);  // pale on the light yellow
  EXPECT_EQ(editor.color(TableTopEditor::Fore), 0x80C0C0u);
  EXPECT_LT(editor.TextContrast(), 3.0);
  EXPECT_TRUE(editor.ContrastWarning().contains(QStringLiteral("3:1"))) << editor.ContrastWarning().toStdString();
  editor.SetColor(TableTopEditor::Fore, 0x000000);
  EXPECT_GE(editor.TextContrast(), 3.0);
  EXPECT_EQ(editor.ContrastWarning(), QString());
}

// Labels get a soft backing where the text does not stand out on much of the table: a busy tile
// of dark and light squares whatever the text colour, not a plain light colour under black.
TEST(LabelBacking, FollowsHowMuchOfTheTableTheTextStandsOutOn) {
  QImage squares(160, 160, QImage::Format_RGB32);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 160; ++x) squares.setPixel(x, y, ((x / 20 + y / 20) % 2) ? qRgb(20, 20, 20) : qRgb(235, 235, 235));
  }
  EXPECT_TRUE(NeedsLabelBacking(0x000000, squares, kDefaultBackgroundColor));
  EXPECT_TRUE(NeedsLabelBacking(0xFFFFFF, squares, kDefaultBackgroundColor));
  EXPECT_FALSE(NeedsLabelBacking(0x000000, QImage(), kDefaultBackgroundColor));
  EXPECT_TRUE(NeedsLabelBacking(0xFFFFFF, QImage(), kDefaultBackgroundColor));
  QImage light(160, 160, QImage::Format_RGB32);
  light.fill(qRgb(240, 230, 200));
  EXPECT_FALSE(NeedsLabelBacking(0x000000, light, 0));
}

// The preview's card is the current deck's back.
TEST_F(TableTopEditorTest, ThePreviewShowsTheDecksOwnBack) {
  WritePicture(app, "Decks/test/Major00-b.png", QSize(186, 325), QColor(200, 20, 20), QColor(200, 20, 20));
  const TableTopEditor editor(current, app.path(), messages, app.file("Decks/test/Major00-b.png"));
  const QSize size = TableTopEditor::kPreviewSize;
  const QPoint card((size.width() - 2 * 64 - 56) / 2 + 32, (size.height() - 112 - 14) / 2 + 56);
  EXPECT_EQ(At(editor, card.x(), card.y()), QColor(200, 20, 20));
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TableTopEditorTest, OkCommitsTheChoiceAndCancelLeavesTheSettings) {
  for (const bool ok : {true, false}) {
    TableTop top = current;
    QTimer::singleShot(0, [ok] {
      auto* dialog = qobject_cast<TableF*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->chooseColor = [](const QColor&, const QString&, QWidget*) { return QColor(10, 20, 30); };
      dialog->findChild<QListWidget*>(QStringLiteral("File1"))->setCurrentRow(1);
      dialog->findChild<QComboBox*>(QStringLiteral("cboBkgd"))->setCurrentIndex(1);
      dialog->findChild<QPushButton*>(QStringLiteral("eCmdColr2"))->click();
      dialog->findChild<QPushButton*>(ok ? QStringLiteral("cmdOK") : QStringLiteral("cmdCancel"))->click();
    });
    EXPECT_EQ(OpenTableTopDialog(nullptr, top, app.path(), messages), ok);
    if (ok) {
      EXPECT_EQ(top.BackgroundFile, app.file("Tiles/10.jpg"));
      EXPECT_EQ(top.BackgroundStyle, 1);
      EXPECT_EQ(top.ForegroundColor, 0xFFFFFFu);
      EXPECT_EQ(top.MaximizeColor, 0x1E140Au);
      EXPECT_EQ(top.BackgroundColor, current.BackgroundColor);
    } else {
      EXPECT_EQ(top, current);
    }
  }
}
