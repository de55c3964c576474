#pragma once

#include "interp/QuestionState.h"

#include <QString>

class QVariant;

struct CardNameTables;
class Messages;

// Fills CategoryNames: entry 0 "None", 1..32 from the database ("" where there is no row).
void LoadCategories(CategoryNameList& names, const QString& appPath, Messages& messages);

// The text of a card (standard numbering applied for decks that swap Strength and Justice)
// under a category; "" when there is none.
QString GetInterpretation(const QString& appPath, const CardNameTables& cards, Messages& messages, int card,
                          int category);

// The longest interpretation text (or reversed meaning) shown and reported, in characters: a
// hundred times the longest shipped one, and still quick to lay out in the viewer.
inline constexpr int kMaxInterpretationChars = 65536;
// What a longer text ends with, after its first kMaxInterpretationChars characters.
inline constexpr char kTextShortenedMark[] =
    "\r\n[Text shortened: the stored text is longer than 65536 characters.]";
// The text column of the "Interp" and "Reversed" tables as a SELECT reads it: one character past
// the limit, so that a longer text is known to be one without being read whole.
QString InterpretationColumn();
// A text read through InterpretationColumn, as FieldText gives it, cut with the mark when too long.
QString InterpretationText(const QVariant& field);
