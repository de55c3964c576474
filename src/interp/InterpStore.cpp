#include "interp/InterpStore.h"

#include "components/Database.h"
#include "cards/CardCatalogue.h"

#include <QSqlQuery>
#include <QVariant>

void LoadCategories(CategoryNameList& names, const QString& appPath, Messages& messages) {
  names.fill(QString());
  names[0] = QStringLiteral("None");
  auto db = OpenDatabase(appPath, messages);
  if (!db) return;
  QSqlQuery query = db->Prepare(QStringLiteral("SELECT \"CategoryIx\", \"CategoryNm\" FROM \"Category\""));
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
  QSqlQuery query = db->Prepare(
      QStringLiteral("SELECT \"Text\" FROM \"Interp\" WHERE \"DeckIx\" = ? AND \"CategoryIx\" = ?"));
  query.addBindValue(StandardCardNumber(cards, card));
  query.addBindValue(category);
  if (!ExecOrReport(*db, query, messages) || !query.next()) return {};
  return FieldText(query.value(0));
}
