/*
 * Builds the captions and RTF text shown for a card of a reading. The main path is
 * PositionInterpretationRtf. It finds the card in a position's slot and takes the position's
 * category list merged with the question's. It then reads one text per category from the "Interp"
 * table and puts the "Reversed" table's meaning above them when that option is on and the stored
 * number is negative. Finally it turns line ends into paragraph marks and wraps everything in one
 * RTF group. Negative card numbers mark reversed cards, and std::abs gives the card to look up.
 */
#include "interp/Composer.h"

#include "cards/CardCatalogue.h"
#include "components/Database.h"
#include "components/NumberText.h"
#include "components/RtfText.h"
#include "interp/CategoryList.h"
#include "interp/InterpStore.h"
#include "cards/CurrentDeck.h"
#include "interp/QuestionState.h"
#include "reading/ReadingLayout.h"

#include <QSqlQuery>
#include <QVariant>
#include <cstdlib>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kPar = QStringLiteral("\\par ");

// Positions are indices into reading.Layout. An out-of-range number gives null, which callers turn
// into an empty label, category 1 or no text.
const LayoutPos* PositionAt(const ReadingLayout& reading, int position) {
  if (position < 0 || position >= static_cast<int>(reading.Layout.size())) return nullptr;
  return &reading.Layout[static_cast<size_t>(position)];
}

}  // namespace

QString PositionCaption(const ReadingLayout& reading, int position, int slot) {
  const LayoutPos* pos = PositionAt(reading, position);
  QString caption = QStringLiteral("Card #%1: %2").arg(position).arg(pos ? pos->posName : QString());
  // Slot 0 is the main card and slots 1..3 are extras, so position 2, slot 1 gives "Card #2: label
  // (Extra #1)".
  if (slot >= 1 && slot <= 3) caption += QStringLiteral("    (Extra #%1)").arg(slot);
  return caption;
}

QString CardCaption(const ComposerSources& sources, int card) {
  QString caption = Card_Name(sources.deck.Cards, card);
  if (sources.astroKeysOn) {
    caption += QStringLiteral("    (") + CardAstroKey(sources.folders.appPath, sources.deck.Cards, card) + u')';
  }
  // Only a negative card number gets the suffix, and only while reversed meanings are on.
  if (sources.reversedMeaningsOn && card < 0) caption += QStringLiteral("    (Reversed)");
  return caption;
}

QString PositionCategoryList(const ReadingLayout& reading, const QString& questionCategories, int position) {
  const LayoutPos* pos = PositionAt(reading, position);
  QString list = pos ? pos->Categories : QString();
  // A position with no categories is read as category 1 before merging, so "" with question
  // categories "4,1" gives "1,4".
  if (list.isEmpty()) list = QStringLiteral("1");
  MergeCategoryLists(list, questionCategories);
  return list;
}

std::vector<int> PositionCategories(const ReadingLayout& reading, const QString& questionCategories, int position) {
  std::vector<int> categories;
  for (const QString& token : SplitList(PositionCategoryList(reading, questionCategories, position))) {
    const qint64 n = LenientNumber(token);
    // Numbers outside 0..kCategoryCount are dropped rather than passed on as categories.
    if (n >= 0 && n <= kCategoryCount) categories.push_back(static_cast<int>(n));
  }
  return categories;
}

QString CardInterpretationsRtf(const ComposerSources& sources, Messages& messages, int card, const QString& list) {
  const QStringList tokens = SplitList(list);
  auto db = OpenDatabase(sources.folders.databaseFolder, messages);
  if (!db) return {};
  // One prepared query serves every category: values are bound again on each turn, and finish()
  // releases a found row before the next exec.
  QSqlQuery query = db->Prepare(QStringLiteral("SELECT %1 FROM \"Interp\" WHERE \"DeckIx\" = ? AND \"CategoryIx\" = ?")
                                    .arg(InterpretationColumn()));
  // The table is keyed by standard card numbering, so the deck's own number is converted first.
  const int n = StandardCardNumber(sources.deck.Cards, card);
  QString fragment;
  for (const QString& token : tokens) {
    const qint64 k = LenientNumber(token);
    if (k < 0 || k > kCategoryCount) continue;
    query.addBindValue(n);
    query.addBindValue(static_cast<int>(k));
    // A failed query is reported and ends the loop, keeping the texts found so far; a category
    // without a row is passed over.
    if (!ExecOrReport(*db, query, messages)) break;
    if (!query.next()) continue;
    fragment += QStringLiteral("\\b ") + RtfEscape(sources.question.CategoryNames[static_cast<size_t>(k)]) +
                QStringLiteral(":\\b0 ") + kPar + RtfEscape(InterpretationText(query.value(0))) + kPar;
    query.finish();
  }
  return fragment;
}

