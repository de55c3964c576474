/*
 * Pictures sit in a list ordered by use, with a map from card and size to their list nodes. Get
 * moves a found picture to the front of that list. A missing picture is drawn with make, stored at
 * the front, and the oldest pictures are trimmed away. UseFolder empties both structures when the
 * folder changes.
 */
#include "reading/CardPictureCache.h"

QImage CardPictureCache::Get(const QString& folder, int card, QSize size, const std::function<QImage()>& make) {
  UseFolder(folder);
  const Key key{card, size.width(), size.height()};
  if (const auto found = index_.find(key); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->picture;
  }
  const QImage picture = make();
  // `make` may have asked for other pictures meanwhile, or for another folder.
  UseFolder(folder);
  // A key that make already stored through a nested Get is not added twice, and a picture larger
  // than the whole budget is returned without being kept.
  if (index_.count(key) != 0 || picture.sizeInBytes() > budget_) return picture;
  entries_.push_front(Entry{key, picture});
  index_[key] = entries_.begin();
  bytes_ += picture.sizeInBytes();
  Trim();
  return picture;
}

void CardPictureCache::Clear() {
  entries_.clear();
  index_.clear();
  bytes_ = 0;
}

void CardPictureCache::UseFolder(const QString& folder) {
  if (folder == folder_) return;
  Clear();
  folder_ = folder;
}

void CardPictureCache::Trim() {
  while (bytes_ > budget_ && !entries_.empty()) {
    const Entry& oldest = entries_.back();
    bytes_ -= oldest.picture.sizeInBytes();
    index_.erase(oldest.key);
    entries_.pop_back();
  }
}
