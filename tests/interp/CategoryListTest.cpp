/*
 * Checks the category-list helpers on lists of category numbers separated by commas, slashes or
 * spaces. The helpers are SplitList, which tokenizes a list; CategoryListNames, which turns
 * numbers into names; and MergeCategoryLists, which appends a question's categories to a list in
 * place. Each test is a table of cases run in one loop, with the input streamed as the failure
 * message.
 */
#include "interp/CategoryList.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

// Runs of separators collapse and leading ones vanish, but a trailing separator leaves one empty
// last token, so "3,7," splits into three tokens.
TEST(SplitList, SplitsAtRunsOfSeparators) {
  const struct {
    const char* text;
    QStringList tokens;
  } cases[] = {
      {" 3, 7 ", {"3", "7"}},
      {"3,,7", {"3", "7"}},
      {"3/7 12", {"3", "7", "12"}},
      {"", {}},
      {"   ", {}},
      {"3,7,", {"3", "7", ""}},
      {",,5", {"5"}},
      {"12", {"12"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitList(QString::fromLatin1(c.text)), c.tokens) << c.text;
}

// Only slots 0, 1, 2 and 7 of the 33 names are set. A token that is not a number comes out as slot
// 0's "None". Numbers outside 0..32 are dropped, and slot 17, in range but empty, adds nothing to
// the text.
TEST(CategoryListNames, JoinsTheNamesInListOrder) {
  std::array<QString, 33> names;
  names[0] = QStringLiteral("None");
  names[1] = QStringLiteral("Focus");
  names[2] = QStringLiteral("Love");
  names[7] = QStringLiteral("Home & Family");
  const struct {
    const char* list;
    const char* text;
  } cases[] = {
      {"0", "None"},
      {"2,1", "Love, Focus"},
      {"", ""},
      {"7 / 2", "Home & Family, Love"},
      {"x", "None"},
      {"1,99,-3,2", "Focus, Love"},
      {"17", ""},
      {"2,1,", "Love, Focus"},  // a trailing separator names no category
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CategoryListNames(QString::fromLatin1(c.list), names), QString::fromLatin1(c.text)) << c.list;
  }
}

// Tokens are compared whole, so "12" does not hold 1 or 2. The merged list is joined with bare
// commas, keeps the list's own order first and drops repeats from either side.
TEST(MergeCategoryLists, AddsTheQuestionsCategoriesThatAreMissing) {
  const struct {
    const char* list;
    const char* question;
    const char* merged;
  } cases[] = {
      {"1", "5,1,9", "1,5,9"},
      {"", "5,1,9", "5,1,9"},
      {"3,5", "", "3,5"},
      {"3,5", "5,8", "3,5,8"},
      {"12", "1,2", "12,1,2"},  // 1 and 2 are not 12
      {"4", "7 8/9,", "4,7,8,9"},
      // No category twice, whatever either list repeats or however it is spaced.
      {"1", "5,5", "1,5"},
      {"1, 5", "5", "1,5"},
      {"5,5", "", "5"},
      {"3 / 3", "3", "3"},
      // Empty tokens name nothing.
      {"1,", "", "1"},
      {"1,", "2", "1,2"},
      {"", ",", ""},
  };
  for (const auto& c : cases) {
    QString list = QString::fromLatin1(c.list);
    MergeCategoryLists(list, QString::fromLatin1(c.question));
    EXPECT_EQ(list, QString::fromLatin1(c.merged)) << c.list << " + " << c.question;
  }
}
