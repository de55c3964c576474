#pragma once

#include "deckimport/CardNameMatch.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// Which picture shows which card, for a whole deck: every picture file's name is read, bare
// numbers are settled for the deck as a whole (counted from 0 when a "0" or no "78" is among
// them, else from 1), and the cards left without a picture or claimed by two are known. The
// mapping window shows this and the user's picks go through Assign; nothing is written until
// Complete().
class DeckMapping {
 public:
  static constexpr int kCards = 79;  // 0 the back, 1..78 the cards

  // `pictures` are the picture files' paths inside the deck.
  DeckMapping(QStringList pictures, const NamingHints& hints = {});

  const QStringList& Pictures() const { return pictures_; }
  // The pictures whose names claim the card.
  const std::vector<int>& Claims(int card) const { return claims_[static_cast<size_t>(card)]; }
  // The picture chosen for the card: the only claim, or the user's pick; -1 when none is.
  int Chosen(int card) const;
  // Pictures whose names stand for no card.
  std::vector<int> Unrecognised() const;

  // Cards 1..78 without a chosen picture, and those claimed by more than one picture and not
  // settled by a pick.
  std::vector<int> Missing() const;
  std::vector<int> Ambiguous() const;
  bool Complete() const { return Missing().empty() && Ambiguous().empty(); }
  bool HasBack() const { return Chosen(0) >= 0; }

  // The user's choice of picture for a card (-1 takes the choice back). A picture given to
  // another card is taken from it, so no picture shows two cards.
  void Assign(int card, int picture);

 private:
  QStringList pictures_;
  std::array<std::vector<int>, kCards> claims_;
  std::array<int, kCards> picked_;
  std::vector<bool> recognised_;
};

// "The Fool", "Ace of Cups": the standard names the mapping window and messages use.
QString StandardCardName(int card);
// The standard names of the cards, joined by ", ".
QString CardNameList(const std::vector<int>& cards);
