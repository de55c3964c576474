#pragma once

#include <QString>
#include <optional>

class Messages;
struct ReadingLayout;

#include "interp/ComposerSources.h"

// "Card #p: label", with "    (Extra #s)" for an extra card.
QString PositionCaption(const ReadingLayout& reading, int position, int slot);
// The card's name, with "    (key)" when astrological keys are shown and "    (Reversed)" for a
// reversed card (a negative number) when reversed meanings are shown.
QString CardCaption(const ComposerSources& sources, int card);
// The card's reversed meaning under a bold "Reversed:" heading; "" when it has none.
QString ReversedMeaningRtf(const ComposerSources& sources, Messages& messages, int card);
// The position's categories (category 1 when it has none) with the question's added.
QString PositionCategoryList(const ReadingLayout& reading, const QString& questionCategories, int position);
// Each listed category that has a text: its name in bold on a line, then the text.
QString CardInterpretationsRtf(const ComposerSources& sources, Messages& messages, int card, const QString& list);
// The whole RTF group for the card in a slot of a position; nothing for an empty slot.
std::optional<QString> PositionInterpretationRtf(const ComposerSources& sources, const ReadingLayout& reading,
                                                 Messages& messages, int position, int slot);

// Every line end (CR LF, or a CR or LF on its own) becomes a paragraph mark.
void ToRtfParagraphs(QString& text);
// Removes line ends (CR, LF), then paragraph marks, from the end.
void TrimTrailingBreaks(QString& text);
void EndRtfParagraph(QString& text);
void EndTextLine(QString& text);
