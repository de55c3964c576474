#include "components/Messages.h"
#include "reading/CardPointer.h"
#include "reading/TableView.h"
#include "readingfiles/ReadingFileBytes.h"
#include "readingfiles/ReadingState.h"
#include "shell/CardMenus.h"
#include "shell/MainF.h"
#include "shell/ProgramState.h"
#include "shell/ReadingMenus.h"
#include "shell/Startup.h"
#include "support/QtPrint.h"
#include "support/TestApp.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The main window dealing with "Deal Face Down" chosen from its Options menu.
class FaceDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.SetAppPath(app.path());
    app.folder.write("Tarot.ini", "[Tarot Deck]\r\nAuto Question=0\r\nSounds=0\r\n");
    window = std::make_unique<MainF>(state, messages);
    window->view().timeScale = 0;
    PrepareProgramState(state, messages, window.get());
    window->FinishStartUp();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->menus().dealFaceDown->trigger();
    window->pointer().openViewer = [this](int position, int slot) { viewed.emplace_back(position, slot); };
    window->reading().readingDialog = [this](const ReadingDialogSetup&, const CategoryNamesOf&) { return answer; };
  }

  void Deal() {
    window->reading().NewReadingCommand();
    window->reading().DealCommand();
  }
  // A point well inside the card on a position (clear of the white mark at its top-left).
  QPoint Inside(int position) const {
    const LayoutPos& pos = state.reading.Layout[position];
    return QPoint(pos.X2 - 6, pos.Y2 - 6);
  }
  QRgb Shown(int position) const { return window->view().table.image().pixel(Inside(position)); }
  void Click(int position) { QTest::mouseClick(window->tableWidget(), Qt::LeftButton, Qt::NoModifier, Inside(position)); }
  void SaveAs(const QString& name) {
    answer = ReadingDialogResult{app.folder.file(QStringLiteral("Readings")), {name, {}, {}, {}}};
    window->reading().SaveReadingCommand();
  }

  TestApp app;
  ProgramState state;
  ScriptedMessages messages;
  std::unique_ptr<MainF> window;
  std::vector<std::pair<int, int>> viewed;
  std::optional<ReadingDialogResult> answer;
};

}  // namespace

TEST_F(FaceDownTest, CardsLandShowingTheirBackAndAClickTurnsOneThenTheNextOpensTheViewer) {
  EXPECT_TRUE(state.deckInPlay.DealFaceDownOn);
  EXPECT_TRUE(window->menus().dealFaceDown->isChecked());
  Deal();
  ASSERT_EQ(state.reading.CardCount, 10);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_NE(state.reading.Layout[i].Card, 0) << i;
    EXPECT_TRUE(state.reading.Layout[i].IsFaceDown(0)) << i;
    EXPECT_EQ(Shown(i), TestCardColor(0).rgb()) << i;  // the back
  }

  state.options.SoundsOn = true;
  const int sounds = window->view().sounds().requests();
  Click(3);
  EXPECT_FALSE(state.reading.Layout[3].IsFaceDown(0));
  EXPECT_EQ(Shown(3), TestCardColor(std::abs(state.reading.Layout[3].Card)).rgb());
  EXPECT_EQ(window->view().sounds().requests(), sounds + 1);  // the card sound of the flip
  EXPECT_TRUE(viewed.empty());
  EXPECT_FALSE(state.flags.Busy);
  for (int i : {2, 4}) EXPECT_EQ(Shown(i), TestCardColor(0).rgb()) << i;

  Click(3);
  EXPECT_EQ(viewed, (std::vector<std::pair<int, int>>{{3, 0}}));
  Click(4);
  EXPECT_EQ(viewed.size(), 1u);
  EXPECT_FALSE(state.reading.Layout[4].IsFaceDown(0));
}

TEST_F(FaceDownTest, AFaceDownCardKeepsItsBackWhenMovedOrReversed) {
  Deal();
  // Shift-drag position 5's card onto position 6: it lies there as an extra, still face down.
  QWidget* table = window->tableWidget();
  const int card = state.reading.Layout[5].Card;
  QTest::mousePress(table, Qt::LeftButton, Qt::ShiftModifier, Inside(5));
  const QPoint over = Inside(6);
  QMouseEvent move(QEvent::MouseMove, over, table->mapToGlobal(over), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(table, &move);
  QTest::mouseRelease(table, Qt::LeftButton, Qt::ShiftModifier, over);
  ASSERT_EQ(state.reading.Layout[6].Extra1, card);
  EXPECT_TRUE(state.reading.Layout[6].IsFaceDown(1));
  EXPECT_EQ(state.reading.Layout[5].Card, 0);

  // "Reverse" from the Cards menu turns the card end for end but does not show it.
  window->cards().MenuPosition = 7;
  window->cards().ReverseCommand();
  EXPECT_TRUE(state.reading.Layout[7].IsFaceDown(0));
  EXPECT_EQ(Shown(7), TestCardColor(0).rgb());
  // A card chosen by name from the Cards menu lies face up.
  window->cards().MenuPosition = 8;
  window->cards().ChooseCardCommand(40);
  EXPECT_FALSE(state.reading.Layout[8].IsFaceDown(0));
  EXPECT_EQ(Shown(8), TestCardColor(40).rgb());
}

TEST_F(FaceDownTest, SavedReadingsAreTheSameFaceDownOrUpAndLoadFaceUp) {
  Deal();
  Click(2);  // one card turned, the others still face down
  SaveAs(QStringLiteral("Down"));
  // Only the journal's offer to keep the saved reading too may follow the save.
  for (const auto& shown : messages.shown()) EXPECT_EQ(shown.text, QStringLiteral("Keep this reading in the journal too?"));
  messages.Clear();

  ReadingFileData faceUp = ReadingFileFrom(state.reading, state.deckInPlay, state.question);
  for (LayoutPos& pos : faceUp.Layout) pos.FaceDown = {};
  EXPECT_EQ(app.folder.read(QStringLiteral("Readings/Down.bin")), ReadingFileBytes(faceUp).value());

  // Loaded, every card lies face up: the file holds nothing of the table's faces.
  const auto dealt = state.reading.Layout;
  Deal();
  answer = ReadingDialogResult{app.folder.file(QStringLiteral("Readings")), {QStringLiteral("Down.bin"), {}, {}, {}}};
  messages.SetNextAnswer(MessageAnswer::No);  // the new deal may go
  window->reading().LoadReadingCommand();
  for (const auto& shown : messages.shown()) EXPECT_EQ(shown.text, QStringLiteral("Keep this reading in the journal?"));
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(state.reading.Layout[i].Card, dealt[i].Card) << i;
    EXPECT_FALSE(state.reading.Layout[i].IsFaceDown(0)) << i;
    EXPECT_EQ(Shown(i), TestCardColor(std::abs(dealt[i].Card)).rgb()) << i;
  }
  Click(5);
  EXPECT_EQ(viewed, (std::vector<std::pair<int, int>>{{5, 0}}));
}
