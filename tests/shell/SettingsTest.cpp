/*
 * Checks how settings are loaded from and saved to Tarot.ini, whether it sits in the program
 * folder or at a separately given path. Each test writes raw INI text (CRLF lines, colours as "&H"
 * hex) into a temporary program folder. It then runs LoadSettings or SaveSettings on a
 * ProgramState and checks the state, or reads the stored file back through IniFile. Window
 * placements go through ChoosePlacement, RestoreWindowPlacement and SaveWindowPlacement, with
 * stored numbers at 15 per pixel. The last tests cover reporting at start and at exit, and picture
 * paths that Windows-1252 cannot hold.
 */
#include "components/Ini.h"
#include "components/Messages.h"
#include "shell/ProgramState.h"
#include "shell/Settings.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Fixture that gives each test a fresh temporary program folder and a ProgramState tied to it.
class SettingsTest : public ::testing::Test {
 protected:
  // Ties the state to the temporary folder, so Tarot.ini and the default tile both resolve inside
  // it; a test that needs other folders calls SetFolders or SetAppPath again.
  void SetUp() override { state.SetAppPath(app.path()); }
  // Replaces the whole Tarot.ini with these bytes as they are, so each test spells out its own
  // section headers and CRLF line ends.
  void WriteSettings(const QByteArray& text) { app.write("Tarot.ini", text); }
  // Reads one key from the saved file rather than from the state, so a test sees exactly what
  // SaveSettings wrote; an absent key comes back as the text "<missing>".
  QString Stored(const char* section, const char* key) const {
    return IniFile::Load(app.file("Tarot.ini")).Value(section, key).value_or(QStringLiteral("<missing>"));
  }

  TempApp app;
  ProgramState state;
};

}  // namespace

TEST_F(SettingsTest, NoFileGivesEveryDefault) {
  // Non-default values are set first, so the checks below prove that loading with no file
  // overwrites them rather than leaving what was there.
  state.tableTop.BackgroundFile = QStringLiteral("/elsewhere.jpg");
  state.geometry.CardPicW = 10;
  LoadSettings(state, nullptr);
  EXPECT_EQ(state.deck.DeckName, QStringLiteral("dovra"));
  EXPECT_EQ(state.deck.DeckIndex, 0);
  EXPECT_EQ(state.reading.LastSpreadId, 1);
  EXPECT_FALSE(state.deckInPlay.ReversedOn);
  EXPECT_FALSE(state.deckInPlay.DealFaceDownOn);
  EXPECT_FALSE(state.options.AstroKeysOn);
  EXPECT_TRUE(state.options.AutoQuestionOn);
  EXPECT_TRUE(state.options.SoundsOn);
  EXPECT_EQ(state.question.CurrentCategory, 1);
  // Empty: the HTML report copies its pictures beside it; no "/" is added to an empty path.
  EXPECT_EQ(state.options.HTMLPath, QString::fromLatin1(kDefaultHTMLPath));
  EXPECT_TRUE(state.options.HTMLPath.isEmpty());
  // The deck path is the HTML path followed by the deck name and "/"; with the empty default path,
  // that leaves just "dovra/".
  EXPECT_EQ(state.options.HTMLDeckPath, QStringLiteral("dovra/"));
  // The default tile is an absolute path built from the folder given to SetAppPath.
  EXPECT_EQ(state.tableTop.BackgroundFile, app.path() + QStringLiteral("/Tiles/02.jpg"));
  EXPECT_EQ(state.tableTop.BackgroundStyle, 2);
  EXPECT_EQ(state.tableTop.BackgroundColor, 0xC0FFFFu);
  EXPECT_EQ(state.tableTop.ForegroundColor, 0u);
  EXPECT_EQ(state.tableTop.MaximizeColor, 0x808080u);
  EXPECT_EQ(state.geometry.CardPicW, 64);
  EXPECT_EQ(state.geometry.CardPicH, 112);
  EXPECT_FALSE(state.flags.Busy);
}