QString UprightJoiningLine() { return QStringLiteral("Upright, this card would say:"); }

QString ReversedMeaningText(const QString& meaning, bool uprightFollows) {
  // Only line ends are trimmed: a plain text may well end in a backslash and "par ".
  QString text = meaning;
  while (text.endsWith(u'\r') || text.endsWith(u'\n')) text.chop(1);
  // An empty meaning stays empty even when category texts follow, so the joining line never stands
  // alone.
  if (text.isEmpty() || !uprightFollows) return text;
  return text + kCrLf + UprightJoiningLine();
}

QString ReversedMeaningRtf(const ComposerSources& sources, Messages& messages, int card, bool uprightFollows) {
  auto db = OpenDatabase(sources.folders.databaseFolder, messages);
  if (!db) return {};
  QSqlQuery query =
      db->Prepare(QStringLiteral("SELECT %1 FROM \"Reversed\" WHERE \"DeckIx\" = ?").arg(InterpretationColumn()));
  // The caller may pass a reversed (negative) number, and the table is keyed by the upright card.
  query.addBindValue(StandardCardNumber(sources.deck.Cards, std::abs(card)));
  if (!ExecOrReport(*db, query, messages) || !query.next()) return {};
  const QString text = ReversedMeaningText(InterpretationText(query.value(0)), uprightFollows);
  if (text.isEmpty()) return {};
  return QStringLiteral("\\b Reversed:\\b0 ") + kPar + RtfEscape(text) + kPar;
}

std::optional<QString> PositionInterpretationRtf(const ComposerSources& sources, const ReadingLayout& reading,
                                                 Messages& messages, int position, int slot) {
  const LayoutPos* pos = PositionAt(reading, position);
  // Slots run 0..3. The sign of the stored number only matters for the reversed meaning, so the
  // lookup uses its absolute value, and 0 marks an empty slot.
  if (!pos || slot < 0 || slot > 3) return std::nullopt;
  const int card = std::abs(pos->Slot(slot));
  if (card == 0) return std::nullopt;
  const QString texts = CardInterpretationsRtf(sources, messages, card,
                                               PositionCategoryList(reading, sources.question.QuestionCategories, position));
  // A reversed card's reversed meaning stands above its category texts when the option is on.
  QString body = sources.reversedMeaningsOn && pos->Slot(slot) < 0
                     ? ReversedMeaningRtf(sources, messages, card, !texts.isEmpty())
                     : QString();
  // The reversed meaning is told whether texts follow before it is placed above them, so its
  // joining line appears only when there are category texts.
  body += texts;
  // Line ends left inside the texts become paragraph marks here, and then any trailing marks are
  // collapsed to exactly one.
  ToRtfParagraphs(body);
  EndRtfParagraph(body);
  // Braces make the card one RTF group, for example "{\b Name:\b0 \par text\par }".
  return u'{' + body + u'}';
}

void ToRtfParagraphs(QString& text) {
  // CR LF is one line end; a CR or LF on its own is one as well (an RTF reader would drop it
  // and glue the words around it).
  QString out;
  out.reserve(text.size() + text.size() / 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      // CR LF is taken as one pair: "a\r\nb" gives "a\par b", while "a\n\rb" gives two marks.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out += kPar;
    } else {
      out += c;
    }
  }
  text = std::move(out);
}

// Line ends go before paragraph marks, so "x\par \r\n" ends as "x", but "x\r\n\par " only loses
// its mark and keeps "x\r\n".
void TrimTrailingBreaks(QString& text) {
  while (text.endsWith(u'\r') || text.endsWith(u'\n')) text.chop(1);
  while (text.endsWith(kPar)) text.chop(kPar.size());
}

// Any run of trailing breaks becomes exactly one paragraph mark.
void EndRtfParagraph(QString& text) {
  TrimTrailingBreaks(text);
  text += kPar;
}

// Any run of trailing breaks becomes exactly one CR LF.
void EndTextLine(QString& text) {
  TrimTrailingBreaks(text);
  text += kCrLf;
}
