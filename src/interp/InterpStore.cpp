/*
 * Reads category names and interpretation texts from the program's database, opening it on each
 * call and reporting failed queries through Messages. Text columns are selected through
 * InterpretationColumn, which asks for one character more than the limit. InterpretationText then
 * cuts anything over the limit and appends the shortened mark.
 */
#include "interp/InterpStore.h"

#include "components/Database.h"
#include "cards/CardCatalogue.h"

#include <QSqlQuery>
#include <QVariant>

void LoadCategories(CategoryNameList& names, const QString& appPath, Messages& messages) {
  // Every name is cleared first, so a failed open or query leaves entry 0 as "None" and the rest
  // empty.
  names.fill(QString());
  names[0] = QStringLiteral("None");
  auto db = OpenDatabase(appPath, messages);
  if (!db) return;
  QSqlQuery query = db->Prepare(QStringLiteral("SELECT \"CategoryIx\", %1 FROM \"Category\"")
                                    .arg(BoundedColumn("CategoryNm", kMaxFieldChars)));
  if (!ExecOrReport(*db, query, messages)) return;
  while (query.next()) {
    const int index = query.value(0).toInt();
    // Rows outside 1..32 have no place in the list and are passed over.
    if (index >= 1 && index <= kCategoryCount) names[index] = query.value(1).toString();
  }
}

QString GetInterpretation(const QString& appPath, const CardNameTables& cards, Messages& messages, int card,
                          int category) {
  auto db = OpenDatabase(appPath, messages);
  if (!db) return {};
  QSqlQuery query = db->Prepare(QStringLiteral("SELECT %1 FROM \"Interp\" WHERE \"DeckIx\" = ? AND \"CategoryIx\" = ?")
                                    .arg(InterpretationColumn()));
  query.addBindValue(StandardCardNumber(cards, card));
  query.addBindValue(category);
  // A failed query or a missing row both give "", so callers cannot tell them apart by the result.
  if (!ExecOrReport(*db, query, messages) || !query.next()) return {};
  return InterpretationText(query.value(0));
}

QString InterpretationColumn() { return BoundedColumn("Text", kMaxInterpretationChars + 1); }

QString InterpretationText(const QVariant& field) {
  QString text = FieldText(field);
  if (text.size() <= kMaxInterpretationChars) return text;
  text.truncate(kMaxInterpretationChars);
  // Cutting between the two halves of a surrogate pair would leave a lone high surrogate, so it is
  // dropped and the text ends one character shorter.
  if (text.back().isHighSurrogate()) text.chop(1);  // no half character
  return text + QString::fromLatin1(kTextShortenedMark);
}
