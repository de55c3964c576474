/*
 * Tests that drive the main window through its command buttons, menu actions, keys and direct view
 * calls, then check the program state, widget geometry and pixels of the drawn table. Each test
 * gets a fixture that builds the window on a temporary application folder and a scripted message
 * sink, so warnings and questions are recorded and answered without dialogs. Modal windows the
 * code opens are answered by a zero-delay timer queued before the triggering call, because that
 * call blocks inside the dialog's own event loop until it closes. A last, fixture-free test
 * compares the About window's version with the build's expected version.
 */
#include "components/Messages.h"
#include "draw/TableF.h"
#include "reading/TableView.h"
#include "shell/AboutF.h"
#include "shell/CardMenus.h"
#include "shell/HelpF.h"
#include "shell/MainF.h"
#include "shell/PictureWidgets.h"
#include "shell/ProgramState.h"
#include "shell/Startup.h"
#include "support/Labels.h"
#include "support/QtPrint.h"
#include "support/TestApp.h"

#include <QAction>
#include <QDialog>
#include <QFontMetrics>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  // The ini is written before PrepareProgramState runs, so auto question and sounds start off.
  // timeScale 0 lets deals and moves finish inside the triggering call, and the wait for exposure
  // means grabs and clicks act on a shown window.
  void SetUp() override {
    state.SetAppPath(app.path());
    app.folder.write("Tarot.ini", "[Tarot Deck]\r\nAuto Question=0\r\nSounds=0\r\n");
    window = std::make_unique<MainF>(state, messages);
    window->view().timeScale = 0;  // animations without their waits
    PrepareProgramState(state, messages, window.get());
    window->FinishStartUp();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // The indices used in these tests are 4 shuffle, 5 cut, 6 deal and 7 new reading. The mouse
  // click is synchronous, so the command has finished when Press returns.
  void Press(int button) { QTest::mouseClick(window->commandButton(button), Qt::LeftButton); }

  // QRect(QPoint, QPoint) includes both corners, so the crop is X2 - X1 + 1 pixels wide. For
  // example, X1 = 10 and X2 = 73 give a 64 pixel box.
  QImage BoxPicture(int position) const {
    const LayoutPos& pos = state.reading.Layout[position];
    return window->view().table.image().copy(QRect(QPoint(pos.X1, pos.Y1), QPoint(pos.X2, pos.Y2)));
  }

  // Taking the deck by value leaves the caller's copy in play order. Equal sorted arrays mean the
  // same cards in any order.
  static QByteArray Sorted(QByteArray deck) {
    std::sort(deck.begin(), deck.end());
    return deck;
  }

  // The window is declared last, so it is destroyed first, before the state and message sink it
  // was built with by reference.
  TestApp app;
  ProgramState state;
  ScriptedMessages messages;
  std::unique_ptr<MainF> window;
};

}  // namespace

TEST_F(MainWindowTest, StartsWithTheLastSpreadAndHiddenMenus) {
  // The streamed text is only evaluated on failure, when the list is non-empty, so front() is
  // valid there.
  EXPECT_TRUE(messages.shown().empty()) << messages.shown().front().text.toStdString();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Keswin Tarot"));
  EXPECT_FALSE(window->menuBar()->isVisible());
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(window->commandButton(i)->isVisible()) << i;
  // Buttons 8 and 9 stay hidden until asked for; Shift+F9 below shows 9.
  EXPECT_FALSE(window->commandButton(8)->isVisible());
  EXPECT_FALSE(window->commandButton(9)->isVisible());
  EXPECT_EQ(window->tableWidget()->geometry(), QRect(179, 11, 571, 549));
  EXPECT_EQ(window->backgroundPanel()->size(), QSize(790, 571));
  EXPECT_EQ(window->deckWidget()->x(), 760);
  // The deck column ends 10 pixels under the table: 11 + 549 + 10 = 570.
  EXPECT_EQ(window->deckWidget()->geometry().bottom() + 1, 11 + 549 + 10);
  EXPECT_EQ(state.reading.SpreadName, QStringLiteral("Ten"));
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 78);
  EXPECT_FALSE(window->menus().emailReading->isVisible());
  EXPECT_EQ(window->commandButton(4)->toolTip(), QStringLiteral("Shuffle Deck (Ctrl+H)"));
}