TEST_F(SettingsTest, SettingsOutsideTheProgramFolderAreWrittenAndReadThere) {
  // The user's folders of a shared install: a config folder that no run has made yet.
  TempApp home;
  ProgramFolders folders = ProgramFolders::InAppPath(app.path());
  folders.userFolders = true;
  // This config folder does not exist yet, so the passing save below shows that SaveSettings
  // creates the missing folders.
  folders.settingsFile = home.file(QStringLiteral("config/keswin-tarot/Tarot.ini"));
  state.SetFolders(folders);
  LoadSettings(state, nullptr);
  // Only the spread on screen is changed; it is saved as "Last Spread" and comes back in
  // LastSpreadId.
  state.reading.SpreadId = 7;
  ASSERT_TRUE(SaveSettings(state, nullptr));
  EXPECT_FALSE(app.exists(QStringLiteral("Tarot.ini")));
  // The shipped tile is still kept relative to the program folder.
  EXPECT_EQ(IniFile::Load(folders.settingsFile).Value("Table Top", "Background File"),
            QStringLiteral("Tiles/02.jpg"));

  // A fresh state given the same folders reads the file written above, so the round trip does not
  // rest on the first state.
  ProgramState next;
  next.SetFolders(folders);
  LoadSettings(next, nullptr);
  EXPECT_EQ(next.reading.LastSpreadId, 7);
  // The relative "Tiles/02.jpg" is joined to the program folder, not to the folder that holds the
  // settings file.
  EXPECT_EQ(next.tableTop.BackgroundFile, app.path() + QStringLiteral("/Tiles/02.jpg"));
}

TEST_F(SettingsTest, StoredValuesAreReadLeniently) {
  // The section name is in lower case and is still read. "12abc" gives its leading digits, and
  // colours take "&H" with any number of hex digits.
  WriteSettings(
      "[tarot deck]\r\nDeck Name=night\r\nDeck Index=2\r\nLast Spread=12abc\r\nReversed Cards=1\r\n"
      "Astro Keys=1\r\nAuto Question=0\r\nSounds=0\r\nLast Category=17\r\nHTML Path=file:///pics\r\n"
      "[Table Top]\r\nBackground File=/pics/wood.jpg\r\nBackground Style=3\r\n"
      "Background Color=&H0FF0000\r\nForeground Color=&HFF\r\nMaximize Color=&H0000000\r\n");
  LoadSettings(state, nullptr);
  EXPECT_EQ(state.deck.DeckName, QStringLiteral("night"));
  EXPECT_EQ(state.deck.DeckIndex, 2);
  EXPECT_EQ(state.reading.LastSpreadId, 12);
  EXPECT_TRUE(state.deckInPlay.ReversedOn);
  EXPECT_TRUE(state.options.AstroKeysOn);
  EXPECT_FALSE(state.options.AutoQuestionOn);
  EXPECT_FALSE(state.options.SoundsOn);
  EXPECT_EQ(state.question.CurrentCategory, 17);
  EXPECT_EQ(state.options.HTMLPath, QStringLiteral("file:///pics/"));
  EXPECT_EQ(state.options.HTMLDeckPath, QStringLiteral("file:///pics/night/"));
  EXPECT_EQ(state.tableTop.BackgroundFile, QStringLiteral("/pics/wood.jpg"));
  EXPECT_EQ(state.tableTop.BackgroundStyle, 3);
  // "&H0FF0000" reads as 0xFF0000 and the short "&HFF" as 0xFF; leading zeros and the digit count
  // do not matter.
  EXPECT_EQ(state.tableTop.BackgroundColor, 0xFF0000u);
  EXPECT_EQ(state.tableTop.ForegroundColor, 0xFFu);
  EXPECT_EQ(state.tableTop.MaximizeColor, 0u);
}

