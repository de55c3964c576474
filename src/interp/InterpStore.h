#pragma once

#include <QString>

struct ProgramState;
class Messages;

// Fills CategoryNames: entry 0 "None", 1..32 from the database ("" where there is no row).
void LoadCategories(ProgramState& state, Messages& messages);

// The text of a card (standard numbering applied for decks that swap Strength and Justice)
// under a category; "" when there is none.
QString GetInterpretation(const ProgramState& state, Messages& messages, int card, int category);