TEST_F(MainWindowTest, TheDeckAndSpreadLabelsShowTheirNamesAsTheyAre) {
  // Both names hold markup. LabelsTakingMarkup must find no label that would render them as rich
  // text.
  state.reading.SpreadName = QStringLiteral("<img src=\"Tiles/02.jpg\">");
  state.deck.DeckCaptions[0].Caption = QStringLiteral("<b>Dovra</b>");
  window->UpdateLabels();
  EXPECT_EQ(LabelsTakingMarkup(window.get()), QStringList());
}

TEST_F(MainWindowTest, TheHelpWindowClosesByItsButtonAndByEscape) {
  window->menus().help->trigger();
  auto* help = window->findChild<HelpF*>();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  EXPECT_FALSE(help->browser()->toPlainText().isEmpty());
  // Escape is sent to the browser, not the window, so closing must work while the text has focus.
  QTest::keyClick(help->browser(), Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());

  // The same HelpF found above is shown again, not a new one.
  window->menus().help->trigger();
  ASSERT_TRUE(help->isVisible());
  auto* close = help->findChild<QPushButton*>(QStringLiteral("cmdClose"));
  ASSERT_NE(close, nullptr);
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, NewReadingAsksTheQuestionWhenAutoQuestionIsOn) {
  state.options.AutoQuestionOn = true;
  // An ASSERT inside the lambda only returns from the lambda. A missing dialog then also leaves
  // Press blocked, so the test fails rather than passing silently.
  QTimer::singleShot(0, [] {
    auto* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Mara"));
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  });
  Press(7);
  EXPECT_EQ(state.question.QuerentName, QStringLiteral("Mara"));
  EXPECT_EQ(state.reading.PrintName, QStringLiteral("Mara"));
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 78);
}

TEST_F(MainWindowTest, TheTestMenuOpensTheEMailWindowOnceCardsAreDealt) {
  ASSERT_EQ(window->menus().testEmail->text(), QStringLiteral("Email Reading..."));
  window->menus().testEmail->trigger();
  // Without dealt cards the entry gives only this message and opens no window.
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown().front().text, QStringLiteral("Must deal some cards first."));

  Press(6);
  // The ini is rewritten after the deal, so the host read from it shows the dialog loads its
  // settings when it opens.
  app.folder.write("Tarot.ini", "[EMail]\r\nSMTP Server=mail.example.org\r\n");
  QString server;
  QTimer::singleShot(0, [&server] {
    auto* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("EMailF"));
    server = dialog->findChild<QLineEdit*>(QStringLiteral("txtHost"))->text();
    dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
  });
  window->menus().testEmail->trigger();
  EXPECT_EQ(server, QStringLiteral("mail.example.org"));
  // Still one message: opening and cancelling the e-mail window adds none.
  EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(MainWindowTest, DealFillsThePositionsAndDrawsEachCard) {
  std::vector<QImage> before;
  for (int i = 1; i <= 10; ++i) before.push_back(BoxPicture(i));
  const QByteArray deck = state.deckInPlay.DeckString;
  Press(6);
  EXPECT_FALSE(state.flags.DealInProgress);
  // The deal takes cards from the front of the deck in order: position i gets deck[i - 1], and a
  // 78 card deck keeps its last 68.
  EXPECT_EQ(state.deckInPlay.DeckString, deck.mid(10));
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(state.reading.Layout[i].Card, static_cast<unsigned char>(deck[i - 1])) << i;
    const QImage after = BoxPicture(i);
    EXPECT_NE(after, before[static_cast<size_t>(i - 1)]) << i;
    // The card's own colour shows in the lower half of its box.
    EXPECT_EQ(after.pixel(after.width() / 2, after.height() * 3 / 4), TestCardColor(state.reading.Layout[i].Card).rgb()) << i;
  }
  EXPECT_EQ(window->view().sounds().requests(), 0);  // sounds are off
  EXPECT_FALSE(window->view().movingVisible);
}