TEST_F(SettingsTest, NotUsedZeroAndJunkFallBackToDefaults) {
  // Each value is the "Not Used" marker, a spread of 0, a category of 40, or text where a number
  // is expected, and each one falls back to its default.
  WriteSettings("[Tarot Deck]\r\nDeck Name=Not Used\r\nLast Spread=0\r\nSounds=Not Used\r\n"
                "Last Category=40\r\nDeck Index=abc\r\nHTML Path=Not Used either\r\n");
  LoadSettings(state, nullptr);
  EXPECT_EQ(state.deck.DeckName, QStringLiteral("dovra"));
  EXPECT_EQ(state.reading.LastSpreadId, 1);
  EXPECT_TRUE(state.options.SoundsOn);
  EXPECT_EQ(state.question.CurrentCategory, 1);
  EXPECT_EQ(state.deck.DeckIndex, 0);
  // Even "Not Used either" counts as missing, so the HTML path keeps its empty default.
  EXPECT_EQ(state.options.HTMLPath, QString::fromLatin1(kDefaultHTMLPath));
}

TEST_F(SettingsTest, TheOldPlaceholderPicturesAddressReadsAsTheEmptyDefault) {
  // The old placeholder constant reads as if the key were missing, while any other address below
  // is kept with a "/" added.
  WriteSettings(QByteArray("[Tarot Deck]\r\nHTML Path=") + kOldDefaultHTMLPath + "\r\n");
  LoadSettings(state, nullptr);
  EXPECT_TRUE(state.options.HTMLPath.isEmpty());
  WriteSettings("[Tarot Deck]\r\nHTML Path=https://my.example/decks\r\n");
  LoadSettings(state, nullptr);
  EXPECT_EQ(state.options.HTMLPath, QStringLiteral("https://my.example/decks/"));
}

TEST_F(SettingsTest, ALongValueIsCutTo254Characters) {
  // 300 characters are stored, and loading keeps only the first 254.
  WriteSettings("[Tarot Deck]\r\nDeck Name=" + QByteArray(300, 'd') + "\r\n");
  LoadSettings(state, nullptr);
  EXPECT_EQ(state.deck.DeckName, QString(254, u'd'));
}

TEST_F(SettingsTest, ABackgroundFileWithoutAStyleGivesTheDefaultTableTop) {
  // Without a Background Style, the whole table top is reset: the stored file and even the stored
  // colour give way to the defaults.
  WriteSettings("[Table Top]\r\nBackground File=/pics/wood.jpg\r\nBackground Color=&H0000000\r\n");
  LoadSettings(state, nullptr);
  EXPECT_EQ(state.tableTop.BackgroundFile, app.path() + QStringLiteral("/Tiles/02.jpg"));
  EXPECT_EQ(state.tableTop.BackgroundColor, 0xC0FFFFu);
}

TEST_F(SettingsTest, AStyleWithAMissingColourUsesThatColoursDefault) {
  // With a style present, the empty file stays empty and each missing colour alone takes its
  // default, while the stored foreground colour is kept.
  WriteSettings("[Table Top]\r\nBackground File=\r\nBackground Style=0\r\nForeground Color=&H00000FF\r\n");
  LoadSettings(state, nullptr);
  EXPECT_EQ(state.tableTop.BackgroundStyle, 0);
  EXPECT_EQ(state.tableTop.BackgroundFile, QString());
  EXPECT_EQ(state.tableTop.BackgroundColor, 0xC0FFFFu);
  EXPECT_EQ(state.tableTop.ForegroundColor, 0xFFu);
  EXPECT_EQ(state.tableTop.MaximizeColor, 0x808080u);
}

TEST(ColorText, SevenUpperCaseDigitsZeroPaddedHigherDigitsCut) {
  // ColorText writes "&H" and then seven upper-case hex digits: 0xC0FFFF has six, so a zero goes
  // in front, and 0xFFFFFFFF has eight, so the highest digit is dropped.
  EXPECT_EQ(ColorText(0xC0FFFF), QStringLiteral("&H0C0FFFF"));
  EXPECT_EQ(ColorText(0), QStringLiteral("&H0000000"));
  EXPECT_EQ(ColorText(0x808080), QStringLiteral("&H0808080"));
  EXPECT_EQ(ColorText(0xFFFFFFFF), QStringLiteral("&HFFFFFFF"));
}

