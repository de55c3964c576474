/*
 * Turns a deck folder and its card-name tables into a deck folder in the deck.toml layout.
 * DescriptionFromNames folds the names into a DeckDescription, and ExportDeck uses that
 * description to write deck.toml next to the copied pictures and names/en.toml. All output goes
 * into a temporary folder inside `parent`, which is renamed to the target only after every copy
 * and write has succeeded. Any early return lets the QTemporaryDir delete the staging folder, so a
 * failed export leaves nothing at the target.
 */
#include "deckimport/DeckExport.h"

#include "components/Cp1252.h"
#include "components/Paths.h"
#include "deckimport/DeckWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// "The Magician I" -> "The Magician".
QString WithoutNumeral(const QString& name) {
  // Only a trailing run of the letters I, V, X and L after whitespace is removed, so "Judgement
  // XX" loses " XX" while a name ending in any other letter is left as it is.
  static const QRegularExpression numeral(QStringLiteral("\\s+[IVXL]+$"));
  QString plain = name;
  plain.remove(numeral);
  return plain;
}

// Card 0 is the back and never goes under the raster folder. Cards 1..22 become 00..21, so card 5
// is major_arcana/04.jpg. Cards 23..78 are 14 per suit: card 23 is suit 1 rank 1, card 36 is suit
// 1 rank 14 and card 37 is suit 2 rank 1.
QString RelativePicture(int card, const QString& rasterFolder) {
  if (card == 0) return QStringLiteral("card_backs/classic.jpg");
  if (card <= 22) return rasterFolder + QStringLiteral("/major_arcana/%1.jpg").arg(card - 1, 2, 10, QLatin1Char('0'));
  return rasterFolder + QStringLiteral("/minor_arcana/%1/%2.jpg").arg(FormatSuitName((card - 23) / 14 + 1), FormatRankName((card - 23) % 14 + 1));
}

// Lowercases the name, keeps letters and digits, and turns each run of anything else into one
// hyphen, with none at the start or end. For example, "  The Thoth Deck! " becomes
// "the-thoth-deck". A name with no letters or digits becomes "deck".
QString Slug(const QString& name) {
  QString slug;
  for (const QChar c : name.toLower()) {
    if (c.isLetterOrNumber()) {
      slug += c;
    } else if (!slug.isEmpty() && !slug.endsWith(u'-')) {
      slug += u'-';
    }
  }
  while (slug.endsWith(u'-')) slug.chop(1);
  return slug.isEmpty() ? QStringLiteral("deck") : slug;
}

}  // namespace

// Suit and court words equal to the standard ones are stored empty. The court word comes from a
// card name of the first suit: for s, entry s+10 is read, the first suit's name length is chopped
// off, and a trailing " of" is dropped. With "Page of Wands" and the suit "Wands" this gives
// "Page", which is compared with kCourts[s].
DeckDescription DescriptionFromNames(const CardNameTables& names, DeckDescription base) {
  const CardNameTables standard = StandardCardNames();
  base.strengthJusticeSwapped = names.StrengthJusticeSwapped;
  base.majorNames.clear();
  for (int card = 1; card <= 22; ++card) base.majorNames[card] = WithoutNumeral(names.MajorNames[static_cast<size_t>(card)]);
  for (int s = 1; s <= 4; ++s) {
    const size_t suit = static_cast<size_t>(s);
    base.suitNames[suit] = names.SuitNames[suit] == standard.SuitNames[suit] ? QString() : names.SuitNames[suit];
    QString word = names.SuitCardNames[static_cast<size_t>(s + 10)][1];
    word.chop(names.SuitNames[1].size());
    word = word.trimmed();
    if (word.endsWith(QStringLiteral(" of"))) word.chop(3);
    static const char* const kCourts[5] = {"", "Page", "Knight", "Queen", "King"};
    base.courtNames[suit] = word == QLatin1String(kCourts[s]) ? QString() : word;
  }
  return base;
}

ExportOutcome ExportDeck(const QString& deckFolder, const CardNameTables& names, const DeckDescription& description,
                         const QString& parent) {
  // The id falls back to the slug of the name. The target at 68 is slugged again even when an id
  // was given.
  DeckDescription deck = DescriptionFromNames(names, description);
  if (deck.id.isEmpty()) deck.id = Slug(deck.name);
  const QString target = QDir(parent).filePath(Slug(deck.id));
  if (QFileInfo::exists(target)) return {false, {}, QStringLiteral("%1 is already there; it is not replaced.").arg(target)};
  QDir().mkpath(parent);
  // The staging folder sits inside `parent`, so the final rename stays within one folder and does
  // not have to move files across volumes.
  QTemporaryDir staging(QDir(parent).filePath(QStringLiteral(".export-XXXXXX")));
  if (!staging.isValid()) return {false, {}, QStringLiteral("Nothing can be written in %1.").arg(parent)};
  const QDir out(staging.path());

  // The sharper pictures when the deck has them all, else the large ones.
  const QDir source(deckFolder);
  bool sharp = true;
  // The sharper pictures are used only when all of cards 1..78 have one. The back is never
  // checked, and sourceOf always takes Card_Flnm(0, 1) for it.
  for (int card = 1; card <= 78 && sharp; ++card) sharp = PathExists(source.filePath(SharpPictureName(card)));
  const auto sourceOf = [&](int card) {
    return ResolvePath(source.filePath(sharp && card != 0 && PathExists(source.filePath(SharpPictureName(card)))
                                           ? SharpPictureName(card)
                                           : Card_Flnm(card, 1)));
  };
  // The folder name comes from card 1's picture height. For example, a height of 1200 gives
  // "h1200".
  const QSize size = QImageReader(sourceOf(1)).size();
  if (!size.isValid()) return {false, {}, QStringLiteral("The deck's pictures cannot be read from %1.").arg(deckFolder)};
  const QString rasterFolder = QStringLiteral("h%1").arg(size.height());

  std::array<QString, 79> cardNames;
  for (int card = 0; card <= 78; ++card) {
    cardNames[static_cast<size_t>(card)] = card <= 22 ? WithoutNumeral(Card_Name(names, card)) : Card_Name(names, card);
    const QString from = sourceOf(card);
    const QString to = out.filePath(RelativePicture(card, rasterFolder));
    out.mkpath(QFileInfo(to).path());
    // QFile::copy fails rather than overwrite an existing destination. Every destination here is
    // new inside the fresh staging folder.
    if (!QFile::copy(from, to))
      return {false, {}, QStringLiteral("The picture %1 cannot be copied to %2.").arg(from, to)};
  }
  out.mkpath(QStringLiteral("names"));
  QString error;
  if (!WriteFileAtomic(out.filePath(QStringLiteral("deck.toml")), WriteDeckToml(deck), &error) ||
      !WriteFileAtomic(out.filePath(QStringLiteral("names/en.toml")), WriteNamesToml(cardNames), &error))
    return {false, {}, error};
  if (!QDir().rename(staging.path(), target)) return {false, {}, QStringLiteral("%1 cannot be made.").arg(target)};
  // After the rename the staging path no longer exists. Auto-removal is switched off so the
  // QTemporaryDir destructor does not act on the moved folder.
  staging.setAutoRemove(false);
  return {true, target, {}};
}