TEST_F(MainWindowTest, ReversedCardsAreDrawnTurned) {
  state.deckInPlay.ReversedOn = true;
  // A fixed seed makes the drawn orientations repeatable, so the check that at least one card is
  // reversed is stable. Reversed cards are stored negative.
  state.Random.Seed(3);
  Press(6);
  int reversed = 0;
  for (int i = 1; i <= 10; ++i) {
    if (state.reading.Layout[i].Card > 0) continue;
    ++reversed;
    const QImage box = BoxPicture(i);
    // The white mark of the picture's top-left corner lies bottom-right when turned.
    EXPECT_EQ(box.pixelColor(box.width() - 3, box.height() - 3), QColor(Qt::white)) << i;
    // The unturned corner must not be white, which rules out a picture that only happens to be
    // white in both corners.
    EXPECT_NE(box.pixelColor(3, 3), QColor(Qt::white)) << i;
  }
  EXPECT_GT(reversed, 0);
}

TEST_F(MainWindowTest, ShuffleAndCutKeepTheDeck) {
  const QByteArray deck = state.deckInPlay.DeckString;
  Press(4);
  EXPECT_EQ(Sorted(state.deckInPlay.DeckString), Sorted(deck));
  // Shuffling changes the order; the cut is only checked to keep the same cards.
  EXPECT_NE(state.deckInPlay.DeckString, deck);
  Press(5);
  EXPECT_EQ(Sorted(state.deckInPlay.DeckString), Sorted(deck));
  // 569 is the deck column's height for the full 78 cards; compare the 22 card height below.
  EXPECT_EQ(window->deckWidget()->height(), 569);
}

TEST_F(MainWindowTest, MajorArcanaEmptiesTheTableAndBuildsTwentyTwoCards) {
  Press(6);
  state.question.QuerentName = QStringLiteral("Kept");
  // The deal comes first so the test can show the size change empties positions that held cards,
  // while keeping the querent.
  window->menus().deckSizes[1]->trigger();
  EXPECT_EQ(state.deckInPlay.DeckSizeMode, 1);
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 22);
  EXPECT_EQ(state.question.QuerentName, QStringLiteral("Kept"));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(state.reading.Layout[i].Card, 0);
  EXPECT_TRUE(window->menus().deckSizes[1]->isChecked());
  EXPECT_FALSE(window->menus().deckSizes[0]->isChecked());
  // 26 + 20 * 7 + 11 = 177 pixels for the 22 card deck.
  EXPECT_EQ(window->deckWidget()->height(), 26 + 20 * 7 + 11);
}

TEST_F(MainWindowTest, TheSoundsEntryNamesItsState) {
  QAction* sounds = window->menus().sounds;
  // The entry's text names the current state rather than the action, and its check mark follows
  // it.
  EXPECT_EQ(sounds->text(), QStringLiteral("Sounds Off"));
  EXPECT_FALSE(sounds->isChecked());
  sounds->trigger();
  EXPECT_TRUE(state.options.SoundsOn);
  EXPECT_EQ(sounds->text(), QStringLiteral("Sounds On"));
  EXPECT_TRUE(sounds->isChecked());
  sounds->trigger();
  EXPECT_FALSE(state.options.SoundsOn);
  EXPECT_EQ(sounds->text(), QStringLiteral("Sounds Off"));
}

