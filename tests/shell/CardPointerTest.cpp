/*
 * Drives the main window's deck box and table with synthetic mouse events and checks how cards
 * move between the deck string and the spread's layout positions. Before each test the fixture
 * builds a program state in a test app folder with the auto question and sounds off, zeroes the
 * view's time scale and shows the window. A click or drag from the deck lays a card on the first
 * free position, on a position under a card corner, or as one of three extras; when no target
 * takes it, the deck stays as it was. Shift-drags move cards across the table or back into the
 * deck. Further tests cover the right-click cards menu, the spread dialog and the card viewer.
 */
#include "components/Messages.h"
#include "reading/CardPointer.h"
#include "reading/TableView.h"
#include "shell/CardMenus.h"
#include "shell/MainF.h"
#include "shell/ProgramState.h"
#include "shell/ReadingMenus.h"
#include "shell/Startup.h"
#include "spreads/SpreadF.h"
#include "support/QtPrint.h"
#include "support/TestApp.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class CardPointerTest : public ::testing::Test {
 protected:
  // The ini is written before the window exists, and PrepareProgramState runs before
  // FinishStartUp. The zero time scale is set before start-up, and every test then reads state
  // straight after its events, with no waiting.
  void SetUp() override {
    state.SetAppPath(app.path());
    app.folder.write("Tarot.ini", "[Tarot Deck]\r\nAuto Question=0\r\nSounds=0\r\n");
    window = std::make_unique<MainF>(state, messages);
    window->view().timeScale = 0;
    PrepareProgramState(state, messages, window.get());
    window->FinishStartUp();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // A mouse event as the pressed surface receives it (it keeps the pointer until release).
  static void Send(QWidget* widget, QEvent::Type type, QPointF local, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A release reports no held buttons, while a press or move reports the one button, as a real
    // mouse does.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // The global position comes from the same widget, so the conversions in DeckPointOver agree
    // with the event.
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
  }

  QWidget* Deck() const { return window->deckWidget(); }
  QWidget* Table() const { return window->tableWidget(); }

  // Deck-box point that lies over the given table point.
  QPointF DeckPointOver(QPointF table) const {
    // The deck box and table are separate widgets, so the point goes through global coordinates.
    // It is rounded to whole pixels first.
    return Deck()->mapFromGlobal(Table()->mapToGlobal(table.toPoint())).toPointF();
  }
  // Where to let go of a card carried from the deck so that its top-left corner lands at `corner`.
  QPointF ReleaseForCorner(QPoint corner) const {
    // The pointer is placed one card width right of the corner, so the carried card hangs with its
    // top-left that far left of the pointer. With a card 70 wide, for instance, corner (100, 50)
    // gives table point (170, 50).
    return DeckPointOver(QPointF(corner.x() + state.geometry.CardPicW, corner.y()));
  }
  // Takes card `index` from the stack and carries it so that its corner lands at `corner`.
  void DragFromDeck(int index, QPoint corner) {
    // The press height steps down StackMidH per card below StackTopH, then 2 pixels into that
    // card's edge. Index 3 gives StackTopH + StackMidH + 2.
    const QPointF press(10, state.geometry.StackTopH + (index - 2) * state.geometry.StackMidH + 2);
    Send(Deck(), QEvent::MouseButtonPress, press);
    Send(Deck(), QEvent::MouseMove, QPointF(-40, 100));  // out of the deck box: now a drag
    const QPointF release = ReleaseForCorner(corner);
    // The move to the release point puts the carried card over its target before the button is let
    // go, as in a real drag.
    Send(Deck(), QEvent::MouseMove, release);
    Send(Deck(), QEvent::MouseButtonRelease, release);
  }
  QPoint Corner(int position, int dx = 2, int dy = 2) const {
    // The default 2-pixel offsets put the corner just inside the position's top-left.
    return QPoint(state.reading.Layout[position].X1 + dx, state.reading.Layout[position].Y1 + dy);
  }
  // Deck indices here start at 1, so Code(1) reads DeckString[0]. The byte is read as unsigned so
  // that no code comes out negative.
  int Code(int index) const { return static_cast<unsigned char>(state.deckInPlay.DeckString[index - 1]); }
  // A click as the windowing system delivers it: press and release at one place of the window,
  // both to the surface pressed, which may have moved under the pointer meanwhile.
  void ClickOnDeck(QPoint deckPoint) {
    // The deck point is mapped into window coordinates because the event enters at the window, not
    // at the deck widget.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, Deck()->mapTo(window.get(), deckPoint));
  }

  // Members are destroyed in reverse order, so the window, built from state and messages, goes
  // before them, and the app folder outlives all three.
  TestApp app;
  ProgramState state;
  ScriptedMessages messages;
  std::unique_ptr<MainF> window;
};

}  // namespace

