#pragma once

#include <QString>
#include <array>
#include <vector>

// What the category dialog does, without the window: categories 1..32 split into the ones not
// chosen (in number order) and the chosen ones (in the order chosen).
class CategoryChooser {
 public:
  explicit CategoryChooser(const QString& list);

  const std::vector<int>& available() const { return available_; }
  const std::vector<int>& chosen() const { return chosen_; }
  // Selected rows, -1 for none.
  int availableRow = 0;
  int chosenRow = -1;

  void Add();
  void Del();
  void Clear();
  // The chosen numbers joined by ",".
  QString Result() const;

 private:
  std::vector<int> available_;
  std::vector<int> chosen_;
};