TEST_F(SettingsTest, SaveThenLoadGivesTheSameSettings) {
  // Colours at both ends and in between are tried; the foreground is the colour XORed with
  // 0xFFFFFF so that it differs, e.g. 0xFF gives 0xFFFF00.
  for (quint32 color : {0u, 0xFFu, 0xC0FFFFu, 0xFFFFFFu, 0x123456u}) {
    ProgramState saved;
    saved.SetAppPath(app.path());
    saved.deck.DeckName = QStringLiteral("night");
    saved.deck.DeckIndex = 1;
    saved.reading.SpreadId = 9;
    saved.deckInPlay.ReversedOn = true;
    saved.options.SoundsOn = false;
    saved.options.ReversedMeaningsOn = true;
    saved.deckInPlay.DealFaceDownOn = true;
    // Category 0 must survive the round trip, unlike Last Spread, where 0 falls back to 1.
    saved.question.CurrentCategory = 0;
    saved.options.HTMLPath = QStringLiteral("/srv/pics/");
    // The spaces around the name are trimmed on the way through, so the loaded value below has
    // none.
    saved.tableTop.BackgroundFile = QStringLiteral("  /pics/x.jpg  ");
    saved.tableTop.BackgroundStyle = 1;
    saved.tableTop.BackgroundColor = color;
    saved.tableTop.ForegroundColor = color ^ 0xFFFFFFu;
    saved.tableTop.MaximizeColor = color;
    ASSERT_TRUE(SaveSettings(saved, nullptr));

    ProgramState loaded;
    loaded.SetAppPath(app.path());
    LoadSettings(loaded, nullptr);
    EXPECT_EQ(loaded.deck.DeckName, saved.deck.DeckName);
    EXPECT_EQ(loaded.deck.DeckIndex, 1);
    EXPECT_EQ(loaded.reading.LastSpreadId, 9);
    EXPECT_TRUE(loaded.deckInPlay.ReversedOn);
    EXPECT_TRUE(loaded.options.ReversedMeaningsOn);
    EXPECT_TRUE(loaded.deckInPlay.DealFaceDownOn);
    EXPECT_FALSE(loaded.options.SoundsOn);
    EXPECT_EQ(loaded.question.CurrentCategory, 0);
    EXPECT_EQ(loaded.options.HTMLPath, saved.options.HTMLPath);
    EXPECT_EQ(loaded.tableTop.BackgroundFile, QStringLiteral("/pics/x.jpg"));
    EXPECT_EQ(loaded.tableTop.BackgroundStyle, 1);
    EXPECT_EQ(loaded.tableTop.BackgroundColor, color);
    EXPECT_EQ(loaded.tableTop.ForegroundColor, color ^ 0xFFFFFFu);
    EXPECT_EQ(loaded.tableTop.MaximizeColor, color);
  }
}

TEST_F(SettingsTest, ATableTopPictureInTheProgramFolderMovesWithIt) {
  // The picture exists on disk, and the path below names it with other letter case; the stored
  // value uses the spelling on disk, relative to the program folder.
  app.write("Tiles/07.jpg", "x");
  state.tableTop.BackgroundFile = app.path() + QStringLiteral("/tiles/07.JPG");  // spelled otherwise
  ASSERT_TRUE(SaveSettings(state, nullptr));
  EXPECT_EQ(Stored("Table Top", "Background File"), QStringLiteral("Tiles/07.jpg"));

  // The settings file and the picture are copied to a second folder, and the relative entry now
  // resolves under that folder.
  TempApp moved;
  moved.write("Tarot.ini", app.read("Tarot.ini"));
  moved.write("Tiles/07.jpg", "x");
  ProgramState loaded;
  loaded.SetAppPath(moved.path());
  LoadSettings(loaded, nullptr);
  EXPECT_EQ(loaded.tableTop.BackgroundFile, moved.path() + QStringLiteral("/Tiles/07.jpg"));
  EXPECT_EQ(loaded.tableTop.BackgroundStyle, state.tableTop.BackgroundStyle);

  // The default is kept the same way.
  ResetTableTop(state.tableTop, state.AppPath);
  ASSERT_TRUE(SaveSettings(state, nullptr));
  EXPECT_EQ(Stored("Table Top", "Background File"), QStringLiteral("Tiles/02.jpg"));
}

