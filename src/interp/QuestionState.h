#pragma once

#include <QString>
#include <array>

inline constexpr int kCategoryCount = 32;
// Category 0 is "None"; 1 to 32 are read from the database.
using CategoryNameList = std::array<QString, kCategoryCount + 1>;

// Whom the reading is for, what is asked and under which categories, the category names, and
// the category the Category menu has chosen. Changed by the question dialogs, the category list
// read at start-up and the Category menu.
struct QuestionState {
  QString QuerentName;
  QString Question;
  QString QuestionCategories;
  QString PendingCategories;  // the question dialog's working copy
  CategoryNameList CategoryNames = {QStringLiteral("None")};
  int CurrentCategory = 1;
};
