/*
 * Drives the spread designer window through real Qt mouse and key input, and checks both its
 * widgets and the SpreadDesigner state behind them. The fixture loads stored spread 2 into a
 * ReadingLayout with LoadSpread, builds a LayoutF on it and waits until the window is on screen.
 * Widgets are found by object name through Child. ScriptedMessages records every message box and
 * returns the answer queued with SetNextAnswer, so prompts do not block. Pop-up menus and modal
 * dialogs run their own event loops, so a QTimer::singleShot(0) lambda is queued before the click
 * that opens one; it runs inside that loop, acts, and then closes the pop-up or dialog so the
 * click can return.
 */
#include "components/Messages.h"
#include "reading/DeckInPlay.h"
#include "reading/ReadingLayout.h"
#include "reading/TableGeometry.h"
#include "shell/MainF.h"
#include "shell/PictureWidgets.h"
#include "shell/ProgramState.h"
#include "shell/ReadingMenus.h"
#include "shell/SpreadMenus.h"
#include "shell/Startup.h"
#include "spreads/LayoutF.h"
#include "support/QtPrint.h"
#include "support/TestApp.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class LayoutFTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DeckInPlay deck;
    TableGeometry geometry;
    // Spread 2 of the test application's database is the three-position spread named Three that
    // the tests below expect; the deck and geometry filled in here are used only by this call.
    ASSERT_TRUE(LoadSpread(reading, deck, geometry, app.path(), messages, 2));
    // Built after the spread is loaded, because the window opens on that reading.
    window = std::make_unique<LayoutF>(DesignerParts{app.path(), reading, 1, names, busy}, messages);
    window->show();
    // Mouse events, grab() and the focus checks below need the window on screen; without this wait
    // they could act on a window that is not yet shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  template <typename T>
  T* Child(const char* name) const {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  // Centre of position p's box in grid-widget pixels, taken from its X1..Y2 corners; index 0 is
  // the deck, which the drag tests press to make a new position.
  QPoint Centre(int p) const {
    const LayoutPos& pos = window->designer().design.DesignLayout[static_cast<size_t>(p)];
    return QRect(QPoint(pos.X1, pos.Y1), QPoint(pos.X2, pos.Y2)).center();
  }

  TestApp app;
  ReadingLayout reading;
  // Only the entry "None" has a name, so any other category a position lists has no name to show.
  CategoryNameList names = {QStringLiteral("None")};
  bool busy = false;
  ScriptedMessages messages;
  std::unique_ptr<LayoutF> window;
};

}  // namespace

TEST_F(LayoutFTest, ShowsTheSpreadAndTheFirstPosition) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Spread Designer"));
  EXPECT_EQ(Child<QLineEdit>("txtLayNm")->text(), QStringLiteral("Three"));
  EXPECT_TRUE(Child<QAbstractButton>("optDkSz1")->isChecked());
  EXPECT_FALSE(Child<QAbstractButton>("eCmdLarge")->isChecked());
  EXPECT_EQ(Child<QLabel>("lblCardIX")->text(), QStringLiteral("1"));
  EXPECT_EQ(Child<QLineEdit>("txtLabel")->text(), QStringLiteral("T1"));
  EXPECT_EQ(Child<QLabel>("lblCard2")->text(), QString());  // category 14 has no name here
  // The grid widget has exactly the designer surface's size, which the tests rely on when they
  // turn Box() rectangles and layout corners into mouse positions.
  EXPECT_EQ(window->grid()->size(), window->designer().grid().SurfaceSize());
  // Opening is not a change: nothing is dirty, busy stays false and no message box is shown.
  EXPECT_FALSE(window->designer().DesignDirty);
  EXPECT_FALSE(busy);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LayoutFTest, DraggingOutOfTheDeckShowsTheMovingBoxUntilTheDrop) {
  QWidget* grid = window->grid();
  const QPoint deck = Centre(0);
  const QPoint target = window->designer().grid().Box(3, 1).center();
  // A press on the deck already shows the moving box, before any move.
  QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, deck);
  EXPECT_TRUE(window->movingBox()->isVisible());
  QTest::mouseMove(grid, target);
  // While dragging, the moving box is centred on the pointer.
  EXPECT_EQ(window->movingBox()->geometry().center(), target);
  QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, target);
  EXPECT_FALSE(window->movingBox()->isVisible());
  const SpreadDesign& design = window->designer().design;
  // The drop adds a fourth position at row 3, column 1, and the details switch to it with an empty
  // label.
  ASSERT_EQ(design.DesignCardCount, 4);
  EXPECT_EQ(design.DesignLayout[4].Row, 3.0f);
  EXPECT_EQ(design.DesignLayout[4].Col, 1.0f);
  EXPECT_EQ(Child<QLabel>("lblCardIX")->text(), QStringLiteral("4"));
  EXPECT_EQ(Child<QLineEdit>("txtLabel")->text(), QString());
  // Sampled 3 pixels in from the new box's top-left corner, the grabbed grid shows the teal box
  // colour.
  EXPECT_EQ(grid->grab().toImage().pixelColor(window->designer().grid().Box(3, 1).topLeft() + QPoint(3, 3)),
            QColor(0, 128, 128));
}