// A stored picture that cannot be shown (gone, or a value that does not decode to a name) is
// written back exactly as stored until the user chooses another.
TEST_F(SettingsTest, AStoredTableTopPictureThatCannotBeShownIsKeptAsStored) {
  // There are three values that cannot be shown: a tile missing from the program folder, a "file:"
  // value whose escapes give no name, and an absolute path that does not exist.
  for (const QByteArray& value : {QByteArrayLiteral("Tiles/gone.jpg"), QByteArrayLiteral("file:%FF%FE%C3.jpg"),
                                  QByteArrayLiteral("/nowhere/pics/fifo.jpg")}) {
    SCOPED_TRACE(value.toStdString());
    WriteSettings("[Table Top]\r\nBackground File=" + value + "\r\nBackground Style=2\r\n");
    ProgramState loaded;
    loaded.SetAppPath(app.path());
    LoadSettings(loaded, nullptr);
    EXPECT_EQ(loaded.tableTop.BackgroundStyle, 2);
    ASSERT_TRUE(SaveSettings(loaded, nullptr));
    // The save writes each value back byte for byte, not a resolved absolute path, and keeps the
    // style.
    EXPECT_EQ(Stored("Table Top", "Background File"), QString::fromLatin1(value));
    EXPECT_EQ(Stored("Table Top", "Background Style"), QStringLiteral("2"));
  }
}

TEST_F(SettingsTest, SaveWritesLargeDeckZeroAndTheSpreadOnScreen) {
  // The file holds Last Spread 4 and Large Deck 1, plus an EMail section that the settings code
  // does not read but must not lose.
  WriteSettings("[Tarot Deck]\r\nLast Spread=4\r\nLarge Deck=1\r\n[EMail]\r\nSMTP Server=mail.local\r\n");
  LoadSettings(state, nullptr);
  state.reading.SpreadId = 7;
  ASSERT_TRUE(SaveSettings(state, nullptr));
  // Large Deck is written as 0 although 1 was stored, and Last Spread takes the spread on screen
  // (7), not the stored 4.
  EXPECT_EQ(Stored("Tarot Deck", "Large Deck"), QStringLiteral("0"));
  EXPECT_EQ(Stored("Tarot Deck", "Last Spread"), QStringLiteral("7"));
  EXPECT_EQ(Stored("EMail", "SMTP Server"), QStringLiteral("mail.local"));  // other sections survive
  // Colours belong to the Table Top section, and nothing is written for them under Tarot Deck.
  EXPECT_EQ(Stored("Tarot Deck", "Background Color"), QStringLiteral("<missing>"));
  EXPECT_EQ(Stored("Table Top", "Background Color"), QStringLiteral("&H0C0FFFF"));
}

TEST_F(SettingsTest, AnOptionKeepsItsStoredNumberUnlessItWasChanged) {
  // Each case gives an option key, what the file holds for it, whether the user flips the option,
  // and what the save must write.
  const struct {
    const char* key;
    const char* stored;  // null: the key is missing
    bool toggled;
    const char* saved;
  } cases[] = {
      {"Sounds", "2", false, "2"},          {"Reversed Cards", "-1", false, "-1"},
      {"Astro Keys", "7abc", false, "7"},   {"Auto Question", "0", false, "0"},
      {"Sounds", nullptr, false, "1"},      {"Astro Keys", nullptr, false, "0"},
      {"Reversed Cards", "2", true, "0"},   {"Auto Question", "-1", true, "0"},
      {"Astro Keys", "0", true, "1"},       {"Sounds", nullptr, true, "0"},
      {"Deal Face Down", nullptr, false, "0"}, {"Deal Face Down", "3", false, "3"},
      {"Deal Face Down", nullptr, true, "1"},
  };
  for (const auto& c : cases) {
    // An empty file stands in for the cases where the key is missing.
    WriteSettings(c.stored ? "[Tarot Deck]\r\n" + QByteArray(c.key) + '=' + c.stored + "\r\n" : QByteArray());
    ProgramState loaded;
    loaded.SetAppPath(app.path());
    LoadSettings(loaded, nullptr);
    const QByteArray key(c.key);
    // Picks the state field that this key loads into, so that one loop covers all five options.
    bool& option = key == "Sounds"           ? loaded.options.SoundsOn
                   : key == "Astro Keys"     ? loaded.options.AstroKeysOn
                   : key == "Auto Question"  ? loaded.options.AutoQuestionOn
                   : key == "Deal Face Down" ? loaded.deckInPlay.DealFaceDownOn
                                             : loaded.deckInPlay.ReversedOn;
    // A flip makes the save write a plain 0 or 1; without one, the number read is written back, so
    // "7abc" is saved as "7" and "-1" stays "-1".
    if (c.toggled) option = !option;
    ASSERT_TRUE(SaveSettings(loaded, nullptr));
    EXPECT_EQ(Stored("Tarot Deck", c.key), QString::fromLatin1(c.saved))
        << c.key << " stored " << (c.stored ? c.stored : "<missing>") << (c.toggled ? ", toggled" : "");
  }
}