TEST_F(MainWindowTest, ShiftF9AsksBeforeShowingTheTestButton) {
  // The first press is refused, so the button stays hidden; the second, answered Yes, shows it.
  messages.SetNextAnswer(MessageAnswer::No);
  QTest::keyClick(window.get(), Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_FALSE(window->commandButton(9)->isVisible());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Warning!"));
  EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::YesNoDefaultNo);
  messages.SetNextAnswer(MessageAnswer::Yes);
  QTest::keyClick(window.get(), Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_TRUE(window->commandButton(9)->isVisible());
  // menusOn brings back the menu bar that starts hidden.
  window->menus().menusOn->trigger();
  EXPECT_TRUE(window->menuBar()->isVisible());
}

TEST_F(MainWindowTest, ACardChosenFromTheCardsMenuLiesUprightOnThePosition) {
  // MenuPosition picks the position the card menu acts on. It is cleared after each use, so it is
  // set again before Reverse.
  window->cards().MenuPosition = 4;
  // Entry index 11 gives card 12, one more than the index; entry 0 gives card 1 further down.
  window->menus().cardEntries[11]->trigger();  // "Justice XI"
  EXPECT_EQ(state.reading.Layout[4].Card, 12);
  EXPECT_EQ(state.deckInPlay.DeckString.count(static_cast<char>(12)), 0);  // taken out of the deck
  EXPECT_EQ(window->cards().MenuPosition, 0);
  window->cards().MenuPosition = 4;
  window->menus().reverse->trigger();
  // Reverse negates the card on the position: 12 becomes -12.
  EXPECT_EQ(state.reading.Layout[4].Card, -12);
}

TEST_F(MainWindowTest, ChangingTheDeckKeepsTheReadingAndSwitchesToLargePictures) {
  Press(6);
  const auto layout = state.reading.Layout;
  const QByteArray deck = state.deckInPlay.DeckString;
  // Switching to a deck with only large pictures makes card pictures use the large width, but
  // leaves the deck order and the dealt layout as they were.
  window->menus().deckEntries[1]->trigger();
  EXPECT_EQ(state.deck.DeckName, QStringLiteral("bigonly"));
  EXPECT_TRUE(state.geometry.BigPicturesOnly);
  EXPECT_EQ(state.geometry.CardPicW, state.geometry.LargeCardW);
  EXPECT_EQ(state.deckInPlay.DeckString, deck);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(state.reading.Layout[i].Card, layout[i].Card);
  EXPECT_TRUE(window->menus().deckEntries[1]->isChecked());
  window->menus().deckEntries[0]->trigger();
  EXPECT_FALSE(state.geometry.BigPicturesOnly);
  // Back on the first deck, pictures return to 64 pixels wide.
  EXPECT_EQ(state.geometry.CardPicW, 64);
}

// A stored picture that cannot be shown is said once, naming the file, and kept in the
// settings; the table shows its plain colour meanwhile.
TEST_F(MainWindowTest, ATableTopPictureThatCannotBeShownIsReportedOnceAndKept) {
  // The four cases cover a missing file, bad contents, a directory and, through the POSIX mkfifo
  // call, a named pipe with the picture's extension.
  app.folder.write("Tiles/broken.jpg", "not a picture");
  QDir(app.path()).mkpath(QStringLiteral("Tiles/folder.jpg"));
  const QString fifo = app.folder.file("Tiles/fifo.jpg");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const struct {
    const char* file;
    const char* fault;
  } cases[] = {{"Tiles/gone.jpg", "does not exist"},
               {"Tiles/broken.jpg", "cannot be read"},
               {"Tiles/folder.jpg", "is a folder"},
               {"Tiles/fifo.jpg", "is not a regular file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    messages.Clear();
    state.tableTop.BackgroundFile = app.folder.file(c.file);
    state.tableTop.BackgroundStyle = 3;
    window->view().PaintTableTop();
    // Painting twice must still give one message: a failing file is reported only once.
    window->view().PaintTableTop();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(app.folder.file(c.file))) << messages.shown()[0].text.toStdString();
    EXPECT_TRUE(messages.shown()[0].text.contains(QString::fromLatin1(c.fault))) << messages.shown()[0].text.toStdString();
    EXPECT_EQ(state.tableTop.BackgroundStyle, 3);
    EXPECT_EQ(state.tableTop.BackgroundFile, app.folder.file(c.file));
    // The stored style and file stay as set, and the table is painted in plain colour meanwhile.
    EXPECT_EQ(window->view().table.image().pixelColor(1, 1), QColor(255, 255, 192));
  }
}

// A crossing position lies across the card at its place, turned a quarter, and both labels stay
// readable: the crossing card's label sits one line under the other's.
TEST_F(MainWindowTest, ACrossingCardLiesTurnedAcrossTheCardBeneath) {
  state.tableTop.BackgroundStyle = 0;  // plain colour: label pixels are easy to find
  LayoutPos& first = state.reading.Layout[1];
  LayoutPos& second = state.reading.Layout[2];
  first.Row = 1;  // inside the table: a crossing card at its edge is cut off there
  first.Col = 2;
  second.Row = first.Row;
  second.Col = first.Col;
  second.Crossing = true;
  // Only the two cards: the fixture's neighbouring places are closer than a spread's would be.
  for (LayoutPos& pos : state.reading.Layout) pos.Card = 0;
  first.Card = 5;
  second.Card = -9;
  window->view().RedrawTable();
  // The crossing box swaps the width and height of the box beneath and shares its centre, so it
  // reaches past that card on two sides.
  const int width = first.X2 - first.X1, height = first.Y2 - first.Y1;
  EXPECT_EQ(second.X2 - second.X1, height);
  EXPECT_EQ(second.Y2 - second.Y1, width);
  EXPECT_EQ((second.X1 + second.X2) / 2, (first.X1 + first.X2) / 2);
  EXPECT_EQ((second.Y1 + second.Y2) / 2, (first.Y1 + first.Y2) / 2);
  // The turned picture fills the crossing box, also where it reaches past the card beneath.
  EXPECT_EQ(BoxPicture(2), window->view().SlotPicture(second, 0));
  EXPECT_GT(window->view().SlotPicture(second, 0).width(), window->view().SlotPicture(second, 0).height());

  // Each label has a band of its own under the card beneath, and text in it.
  const QImage table = window->view().table.image();
  // band is one text line of the table font. inked counts pixels darker than grey 100 in such a
  // band, 20 pixels wider than the card on each side, and more than 10 counts as text.
  const int band = QFontMetrics(window->view().table.font).height();
  const auto inked = [&](int top) {
    int dark = 0;
    for (int y = top; y < top + band; ++y) {
      for (int x = first.X1 - 20; x <= first.X2 + 20; ++x) dark += qGray(table.pixel(x, y)) < 100 ? 1 : 0;
    }
    return dark;
  };
  EXPECT_GT(inked(first.Y2 + 1), 10);
  EXPECT_GT(inked(first.Y2 + 1 + band), 10);
}

TEST_F(MainWindowTest, TheTableTopPaintSetsThePanelRoundTheTable) {
  // Colours are stored with red in the low byte, so 0x0000FF shows as (255, 0, 0).
  state.tableTop.MaximizeColor = 0x0000FF;  // red
  window->view().PaintTableTop();
  // The 790 x 571 background lies centred in the 800 x 600 window, so (1, 1) is the outer panel.
  EXPECT_EQ(window->grab().toImage().pixelColor(1, 1), QColor(255, 0, 0));
}

TEST_F(MainWindowTest, TheTableTopDialogRepaintsTheTableOnOk) {
  const QColor dark(30, 40, 20);
  QImage tile(16, 16, QImage::Format_RGB32);
  tile.fill(dark);
  // PNG data under a .jpg name keeps the colours exact. Qt reads the format from the file's
  // contents.
  ASSERT_TRUE(tile.save(app.folder.file("Tiles/18.jpg"), "PNG"));  // exact colours
  window->cards().MenuPosition = 4;
  window->menus().cardEntries[0]->trigger();  // a card lies on position 4

  ASSERT_TRUE(window->menus().tableTop->isEnabled());
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TableF*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* tiles = dialog->findChild<QListWidget*>(QStringLiteral("File1"));
    const auto found = tiles->findItems(QStringLiteral("18 Wood Mahogany"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    tiles->setCurrentItem(found[0]);
    // chooseColor is replaced so no real colour dialog opens; the second colour button then sets
    // the outer panel's colour.
    dialog->chooseColor = [](const QColor&, const QString&, QWidget*) { return QColor(200, 40, 90); };
    dialog->findChild<QPushButton*>(QStringLiteral("eCmdColr2"))->click();
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  });
  window->menus().tableTop->trigger();
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(state.tableTop.BackgroundFile, app.folder.file("Tiles/18.jpg"));
  EXPECT_EQ(state.tableTop.ForegroundColor, 0xFFFFFFu);  // light text on the dark tile

  const QImage shot = window->grab().toImage();
  const QPoint table = window->tableWidget()->mapTo(window.get(), QPoint(0, 0));
  EXPECT_EQ(shot.pixelColor(1, 1), QColor(200, 40, 90));
  // Both top corners of the table show the tile's colour.
  EXPECT_EQ(shot.pixelColor(table + QPoint(2, 2)), dark);
  EXPECT_EQ(shot.pixelColor(table + QPoint(568, 2)), dark);
  const LayoutPos& empty = state.reading.Layout[1];
  // Position 1, left empty, shows white at its left edge, and position 4 shows card 1's own
  // colour.
  EXPECT_EQ(shot.pixelColor(table + QPoint(empty.X1, (empty.Y1 + empty.Y2) / 2)), QColor(Qt::white));
  const LayoutPos& dealt = state.reading.Layout[4];
  EXPECT_EQ(shot.pixelColor(table + QPoint((dealt.X1 + dealt.X2) / 2, dealt.Y2 - 5)).rgb(), TestCardColor(1).rgb());
}

TEST_F(MainWindowTest, CommandsWaitWhileADealRuns) {
  // While the flag is set, shuffle, new reading and the deck size entry leave the deck and its
  // mode alone. The flag is cleared again before teardown.
  state.flags.DealInProgress = true;
  const QByteArray deck = state.deckInPlay.DeckString;
  Press(4);
  Press(7);
  window->menus().deckSizes[2]->trigger();
  EXPECT_EQ(state.deckInPlay.DeckString, deck);
  EXPECT_EQ(state.deckInPlay.DeckSizeMode, 0);
  state.flags.DealInProgress = false;
}

TEST_F(MainWindowTest, ASecondCopyBringsTheWindowBackRestored) {
  for (bool maximized : {true, false}) {
    // Both starting states must come back as a normal, visible window.
    maximized ? window->showMaximized() : window->showMinimized();
    window->RaiseRestored();
    EXPECT_FALSE(window->isMaximized()) << maximized;
    EXPECT_FALSE(window->isMinimized()) << maximized;
    EXPECT_TRUE(window->isVisible()) << maximized;
  }
}

TEST_F(MainWindowTest, ASecondCopyBringsAnOpenModalWindowForward) {
  QWidget* activeAfter = nullptr;
  QDialog dialog(window.get());
  // exec() blocks, so the checks run from the timer inside the dialog's loop. activeAfter is
  // stored before reject() lets exec return.
  QTimer::singleShot(0, [&] {
    // The user has clicked the main window behind the modal one; then a second copy starts.
    window->activateWindow();
    QApplication::processEvents();
    window->RaiseRestored();
    QApplication::processEvents();
    activeAfter = QApplication::activeWindow();
    dialog.reject();
  });
  dialog.exec();
  EXPECT_EQ(activeAfter, &dialog);
}

// With no stored placement the frame sits at the origin. size800Inside sizes the client area to
// 800 x 600, size800 the whole frame.
TEST_F(MainWindowTest, TheWindowStartsAndIsSizedAt800By600WithItsFrame) {
  // No placement stored: the built-in placement is the outer window at the top-left corner.
  QApplication::processEvents();
  EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 800, 600));
  window->resize(700, 500);
  window->menus().size800Inside->trigger();
  EXPECT_EQ(window->size(), QSize(800, 600));
  window->menus().size800->trigger();
  EXPECT_EQ(window->frameGeometry().size(), QSize(800, 600));
}

