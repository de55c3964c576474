/*
 * Checks keyboard use of the main window: the tab order through the picture buttons, Space opening
 * a button's menu, and arrow keys moving a focus frame between table positions. It also checks
 * Enter turning up or viewing the framed card, the command shortcuts and their tool tips, and the
 * mouse hiding the frame. The fixture starts the window like the other shell tests and waits until
 * it is active, because every key goes to the focus widget. The card viewer is replaced by a
 * recorder of position and slot.
 */
#include "components/Messages.h"
#include "reading/CardPointer.h"
#include "reading/TableView.h"
#include "shell/MainF.h"
#include "shell/MainMenus.h"
#include "shell/PictureWidgets.h"
#include "shell/ProgramState.h"
#include "shell/Startup.h"
#include "support/TestApp.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.SetAppPath(app.path());
    app.folder.write("Tarot.ini", "[Tarot Deck]\r\nAuto Question=0\r\nSounds=0\r\n");
    window = std::make_unique<MainF>(state, messages);
    window->view().timeScale = 0;
    PrepareProgramState(state, messages, window.get());
    window->FinishStartUp();
    window->show();
    window->activateWindow();
    // Key sends to whatever has focus, so the window must be active before any test starts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The viewer is replaced, so Enter can be checked without opening a modal dialog; each call
    // records its position and slot.
    window->pointer().openViewer = [this](int position, int slot) { opened.emplace_back(position, slot); };
  }

  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sent to the current focus widget, so each key goes wherever earlier keys moved the focus.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  // The table as shown, with the frame over it when there is one.
  QImage Shown() const { return window->tableWidget()->grab().toImage(); }
  // The pixels just outside position p's card frame, where the focus frame lies.
  std::vector<QColor> AroundBox(const QImage& shot, int p) const {
    const LayoutPos& pos = state.reading.Layout[p];
    std::vector<QColor> colors;
    // Samples every fourth pixel along the row 3 above the box, from X1 to X2. Comparing two shots
    // shows whether a frame is drawn there.
    for (int x = pos.X1; x <= pos.X2; x += 4) colors.push_back(shot.pixelColor(x, pos.Y1 - 3));
    return colors;
  }

  TestApp app;
  ProgramState state;
  ScriptedMessages messages;
  std::unique_ptr<MainF> window;
  std::vector<std::pair<int, int>> opened;
};

}  // namespace

TEST_F(KeyboardTest, TabGoesFromTheTableThroughTheButtonsRowByRow) {
  EXPECT_EQ(QApplication::focusWidget(), window->tableWidget());
  QStringList visited;
  for (int i = 0; i < 9; ++i) {
    Key(Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  // Starting at the table, nine Tabs visit the buttons in the order 0, 7, 1, 4, 2, 5, 3, 6 and
  // then return to the table.
  EXPECT_EQ(visited, QStringList({"eCmd0", "eCmd7", "eCmd1", "eCmd4", "eCmd2", "eCmd5", "eCmd3", "eCmd6", "picTable"}));
  Key(Qt::Key_Backtab);
  // Backtab from the table goes back to button 6, the last in the order.
  EXPECT_EQ(QApplication::focusWidget(), window->commandButton(6));
  // Every picture button names itself to screen readers.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(window->commandButton(i)->accessibleName().isEmpty()) << i;
  EXPECT_EQ(window->commandButton(7)->accessibleName(), QStringLiteral("New Reading"));
}

TEST_F(KeyboardTest, SpaceOnAFocusedButtonOpensItsMenu) {
  window->commandButton(0)->setFocus(Qt::TabFocusReason);
  QMenu* shown = nullptr;
  // Runs while Space has the menu open. It records the popup and closes it so that the key click
  // returns.
  QTimer::singleShot(0, [&] {
    shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (shown) shown->close();
  });
  Key(Qt::Key_Space);
  EXPECT_EQ(shown, window->menus().file);
}

TEST_F(KeyboardTest, ArrowsMoveAVisibleFrameAndEnterOpensTheViewerThere) {
  const QImage before = Shown();
  const QImage table = window->view().table.image();
  Key(Qt::Key_Return);  // no frame yet
  EXPECT_TRUE(opened.empty());
  Key(Qt::Key_Right);
  // The first Right frames position 1, and only its box changes.
  EXPECT_EQ(window->tableKeys().focused(), 1);
  const QImage framed = Shown();
  EXPECT_NE(AroundBox(framed, 1), AroundBox(before, 1));
  EXPECT_EQ(AroundBox(framed, 2), AroundBox(before, 2));
  // The Ten spread lies in two rows of five.
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  // Right moves from position 1 to 2, and Down then adds one row of five: 7.
  EXPECT_EQ(window->tableKeys().focused(), 7);
  const QImage moved = Shown();
  EXPECT_EQ(AroundBox(moved, 1), AroundBox(before, 1));
  EXPECT_NE(AroundBox(moved, 7), AroundBox(before, 7));
  // The frame is drawn over the table, not into it.
  EXPECT_EQ(window->view().table.image(), table);
  // Keypad Enter acts the same as Return.
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{7, 0}}));
  // While a deal runs the viewer stays shut, as it does for a click.
  state.flags.DealInProgress = true;
  Key(Qt::Key_Return);
  state.flags.DealInProgress = false;
  EXPECT_EQ(opened.size(), 1u);
  // Away from the table the frame goes.
  Key(Qt::Key_Tab);
  // Tab moves focus to a button, and the pixels around position 7 match the shot taken before any
  // frame.
  EXPECT_EQ(AroundBox(Shown(), 7), AroundBox(before, 7));
}

