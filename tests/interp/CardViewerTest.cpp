/*
 * Tests the card viewer dialog and ViewerStep, which finds the next or previous place of a reading
 * as a position and a slot, with slot 0 the main card and slots 1 up its extras. The fixture
 * builds a reading of three positions. Position 1, "Past", holds card -3, which shows as reversed
 * when reversed meanings are on, and it has card 40 as an extra; position 2 is empty; position 3
 * holds card 40. Stored() gives the stored categories of each position, "5" for position 1 and an
 * empty string for the rest, and Reset brings these back. Further tests cover stepping, category
 * changes, saved window size, missing pictures, caption room, face-down cards, tab order and the
 * notes box.
 */
#include "cards/CardCatalogue.h"
#include "components/Ini.h"
#include "components/Messages.h"
#include "components/WindowPlacement.h"
#include "interp/CardViewer.h"
#include "interp/InterpStore.h"
#include "shell/ProgramState.h"
#include "support/FocusChain.h"
#include "support/Labels.h"
#include "support/QtPrint.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QLabel>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Layout holds CardCount + 1 entries because positions are counted from 1 and index 0 is left
// unused; position i holds card i.
ProgramState ThreePositions() {
  ProgramState state;
  state.reading.CardCount = 3;
  state.reading.Layout.assign(4, LayoutPos{});
  for (int i = 1; i <= 3; ++i) state.reading.Layout[i].Card = static_cast<qint16>(i);
  return state;
}

}  // namespace

TEST(ViewerStep, WalksOverMainCardsAndExtrasAndWraps) {
  ProgramState plain = ThreePositions();
  // Next from the last position wraps to position 1, and previous from position 1 wraps to
  // position 3.
  EXPECT_EQ(ViewerStep(plain.reading, {3, 0}, false), (ViewerPlace{1, 0}));
  EXPECT_EQ(ViewerStep(plain.reading, {1, 0}, true), (ViewerPlace{3, 0}));

  // Position 2 gets extras in slots 1 and 2, so stepping visits 2/0, 2/1 and 2/2 before moving on
  // to 3/0.
  ProgramState stacked = ThreePositions();
  stacked.reading.Layout[2].Extra1 = 40;
  stacked.reading.Layout[2].Extra2 = 41;
  const struct {
    ViewerPlace from;
    bool previous;
    ViewerPlace to;
  } steps[] = {
      {{2, 0}, false, {2, 1}}, {{2, 1}, false, {2, 2}}, {{2, 2}, false, {3, 0}}, {{3, 0}, true, {2, 2}},
      {{2, 2}, true, {2, 1}},  {{2, 1}, true, {2, 0}},  {{2, 3}, true, {2, 2}},  {{2, 3}, false, {3, 0}},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(ViewerStep(stacked.reading, step.from, step.previous), step.to)
        << step.from.position << "/" << step.from.slot << (step.previous ? " prev" : " next");
  }
  // Once Extra2 is cleared, slot 1 is the last extra, so stepping back from position 3 lands
  // there.
  stacked.reading.Layout[2].Extra2 = 0;
  EXPECT_EQ(ViewerStep(stacked.reading, {3, 0}, true), (ViewerPlace{2, 1}));
}

namespace {

class CardViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.SetAppPath(app.path());
    state.deck.DeckPath = app.path() + QStringLiteral("/Decks/dovra/");
    app.database->AddText(3, 1, QStringLiteral("Priestess focus text."));
    app.database->AddText(3, 5, QStringLiteral("Priestess money text."));
    app.database->AddText(40, 1, QStringLiteral("Four of Cups focus."));
    LoadCategories(state.question.CategoryNames, state.AppPath, messages);
    state.reading.CardCount = 3;
    state.reading.Layout.assign(4, LayoutPos{});
    state.reading.Layout[1].posName = QStringLiteral("Past");
    state.reading.Layout[1].Comment = QStringLiteral("What was.");
    // A negative card number is the card lying reversed: -3 shows as The High Priestess, with
    // "(Reversed)" added to the caption once reversed meanings are on.
    state.reading.Layout[1].Card = -3;
    state.reading.Layout[1].Extra1 = 40;
    state.reading.Layout[3].Card = 40;
  }
  // An empty string is a stored "no categories", unlike an empty optional, which the reset test
  // uses for a read that failed.
  StoredCategories Stored() {
    return [](int position) -> std::optional<QString> {
      if (position == 1) return QStringLiteral("5");
      return QString();  // not stored
    };
  }

  TestApp app;
  ProgramState state;
  ScriptedMessages messages;
};

}  // namespace

