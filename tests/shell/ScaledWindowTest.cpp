#include "cards/CardCatalogue.h"
#include "components/Messages.h"
#include "reading/CardPointer.h"
#include "reading/TableView.h"
#include "shell/CardMenus.h"
#include "shell/MainF.h"
#include "shell/MainMenus.h"
#include "shell/PictureWidgets.h"
#include "shell/ProgramState.h"
#include "shell/Startup.h"
#include "support/TestApp.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class ScaledWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.SetAppPath(app.path());
    app.folder.write("Tarot.ini", "[Tarot Deck]\r\nAuto Question=0\r\nSounds=0\r\nScale Table=1\r\n");
    window = std::make_unique<MainF>(state, messages);
    window->view().timeScale = 0;
    PrepareProgramState(state, messages, window.get());
    window->FinishStartUp();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  void ResizeClient(QSize size) {
    window->resize(size);
    QApplication::processEvents();
  }

  // The colour the table widget shows at a design point of the table.
  QColor Shown(QPoint design) const {
    const QImage shot = window->tableWidget()->grab().toImage();
    return shot.pixelColor(window->scale().Scaled(design));
  }
  // A point in the lower half of a position's box, where a card shows its own colour.
  QPoint InCard(int position) const {
    const LayoutPos& pos = state.reading.Layout[position];
    return QPoint((pos.X1 + pos.X2) / 2, pos.Y2 - 6);
  }

  static void Send(QWidget* widget, QEvent::Type type, QPointF local) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }

  TestApp app;
  ProgramState state;
  ScriptedMessages messages;
  std::unique_ptr<MainF> window;
};

}  // namespace

TEST_F(ScaledWindowTest, TwiceTheDesignSizeDoublesThePanelAndTheCardsAndKeepsTheGeometry) {
  QTest::mouseClick(window->commandButton(6), Qt::LeftButton);  // deal
  window->view().RedrawTable();
  EXPECT_EQ(window->scale().factor, 1.0);
  EXPECT_EQ(window->view().table.image().size(), QSize(571, 549));
  const QImage designTable = window->view().table.image();
  const TableGeometry geometry = state.geometry;
  const auto layout = state.reading.Layout;

  ResizeClient(QSize(1600, 1200));
  EXPECT_EQ(window->scale().factor, 2.0);
  EXPECT_EQ(window->backgroundPanel()->geometry(), QRect(10, 29, 1580, 1142));
  EXPECT_EQ(window->tableWidget()->geometry(), QRect(358, 22, 1142, 1098));
  EXPECT_EQ(window->commandButton(0)->geometry(), QRect(4, 538, 174, 42));
  EXPECT_EQ(window->deckWidget()->x(), 2 * 760);
  EXPECT_EQ(window->deckWidget()->geometry().bottom() + 1, 2 * (11 + 549 + 10));
  // The table is held at the window's resolution; its geometry is the design one.
  EXPECT_EQ(window->view().table.image().size(), QSize(1142, 1098));
  EXPECT_EQ(window->view().table.size(), QSize(571, 549));
  window->view().ComputeTableGeometry();
  EXPECT_TRUE(state.geometry == geometry);
  EXPECT_EQ(state.reading.Layout, layout);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(Shown(InCard(i)).rgb(), TestCardColor(state.reading.Layout[i].Card).rgb()) << i;
  }

  // Back at the design size the table is exactly what it was.
  ResizeClient(QSize(800, 600));
  EXPECT_EQ(window->scale().factor, 1.0);
  EXPECT_EQ(window->tableWidget()->geometry(), QRect(179, 11, 571, 549));
  EXPECT_EQ(window->commandButton(0)->geometry(), QRect(2, 269, 87, 21));
  EXPECT_EQ(window->view().table.image(), designTable);
}

TEST_F(ScaledWindowTest, WithTheOptionOffALargeWindowKeepsTheDesignSizeUntilTheOptionIsOn) {
  auto* scaleEntry = window->findChild<QAction*>(QStringLiteral("mnuScaleTable"));
  ASSERT_NE(scaleEntry, nullptr);
  scaleEntry->trigger();  // off
  ASSERT_FALSE(state.options.ScaleTableOn);
  ResizeClient(QSize(1600, 1200));
  EXPECT_EQ(window->scale().factor, 1.0);
  EXPECT_EQ(window->tableWidget()->size(), QSize(571, 549));
  // The panel stays centred in the larger window.
  EXPECT_EQ(window->backgroundPanel()->x(), (window->centralWidget()->width() - 790) / 2);
  scaleEntry->trigger();  // on again
  EXPECT_TRUE(state.options.ScaleTableOn);
  EXPECT_EQ(window->scale().factor, 2.0);
  EXPECT_EQ(window->tableWidget()->size(), QSize(1142, 1098));
}

