/*
 * Works out which picture shows which card. The constructor reads each picture name into a claim
 * on a card, on the back, a bare number, or nothing, and settles the numbers for the whole deck
 * once all names are read. The queries are derived from the claims, the user's picks in picked_
 * (-1 for none) and the recognised flags. Assign changes picks and claims together.
 */
#include "deckimport/DeckMapping.h"

#include "cards/CardCatalogue.h"

#include <algorithm>

DeckMapping::DeckMapping(QStringList pictures, const NamingHints& hints) : pictures_(std::move(pictures)) {
  picked_.fill(-1);
  recognised_.assign(static_cast<size_t>(pictures_.size()), false);
  std::vector<std::pair<int, int>> numbered;  // picture, number
  bool hasZero = false;
  bool has78 = false;
  for (int i = 0; i < pictures_.size(); ++i) {
    const PictureNameReading reading = ReadPictureName(pictures_[i], hints);
    switch (reading.kind) {
      case PictureNameReading::Kind::Card:
        claims_[static_cast<size_t>(reading.card)].push_back(i);
        break;
      case PictureNameReading::Kind::Back:
        claims_[0].push_back(i);
        break;
      case PictureNameReading::Kind::Number:
        numbered.emplace_back(i, reading.number);
        hasZero = hasZero || reading.number == 0;
        has78 = has78 || reading.number == 78;
        break;
      case PictureNameReading::Kind::Nothing:
        // Pictures that name nothing skip the recognised mark at 414.
        continue;
    }
    recognised_[static_cast<size_t>(i)] = true;
  }
  // If a "78" appears and no "0", the numbers are already 1..78. Otherwise they count from 0, so
  // "0".."77" become cards 1..78. A deck numbered 1..77 also gets offset 1, so its "1" becomes
  // card 2.
  const int offset = (has78 && !hasZero) ? 0 : 1;
  for (const auto& [picture, number] : numbered) {
    const int card = number + offset;
    if (card >= 1 && card <= 78) {
      claims_[static_cast<size_t>(card)].push_back(picture);
    } else {
      // A number that falls outside 1..78 after the offset makes its picture unrecognised again.
      recognised_[static_cast<size_t>(picture)] = false;
    }
  }
}

int DeckMapping::Chosen(int card) const {
  if (card < 0 || card >= kCards) return -1;
  const size_t c = static_cast<size_t>(card);
  // A user's pick outranks the claims. Without a pick, only a single claim counts.
  if (picked_[c] >= 0) return picked_[c];
  return claims_[c].size() == 1 ? claims_[c].front() : -1;
}

std::vector<int> DeckMapping::Unrecognised() const {
  std::vector<int> pictures;
  for (size_t i = 0; i < recognised_.size(); ++i) {
    if (!recognised_[i]) pictures.push_back(static_cast<int>(i));
  }
  return pictures;
}

std::vector<int> DeckMapping::Missing() const {
  std::vector<int> cards;
  for (int card = 1; card < kCards; ++card) {
    // Card 0 is left out because the back is optional. Cards with two or more claims are left out
    // because Ambiguous reports them.
    if (Chosen(card) < 0 && claims_[static_cast<size_t>(card)].size() <= 1) cards.push_back(card);
  }
  return cards;
}

std::vector<int> DeckMapping::Ambiguous() const {
  std::vector<int> cards;
  // Unlike Missing, this includes card 0, so two claimed backs also keep the mapping from being
  // complete.
  for (int card = 0; card < kCards; ++card) {
    if (picked_[static_cast<size_t>(card)] < 0 && claims_[static_cast<size_t>(card)].size() > 1) cards.push_back(card);
  }
  return cards;
}

void DeckMapping::Assign(int card, int picture) {
  if (card < 0 || card >= kCards || picture >= pictures_.size()) return;
  if (picture >= 0) {
    // No picture shows two cards: every other card lets it go.
    for (int other = 0; other < kCards; ++other) {
      if (other == card) continue;
      const size_t o = static_cast<size_t>(other);
      if (picked_[o] == picture) picked_[o] = -1;
      auto& claims = claims_[o];
      // The picture is removed from the other cards' claims for good. Taking a pick back later
      // with -1 does not restore those claims.
      claims.erase(std::remove(claims.begin(), claims.end(), picture), claims.end());
    }
  }
  picked_[static_cast<size_t>(card)] = picture < 0 ? -1 : picture;
}

QString StandardCardName(int card) {
  static const CardNameTables standard = StandardCardNames();
  // Card 1 and the minor cards come from Card_Name unchanged. Only cards 2..22 lose their last
  // word.
  if (card >= 2 && card <= 22) {
    // Without the numeral: "The Magician", as deck files name the cards.
    QString name = standard.MajorNames[static_cast<size_t>(card)];
    return name.left(name.lastIndexOf(u' '));
  }
  return Card_Name(standard, card);
}

QString CardNameList(const std::vector<int>& cards) {
  QStringList names;
  for (const int card : cards) names << StandardCardName(card);
  return names.join(QStringLiteral(", "));
}
