#pragma once

#include "cards/CardCatalogue.h"

#include <QString>
#include <vector>

// One entry of the deck list: the caption shown in the Decks menu and the deck's folder.
struct DeckCaption {
  QString Caption;
  QString Folder;
  bool UserDeck = false;  // imported by the user: its folder lies in UserDecksFolder
  friend bool operator==(const DeckCaption&, const DeckCaption&) = default;
};

// The installed decks and the one in use, with its folder and card names. Changed by the
// deck registry (start-up and the Decks menu) and read by everything that names or draws a card.
struct CurrentDeck {
  QString DeckName = QStringLiteral("dovra");
  int DeckIndex = 0;
  std::vector<DeckCaption> DeckCaptions;
  QString DeckPath;  // AppPath/Decks/<folder>/, or UserDecksFolder/<folder>/ for an imported deck
  // Where the user's imported decks and their list live (empty: none are read).
  QString UserDecksFolder;
  CardNameTables Cards = StandardCardNames();

  int DeckCount() const { return static_cast<int>(DeckCaptions.size()); }
};