TEST_F(CardViewerTest, ShowsTheCardUprightWithItsCaptionsAndTexts) {
  Card2F viewer(state.Sources(), state.reading, messages, Stored());
  viewer.ShowViewerCard(1, 0);
  EXPECT_EQ(viewer.positionCaption()->text(), QStringLiteral("Card #1: Past"));
  EXPECT_EQ(viewer.cardCaption()->text(), QStringLiteral("The High Priestess II"));
  EXPECT_EQ(viewer.comment()->text(), QStringLiteral("What was."));
  // Only category 1 is shown here, even though the stored categories of position 1 are "5"; the
  // stored value is used only by Reset.
  EXPECT_EQ(viewer.text()->toPlainText(), QStringLiteral("Category 1:\nPriestess focus text.\n"));
  // The large picture, upright: its white mark stays at the top-left.
  const QImage shown = viewer.picture()->pixmap().toImage();
  EXPECT_EQ(shown.size(), QSize(186, 325));
  EXPECT_EQ(shown.pixelColor(3, 3), QColor(Qt::white));
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CardViewerTest, AReversedMeaningLeadsIntoTheUprightTextsByItsJoiningLine) {
  app.database->AddReversed(3, QStringLiteral("Secrets kept too long."));
  state.options.ReversedMeaningsOn = true;
  Card2F viewer(state.Sources(), state.reading, messages, Stored());
  viewer.ShowViewerCard(1, 0);
  EXPECT_EQ(viewer.cardCaption()->text(), QStringLiteral("The High Priestess II    (Reversed)"));
  // The reversed text comes first, then a joining line, then the texts the upright card would
  // have.
  EXPECT_EQ(viewer.text()->toPlainText(), QStringLiteral("Reversed:\nSecrets kept too long.\nUpright, this card would say:\n"
                                                         "Category 1:\nPriestess focus text.\n"));
  // Saves a picture of the window only when that environment variable is set; no check depends on
  // it.
  if (qEnvironmentVariableIsSet("KESWIN_SHOT")) viewer.grab().save(QStringLiteral("/tmp/viewer-reversed.png"));
  // The upright extra on the same place reads as before.
  viewer.ShowViewerCard(1, 1);
  EXPECT_EQ(viewer.text()->toPlainText(), QStringLiteral("Category 1:\nFour of Cups focus.\n"));
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CardViewerTest, LabelsShowOutsideTextAsItIs) {
  state.reading.Layout[1].posName = QStringLiteral("<b>Past</b>");
  state.reading.Layout[1].Comment = QStringLiteral("<img src=\"Tiles/02.jpg\">");
  state.deck.Cards.MajorNames[3] = QStringLiteral("<i>Priestess</i>");
  Card2F viewer(state.Sources(), state.reading, messages, Stored());
  viewer.ShowViewerCard(1, 0);
  EXPECT_EQ(viewer.positionCaption()->text(), QStringLiteral("Card #1: <b>Past</b>"));
  // The tags stay as literal characters, and no label of the viewer is reported as taking markup,
  // so the img tag in the comment loads nothing.
  EXPECT_EQ(LabelsTakingMarkup(&viewer), QStringList());
}

TEST_F(CardViewerTest, StepsOverExtrasAndKeepsTheLastCardOverAnEmptyPlace) {
  Card2F viewer(state.Sources(), state.reading, messages, Stored());
  viewer.ShowViewerCard(1, 0);
  viewer.findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
  // An extra shows as the position caption with its extra number added.
  EXPECT_EQ(viewer.positionCaption()->text(), QStringLiteral("Card #1: Past    (Extra #1)"));
  EXPECT_EQ(viewer.cardCaption()->text(), QStringLiteral("Four of Cups"));
  viewer.findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();  // position 2 is empty
  // Position 2 has no card, yet the step stops there and the card caption keeps the last card
  // shown.
  EXPECT_EQ(viewer.place(), (ViewerPlace{2, 0}));
  EXPECT_EQ(viewer.cardCaption()->text(), QStringLiteral("Four of Cups"));
  viewer.findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
  // Position 3 has no name, so its caption ends after the colon.
  EXPECT_EQ(viewer.positionCaption()->text(), QStringLiteral("Card #3: "));
}

