#pragma once

#include "cards/CurrentDeck.h"
#include "deckimport/DeckToml.h"

#include <QString>
#include <vector>

// The user's own decks: folders beside their list (kUserDeckList, in the user's decks folder),
// which sits beside the shipped deck list and never changes it. Every change of the list is
// written whole under a temporary name and renamed into place.

// Makes the folder when missing; its real path, or "" when it cannot be made.
QString EnsureUserDecksFolder(const QString& folder);
std::vector<DeckCaption> ReadUserDecks(const QString& folder);
// "" when done, else why not.
QString WriteUserDecks(const QString& folder, const std::vector<DeckCaption>& decks);
QString AddUserDeck(const QString& folder, const DeckCaption& deck);

// Why a name cannot be a new deck's name (empty, not a valid folder name, or taken by a
// shipped or imported deck's caption or folder), "" when it can.
QString DeckNameProblem(const QString& name, const std::vector<DeckCaption>& existing);

// Renames an imported deck: its caption, its folder and the name in its deck.toml. "" when done.
QString RenameUserDeck(const QString& folder, const QString& oldFolder, const QString& newName,
                       const std::vector<DeckCaption>& existing);
// Removes an imported deck's folder and its entry. "" when done.
QString RemoveUserDeck(const QString& folder, const QString& deckFolder);

// What an imported deck says of itself (its deck.toml); the program's own decks say nothing.
DeckDescription UserDeckDescription(const QString& deckFolderPath);