// Cards are compared by absolute value because a negative card is a reversed one; the Reverse test
// turns 5 into -5.
TEST_F(CardPointerTest, AClickOnTheFifthCardEdgeLaysTheFifthCard) {
  const int fifth = Code(5);
  QTest::mouseClick(Deck(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 26 + 3 * 7 + 3));
  EXPECT_EQ(std::abs(state.reading.Layout[1].Card), fifth);
  // The deck string shrinks from 78 to 77 bytes: one card left the deck.
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 77);
  EXPECT_FALSE(state.flags.Busy);
  // No picture of a dragged card may be left showing after a click.
  EXPECT_FALSE(window->draggedCardWidget()->isVisible());
}

TEST_F(CardPointerTest, AClickOnTheTopEdgeOfTheStackLaysTheTopCard) {
  // The stack shrinks from its top as the card leaves it, so the release lies above the box.
  for (int taken = 1; taken <= 2; ++taken) {
    const int top = Code(1);
    ClickOnDeck(QPoint(10, 1));
    // Each click takes the new top card, so the second one lands on position 2.
    EXPECT_EQ(std::abs(state.reading.Layout[taken].Card), top) << taken;
    EXPECT_EQ(state.deckInPlay.DeckString.size(), 78 - taken);
  }
}

TEST_F(CardPointerTest, AStackThatGrewSinceTheWindowWasResizedTakesClicksOnItsTop) {
  window->reading().DealCommand();
  window->Menus_Off();  // the window's resize handler, with the deck 10 cards short
  messages.SetNextAnswer(MessageAnswer::No);  // "Save this reading?"
  // Answering No to the save prompt lets the new reading gather the deck back to 78 cards. The
  // stack is then taller than when the window last laid it out.
  window->reading().NewReadingCommand();
  ASSERT_EQ(state.deckInPlay.DeckString.size(), 78);
  const int top = Code(1);
  ClickOnDeck(QPoint(10, 3));
  EXPECT_EQ(std::abs(state.reading.Layout[1].Card), top);
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 77);
}

TEST_F(CardPointerTest, WithEveryPositionTakenTheCardGoesBackToItsPlace) {
  // The same card on all ten positions leaves no free one, so the picked card must return and
  // leave the deck string byte for byte unchanged.
  for (int i = 1; i <= 10; ++i) state.reading.Layout[i].Card = 70;
  const QByteArray deck = state.deckInPlay.DeckString;
  QTest::mouseClick(Deck(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 26 + 3 * 7 + 3));
  EXPECT_EQ(state.deckInPlay.DeckString, deck);
}

TEST_F(CardPointerTest, APressOnTheBottomPictureTakesTheBottomCard) {
  // Code(78) is the last byte of the full deck, the card at the bottom of the stack picture.
  const int bottom = Code(78);
  // The stack shrinks at its top as the card leaves; the pointer itself stays where it was.
  const QPoint screen = Deck()->mapToGlobal(QPoint(10, Deck()->height() - 2));
  // Both events are mapped from one screen point, so press and release hit the same spot even if
  // the stack changes under it.
  Send(Deck(), QEvent::MouseButtonPress, Deck()->mapFromGlobal(screen));
  Send(Deck(), QEvent::MouseButtonRelease, Deck()->mapFromGlobal(screen));
  EXPECT_EQ(std::abs(state.reading.Layout[1].Card), bottom);
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 77);
}