TEST_F(CardViewerTest, CategoriesChangeTheReadingAndResetBringsBackTheSpreads) {
  Card2F viewer(state.Sources(), state.reading, messages, Stored());
  viewer.ShowViewerCard(1, 0);
  // The zero timer fires inside the modal event loop of the categories dialog opened by the click
  // below, so it can fill in and confirm that dialog.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* available = dialog->findChild<QListWidget*>(QStringLiteral("lstAvailable"));
    available->setCurrentRow(4);  // category 5
    dialog->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  });
  viewer.findChild<QPushButton*>(QStringLiteral("cmdCategories"))->click();
  // The confirmed choice is written straight into the reading, and the text switches to category
  // 5.
  EXPECT_EQ(state.reading.Layout[1].Categories, QStringLiteral("5"));
  EXPECT_EQ(viewer.text()->toPlainText(), QStringLiteral("Category 5:\nPriestess money text.\n"));

  state.reading.Layout[1].Categories = QStringLiteral("1,5");
  // Reset replaces "1,5" with the stored "5" of position 1.
  viewer.findChild<QPushButton*>(QStringLiteral("cmdReset"))->click();
  EXPECT_EQ(state.reading.Layout[1].Categories, QStringLiteral("5"));
  viewer.ShowViewerCard(3, 0);
  viewer.findChild<QPushButton*>(QStringLiteral("cmdReset"))->click();
  // Position 3's stored value is an empty string, so Reset clears its categories.
  EXPECT_EQ(state.reading.Layout[3].Categories, QString());  // not stored: empty
}

TEST_F(CardViewerTest, ResetAfterAFailedReadChangesNothing) {
  state.reading.Layout[1].Categories = QStringLiteral("1,5");
  // The reader returns an empty optional for each position, which stands for a failed read, so
  // Reset must leave both the categories and the shown text alone.
  Card2F viewer(state.Sources(), state.reading, messages, [](int) { return std::optional<QString>(); });
  viewer.ShowViewerCard(1, 0);
  const QString shown = viewer.text()->toPlainText();
  viewer.findChild<QPushButton*>(QStringLiteral("cmdReset"))->click();
  EXPECT_EQ(state.reading.Layout[1].Categories, QStringLiteral("1,5"));
  EXPECT_EQ(viewer.text()->toPlainText(), shown);
}

TEST_F(CardViewerTest, AnEmptySlotOpensNothingAndAClosedViewerKeepsItsPlacement) {
  bool opened = false;
  // This timer only records a dialog if one is open; position 2 is empty, so none is expected.
  QTimer::singleShot(0, [&opened] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      opened = true;
      dialog->hide();
    }
  });
  OpenCardViewer(nullptr, state.Sources(), state.reading, state.Placements(), messages, Stored(), 2, 0);
  // Runs the pending timer here, since no modal loop started to run it.
  QApplication::processEvents();
  EXPECT_FALSE(opened);

  QTimer::singleShot(0, [&opened] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    opened = true;
    // The saved size is the outer window in units 15 times its pixels: 600 x 15 = 9000 and 420 x
    // 15 = 6300.
    ResizeOuter(*dialog, QSize(600, 420));  // the stored size is the outer window
    dialog->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
  });
  OpenCardViewer(nullptr, state.Sources(), state.reading, state.Placements(), messages, Stored(), 1, 1);
  EXPECT_TRUE(opened);
  const IniFile ini = IniFile::Load(state.SettingsPath());
  EXPECT_EQ(ini.ReadString(QStringLiteral("Browse Window"), QStringLiteral("Width")), QStringLiteral("9000"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("Browse Window"), QStringLiteral("Height")), QStringLiteral("6300"));
}

TEST_F(CardViewerTest, AMissingPictureShowsAPlaceholder) {
  // Deleting card 40's large picture must still leave a 186 x 325 placeholder and the card's name.
  QFile::remove(app.folder.file("Decks/dovra/Cups04-b.jpg"));
  Card2F viewer(state.Sources(), state.reading, messages, Stored());
  viewer.ShowViewerCard(3, 0);
  EXPECT_EQ(viewer.picture()->pixmap().size(), QSize(186, 325));
  EXPECT_EQ(viewer.cardCaption()->text(), QStringLiteral("Four of Cups"));
}

