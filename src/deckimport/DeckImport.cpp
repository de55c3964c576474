/*
 * Builds the import's messages and runs a whole import without a window. The steps run in order:
 * open the source, derive its description, map the pictures, check that the mapping is complete,
 * check the name, then hand the source to DeckWriter. Each check that fails returns before
 * anything is written.
 */
#include "deckimport/DeckImport.h"

#include "deckimport/UserDecks.h"

#include <QStringList>

// Each note line ends in a newline. The result is empty when nothing was skipped and every picture
// names a card.
QString SkippedFilesNote(const DeckSource& source, const DeckMapping& mapping) {
  QString note;
  if (!source.skipped.isEmpty())
    note += QStringLiteral("Skipped, not pictures: %1\n").arg(source.skipped.join(QStringLiteral(", ")));
  QStringList unnamed;
  for (const int picture : mapping.Unrecognised()) unnamed << mapping.Pictures()[picture];
  if (!unnamed.isEmpty()) note += QStringLiteral("Pictures that name no card: %1\n").arg(unnamed.join(QStringLiteral(", ")));
  return note;
}

// Missing cards come first, then one line for each ambiguous card listing the pictures that claim
// it, joined by " and ".
QString IncompleteMappingNote(const DeckMapping& mapping) {
  QString note;
  if (const auto missing = mapping.Missing(); !missing.empty())
    note += QStringLiteral("Cards without a picture: %1\n").arg(CardNameList(missing));
  for (const int card : mapping.Ambiguous()) {
    QStringList pictures;
    for (const int picture : mapping.Claims(card)) pictures << mapping.Pictures()[picture];
    note += QStringLiteral("%1 is claimed by %2\n").arg(StandardCardName(card), pictures.join(QStringLiteral(" and ")));
  }
  return note;
}

DeckDescription DescriptionFor(const DeckSource& source) {
  DeckDescription description = source.description.value_or(DeckDescription{});
  // OpenDeckSource already puts a deck.toml name into suggestedName, so this fallback matters only
  // when the description has no name.
  if (description.name.isEmpty()) description.name = source.suggestedName;
  return description;
}

ImportReport ImportDeckUnattended(const QString& path, const QString& name, const QString& userDecksFolder,
                                  const std::vector<DeckCaption>& existing, const ArchiveLimits& limits,
                                  const DeckPictureSizes& sizes) {
  DeckSourceResult opened = OpenDeckSource(path, limits);
  if (opened.status != ImportStatus::Done) return {opened.status, opened.error, {}, {}};
  const DeckDescription description = DescriptionFor(opened.source);
  const DeckMapping mapping(opened.source.pictures, HintsFrom(description));
  const QString skipped = SkippedFilesNote(opened.source, mapping);
  if (!mapping.Complete()) {
    // The skipped-files note is added to the failure message as well.
    return {ImportStatus::Incomplete,
            QStringLiteral("The pictures do not make a whole deck; nothing was written.\n") + IncompleteMappingNote(mapping) + skipped,
            {}, {}};
  }
  // A caller's name is used exactly as given. Only the suggested name is trimmed.
  const QString deckName = name.isEmpty() ? opened.source.suggestedName.trimmed() : name;
  if (const QString problem = DeckNameProblem(deckName, existing); !problem.isEmpty()) {
    return {ImportStatus::BadInput, problem + QStringLiteral("\nName it with --deck-name NAME."), {}, {}};
  }
  // The source is moved into the writer. The skipped note was built beforehand because it reads
  // the source.
  DeckWriter writer(std::move(opened.source), mapping, description, deckName, userDecksFolder, sizes);
  const DeckWriter::Outcome outcome = writer.Run();
  if (outcome.status != ImportStatus::Done) return {outcome.status, outcome.error, {}, {}};
  // On success the message carries only the skipped-files note, which may be empty.
  return {ImportStatus::Done, skipped, deckName, outcome.folder};
}
