/*
 * Tests the card library window and its helpers: category names become menu choices with a start
 * choice, all 78 cards are listed under the deck's names with thumbnails, a clicked card shows its
 * large picture and its texts for the chosen category, and thumbnails fall back from small to
 * large pictures to a grey card. The fixture points the program state at the test app's deck
 * folder. It adds texts for card 40 under categories 1 and 5, loads the category names and makes
 * category 5 current, so each window opens on that category.
 */
#include "cards/CardCatalogue.h"
#include "components/Messages.h"
#include "interp/CardLibrary.h"
#include "interp/InterpStore.h"
#include "shell/ProgramState.h"
#include "support/QtPrint.h"
#include "support/TestApp.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

// Only the named entries become choices, and the "None" at index 0 is not one of them; "All
// Categories" comes first and joins the numbers of every named category with commas, here
// "1,5,32".
TEST(LibraryCategories, AllThenEachNamedCategory) {
  CategoryNameList names{QStringLiteral("None")};
  names[1] = QStringLiteral("Focus");
  names[5] = QStringLiteral("Money");
  names[32] = QStringLiteral("Last");
  const std::vector<LibraryCategory> choices = LibraryCategories(names);
  EXPECT_EQ(choices, (std::vector<LibraryCategory>{{"All Categories", "1,5,32"}, {"Focus", "1"}, {"Money", "5"},
                                                   {"Last", "32"}}));
  // The start choice is the row of the current category, so 5 gives 2 and 32 gives 3; 0 and the
  // unnamed 7 both fall back to row 0, "All Categories".
  const struct {
    int current;
    int choice;
  } starts[] = {{5, 2}, {1, 1}, {0, 0}, {7, 0}, {32, 3}};
  for (const auto& s : starts) EXPECT_EQ(LibraryStartChoice(choices, s.current), s.choice) << s.current;
}

namespace {

// Colours equal but for the rounding of a scaled picture.
bool Near(const QColor& a, const QColor& b) {
  // A scaled thumbnail can shift each channel by rounding, so up to 2 per channel counts as equal.
  return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

class CardLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The app path is set first because LoadCategories below reads the category names through
    // state.AppPath.
    state.SetAppPath(app.path());
    state.deck.DeckPath = app.path() + QStringLiteral("/Decks/dovra/");
    state.deck.Cards.MajorNames[3] = QStringLiteral("Priestess of the Deck");
    app.database->AddText(40, 1, QStringLiteral("Four of Cups focus."));
    app.database->AddText(40, 5, QStringLiteral("Four of Cups money."));
    LoadCategories(state.question.CategoryNames, state.AppPath, messages);
    state.question.CurrentCategory = 5;
  }

  TestApp app;
  ProgramState state;
  ScriptedMessages messages;
};

}  // namespace

TEST_F(CardLibraryTest, ShowsEveryCardOfTheDeckByItsDecksName) {
  CardLibraryF library(state.Sources(), messages);
  // Row card - 1 holds card card, so the rows run from card 1 to card 78 in order.
  ASSERT_EQ(library.cards()->count(), 78);
  for (int card = 1; card <= 78; ++card) {
    const QListWidgetItem* item = library.cards()->item(card - 1);
    EXPECT_EQ(item->toolTip(), Card_Name(state.deck.Cards, card)) << card;
    EXPECT_EQ(item->data(Qt::AccessibleTextRole).toString(), Card_Name(state.deck.Cards, card)) << card;
    // The sample at (50, 100) of the thumbnail is compared with the colour the test deck paints
    // for that card, which shows each row carries its own card's picture.
    EXPECT_TRUE(Near(item->icon().pixmap(CardLibraryF::kThumbnailSize).toImage().pixelColor(50, 100),
                     TestCardColor(card)))
        << card;
  }
  // Row 2 is card 3, whose name comes from MajorNames[3] set in SetUp, so the tooltip follows the
  // deck's names.
  EXPECT_EQ(library.cards()->item(2)->toolTip(), QStringLiteral("Priestess of the Deck"));
}

TEST_F(CardLibraryTest, AClickedCardShowsItsPictureAndTheChosenCategorysText) {
  CardLibraryF library(state.Sources(), messages);
  library.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
  EXPECT_EQ(library.shownCard(), 1);
  QListWidget* cards = library.cards();
  // Row 39 is card 40; it is scrolled into view first so that its visual rect lies inside the
  // viewport being clicked.
  cards->scrollToItem(cards->item(39));
  const QPoint at = cards->visualItemRect(cards->item(39)).center();
  QTest::mouseClick(cards->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(library.shownCard(), 40);
  EXPECT_EQ(library.caption()->text(), QStringLiteral("Four of Cups"));
  // The viewer's large picture, upright.
  const QImage picture = library.picture()->pixmap().toImage();
  // The viewer shows the full 186 x 325 picture and not the thumbnail.
  EXPECT_EQ(picture.size(), QSize(186, 325));
  EXPECT_EQ(picture.pixel(150, 300), TestCardColor(40).rgb());
  // The Category menu's category comes first; another is a key press away.
  EXPECT_EQ(library.category()->currentText(), QStringLiteral("Category 5"));
  EXPECT_EQ(library.text()->toPlainText(), QStringLiteral("Category 5:\nFour of Cups money.\n"));
  library.category()->setFocus();
  // Home moves the menu to its first entry, which lists both of card 40's categories in number
  // order.
  QTest::keyClick(library.category(), Qt::Key_Home);
  EXPECT_EQ(library.category()->currentText(), QStringLiteral("All Categories"));
  EXPECT_EQ(library.text()->toPlainText(),
            QStringLiteral("Category 1:\nFour of Cups focus.\nCategory 5:\nFour of Cups money.\n"));
  // Arrow keys walk the grid.
  cards->setFocus();
  // Right moves from card 40 to card 41 in the grid.
  QTest::keyClick(cards, Qt::Key_Right);
  EXPECT_EQ(library.shownCard(), 41);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CardLibraryTest, ThumbnailsComeFromTheSmallPicturesElseTheLargeOnesElseAGreyCard) {
  const struct {
    const char* folder;
    QColor colour;
  } decks[] = {{"dovra", TestCardColor(12)}, {"bigonly", TestCardColor(12)}, {"missing", QColor(200, 200, 200)}};
  for (const auto& d : decks) {
    state.deck.DeckPath = app.path() + QStringLiteral("/Decks/%1/").arg(QString::fromLatin1(d.folder));
    const QImage thumbnail = LibraryThumbnail(state.deck, 12, CardLibraryF::kThumbnailSize);
    EXPECT_EQ(thumbnail.size(), CardLibraryF::kThumbnailSize) << d.folder;
    EXPECT_TRUE(Near(thumbnail.pixelColor(50, 100), d.colour)) << d.folder;
  }
}
