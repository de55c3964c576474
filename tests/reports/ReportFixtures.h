/*
 * Test doubles and builders shared by the report tests. FakeTexts answers interpretation lookups
 * from in-memory maps and logs each request. ScriptedDialogs stands in for the report dialogs: it
 * replays scripted answers and keeps what the code under test proposed. Positions and
 * NamedCategories build a blank reading and a question with named categories. Tests fill the
 * public fields before calling the report code and read the recorded fields afterwards.
 */
#pragma once

#include "cards/CardCatalogue.h"
#include "interp/QuestionState.h"
#include "reading/ReadingLayout.h"
#include "reports/ReportCommands.h"
#include "reports/ReportParts.h"

#include <map>
#include <ostream>
#include <optional>
#include <utility>
#include <vector>

// Qt text in failure messages.
inline std::ostream& operator<<(std::ostream& os, const QString& text) { return os << text.toStdString(); }

// Interpretation texts held in memory; records what was asked.
class FakeTexts : public InterpretationSource {
 public:
  // Keyed by (card, category); a pair with no entry gives an empty text, not a failure.
  std::map<std::pair<int, int>, QString> texts;
  QString failure;  // when set, every lookup fails with it
  // Appended on every Text call before the failure check, so failed lookups are logged too.
  std::vector<std::pair<int, int>> asked;

  std::optional<QString> Text(int card, int category, QString& error) override {
    asked.emplace_back(card, category);
    if (!failure.isEmpty()) {
      error = failure;
      return std::nullopt;
    }
    const auto found = texts.find({card, category});
    return found == texts.end() ? QString() : found->second;
  }
  std::map<int, QString> reversed;
  // Reversed texts are looked up by card alone; a missing card gives an empty text, and the error
  // argument is never set.
  std::optional<QString> ReversedText(int card, QString&) override {
    const auto found = reversed.find(card);
    return found == reversed.end() ? QString() : found->second;
  }
};

// A reading of `count` positions named P1.. with empty comments and categories.
inline ReadingLayout Positions(int count) {
  ReadingLayout reading;
  reading.CardCount = count;
  // Sized count + 1 so positions are indexed from 1 and slot 0 stays default; for count 3 the
  // vector holds 4 entries, with P1 to P3 at indexes 1 to 3.
  reading.Layout.assign(static_cast<size_t>(count + 1), LayoutPos{});
  for (int i = 1; i <= count; ++i) reading.Layout[static_cast<size_t>(i)].posName = QStringLiteral("P%1").arg(i);
  return reading;
}

inline QuestionState NamedCategories() {
  QuestionState question;
  // Every category from 1 to kCategoryCount first gets a generic CatN name, then four of them are
  // overwritten with readable names; index 0 is left untouched.
  for (int k = 1; k <= kCategoryCount; ++k) question.CategoryNames[static_cast<size_t>(k)] = QStringLiteral("Cat%1").arg(k);
  question.CategoryNames[1] = QStringLiteral("Focus");
  question.CategoryNames[2] = QStringLiteral("Love");
  question.CategoryNames[5] = QStringLiteral("Money");
  question.CategoryNames[7] = QStringLiteral("Home");
  return question;
}

// Answers the report dialogs as a script says and records what they were asked.
class ScriptedDialogs : public ReportDialogs {
 public:
  bool answer = true;
  // When left empty, the proposed value passed in is kept unchanged.
  std::optional<QString> name, question;  // typed over the proposed values
  std::optional<HtmlDialogFields> html;
  std::optional<QString> outputFile;  // typed over the proposed file
  QString askedTitle;
  QString proposedName, proposedQuestion;
  QString proposedOutput;
  HtmlDialogFields proposedHtml;

  bool AskReading(const QString& title, QString& n, QString& q) override {
    askedTitle = title;
    proposedName = n;
    proposedQuestion = q;
    // Proposals are recorded before the cancel check, so a cancelled dialog still shows what was
    // offered.
    if (!answer) return false;
    if (name) n = *name;
    if (question) q = *question;
    return true;
  }
  bool AskOutput(const QString& title, OutputDialogFields& fields) override {
    proposedOutput = fields.outputFile;
    // Records the proposed file, then hands the name, question, title and cancel handling to
    // AskReading; the scripted file is applied only when that accepted.
    if (!AskReading(title, fields.name, fields.question)) return false;
    if (outputFile) fields.outputFile = *outputFile;
    return true;
  }
  bool AskHtml(const QString& title, HtmlDialogFields& fields) override {
    askedTitle = title;
    // The whole proposal is copied before answering, and a scripted html replaces every field at
    // once, not one field at a time.
    proposedHtml = fields;
    if (!answer) return false;
    if (html) fields = *html;
    return true;
  }
};
