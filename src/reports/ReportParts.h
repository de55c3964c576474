#pragma once

#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class Messages;
struct CardNameTables;
struct QuestionState;
struct ReadingLayout;

// Where a report finds a card's interpretation text under a category.
class InterpretationSource {
 public:
  virtual ~InterpretationSource() = default;
  // The text ("" when there is none), or nothing when the texts cannot be read at all; `error`
  // then says why.
  virtual std::optional<QString> Text(int card, int category, QString& error) = 0;
  // The card's reversed meaning, "" when there is none; nothing when the texts cannot be read.
  virtual std::optional<QString> ReversedText(int card, QString& error) {
    (void)card;
    (void)error;
    return QString();
  }
};

// The texts of the program's database, read in one database session for the whole report (a
// report asks for up to 78 x 33 texts). A database that cannot be opened is reported once,
// through `messages`, and every lookup then fails.
class DatabaseInterpretations : public InterpretationSource {
 public:
  DatabaseInterpretations(const QString& appPath, const CardNameTables& cards, Messages& messages);
  // Reads only the texts a report of `reading` shows: those of its cards under the categories
  // asked at any of its positions (a few of the 78 x 33). Other texts read as "".
  DatabaseInterpretations(const QString& appPath, const CardNameTables& cards, Messages& messages,
                          const ReadingLayout& reading, const QString& questionCategories);
  ~DatabaseInterpretations() override;
  std::optional<QString> Text(int card, int category, QString& error) override;
  std::optional<QString> ReversedText(int card, QString& error) override;

 private:
  bool Load(QString& error);

  QString appPath_;
  const CardNameTables& cards_;
  Messages& messages_;
  bool loaded_ = false;
  QString failure_;
  std::map<std::pair<int, int>, QString> texts_;
  std::map<int, QString> reversed_;
  std::vector<int> only_;  // standard card numbers; empty: every card
  std::optional<std::vector<int>> onlyCategories_;  // none: every category
};

// What the report pieces read: the reading's positions, the question's categories and the
// category names, the current deck's card names, and the interpretation texts.
struct ReportParts {
  const ReadingLayout& reading;
  const QuestionState& question;
  const CardNameTables& cards;
  InterpretationSource& texts;
  // Reversed cards are named "(Reversed)" and show their reversed meaning above their texts.
  bool reversedMeanings = false;
};