// A face-down card takes two Enters: the first turns it up without opening the viewer, the second
// opens it at slot 0.
TEST_F(KeyboardTest, EnterTurnsAFaceDownCardBeforeOpeningTheViewer) {
  state.reading.Layout[1].Card = 5;
  state.reading.Layout[1].SetFaceDown(0, true);
  Key(Qt::Key_Right);
  ASSERT_EQ(window->tableKeys().focused(), 1);
  Key(Qt::Key_Return);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(state.reading.Layout[1].IsFaceDown(0));
  Key(Qt::Key_Return);
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST_F(KeyboardTest, TheCommandKeysRunTheCommandsAndAreNamedInTheToolTips) {
  const QByteArray deck = state.deckInPlay.DeckString;
  // Each shortcut is checked by its result: shuffle and cut change the deck string, and deal fills
  // all ten positions.
  Key(Qt::Key_H, Qt::ControlModifier);  // shuffle
  EXPECT_NE(state.deckInPlay.DeckString, deck);
  const QByteArray shuffled = state.deckInPlay.DeckString;
  Key(Qt::Key_T, Qt::ControlModifier);  // cut
  EXPECT_NE(state.deckInPlay.DeckString, shuffled);
  Key(Qt::Key_D, Qt::ControlModifier);  // deal
  for (int i = 1; i <= 10; ++i) EXPECT_NE(state.reading.Layout[i].Card, 0) << i;
  messages.SetNextAnswer(MessageAnswer::No);  // "Save this reading?"
  Key(Qt::Key_N, Qt::ControlModifier);  // new reading
  // New reading empties every position and returns the deck to 78 cards.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(state.reading.Layout[i].Card, 0) << i;
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 78);

  QString dialog;
  // Any modal dialog that Ctrl+L opens has its title recorded and is closed, so the key click
  // returns.
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      dialog = modal->windowTitle();
      modal->close();
    }
  });
  Key(Qt::Key_L, Qt::ControlModifier);  // select spread
  EXPECT_FALSE(dialog.isEmpty());

  const struct {
    int button;
    const char* tip;
  } tips[] = {{7, "New Reading (Ctrl+N)"}, {4, "Shuffle Deck (Ctrl+H)"}, {5, "Cut Deck (Ctrl+T)"},
              {6, "Deal Cards (Ctrl+D)"},  {3, "Select Spread (Ctrl+L)"}};
  // Each tool tip adds the shortcut in parentheses after the command name.
  for (const auto& t : tips) EXPECT_EQ(window->commandButton(t.button)->toolTip(), QString::fromLatin1(t.tip));
  EXPECT_EQ(window->menus().selectSpread->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
}

TEST_F(KeyboardTest, TheMouseHidesTheFrameAndTheFrameGoesRoundTheLabel) {
  const QImage before = Shown();
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  ASSERT_EQ(window->tableKeys().focused(), 2);
  const QImage framed = Shown();

  // The label under the card is left as it was; the frame passes below it.
  const QRect label = window->view().LabelRect(2);
  ASSERT_FALSE(label.isEmpty());
  // Only pixels below the label change: the label's own rectangle is identical in both shots.
  EXPECT_EQ(framed.copy(label), before.copy(label));
  int changedBelow = 0;
  for (int y = label.bottom() + 1; y <= label.bottom() + 4; ++y) {
    // At least one of the four rows under the label must change at its centre column.
    if (framed.pixelColor(label.center().x(), y) != before.pixelColor(label.center().x(), y)) ++changedBelow;
  }
  EXPECT_GT(changedBelow, 0);

  // A click on the table hides it; the next key shows it again where it was.
  QTest::mouseClick(window->tableWidget(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_FALSE(window->tableKeys().frameShown());
  EXPECT_EQ(AroundBox(Shown(), 2), AroundBox(before, 2));
  Key(Qt::Key_Right);
  EXPECT_TRUE(window->tableKeys().frameShown());
  // The Right that shows the frame again leaves it on position 2 instead of moving it.
  EXPECT_EQ(window->tableKeys().focused(), 2);
}
