#include "interp/Composer.h"

#include "cards/CardCatalogue.h"
#include "components/Database.h"
#include "components/NumberText.h"
#include "components/RtfText.h"
#include "interp/CategoryList.h"
#include "shell/ProgramState.h"

#include <QSqlQuery>
#include <QVariant>
#include <cstdlib>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kPar = QStringLiteral("\\par ");

const LayoutPos* PositionAt(const ProgramState& state, int position) {
  if (position < 0 || position >= static_cast<int>(state.Layout.size())) return nullptr;
  return &state.Layout[static_cast<size_t>(position)];
}

}  // namespace

QString PositionCaption(const ProgramState& state, int position, int slot) {
  const LayoutPos* pos = PositionAt(state, position);
  QString caption = QStringLiteral("Card #%1: %2").arg(position).arg(pos ? pos->posName : QString());
  if (slot >= 1 && slot <= 3) caption += QStringLiteral("    (Extra #%1)").arg(slot);
  return caption;
}

QString CardCaption(const ProgramState& state, int card) {
  QString caption = Card_Name(state.Cards, card);
  if (state.AstroKeysOn) caption += QStringLiteral("    (") + CardAstroKey(state, card) + u')';
  return caption;
}

QString PositionCategoryList(const ProgramState& state, int position) {
  const LayoutPos* pos = PositionAt(state, position);
  QString list = pos ? pos->Categories : QString();
  if (list.isEmpty()) list = QStringLiteral("1");
  MergeCategoryLists(list, state.QuestionCategories);
  return list;
}

QString CardInterpretationsRtf(const ProgramState& state, Messages& messages, int card, const QString& list) {
  const QStringList tokens = SplitList(list);
  auto db = OpenDatabase(state.AppPath, messages);
  if (!db) return {};
  QSqlQuery query = db->Prepare(
      QStringLiteral("SELECT \"Text\" FROM \"Interp\" WHERE \"DeckIx\" = ? AND \"CategoryIx\" = ?"));
  const int n = StandardCardNumber(state.Cards, card);
  QString fragment;
  for (const QString& token : tokens) {
    const qint64 k = LenientNumber(token);
    if (k < 0 || k > kCategoryCount) continue;
    query.addBindValue(n);
    query.addBindValue(static_cast<int>(k));
    if (!ExecOrReport(*db, query, messages)) break;
    if (!query.next()) continue;
    fragment += QStringLiteral("\\b ") + RtfEscape(state.CategoryNames[static_cast<size_t>(k)]) +
                QStringLiteral(":\\b0 ") + kPar + RtfEscape(FieldText(query.value(0))) + kPar;
    query.finish();
  }
  return fragment;
}

std::optional<QString> PositionInterpretationRtf(const ProgramState& state, Messages& messages, int position,
                                                 int slot) {
  const LayoutPos* pos = PositionAt(state, position);
  if (!pos || slot < 0 || slot > 3) return std::nullopt;
  const int card = std::abs(pos->Slot(slot));
  if (card == 0) return std::nullopt;
  QString body = CardInterpretationsRtf(state, messages, card, PositionCategoryList(state, position));
  ToRtfParagraphs(body);
  EndRtfParagraph(body);
  return u'{' + body + u'}';
}

void ToRtfParagraphs(QString& text) { text.replace(kCrLf, kPar); }

void TrimTrailingBreaks(QString& text) {
  while (text.endsWith(kCrLf)) text.chop(2);
  while (text.endsWith(kPar)) text.chop(kPar.size());
}

void EndRtfParagraph(QString& text) {
  TrimTrailingBreaks(text);
  text += kPar;
}

void EndTextLine(QString& text) {
  TrimTrailingBreaks(text);
  text += kCrLf;
}
