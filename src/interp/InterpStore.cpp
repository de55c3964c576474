#include "interp/InterpStore.h"

#include "components/Database.h"
#include "shell/ProgramState.h"

#include <QSqlQuery>
#include <QVariant>

void LoadCategories(ProgramState& state, Messages& messages) {
  state.CategoryNames.fill(QString());
  state.CategoryNames[0] = QStringLiteral("None");
  auto db = OpenDatabase(state.AppPath, messages);
  if (!db) return;
  QSqlQuery query = db->Prepare(QStringLiteral("SELECT \"CategoryIx\", \"CategoryNm\" FROM \"Category\""));
  if (!ExecOrReport(*db, query, messages)) return;
  while (query.next()) {
    const int index = query.value(0).toInt();
    // Rows outside 1..32 have no place in the list and are passed over.
    if (index >= 1 && index <= kCategoryCount) state.CategoryNames[index] = query.value(1).toString();
  }
}

QString GetInterpretation(const ProgramState& state, Messages& messages, int card, int category) {
  auto db = OpenDatabase(state.AppPath, messages);
  if (!db) return {};
  QSqlQuery query = db->Prepare(
      QStringLiteral("SELECT \"Text\" FROM \"Interp\" WHERE \"DeckIx\" = ? AND \"CategoryIx\" = ?"));
  query.addBindValue(StandardCardNumber(state.Cards, card));
  query.addBindValue(category);
  if (!ExecOrReport(*db, query, messages) || !query.next()) return {};
  return FieldText(query.value(0));
}
