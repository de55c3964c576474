/*
 * Finds the cards whose words match typed text. Words splits the typed text and the card names
 * into lower-case words without accents. CardWords gathers the words of a card from the deck's
 * name, the standard name and its number. MatchingCards keeps each card for which every typed word
 * matches one of those words.
 */
#include "cards/CardSearch.h"

#include "cards/CardCatalogue.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QStringList Words(const QString& text) {
  static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
  QStringList words;
  for (const QString& word : text.toLower().split(separators, Qt::SkipEmptyParts)) {
    // Letters without their accents, so "judgement" finds "Jugement" and "tromso" "Tromsø".
    QString plain;
    // Form D splits an accented letter into its base letter and a non-spacing mark, so dropping
    // the marks leaves the base.
    for (QChar c : word.normalized(QString::NormalizationForm_D)) {
      if (c.category() != QChar::Mark_NonSpacing) plain += c;
    }
    words << plain;
  }
  return words;
}

QStringList CardWords(const CardNameTables& names, const CardNameTables& standard, int card) {
  QStringList words = Words(Card_Name(names, card)) + Words(Card_Name(standard, card));
  // Majors add their numeral, so card 1 gives 0 and card 22 gives 21. Suit cards up to Ten add
  // their rank. Example: card 40 gives (40 − 23) % 14 + 1 = 4.
  if (card <= 22) {
    words << QString::number(card - 1);
  } else {
    const int rank = (card - 23) % 14 + 1;
    if (rank <= 10) words << QString::number(rank);
  }
  return words;
}

}  // namespace

std::vector<int> MatchingCards(const CardNameTables& names, const QString& typed) {
  static const CardNameTables standard = StandardCardNames();
  const QStringList wanted = Words(typed);
  std::vector<int> found;
  for (int card = 1; card <= kLastCard; ++card) {
    const QStringList words = CardWords(names, standard, card);
    // With nothing typed, wanted is empty and all_of is true, so every card is kept.
    const bool all = std::all_of(wanted.begin(), wanted.end(), [&words](const QString& part) {
      return std::any_of(words.begin(), words.end(), [&part](const QString& word) {
        // Numbers match whole, so "1" is not "10" or "11".
        return word[0].isDigit() ? word == part : word.startsWith(part);
      });
    });
    if (all) found.push_back(card);
  }
  return found;
}