TEST(ChoosePlacement, AppliesTheUsabilityRule) {
  // A 1920 x 1080 screen, with 15 stored units per pixel on each axis, matching the last two
  // arguments below.
  const QSize screen(1920 * 15, 1080 * 15);
  // Keep leaves the window alone, Stored applies the stored rectangle and Default uses a default
  // one; 640 x 480 is refused for the main window but accepted for a viewer.
  const struct {
    const char* name;
    std::optional<StoredPlacement> stored;
    bool mainWindow;
    PlacementChoice choice;
  } cases[] = {
      {"a missing key", std::nullopt, true, PlacementChoice::Keep},
      {"fits", StoredPlacement{1500, 1500, 12000, 9000}, true, PlacementChoice::Stored},
      {"main window of 640 x 480", StoredPlacement{0, 0, 9600, 7200}, true, PlacementChoice::Default},
      {"viewer of 640 x 480", StoredPlacement{0, 0, 9600, 7200}, false, PlacementChoice::Stored},
      {"zero width", StoredPlacement{0, 0, 0, 9000}, false, PlacementChoice::Default},
      {"wider than the screen", StoredPlacement{0, 0, 1921 * 15, 9000}, false, PlacementChoice::Default},
      {"partly off the right", StoredPlacement{1800 * 15, 0, 12000, 9000}, true, PlacementChoice::Default},
      {"exactly at the right edge", StoredPlacement{1120 * 15, 0, 12000, 9000}, true, PlacementChoice::Stored},
      {"negative left", StoredPlacement{-15, 0, 12000, 9000}, true, PlacementChoice::Default},
      {"off the bottom", StoredPlacement{0, 600 * 15, 12000, 9000}, true, PlacementChoice::Default},
  };
  // The "exactly at the right edge" case ends at 1120*15 + 12000 = 28800 = 1920*15, which fits;
  // the "partly off the right" case ends at 39000; the "off the bottom" case ends at 9000 + 9000 =
  // 18000, past 1080*15 = 16200.
  for (const auto& c : cases) {
    EXPECT_EQ(ChoosePlacement(c.stored, screen, c.mainWindow, 15, 15), c.choice) << c.name;
  }
}

TEST_F(SettingsTest, ThreeOfFourPlacementKeysLeaveTheWindowWhereItIs) {
  // Height is missing, so the placement counts as missing and the window keeps the geometry set
  // below.
  WriteSettings("[Tarot Window]\r\nLeft=0\r\nTop=0\r\nWidth=13000\r\n");
  QWidget window;
  window.setGeometry(40, 50, 820, 620);
  LoadSettings(state, &window);
  EXPECT_EQ(window.geometry(), QRect(40, 50, 820, 620));
}