TEST_F(CardPointerTest, OnlyAPlainLeftPressPicksFromTheDeck) {
  const QByteArray deck = state.deckInPlay.DeckString;
  const struct {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
  } presses[] = {{Qt::LeftButton, Qt::ControlModifier}, {Qt::LeftButton, Qt::AltModifier},
                 {Qt::MiddleButton, Qt::NoModifier},    {Qt::RightButton, Qt::NoModifier},
                 {Qt::LeftButton, Qt::ShiftModifier}};
  // None of these presses, with Ctrl, Alt or Shift or with the middle or right button, may change
  // the deck. Position 1 must stay 0, the value of an empty position.
  for (const auto& press : presses) {
    QTest::mouseClick(Deck(), press.button, press.modifiers, QPoint(10, 40));
    EXPECT_EQ(state.deckInPlay.DeckString, deck);
    EXPECT_EQ(state.reading.Layout[1].Card, 0);
  }
}

TEST_F(CardPointerTest, DraggingOntoAnEmptyPositionLaysItThere) {
  const int card = Code(3);
  // The corner lies 2 pixels inside position 4, so the card goes there even though position 1 is
  // the first free one.
  DragFromDeck(3, Corner(4));
  EXPECT_EQ(std::abs(state.reading.Layout[4].Card), card);
  EXPECT_EQ(state.reading.Layout[1].Card, 0);
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 77);
  EXPECT_FALSE(window->draggedCardWidget()->isVisible());
}

TEST_F(CardPointerTest, OccupiedPositionsTakeThreeExtrasThenTheCardGoesBack) {
  state.reading.Layout[10].Card = 50;  // the last position is filled: no corner search
  state.reading.Layout[2].Card = 60;
  std::vector<int> taken;
  // Position 2 already holds a card, so each drop on it fills the next extra in turn: Extra1,
  // Extra2, then Extra3.
  for (int extra = 1; extra <= 3; ++extra) {
    taken.push_back(Code(1));
    DragFromDeck(1, Corner(2));
  }
  EXPECT_EQ(std::abs(state.reading.Layout[2].Extra1), taken[0]);
  EXPECT_EQ(std::abs(state.reading.Layout[2].Extra2), taken[1]);
  EXPECT_EQ(std::abs(state.reading.Layout[2].Extra3), taken[2]);
  const QByteArray deck = state.deckInPlay.DeckString;
  // All three extras are full and no other position lies under the card, so card 4 goes back into
  // the deck.
  DragFromDeck(4, Corner(2));
  EXPECT_EQ(state.deckInPlay.DeckString, deck);  // no target: back to its place
}

TEST_F(CardPointerTest, WhileTheLastPositionIsEmptyAnEmptyCornerWins) {
  // Position 1 is occupied; a card hanging over its right edge reaches position 2 with its
  // right-hand corners.
  state.reading.Layout[1].Card = 60;
  const LayoutPos& second = state.reading.Layout[2];
  // Half a card width left of position 2, so the card's left corners lie over position 1 and its
  // right corners over position 2.
  const QPoint corner(second.X1 - state.geometry.CardPicW / 2, second.Y1 + 2);
  const int card = Code(1);
  DragFromDeck(1, corner);
  // The empty position 2 wins over the occupied position 1, which gets no extra.
  EXPECT_EQ(std::abs(state.reading.Layout[2].Card), card);
  EXPECT_EQ(state.reading.Layout[1].Extra1, 0);

  // Once the last position holds a card, the first corner's occupied position takes it.
  state.reading.Layout[10].Card = 51;
  const int next = Code(1);
  // The drop point is the same. Now that position 10 is filled, position 1, under the first
  // corner, takes the card as its Extra1.
  DragFromDeck(1, corner);
  EXPECT_EQ(std::abs(state.reading.Layout[1].Extra1), next);
}

