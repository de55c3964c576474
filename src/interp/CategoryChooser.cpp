/*
 * Keeps the category dialog's two lists as plain vectors. The constructor moves each valid number
 * from the full 1..32 list into the chosen list, Add and Del move one row at a time between the
 * lists, and Result writes the chosen order back out as a list string. The caller sets
 * availableRow and chosenRow before Add or Del, and each call then clamps or clears them so that
 * the next refill selects a row that exists.
 */
#include "interp/CategoryChooser.h"

#include "components/NumberText.h"
#include "interp/CategoryList.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kCategories = 32;

std::vector<int> AllCategories() {
  std::vector<int> all;
  for (int k = 1; k <= kCategories; ++k) all.push_back(k);
  return all;
}

}  // namespace

CategoryChooser::CategoryChooser(const QString& list) : available_(AllCategories()) {
  for (const QString& token : SplitList(list)) {
    const qint64 number = LenientNumber(token);
    const auto found = std::find(available_.begin(), available_.end(), number);
    if (found == available_.end()) continue;  // 0, numbers above 32 and repeats
    chosen_.push_back(*found);
    available_.erase(found);
  }
  availableRow = available_.empty() ? -1 : 0;
}

void CategoryChooser::Add() {
  if (availableRow < 0 || availableRow >= static_cast<int>(available_.size())) return;
  chosen_.push_back(available_[static_cast<size_t>(availableRow)]);
  available_.erase(available_.begin() + availableRow);
  if (available_.empty()) {
    availableRow = -1;
  } else if (availableRow >= static_cast<int>(available_.size())) {
    availableRow = static_cast<int>(available_.size()) - 1;
  }
}

void CategoryChooser::Del() {
  if (chosenRow < 0 || chosenRow >= static_cast<int>(chosen_.size())) return;
  const int number = chosen_[static_cast<size_t>(chosenRow)];
  chosen_.erase(chosen_.begin() + chosenRow);
  // upper_bound keeps available_ sorted, so a number put back returns to its place by number:
  // deleting 7 puts it between 6 and 8.
  available_.insert(std::upper_bound(available_.begin(), available_.end(), number), number);
  chosenRow = -1;
}

void CategoryChooser::Clear() {
  available_ = AllCategories();
  chosen_.clear();
  availableRow = 0;
  chosenRow = -1;
}

QString CategoryChooser::Result() const {
  QStringList numbers;
  for (int number : chosen_) numbers.append(QString::number(number));
  return numbers.join(u',');
}