TEST_F(LayoutFTest, TheDetailFieldsKeepToTheirLimits) {
  auto* label = Child<QLineEdit>("txtLabel");
  // setText leaves the label one short of the 255 limit; typing then adds b, which makes 255 and
  // is kept, while c would make 256, so it is refused with a single Label Too Long message.
  label->setText(QString(254, u'a'));
  messages.Clear();
  label->setFocus();
  label->end(false);
  QTest::keyClicks(label, QStringLiteral("bc"));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Label Too Long"));
  EXPECT_EQ(label->text(), QString(254, u'a') + u'b');
  // The accepted b has marked the design as changed.
  EXPECT_TRUE(window->designer().DesignDirty);

  auto* comment = Child<QPlainTextEdit>("txtComment");
  // The plain-text editor's \n reaches the designer's fields as \r\n.
  comment->setPlainText(QStringLiteral("one\ntwo"));
  EXPECT_EQ(window->designer().fields.comment, QStringLiteral("one\r\ntwo"));
  messages.Clear();
  // Setting 300 characters at once gives one message and the editor is cut back to the first 255.
  comment->setPlainText(QString(300, u'c'));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Comments Too Long"));
  EXPECT_EQ(comment->toPlainText(), QString(255, u'c'));
}

TEST_F(LayoutFTest, TheDealOrderMenuListsEveryPosition) {
  QStringList entries;
  // The right-click below opens the pop-up menu and blocks in its loop; this lambda runs inside
  // it, lists the deal-order entries, picks the last and closes the pop-up so mouseClick can
  // return.
  QTimer::singleShot(0, [&] {
    QWidget* popUp = QApplication::activePopupWidget();
    ASSERT_EQ(popUp, window->popUpMenu());
    // The deal-order menu has one entry per position, numbered 1 to 3.
    for (QAction* action : window->dealOrderMenu()->actions()) entries << action->text();
    window->dealOrderMenu()->actions().back()->trigger();
    popUp->close();
  });
  QTest::mouseClick(window->grid(), Qt::RightButton, Qt::NoModifier, Centre(1));
  EXPECT_EQ(entries, (QStringList{"1", "2", "3"}));
  EXPECT_EQ(Child<QLabel>("lblCardIX")->text(), QStringLiteral("3"));  // position 1 now deals third
  EXPECT_EQ(Child<QLineEdit>("txtLabel")->text(), QStringLiteral("T1"));
}

TEST_F(LayoutFTest, ExitAndTheCloseBoxAskFirst) {
  // Renaming makes the design dirty, so closing has to ask first.
  Child<QLineEdit>("txtLayNm")->setText(QStringLiteral("Three, renamed"));
  messages.SetNextAnswer(MessageAnswer::Cancel);
  // Cancel refuses the close; the question names the spread by its stored name, not by the edited
  // one.
  window->close();
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Save changes to Three?"));

  QAction* exit = window->findChild<QAction*>(QStringLiteral("mnuExit"));
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
  messages.SetNextAnswer(MessageAnswer::No);
  // No closes the window without saving, so the stored name is still Three.
  exit->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(app.database->Scalar("SELECT Name FROM Layouts WHERE ID = 2").toString(), QStringLiteral("Three"));
}

// Runs the whole main window: the spreads command button opens a pop-up menu whose edit-spreads
// entry must hand over to the designer only after that menu has closed, and nothing done in the
// designer may reach the reading on the table.
TEST(SpreadsButton, HandsOverToTheDesignerWhenItsMenuHasClosed) {
  TestApp app;
  ProgramState state;
  state.SetAppPath(app.path());
  // Tarot.ini is written before startup reads it, with its Auto Question and Sounds keys set to 0.
  app.folder.write("Tarot.ini", "[Tarot Deck]\r\nAuto Question=0\r\nSounds=0\r\n");
  ScriptedMessages messages;
  MainF window(state, messages);
  window.view().timeScale = 0;
  PrepareProgramState(state, messages, &window);
  window.FinishStartUp();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // A reading is dealt first, and its layout is copied so it can be compared after the designer
  // has closed.
  window.reading().DealCommand();
  const std::vector<LayoutPos> dealt = state.reading.Layout;

  QString shownName;
  bool menuWasClosed = false;
  // This first lambda runs inside the spreads pop-up's loop: it triggers the edit-spreads entry
  // and closes the menu.
  QTimer::singleShot(0, [&] {
    QWidget* popUp = QApplication::activePopupWidget();
    ASSERT_EQ(popUp, window.menus().spreads);
    EXPECT_TRUE(window.menus().editSpreads->isEnabled());
    window.menus().editSpreads->trigger();
    popUp->close();
    // Queued from inside the pop-up, this lambda runs in the next loop, the modal designer's;
    // there it checks that the menu is gone, reads the shown spread name, edits a label, queues No
    // for the save question and rejects the dialog.
    QTimer::singleShot(0, [&] {
      menuWasClosed = QApplication::activePopupWidget() == nullptr;
      auto* designer = qobject_cast<LayoutF*>(QApplication::activeModalWidget());
      ASSERT_NE(designer, nullptr);
      shownName = designer->findChild<QLineEdit*>(QStringLiteral("txtLayNm"))->text();
      designer->findChild<QLineEdit*>(QStringLiteral("txtLabel"))->setText(QStringLiteral("Changed"));
      messages.SetNextAnswer(MessageAnswer::No);
      designer->reject();
    });
  });
  QTest::mouseClick(window.commandButton(3), Qt::LeftButton);
  EXPECT_TRUE(menuWasClosed);
  EXPECT_EQ(shownName, QStringLiteral("Ten"));
  // No edit-spreads request is left pending once the designer has run.
  EXPECT_FALSE(window.spreads().EditSpreadsRequested);
  // Nothing of the designer flows back into the reading on the table.
  EXPECT_EQ(state.reading.Layout, dealt);
  EXPECT_EQ(state.reading.SpreadName, QStringLiteral("Ten"));
  // The busy flag is not left set after the designer is gone.
  EXPECT_FALSE(state.flags.Busy);
}

