#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <list>
#include <map>
#include <tuple>

// Card pictures decoded and sized once and kept for the redraws that follow, so that a table
// full of cards does not read every picture file again. The pictures belong to one deck
// folder: asking for another folder (a deck change) empties the cache first. The pictures
// used longest ago leave once the kept pictures pass the byte budget.
class CardPictureCache {
 public:
  // Room for every card both ways round at two sizes of the shipped decks.
  static constexpr qsizetype kDefaultBudget = 12 * 1024 * 1024;

  explicit CardPictureCache(qsizetype budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

  // The picture of `card` (negative: reversed) at `size`, from the deck in `folder`; `make`
  // draws it when it is not kept. `make` may itself ask the cache for another picture.
  QImage Get(const QString& folder, int card, QSize size, const std::function<QImage()>& make);
  void Clear();

  int count() const { return static_cast<int>(entries_.size()); }
  qsizetype bytes() const { return bytes_; }
  qsizetype budget() const { return budget_; }
  const QString& folder() const { return folder_; }

 private:
  using Key = std::tuple<int, int, int>;  // card, width, height
  struct Entry {
    Key key;
    QImage picture;
  };
  void UseFolder(const QString& folder);
  void Trim();

  qsizetype budget_;
  qsizetype bytes_ = 0;
  QString folder_;
  std::list<Entry> entries_;  // most recently used first
  std::map<Key, std::list<Entry>::iterator> index_;
};
