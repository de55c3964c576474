#pragma once

#include "interp/QuestionState.h"

#include <QString>
#include <QStringList>
#include <array>

// A category list string: category numbers joined by ",", in the order chosen; readers
// also accept "/" and " " and treat a run of separators as one.
inline constexpr char kCategorySeparators[] = ",/ ";

// Splits at any of `separators`. A text that ends in a separator other than a blank gives a
// final empty token; an empty text gives none.
QStringList SplitList(const QString& text, const QString& separators = QString::fromLatin1(kCategorySeparators));

// The names of the listed categories joined by ", "; numbers outside 0..32 and empty tokens
// are left out.
QString CategoryListNames(const QString& list, const CategoryNameList& categoryNames);

// Appends the question's categories that the list does not already name. The result is
// written plainly ("," between numbers), names each category once and has no empty entry.
void MergeCategoryLists(QString& list, const QString& questionCategories);