TEST_F(CardPointerTest, ShiftDraggingACardOffTheTablePutsItUprightAtTheBottom) {
  state.reading.Layout[3].Card = -42;
  state.reading.Layout[3].Extra1 = 17;
  const QPointF onCard(state.reading.Layout[3].X1 + 2, state.reading.Layout[3].Y2 - 2);
  // The shift-press lifts only the main card, sign and all, into MovingCard and empties its
  // position; the extra stays put.
  Send(Table(), QEvent::MouseButtonPress, onCard, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_TRUE(window->pointer().TableDragActive);
  EXPECT_EQ(window->pointer().MovingCard, -42);
  EXPECT_EQ(state.reading.Layout[3].Card, 0);
  Send(Table(), QEvent::MouseMove, QPointF(-150, 300));
  Send(Table(), QEvent::MouseButtonRelease, QPointF(-150, 300));
  // Dropped off the table to the left, the card is added to the end of the deck string upright, as
  // 42. No card had left the deck, so it now holds 79.
  EXPECT_EQ(state.deckInPlay.DeckString.back(), static_cast<char>(42));
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 79);
  EXPECT_EQ(state.reading.Layout[3].Extra1, 17);
  EXPECT_FALSE(window->pointer().TableDragActive);
  EXPECT_FALSE(window->view().movingVisible);
}

TEST_F(CardPointerTest, ShiftDraggingMovesACardToAnotherPosition) {
  state.reading.Layout[3].Card = 42;
  window->view().RedrawTable();
  const QPointF grab(state.reading.Layout[3].X1 + 5, state.reading.Layout[3].Y1 + 5);
  Send(Table(), QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::ShiftModifier);
  const QPointF drop(state.reading.Layout[8].X1 + 5, state.reading.Layout[8].Y1 + 5);
  Send(Table(), QEvent::MouseMove, drop);
  Send(Table(), QEvent::MouseButtonRelease, drop);
  EXPECT_EQ(state.reading.Layout[3].Card, 0);
  // Moved within the table, the card keeps its value and leaves position 3 empty.
  EXPECT_EQ(state.reading.Layout[8].Card, 42);
}

TEST_F(CardPointerTest, CtrlAltAndMiddlePressesOnTheTableDoNothing) {
  state.reading.Layout[3].Card = 42;
  const QPoint onCard(state.reading.Layout[3].X1 + 5, state.reading.Layout[3].Y1 + 5);
  QTest::mouseClick(Table(), Qt::LeftButton, Qt::ControlModifier, onCard);
  QTest::mouseClick(Table(), Qt::LeftButton, Qt::AltModifier, onCard);
  QTest::mouseClick(Table(), Qt::MiddleButton, Qt::NoModifier, onCard);
  EXPECT_EQ(state.reading.Layout[3].Card, 42);
  EXPECT_FALSE(window->pointer().TableDragActive);
  // A MenuPosition of 0 shows that no cards menu was opened for any position.
  EXPECT_EQ(window->cards().MenuPosition, 0);
}

TEST_F(CardPointerTest, ARightClickOffersTheCardsMenuForThatPosition) {
  state.reading.Layout[6].Card = 5;
  // Queued before the click, so it runs once the popup is up. It triggers Reverse and closes the
  // menu, which lets mouseClick return.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction*>(QStringLiteral("mnuReverse"))->trigger();
    menu->close();
  });
  QTest::mouseClick(Table(), Qt::RightButton, Qt::NoModifier,
                    QPoint(state.reading.Layout[6].X1 + 5, state.reading.Layout[6].Y1 + 5));
  EXPECT_EQ(state.reading.Layout[6].Card, -5);
  // MenuPosition is back to 0 once the menu has finished.
  EXPECT_EQ(window->cards().MenuPosition, 0);
}

