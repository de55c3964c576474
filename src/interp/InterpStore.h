#pragma once

#include "interp/QuestionState.h"

#include <QString>

struct CardNameTables;
class Messages;

// Fills CategoryNames: entry 0 "None", 1..32 from the database ("" where there is no row).
void LoadCategories(CategoryNameList& names, const QString& appPath, Messages& messages);

// The text of a card (standard numbering applied for decks that swap Strength and Justice)
// under a category; "" when there is none.
QString GetInterpretation(const QString& appPath, const CardNameTables& cards, Messages& messages, int card,
                          int category);