// Placements are the outer window, frame included; the test platform draws a frame of 2 pixels
// on each side, which becomes known once a window is shown.
TEST_F(SettingsTest, AMainWindowPlacementIsTheOuterWindow) {
  const struct {
    const char* name;
    QByteArray stored;
    QRect outer;
  } cases[] = {
      {"usable", "Left=0\r\nTop=15\r\nWidth=12000\r\nHeight=10500\r\n", QRect(0, 1, 800, 700)},
      {"640 x 480", "Left=300\r\nTop=300\r\nWidth=9600\r\nHeight=7200\r\n", QRect(0, 0, 800, 600)},
  };
  for (const auto& c : cases) {
    WriteSettings("[Tarot Window]\r\n" + c.stored);
    // Each case runs before the window has a frame and again after, and must come out the same
    // whether or not the frame size is known yet.
    for (bool shownFirst : {false, true}) {
      QWidget window;
      window.setGeometry(40, 50, 700, 500);
      if (shownFirst) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
      }
      LoadSettings(state, &window);
      window.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
      QApplication::processEvents();
      EXPECT_EQ(window.frameGeometry(), c.outer) << c.name << (shownFirst ? ", shown first" : "");
      // The inner size is the outer size less 2 pixels of frame on each side, so 4 in each
      // direction.
      EXPECT_EQ(window.size(), c.outer.size() - QSize(4, 4)) << c.name;
    }
  }
}

TEST_F(SettingsTest, AViewerPlacementRoundTripsAsTheOuterWindow) {
  QWidget viewer;
  // 636 x 476 inside, plus the 2-pixel frame, gives the 640 x 480 outer window checked below.
  viewer.move(30, 45);
  viewer.resize(636, 476);
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  ASSERT_EQ(viewer.frameGeometry(), QRect(30, 45, 640, 480));
  ASSERT_TRUE(SaveWindowPlacement(state.Placements(), viewer, QStringLiteral("Browse Window")));
  // The outer rectangle is saved at 15 per pixel: left 30 gives 450, top 45 gives 675, 640 gives
  // 9600 and 480 gives 7200.
  EXPECT_EQ(Stored("Browse Window", "Left"), QStringLiteral("450"));
  EXPECT_EQ(Stored("Browse Window", "Top"), QStringLiteral("675"));
  EXPECT_EQ(Stored("Browse Window", "Width"), QStringLiteral("9600"));
  EXPECT_EQ(Stored("Browse Window", "Height"), QStringLiteral("7200"));
  // Opened again and again, the window keeps its size: the frame is not taken off each time.
  QWidget restored;
  // false marks this as a viewer rather than the main window, so the 640 x 480 size is accepted.
  RestoreWindowPlacement(state.Placements(), restored, QStringLiteral("Browse Window"), false);
  restored.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&restored));
  QApplication::processEvents();
  EXPECT_EQ(restored.frameGeometry(), QRect(30, 45, 640, 480));
}

TEST_F(SettingsTest, AMaximizedMainWindowIsNotSaved) {
  WriteSettings("[Tarot Window]\r\nLeft=15\r\nTop=30\r\nWidth=12000\r\nHeight=9000\r\n");
  QWidget window;
  window.showMaximized();
  ASSERT_TRUE(window.isMaximized());
  ASSERT_TRUE(SaveSettings(state, &window));
  // The placement stored before is still there, so the maximized geometry was not written over it.
  EXPECT_EQ(Stored("Tarot Window", "Left"), QStringLiteral("15"));
  EXPECT_EQ(Stored("Tarot Window", "Width"), QStringLiteral("12000"));
}

TEST_F(SettingsTest, AnOversizedFileIsReportedTheDefaultsUsedAndTheFileLeftAsItIs) {
  const QByteArray head = "[Tarot Deck]\r\nDeck Name=night\r\nSounds=0\r\n";
  // Adding kMaxBytes bytes of comment makes the file larger than IniFile accepts, so even the
  // readable head is ignored.
  const QByteArray bytes = head + QByteArray(IniFile::kMaxBytes, ';') + "\r\n";
  WriteSettings(bytes);
  ScriptedMessages messages;
  LoadSettings(state, nullptr);
  // The report is made after loading, and it names the settings file.
  ReportSettingsLeftAlone(state, messages);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(state.SettingsPath()));
  EXPECT_EQ(state.deck.DeckName, QStringLiteral("dovra"));
  EXPECT_TRUE(state.options.SoundsOn);

  state.options.SoundsOn = false;
  // SoundsOn is changed so that a write would alter the file; the exit save leaves the oversized
  // file byte for byte as it was and says nothing more.
  SaveSettingsAtExit(state, nullptr, messages);
  EXPECT_EQ(messages.shown().size(), 1u);  // said once, at start
  EXPECT_EQ(app.read("Tarot.ini"), bytes);
}

