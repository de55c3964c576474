#pragma once

#include "cards/CurrentDeck.h"
#include "deckimport/DeckMapping.h"
#include "deckimport/DeckSource.h"
#include "deckimport/DeckWriter.h"

#include <QString>
#include <vector>

// What the import reports to the user about the deck as found, before anything is written:
// the files skipped as not pictures, and the pictures that name no card.
QString SkippedFilesNote(const DeckSource& source, const DeckMapping& mapping);
// Why the mapping is not complete: the cards without a picture and those claimed by two.
QString IncompleteMappingNote(const DeckMapping& mapping);

// The deck's description as the import keeps it: the deck's own, or one made from the name.
DeckDescription DescriptionFor(const DeckSource& source);

struct ImportReport {
  ImportStatus status = ImportStatus::Done;
  QString message;  // the reason it failed, or what was skipped
  QString name;
  QString folder;
};

// A whole import without a window (the command line): the deck is found and mapped, the name
// (the deck's own when `name` is empty) checked against `existing`, and the deck written into
// `userDecksFolder`. An incomplete or ambiguous mapping writes nothing.
ImportReport ImportDeckUnattended(const QString& path, const QString& name, const QString& userDecksFolder,
                                  const std::vector<DeckCaption>& existing, const ArchiveLimits& limits = {},
                                  const DeckPictureSizes& sizes = {});
