#pragma once

#include "interp/QuestionState.h"

#include "interp/CategoryChooser.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "Select Categories": categories not chosen on the left, chosen ones on the right.
class CategoryF : public QDialog {
  Q_OBJECT

 public:
  CategoryF(const CategoryNameList& names, const QString& list, QWidget* parent = nullptr);
  QString Result() const { return chooser_.Result(); }

 private:
  void Refill();
  void ReadSelections();

  CategoryChooser chooser_;
  const CategoryNameList& names_;
  QListWidget* availableList_;
  QListWidget* chosenList_;
};

// Edits a category list; Cancel or the close box leave it unchanged.
void ChooseCategories(QWidget* parent, const CategoryNameList& names, QString& list);

// "Question": whom the reading is for, the question and its categories.
class QuestF : public QDialog {
  Q_OBJECT

 public:
  QuestF(QuestionState& state, bool prefill, QWidget* parent = nullptr);
  // OK: commits the trimmed name and question and the pending categories.
  void Commit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCategories();

  QuestionState& state_;
  QLineEdit* name_;
  QPlainTextEdit* question_;
  QLabel* categories_;
  QPushButton* ok_ = nullptr;
};

// Returns false when the dialog was cancelled; nothing is committed then.
bool AskQuestion(QWidget* parent, QuestionState& state, bool prefill);