TEST_F(ScaledWindowTest, ClicksAndDragsLandWhereTheScaledTableShowsThePositions) {
  ResizeClient(QSize(1600, 1200));
  const TableScale& scale = window->scale();
  std::vector<int> opened;
  window->pointer().openViewer = [&](int position, int) { opened.push_back(position); };
  for (int position : {1, 7}) {
    const LayoutPos& pos = state.reading.Layout[position];
    // The last pixel of the scaled box.
    QTest::mouseClick(window->tableWidget(), Qt::LeftButton, Qt::NoModifier, scale.Scaled(QPoint(pos.X2, pos.Y2)) + QPoint(1, 1));
  }
  EXPECT_EQ(opened, (std::vector<int>{1, 7}));

  // A card carried from the deck and let go with its corner on position 3 lies there.
  QWidget* deck = window->deckWidget();
  Send(deck, QEvent::MouseButtonPress, QPointF(20, 2 * (state.geometry.StackTopH + 2)));
  const int picked = window->pointer().PickedCard;
  ASSERT_NE(picked, 0);
  Send(deck, QEvent::MouseMove, QPointF(-80, 200));
  const LayoutPos& target = state.reading.Layout[3];
  const QPoint designWindow = scale.panelOrigin + TableView::kTablePos +
                              QPoint(target.X1 + 3 + state.geometry.CardPicW, target.Y1 + 3);
  const QPointF release = deck->mapFrom(window->centralWidget(), scale.ToWindow(designWindow));
  Send(deck, QEvent::MouseMove, release);
  Send(deck, QEvent::MouseButtonRelease, release);
  EXPECT_EQ(state.reading.Layout[3].Card, picked);
  EXPECT_EQ(Shown(InCard(3)).rgb(), TestCardColor(picked).rgb());
}

TEST_F(ScaledWindowTest, CardsComeFromTheLargePicturesWhenTheSmallOnesWouldBeEnlarged) {
  QImage large(186, 325, QImage::Format_RGB32);
  large.fill(QColor(0, 255, 0));
  ASSERT_TRUE(large.save(app.folder.file(QStringLiteral("Decks/dovra/") + Card_Flnm(12, 1)), "PNG"));
  window->cards().MenuPosition = 4;
  window->menus().cardEntries[11]->trigger();  // card 12 on position 4
  EXPECT_EQ(Shown(InCard(4)).rgb(), TestCardColor(12).rgb());  // the small picture
  ResizeClient(QSize(1600, 1200));
  EXPECT_EQ(Shown(InCard(4)), QColor(0, 255, 0));
  ResizeClient(QSize(800, 600));
  EXPECT_EQ(Shown(InCard(4)).rgb(), TestCardColor(12).rgb());
}

TEST_F(ScaledWindowTest, TheSmallestWindowKeepsEveryButtonAndTheDeckInView) {
  ResizeClient(QSize(300, 200));
  EXPECT_LE(window->scale().factor, 1.0);  // a window smaller than the panel shows it scaled down
  const QRect client = window->centralWidget()->rect();
  for (int i = 0; i < 8; ++i) {
    QWidget* button = window->commandButton(i);
    const QRect shown(button->mapTo(window->centralWidget(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(client.contains(shown)) << i;
  }
  const QRect deck(window->deckWidget()->mapTo(window->centralWidget(), QPoint(0, 0)), window->deckWidget()->size());
  EXPECT_GE(deck.left(), 0);
  EXPECT_LE(deck.right(), client.right());
}

TEST_F(ScaledWindowTest, TheSmallestWindowShowsTheWholeTableScaledDown) {
  QTest::mouseClick(window->commandButton(6), Qt::LeftButton);  // deal
  ResizeClient(window->minimumSize());
  ASSERT_LT(window->scale().factor, 1.0);
  window->view().RedrawTable();
  // Every card, the far right and bottom ones too, shows its own colour where the scaled table
  // shows its place: the table is scaled down whole, not cut off.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(Shown(InCard(i)).rgb(), TestCardColor(state.reading.Layout[i].Card).rgb()) << i;
  }
}
