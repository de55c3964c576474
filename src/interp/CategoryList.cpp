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
    const qint64 n = LenientNumber(token);
    if (n < 0 || n >= static_cast<qint64>(categoryNames.size())) continue;
    names.append(categoryNames[static_cast<size_t>(n)]);
  }
  return names.join(QStringLiteral(", "));
}

void MergeCategoryLists(QString& list, const QString& questionCategories) {
  if (questionCategories.isEmpty()) return;
  const QString original = u',' + list + u',';
  for (const QString& token : SplitList(questionCategories)) {
    if (token.isEmpty()) continue;
    const QString n = QString::number(LenientNumber(token));
    if (original.contains(u',' + n + u',')) continue;
    if (!list.isEmpty()) list += u',';
    list += n;
  }
}