TEST_F(SettingsTest, SettingsThatCannotBeWrittenAreReportedOnceAtExitNamingTheFile) {
  // A folder with the file's name makes saving fail, while loading just finds no file, so there is
  // nothing to report at start.
  ASSERT_TRUE(QDir(app.path()).mkdir(QStringLiteral("Tarot.ini")));  // a folder in the file's place
  ScriptedMessages messages;
  LoadSettings(state, nullptr);
  ReportSettingsLeftAlone(state, messages);
  EXPECT_TRUE(messages.shown().empty());
  // The failed write is reported here at exit, naming the file, and the folder is left in place.
  SaveSettingsAtExit(state, nullptr, messages);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(state.SettingsPath()));
  EXPECT_TRUE(QFileInfo(app.file("Tarot.ini")).isDir());

  // A file that can be written says nothing.
  ASSERT_TRUE(QDir(app.path()).rmdir(QStringLiteral("Tarot.ini")));
  // Clears the shown messages, so the next check sees only what this save says.
  messages.Clear();
  SaveSettingsAtExit(state, nullptr, messages);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(app.exists("Tarot.ini"));
}

TEST_F(SettingsTest, APicturePathWindows1252CannotHoldIsNeverStoredWithQuestionMarks) {
  // A program folder and pictures whose names hold Cyrillic, Chinese and an emoji.
  const QString program = app.path() + QStringLiteral("/Таро 塔罗");
  app.write(QStringLiteral("Таро 塔罗/Tiles/Мрамор.jpg"), "x");
  app.write(QStringLiteral("Таро 塔罗/Tiles/02.jpg"), "x");
  app.write(QStringLiteral("Картинки/100% 🌙 café.jpg"), "x");
  state.SetAppPath(program);
  const struct {
    QString file;
    // A name Windows-1252 can hold stays a plain relative path; otherwise "file:" goes in front
    // and those characters become percent escapes, with a literal "%" escaped as well.
    QString stored;  // as the file holds it, in Windows-1252
  } cases[] = {
      {program + QStringLiteral("/Tiles/02.jpg"), QStringLiteral("Tiles/02.jpg")},
      {program + QStringLiteral("/Tiles/Мрамор.jpg"), QStringLiteral("file:Tiles/%D0%9C%D1%80%D0%B0%D0%BC%D0%BE%D1%80.jpg")},
      {app.path() + QStringLiteral("/Картинки/100% 🌙 café.jpg"),
       QStringLiteral("file:") + app.path() +
           QStringLiteral("/%D0%9A%D0%B0%D1%80%D1%82%D0%B8%D0%BD%D0%BA%D0%B8/100%25 %F0%9F%8C%99 café.jpg")},
  };
  for (const auto& c : cases) {
    state.tableTop.BackgroundFile = c.file;
    ASSERT_TRUE(SaveSettings(state, nullptr));
    EXPECT_EQ(IniFile::Load(state.SettingsPath()).Value("Table Top", "Background File"), c.stored);
    // No character was replaced by "?" when the file was written in Windows-1252.
    EXPECT_FALSE(app.read(QStringLiteral("Таро 塔罗/Tarot.ini")).contains('?'));
    ProgramState loaded;
    loaded.SetAppPath(program);
    LoadSettings(loaded, nullptr);
    // Loading turns the stored value back into the exact path that was saved.
    EXPECT_EQ(loaded.tableTop.BackgroundFile, c.file);
    EXPECT_EQ(loaded.tableTop.BackgroundStyle, state.tableTop.BackgroundStyle);
  }
}