TEST_F(CardViewerTest, TheLongestShippedCaptionFitsAtTheDefaultSize) {
  // The longest position caption of the shipped spreads, on an extra card.
  state.reading.CardCount = 12;
  state.reading.Layout.resize(13);
  state.reading.Layout[12].posName = QStringLiteral("Twelfth House: Hidden Matters");
  state.reading.Layout[12].Comment = QStringLiteral("What lies across your path, for good or ill, and must be reckoned with.");
  state.reading.Layout[12].Card = 3;
  state.reading.Layout[12].Extra3 = 40;
  Card2F viewer(state.Sources(), state.reading, messages, Stored());
  viewer.ShowViewerCard(1, 0);
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  EXPECT_EQ(viewer.size(), QSize(571, 394));
  // The window keeps its default 571 x 394 size, so the captions of the card stepped to must fit
  // the room laid out for the first card.
  viewer.ShowViewerCard(12, 3);  // stepped to while the window is open
  for (const QLabel* label : {viewer.positionCaption(), viewer.comment()}) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QRect room = label->contentsRect();
    // Both the position caption and the comment must fit their contents rect when wrapped; a label
    // that does not wrap must also fit on one line.
    const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height());
    if (!label->wordWrap()) {
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room.width());
    }
  }
}

TEST_F(CardViewerTest, StepsPassOverCardsLyingFaceDown) {
  // Position 2's main card and position 1's extra lie face down, so stepping from 1/0 skips both.
  state.reading.Layout[2].Card = 5;
  state.reading.Layout[2].SetFaceDown(0, true);
  state.reading.Layout[1].SetFaceDown(1, true);  // the extra on position 1
  Card2F viewer(state.Sources(), state.reading, messages, Stored());
  viewer.ShowViewerCard(1, 0);
  viewer.Step(false);
  EXPECT_EQ(viewer.place(), (ViewerPlace{3, 0}));
  viewer.Step(true);
  EXPECT_EQ(viewer.place(), (ViewerPlace{1, 0}));
  // With every other card face down, the viewer stays on the card it shows.
  state.reading.Layout[3].SetFaceDown(0, true);
  viewer.Step(false);
  EXPECT_EQ(viewer.place(), (ViewerPlace{1, 0}));
}

TEST_F(CardViewerTest, TabLeavesTheTextForTheButtonsAndEscapeCloses) {
  Card2F viewer(state.Sources(), state.reading, messages, Stored());
  viewer.ShowViewerCard(1, 0);
  viewer.show();
  viewer.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
  const QString text = viewer.text()->toPlainText();
  // Six tabs from cmdPrev go through the text box and come back to cmdPrev, so the chain is a
  // closed loop of six.
  EXPECT_EQ(TabChain(viewer.findChild<QWidget*>(QStringLiteral("cmdPrev")), 6),
            QStringList({"cmdNext", "txtInterpretation", "cmdCategories", "cmdReset", "cmdClose", "cmdPrev"}));
  // Tab moves focus out of the text box without typing into it.
  EXPECT_EQ(viewer.text()->toPlainText(), text);
  // Escape closes the viewer by hiding it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(viewer.isVisible());
}

TEST_F(CardViewerTest, TheNotesBoxHasAnAccessKeyOfItsOwnAndAWholeCaption) {
  Card2F viewer(state.Sources(), state.reading, messages, Stored());
  QString note;
  // The reader and the writer share note, so the writer's result can be checked after Leave; the
  // third member is left empty.
  viewer.SetNotes({[&note](int, int) { return note; }, [&note](int, int, const QString& text) { note = text; }, {}});
  viewer.ShowViewerCard(1, 0);
  viewer.show();
  viewer.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
  // Every Alt key of the window reaches one control: a key shared by two only moves between them.
  QStringList keys;
  // Collects the access key of every button and of every label that has a buddy, so that shared
  // keys show up as counts above one.
  for (const QPushButton* button : viewer.findChildren<QPushButton*>()) keys << QKeySequence::mnemonic(button->text()).toString();
  QLabel* caption = nullptr;
  for (QLabel* label : viewer.findChildren<QLabel*>()) {
    if (!label->buddy()) continue;
    keys << QKeySequence::mnemonic(label->text()).toString();
    if (label->buddy()->objectName() == QStringLiteral("txtCardNotes")) caption = label;
  }
  ASSERT_TRUE(caption);
  const QString notesKey = QKeySequence::mnemonic(caption->text()).toString();
  EXPECT_FALSE(notesKey.isEmpty());
  EXPECT_EQ(keys.count(notesKey), 1) << keys.join(u' ').toStdString();
  // The caption is measured without its ampersand, which only marks the access key, and it must
  // fit on one line.
  EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text().remove(u'&')), caption->contentsRect().width());

  // Its key reaches the box, and what is typed there is kept as the card's note.
  QTest::keyClick(&viewer, notesKey.back().toLatin1(), Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), caption->buddy());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("bright"));
  // Leave passes the typed text to the notes writer, which stores it in note.
  viewer.Leave();
  EXPECT_EQ(note, QStringLiteral("bright"));
}
