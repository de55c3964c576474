#pragma once

#include <QString>
#include <optional>
#include <vector>

class Messages;
struct ReadingLayout;

#include "interp/ComposerSources.h"

// "Card #p: label", with "    (Extra #s)" for an extra card.
QString PositionCaption(const ReadingLayout& reading, int position, int slot);
// The card's name, with "    (key)" when astrological keys are shown and "    (Reversed)" for a
// reversed card (a negative number) when reversed meanings are shown.
QString CardCaption(const ComposerSources& sources, int card);
// The line that leads from a reversed card's meaning into its upright category texts, so that
// the two read as one reader speaking.
QString UprightJoiningLine();
// A reversed card's meaning as it stands above its category texts, in the viewer and every
// report: the meaning, then the joining line on a line of its own when category texts follow.
// A card without a reversed meaning gives "".
QString ReversedMeaningText(const QString& meaning, bool uprightFollows);
// The card's reversed meaning under a bold "Reversed:" heading; "" when it has none.
QString ReversedMeaningRtf(const ComposerSources& sources, Messages& messages, int card, bool uprightFollows);
// The position's categories (category 1 when it has none) with the question's added.
QString PositionCategoryList(const ReadingLayout& reading, const QString& questionCategories, int position);
// The same list as category numbers, in order, leaving out entries that name no category.
std::vector<int> PositionCategories(const ReadingLayout& reading, const QString& questionCategories, int position);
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