TEST_F(CardPointerTest, SpreadSelectionPreselectsAndCancelLeavesTheReading) {
  QPushButton* deal = nullptr;
  (void)deal;
  window->reading().DealCommand();
  // Copies of the layout and deck let both ways out of the dialog be checked against the reading
  // dealt before it.
  const auto layout = state.reading.Layout;
  const QByteArray deck = state.deckInPlay.DeckString;
  // The dialog is opened twice: left once by Cancel and once by closing its window.
  for (const char* button : {"cmdCancel", "close"}) {
    QTimer::singleShot(0, [button] {
      auto* dialog = qobject_cast<SpreadF*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // The test database offers three spreads, and the one in use, "Ten", comes preselected.
      EXPECT_EQ(dialog->list()->count(), 3);
      EXPECT_EQ(dialog->list()->currentItem()->text(), QStringLiteral("Ten"));  // the spread in use
      if (QByteArray(button) == "close") {
        dialog->close();
      } else {
        dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
      }
    });
    window->menus().selectSpread->trigger();
    EXPECT_EQ(state.reading.Layout, layout);
    EXPECT_EQ(state.deckInPlay.DeckString, deck);
  }
}

TEST_F(CardPointerTest, ChoosingASpreadStartsANewReadingWithIt) {
  window->reading().DealCommand();
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<SpreadF*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QListWidgetItem* three = dialog->list()->item(1);
    dialog->list()->setCurrentItem(three);
    // A double-click on the second item chooses it.
    emit dialog->list()->itemDoubleClicked(three);
  });
  window->menus().selectSpread->trigger();
  // The new reading takes spread 2 with 3 cards and deck size mode 1, which leaves 22 cards in the
  // deck string and all three positions empty.
  EXPECT_EQ(state.reading.SpreadId, 2);
  EXPECT_EQ(state.reading.CardCount, 3);
  EXPECT_EQ(state.deckInPlay.DeckSizeMode, 1);
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 22);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(state.reading.Layout[i].Card, 0);
}

// Chosen returns the given id when the list holds it and otherwise the first entry's id: 17 is
// listed, while 0 and 99 fall back to 3.
TEST(SpreadDialog, PreselectsTheGivenSpreadOrTheFirst) {
  const std::vector<SpreadListEntry> spreads{{QStringLiteral("A"), 3}, {QStringLiteral("B"), 17}, {QStringLiteral("C"), 20}};
  EXPECT_EQ(SpreadF(spreads, 17).Chosen(), 17);
  EXPECT_EQ(SpreadF(spreads, 0).Chosen(), 3);
  EXPECT_EQ(SpreadF(spreads, 99).Chosen(), 3);
}

TEST(SpreadDialog, NoSpreadsGiveAMessageAndNothingChosen) {
  TestApp app;
  app.database->Exec(QStringLiteral("DELETE FROM Layouts"));
  ProgramState state;
  state.SetAppPath(app.path());
  ScriptedMessages messages;
  // With the Layouts table emptied, SelectSpread shows one message and returns 0. It is given a
  // null parent here.
  EXPECT_EQ(SelectSpread(nullptr, state.AppPath, messages, 1), 0);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("No spreads available."));
}

TEST_F(CardPointerTest, AClickOnADealtCardOpensTheViewerOnThatCard) {
  state.reading.Layout[3].Card = 42;
  state.reading.Layout[3].Extra1 = 7;
  QString caption;
  // Runs inside the viewer's modal loop. It reads the title and position label, then clicks Close
  // so that mouseClick can return.
  QTimer::singleShot(0, [&caption] {
    auto* viewer = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(viewer, nullptr);
    caption = viewer->windowTitle() + u'|' + viewer->findChild<QLabel*>(QStringLiteral("lblPosition"))->text();
    viewer->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
  });
  // Past the extra step to the right and low in the box: the extra card.
  QTest::mouseClick(Table(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(state.reading.Layout[3].X1 + state.geometry.ExtraStepX + 3, state.reading.Layout[3].Y2 - 3));
  // Title and label joined with '|': the viewer names position 3 and the first extra.
  EXPECT_EQ(caption, QStringLiteral("Show Cards|Card #3: P3    (Extra #1)"));
}