TEST_F(MainWindowTest, TheGridCheckLeavesTheReadingAsItWasAndTheNextRedrawRemovesIt) {
  Press(6);
  window->view().RedrawTable();
  const TableGeometry geometry = state.geometry;
  const auto layout = state.reading.Layout;
  const QImage reading = window->view().table.image();
  // Each grid size's check changes the table picture. drawGrid then must change only TableGridSize
  // in the geometry, and a redraw brings back the exact reading and picture.
  for (int size : {1, 0}) {
    window->menus().gridSizes[static_cast<size_t>(size)]->trigger();
    EXPECT_NE(window->view().table.image(), reading);  // the check is shown
    window->menus().drawGrid->trigger();
    // Only the check's own grid size changes.
    TableGeometry expected = geometry;
    expected.TableGridSize = size;
    EXPECT_TRUE(state.geometry == expected) << size;
    window->view().RedrawTable();
    EXPECT_EQ(state.reading.Layout, layout) << size;
    EXPECT_EQ(window->view().table.image(), reading) << size;
  }
}

// The Test menu's tiles: the one chosen covers the table and is the only one checked, also when
// it cannot be read (a warning names it) or is chosen again.
TEST_F(MainWindowTest, ATileFromTheTestMenuCoversTheTableAndIsTheOnlyOneChecked) {
  const QColor green(20, 140, 60);
  QImage tile(16, 16, QImage::Format_RGB32);
  tile.fill(green);
  ASSERT_TRUE(tile.save(app.folder.file("Tiles/05.jpg"), "PNG"));  // exact colours
  const std::vector<QAction*>& tiles = window->menus().tileEntries;
  const auto checked = [&tiles] {
    std::vector<int> on;
    for (size_t i = 0; i < tiles.size(); ++i) {
      if (tiles[i]->isChecked()) on.push_back(static_cast<int>(i));
    }
    return on;
  };
  EXPECT_EQ(checked(), std::vector<int>{0});
  const struct {
    int tile;
    bool readable;
  } cases[] = {{5, true}, {7, false}, {7, false}, {5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tile);
    messages.Clear();
    tiles[static_cast<size_t>(c.tile)]->trigger();
    EXPECT_EQ(checked(), std::vector<int>{c.tile});
    if (c.readable) {
      EXPECT_TRUE(messages.shown().empty());
      EXPECT_EQ(window->view().table.image().pixelColor(1, 1), green);
    } else {
      ASSERT_EQ(messages.shown().size(), 1u);
      EXPECT_TRUE(messages.shown()[0].text.contains(app.folder.file("Tiles/07.jpg"))) << messages.shown()[0].text.toStdString();
    }
  }
}

TEST(AboutWindow, ShowsTheVersionOfTheBuild) {
  // Adjacent string literals join at compile time, so the first notice must read "Version"
  // followed by the expected version.
  EXPECT_EQ(AboutF::Version(), QStringLiteral(KESWIN_EXPECTED_VERSION));
  EXPECT_TRUE(AboutF::Notices()[0].contains(QStringLiteral("Version " KESWIN_EXPECTED_VERSION)));
}
