#pragma once

#include "cards/CardCatalogue.h"
#include "deckimport/DeckToml.h"

#include <QString>

// What the deck's names say in the terms of a deck description: the major names without their
// numerals, suit names and court words that differ from the standard ones, and the
// Strength/Justice exchange.
DeckDescription DescriptionFromNames(const CardNameTables& names, DeckDescription base);

struct ExportOutcome {
  bool ok = false;
  QString folder;  // the written deck
  QString error;
};

// Writes the deck in `deckFolder` (any deck: shipped or imported) as a deck.toml
// deck folder `<parent>/<id>`: deck.toml, the pictures under h<height>/ by arcana and
// suit (the sharper large pictures where the deck has them), the back under card_backs/ and
// every card's name in names/en.toml. It is written under a temporary name and renamed when
// whole; an existing folder of that name is never replaced.
ExportOutcome ExportDeck(const QString& deckFolder, const CardNameTables& names, const DeckDescription& description,
                         const QString& parent);