TEST_F(LayoutFTest, EveryButtonNamesItselfToScreenReaders) {
  // Each visible button needs an accessible name or else visible text; a failure names the button
  // by its object name.
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisible()) continue;  // the menu bar's own overflow button
    const QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
    EXPECT_FALSE(name.isEmpty()) << button->objectName().toStdString();
  }
}

TEST_F(LayoutFTest, TheGridPlacesPositionsByKeyboard) {
  // Picture2 is the grid widget, and keys act on it only while it has the focus.
  auto* grid = Child<QWidget>("Picture2");
  grid->setFocus();
  SpreadDesigner& designer = window->designer();
  ASSERT_EQ(designer.DesignCurrent, 1);
  const LayoutPos first = designer.design.DesignLayout[1];
  // Right and Down each move the current position by half a cell.
  QTest::keyClick(grid, Qt::Key_Right);
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(designer.design.DesignLayout[1].Col, first.Col + 0.5f);
  EXPECT_EQ(designer.design.DesignLayout[1].Row, first.Row + 0.5f);
  EXPECT_TRUE(designer.DesignDirty);

  // Insert adds a fourth position and makes it the current one.
  QTest::keyClick(grid, Qt::Key_Insert);
  ASSERT_EQ(designer.design.DesignCardCount, 4);
  EXPECT_EQ(designer.DesignCurrent, 4);
  EXPECT_EQ(Child<QLabel>("lblCardIX")->text(), QStringLiteral("4"));
  QTest::keyClick(grid, Qt::Key_Left);  // at the grid's left edge: stays
  // Up likewise ends on row 0.
  QTest::keyClick(grid, Qt::Key_Up);
  EXPECT_EQ(designer.design.DesignLayout[4].Col, 0.0f);
  EXPECT_EQ(designer.design.DesignLayout[4].Row, 0.0f);
  // Delete removes the current position, 4, and leaves position 1 where the arrow keys put it.
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(designer.design.DesignCardCount, 3);
  EXPECT_EQ(designer.design.DesignLayout[1].Col, first.Col + 0.5f);
}

TEST_F(LayoutFTest, ANewPositionTakesTheFocusToItsLabelSoTypingNamesIt) {
  // The focus checks below read QApplication::focusWidget, which needs the window to be active.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* name = Child<QLineEdit>("txtLayNm");
  auto* label = Child<QLineEdit>("txtLabel");
  QWidget* grid = window->grid();

  // Moving a stored position leaves the focus where it was.
  name->setFocus();
  // Box(3, 5) is a free cell, so moving position 1 there only repositions it.
  const QPoint free = window->designer().grid().Box(3, 5).center();
  QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, Centre(1));
  QTest::mouseMove(grid, free);
  QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, free);
  EXPECT_EQ(QApplication::focusWidget(), name);

  // One dragged out of the deck hands it to the new label.
  const QPoint target = window->designer().grid().Box(3, 1).center();
  QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, Centre(0));
  QTest::mouseMove(grid, target);
  QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, target);
  // After a drop from the deck the label field has the focus, so typed keys go to it and the
  // spread name is left alone.
  EXPECT_EQ(QApplication::focusWidget(), label);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hope"));
  EXPECT_EQ(name->text(), QStringLiteral("Three"));
  EXPECT_EQ(window->designer().fields.label, QStringLiteral("Hope"));

  // Insert on the grid does the same, with the label's text selected.
  grid->setFocus();
  // Insert on the grid makes position 5 and selects the whole label, so typing replaces it.
  QTest::keyClick(grid, Qt::Key_Insert);
  EXPECT_EQ(QApplication::focusWidget(), label);
  EXPECT_EQ(Child<QLabel>("lblCardIX")->text(), QStringLiteral("5"));
  EXPECT_EQ(label->selectedText(), label->text());
}
