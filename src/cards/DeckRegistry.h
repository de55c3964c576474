#pragma once

#include <QString>
#include <vector>

#include "cards/CurrentDeck.h"

class Messages;

// The deck list's entries: fields in pairs of caption and folder; an empty caption field
// is skipped by itself, so blank lines do not matter.
std::vector<DeckCaption> ParseDeckList(const QString& text);

// The list of the user's imported decks, in CurrentDeck::UserDecksFolder beside their folders.
inline constexpr char kUserDeckList[] = "UserDecks.txt";
// The entries of the user's deck list in `folder` (none when it is missing); fields that could
// not be held in Windows-1252 are stored with the escape of stored paths.
std::vector<DeckCaption> ParseUserDeckList(const QString& folder);

// The entry used when "Decks.txt" is missing or names no deck.
DeckCaption BuiltInDeck();

// Reads AppPath/Decks/Decks.txt into DeckCaptions, followed by the user's imported decks. A
// missing or empty list gives the single built-in entry (a missing or unreadable one is
// reported); a DeckIndex outside the list becomes 0.
void LoadDeckList(CurrentDeck& deck, const QString& appPath, Messages& messages);

// The state changes of choosing deck `index`: DeckIndex, DeckName, DeckPath and the card
// names of the new deck. The window redraws the table afterwards.
void SelectDeck(CurrentDeck& deck, const QString& appPath, int index, Messages& messages);

// AppPath/Decks/<folder>/
QString DeckFolderPath(const QString& appPath, const QString& deckName);
// The folder of the deck named `deckName`: an imported deck's in the user's decks folder,
// else the shipped one's.
QString DeckFolderOf(const CurrentDeck& deck, const QString& appPath, const QString& deckName);
