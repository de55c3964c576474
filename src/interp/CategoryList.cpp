#include "interp/CategoryList.h"

#include "components/NumberText.h"

QStringList SplitList(const QString& text, const QString& separators) {
  QStringList tokens;
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return tokens;
  auto isSeparator = [&](QChar c) { return separators.contains(c); };
  qsizetype pos = 0;
  while (true) {
    while (pos < trimmed.size() && isSeparator(trimmed[pos])) ++pos;
    qsizetype end = pos;
    while (end < trimmed.size() && !isSeparator(trimmed[end])) ++end;
    QString token = trimmed.mid(pos, end - pos);
    while (!token.isEmpty() && token.back().isSpace()) token.chop(1);
    tokens.append(token);
    if (end >= trimmed.size()) break;
    pos = end + 1;
  }
  return tokens;
}

QString CategoryListNames(const QString& list, const CategoryNameList& categoryNames) {
  QStringList names;
  for (const QString& token : SplitList(list)) {
    if (token.isEmpty()) continue;  // a trailing separator names no category
    const qint64 n = LenientNumber(token);
    if (n < 0 || n >= static_cast<qint64>(categoryNames.size())) continue;
    names.append(categoryNames[static_cast<size_t>(n)]);
  }
  return names.join(QStringLiteral(", "));
}

void MergeCategoryLists(QString& list, const QString& questionCategories) {
  // Compared by number, not by text, so that neither a repeat in either list nor the spacing
  // of the position's list lets a category (and so its text) in twice.
  QList<qint64> merged;
  auto add = [&merged](const QString& token) {
    if (token.isEmpty()) return;
    const qint64 n = LenientNumber(token);
    if (!merged.contains(n)) merged.append(n);
  };
  for (const QString& token : SplitList(list)) add(token);
  for (const QString& token : SplitList(questionCategories)) add(token);
  QStringList numbers;
  for (const qint64 n : merged) numbers.append(QString::number(n));
  list = numbers.join(u',');
}
