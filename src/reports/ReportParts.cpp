/*
 * Reads a report's interpretation texts from the program's database in one go and answers lookups
 * from memory. The first Text or ReversedText call triggers Load, which opens the database and
 * reads the matching Interp and Reversed rows into maps keyed by standard card number. Load also
 * records any failure, and later calls reuse the maps or the same failure. The reading's
 * constructor narrows the query to that reading's cards and categories, while the plain
 * constructor reads everything.
 */
#include "reports/ReportParts.h"

#include "cards/CardCatalogue.h"
#include "components/Database.h"
#include "interp/Composer.h"
#include "interp/InterpStore.h"
#include "reading/ReadingLayout.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <cstdlib>
#include <set>

DatabaseInterpretations::DatabaseInterpretations(const QString& appPath, const CardNameTables& cards,
                                                 Messages& messages)
    : appPath_(appPath), cards_(cards), messages_(messages) {}

DatabaseInterpretations::DatabaseInterpretations(const QString& appPath, const CardNameTables& cards,
                                                 Messages& messages, const ReadingLayout& reading,
                                                 const QString& questionCategories)
    : appPath_(appPath), cards_(cards), messages_(messages), onlyCategories_(std::vector<int>()) {
  std::set<int> categories;
  for (size_t i = 0; i < reading.Layout.size(); ++i) {
    // Every layout entry, position 0 included, adds its card's standard number (with a reversed
    // card's sign dropped) to the card filter; categories come only from positions 1 onwards.
    only_.push_back(StandardCardNumber(cards, std::abs(reading.Layout[i].Card)));
    if (i == 0) continue;  // position 0 is no place on the table
    for (const int category : PositionCategories(reading, questionCategories, static_cast<int>(i))) {
      categories.insert(category);
    }
  }
  // A card the list leaves out would read as having no texts; the back (0) has none anyway.
  if (only_.empty()) only_.push_back(0);
  onlyCategories_->assign(categories.begin(), categories.end());
}

DatabaseInterpretations::~DatabaseInterpretations() = default;

bool DatabaseInterpretations::Load(QString& error) {
  // The query runs once per object; later calls return the stored outcome, so a failed database is
  // neither retried nor reported again.
  if (loaded_) {
    error = failure_;
    return failure_.isEmpty();
  }
  loaded_ = true;
  // One statement reads every text (of the cards asked for): far cheaper than one lookup per
  // category, and the file is closed again before the report is written.
  auto db = OpenDatabase(appPath_, messages_);
  if (!db) {
    failure_ = QStringLiteral("The database %1 could not be opened").arg(DatabaseFilePath(appPath_));
  } else {
    // The card filter, one bound value per card.
    const auto marks = [](size_t count) {
      QStringList list;
      for (size_t i = 0; i < count; ++i) list << QStringLiteral("?");
      return list.join(u',');
    };
    QString where;
    // With `only_` empty (plain constructor) there is no WHERE, so every card's rows are read;
    // three cards give WHERE "DeckIx" IN (?,?,?).
    if (!only_.empty()) where = QStringLiteral(" WHERE \"DeckIx\" IN (%1)").arg(marks(only_.size()));
    auto bindCards = [this](QSqlQuery& query) {
      for (const int card : only_) query.addBindValue(card);
    };
    QString categoryFilter;
    if (onlyCategories_) {
      // SQLite takes an empty list: no category asked, no text read.
      categoryFilter = (where.isEmpty() ? QStringLiteral(" WHERE") : QStringLiteral(" AND")) +
                       QStringLiteral(" \"CategoryIx\" IN (%1)").arg(marks(onlyCategories_->size()));
    }
    QSqlQuery query = db->Prepare(
        QStringLiteral("SELECT \"DeckIx\", \"CategoryIx\", %1 FROM \"Interp\"").arg(InterpretationColumn()) + where +
        categoryFilter);
    // Values are bound in placeholder order: the cards first, then the categories.
    bindCards(query);
    if (onlyCategories_) {
      for (const int category : *onlyCategories_) query.addBindValue(category);
    }
    if (!ExecOrReport(*db, query, messages_)) {
      failure_ = QStringLiteral("The interpretation texts could not be read from %1").arg(db->filePath());
    } else {
      while (query.next()) {
        // Keys are (card, category) pairs; a repeated row keeps the last text read.
        texts_[{query.value(0).toInt(), query.value(1).toInt()}] = InterpretationText(query.value(2));
      }
      // The reversed meanings use the same card filter but are not filtered by category.
      QSqlQuery reversed =
          db->Prepare(QStringLiteral("SELECT \"DeckIx\", %1 FROM \"Reversed\"").arg(InterpretationColumn()) + where);
      bindCards(reversed);
      if (!ExecOrReport(*db, reversed, messages_)) {
        failure_ = QStringLiteral("The reversed meanings could not be read from %1").arg(db->filePath());
      } else {
        while (reversed.next()) reversed_[reversed.value(0).toInt()] = InterpretationText(reversed.value(1));
      }
    }
  }
  error = failure_;
  return failure_.isEmpty();
}

std::optional<QString> DatabaseInterpretations::ReversedText(int card, QString& error) {
  if (!Load(error)) return std::nullopt;
  // The card is mapped to its standard number, as the stored keys are; an absent entry gives an
  // empty text, not a failure.
  const auto found = reversed_.find(StandardCardNumber(cards_, card));
  return found == reversed_.end() ? QString() : found->second;
}

std::optional<QString> DatabaseInterpretations::Text(int card, int category, QString& error) {
  if (!Load(error)) return std::nullopt;
  const auto found = texts_.find({StandardCardNumber(cards_, card), category});
  return found == texts_.end() ? QString() : found->second;
}
