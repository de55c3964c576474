/*
 * Builds a deck folder in a temporary directory in which three cards carry scan names that cannot
 * be read as cards. It opens the folder and drives the mapping window through its card list,
 * picture list and use button until the shared DeckMapping holds a picture for every card. The
 * window edits the mapping it is given, so the test checks Complete on the mapping itself and the
 * OK button on the window.
 */
#include "DeckFixtures.h"

#include "deckimport/DeckMappingF.h"
#include "deckimport/DeckSource.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The mapping window over a deck missing three cards: OK waits for the picks, which reach the
// mapping.
TEST(DeckMappingWindow, PicksCompleteTheDeck) {
  QTemporaryDir work;
  // The callback names the file for each slot. Slot 0 is the back, and most slots get a two-digit
  // number one below the card, so card 12 gives 11.jpg. Slots 7, 40 and 78 get names that place no
  // card.
  WriteDeckFolder(work.path(), [](int card) {
    if (card == 7) return QStringLiteral("scan-a.jpg");
    if (card == 40) return QStringLiteral("scan-b.jpg");
    if (card == 78) return QStringLiteral("scan-c.jpg");
    return card == 0 ? QStringLiteral("back.jpg") : QStringLiteral("%1.jpg").arg(card - 1, 2, 10, QLatin1Char('0'));
  });
  DeckSourceResult opened = OpenDeckSource(work.path());
  ASSERT_EQ(opened.status, ImportStatus::Done);
  DeckMapping mapping(opened.source.pictures);
  DeckMappingF window(mapping, opened.source.root);
  EXPECT_FALSE(window.ok()->isEnabled());
  // 79 rows are the back plus 78 cards, so a row number equals its card number, and the window
  // opens on the first card without a picture.
  EXPECT_EQ(window.cards()->count(), 79);
  EXPECT_EQ(window.cards()->currentRow(), 7);
  EXPECT_TRUE(window.summary()->text().startsWith(QStringLiteral("3 card(s) without a picture")));
  // Setting KESWIN_SHOT saves a picture of the window to that path for inspection by eye, and it
  // does not change what the test checks.
  if (!qEnvironmentVariableIsEmpty("KESWIN_SHOT")) window.grab().save(qEnvironmentVariable("KESWIN_SHOT"));
  for (const auto& [card, name] : {std::pair{7, "scan-a.jpg"}, {40, "scan-b.jpg"}, {78, "scan-c.jpg"}}) {
    window.cards()->setCurrentRow(card);
    // Picture rows follow the order of mapping.Pictures(), so the index found there is also the
    // list row.
    window.pictures()->setCurrentRow(static_cast<int>(mapping.Pictures().indexOf(QLatin1String(name))));
    window.use()->click();
  }
  EXPECT_TRUE(mapping.Complete());
  EXPECT_TRUE(window.ok()->isEnabled());
}
