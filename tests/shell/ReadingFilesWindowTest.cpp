#include "components/Messages.h"
#include "reading/Reading.h"
#include "reading/TableView.h"
#include "readingfiles/ReadingFileBytes.h"
#include "readingfiles/ReadingState.h"
#include "shell/MainF.h"
#include "shell/ProgramState.h"
#include "shell/ReadingMenus.h"
#include "shell/Startup.h"
#include "support/QtPrint.h"
#include "support/TestApp.h"

#include <QAction>
#include <QLabel>
#include <QtTest/QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The main window with its File menu's "Save Reading..." and "Load Reading...", the reading
// file dialog answered by the test.
class ReadingFilesWindow : public ::testing::Test {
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
    window->reading().readingDialog = [this](const ReadingDialogSetup& setup, const CategoryNamesOf&) {
      opened.push_back(setup.mode);
      return answer;
    };
  }

  void Answer(const QString& fileName, const QString& name = {}) {
    answer = ReadingDialogResult{app.folder.file(QStringLiteral("Readings")), {fileName, name, {}, {}}};
  }

  // A fresh, dealt reading of a stored spread.
  void DealSpread(qint32 spread) {
    state.reading.SpreadId = spread;
    // The spread is set here as a shortcut of the test, not a change of the user's reading.
    MarkReadingKept(state.keptReading, state.reading, state.question);
    window->reading().NewReadingCommand();
    window->reading().DealCommand();
  }

  ReadingFileData Reading() const { return ReadingFileFrom(state.reading, state.deckInPlay, state.question); }
  QString SpreadLabel() const { return window->findChild<QLabel*>(QStringLiteral("lblSpreadNm"))->text(); }
  QImage Table() const { return window->view().table.image(); }
  QImage DeckBox() const { return window->view().deckBox.image(); }

  TestApp app;
  ProgramState state;
  ScriptedMessages messages;
  std::unique_ptr<MainF> window;
  std::optional<ReadingDialogResult> answer;
  std::vector<ReadingDialogMode> opened;
};

}  // namespace

TEST_F(ReadingFilesWindow, ASavedReadingLoadsBackAsItWasShown) {
  state.options.AskKeepInJournalOn = false;  // the file question, as without the journal
  DealSpread(3);  // the large table
  state.reading.Layout[2].Card = static_cast<qint16>(-state.reading.Layout[2].Card);
  state.reading.Layout[2].Extra1 = 50;
  window->view().RedrawTable();
  Answer(QStringLiteral("Keep"), QStringLiteral("Dee"));
  window->reading().SaveReadingCommand();
  // Only the journal's offer to keep the saved reading too may follow the save.
  for (const auto& shown : messages.shown()) EXPECT_EQ(shown.text, QStringLiteral("Keep this reading in the journal too?"));
  messages.Clear();
  ASSERT_TRUE(app.folder.exists(QStringLiteral("Readings/Keep.bin")));
  EXPECT_EQ(state.question.QuerentName, QStringLiteral("Dee"));
  const ReadingFileData saved = Reading();
  const QImage table = Table();
  const QImage deckBox = DeckBox();
  const QRect deckPlace = window->deckWidget()->geometry();

  DealSpread(1);  // another spread on the normal table
  ASSERT_EQ(state.geometry.TableGridSize, 0);
  state.question.QuerentName = QStringLiteral("Eve");
  Answer(QStringLiteral("Keep.bin"));
  messages.SetNextAnswer(MessageAnswer::No);  // the reading of spread 1 was never saved
  window->reading().LoadReadingCommand();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Save this reading?"));
  EXPECT_EQ(opened, (std::vector{ReadingDialogMode::Save, ReadingDialogMode::Load}));
  EXPECT_EQ(Reading(), saved);
  EXPECT_EQ(state.geometry.TableGridSize, 1);
  EXPECT_EQ(state.reading.Layout[1].X2 - state.reading.Layout[1].X1 + 1, state.geometry.LargeCardW);
  EXPECT_EQ(SpreadLabel(), QStringLiteral("Large"));
  EXPECT_TRUE(Table() == table) << "the table differs from the one saved";
  EXPECT_TRUE(DeckBox() == deckBox);
  EXPECT_EQ(window->deckWidget()->geometry(), deckPlace);
}

TEST_F(ReadingFilesWindow, ARefusedFileLeavesTheScreenAndTheReadingAlone) {
  DealSpread(2);
  app.folder.write("Readings/old.bin", FileBytes().i32(40).i16(3));
  const ReadingFileData before = Reading();
  const QImage table = Table();
  const QImage deckBox = DeckBox();
  Answer(QStringLiteral("old.bin"));
  messages.SetNextAnswer(MessageAnswer::No);  // "Save this reading?"
  window->reading().LoadReadingCommand();
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[1].text, QStringLiteral("Old File Version."));
  EXPECT_EQ(Reading(), before);
  EXPECT_EQ(SpreadLabel(), QStringLiteral("Three"));
  EXPECT_TRUE(Table() == table);
  EXPECT_TRUE(DeckBox() == deckBox);
}

TEST_F(ReadingFilesWindow, TheFileMenuEntriesWaitWhileADealRuns) {
  QAction* load = window->menus().loadReading;
  QAction* save = window->menus().saveReading;
  EXPECT_TRUE(load->isEnabled());
  EXPECT_TRUE(save->isEnabled());
  state.flags.DealInProgress = true;
  load->trigger();
  save->trigger();
  state.flags.DealInProgress = false;
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(messages.shown().empty());

  save->trigger();  // nothing dealt yet
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Must deal some cards first."));
  load->trigger();
  EXPECT_EQ(opened, (std::vector{ReadingDialogMode::Load}));
}

TEST_F(ReadingFilesWindow, ExitAndNewReadingOfferToSaveADealtReadingFirst) {
  state.options.AskKeepInJournalOn = false;  // the file question, as without the journal
  DealSpread(2);
  const ReadingFileData dealt = Reading();
  const auto asked = [this] {
    return std::count_if(messages.shown().begin(), messages.shown().end(),
                         [](const auto& shown) { return shown.text == QStringLiteral("Save this reading?"); });
  };

  // Cancel keeps the program and the reading, whichever way the end was asked for.
  messages.SetNextAnswer(MessageAnswer::Cancel);
  window->ShutDown();
  messages.SetNextAnswer(MessageAnswer::Cancel);
  window->close();
  messages.SetNextAnswer(MessageAnswer::Cancel);
  window->reading().NewReadingCommand();
  EXPECT_EQ(asked(), 3);
  EXPECT_FALSE(window->IsShutDown());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Reading(), dealt);
  EXPECT_TRUE(opened.empty());

  // Yes saves it through the reading file dialog; then nothing more is asked.
  Answer(QStringLiteral("Dealt"));
  messages.SetNextAnswer(MessageAnswer::Yes);
  window->reading().NewReadingCommand();
  EXPECT_EQ(asked(), 4);
  EXPECT_EQ(opened, (std::vector{ReadingDialogMode::Save}));
  EXPECT_TRUE(app.folder.exists(QStringLiteral("Readings/Dealt.bin")));
  EXPECT_EQ(CountDealt(state.reading), 0);

  // An empty table is never asked about.
  window->ShutDown();
  EXPECT_EQ(asked(), 4);
  EXPECT_TRUE(window->IsShutDown());
}
